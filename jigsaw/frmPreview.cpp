// The preview window: its place from the settings, its size from the grid, an etched frame round the thumbnail.
#include "jigsaw/frmPreview.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "jigsaw/Bandeja.h"
#include "platform/MolduraDialogo.h"
#include "platform/PictureBox.h"
#include "platform/Services.h"

namespace dazove {

frmPreview::frmPreview(DazoveModulo& modulo, const plat::PictureBox& miniatura, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      modulo_(modulo),
      miniatura_(miniatura) {
    setObjectName(QStringLiteral("frmPreview"));
    setWindowTitle(QStringLiteral("Visualizar"));
    plat::SoBotaoFechar(*this);
    setAttribute(Qt::WA_DeleteOnClose);
    Fundo = new plat::PictureBox(this);
    Fundo->setObjectName(QStringLiteral("Fundo"));
    Fundo->SetBorderStyle(plat::PictureBox::vbBSNone);
    Fundo->SetScaleMode(plat::PictureBox::vbPixels);
    Fundo->SetBackColor(plat::vbButtonFace);
    connect(Fundo, &plat::PictureBox::MouseDown, this, [this] { Form_Click(); });
}

void frmPreview::Form_Load() {
    const plat::Screen& tela = *plat::Current().screen;
    const QPoint canto =
        PosicaoPreview(modulo_.PreviewLeft, modulo_.PreviewTop, QSize(tela.WidthPixels(), tela.HeightPixels()));
    modulo_.PreviewLeft = canto.x();
    modulo_.PreviewTop = canto.y();
    move(canto);
    const QSize cliente = ClientePreview(modulo_.Colunas, modulo_.Linhas);
    setFixedSize(cliente);
    Fundo->setGeometry(0, 0, cliente.width(), cliente.height());
    const int W = modulo_.Colunas * LarguraMiniatura, H = modulo_.Linhas * LarguraMiniatura;
    const QPoint o = OrigemMiniatura(cliente, modulo_.Colunas, modulo_.Linhas);
    Fundo->Line(o.x() - 3, o.y() - 3, o.x() + W + 3, o.y() + H + 3, plat::vbButtonShadow, plat::PictureBox::Box);
    Fundo->Line(o.x() - 4, o.y() - 4, o.x() + W + 2, o.y() + H + 2, plat::vb3DHighlight, plat::PictureBox::Box);
    Fundo->hDC().BitBlt(o.x(), o.y(), W, H, miniatura_.Image(), 0, 0, plat::SRCCOPY);
    Fundo->Refresh();
}

void frmPreview::Form_Click() { close(); }
void frmPreview::Form_KeyDown() { close(); }
void frmPreview::Form_Deactivate() { close(); }

void frmPreview::keyPressEvent(QKeyEvent* event) {
    event->accept();
    Form_KeyDown();
}

void frmPreview::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible()) Form_Deactivate();
}

void frmPreview::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
}

void frmPreview::Form_Unload() {
    if (fechado_) return;
    fechado_ = true;
    modulo_.PreviewTop = y();
    modulo_.PreviewLeft = x();
}

}  // namespace dazove
