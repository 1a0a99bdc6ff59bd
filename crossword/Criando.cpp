// The generator's progress window.
#include "controls/Recurso.h"
#include "crossword/Criando.h"

#include <QCloseEvent>

#include "controls/ProgressBarCtl.h"
#include "controls/XPButtonCtl.h"
#include "crossword/ZadoriraModulo.h"
#include "platform/MolduraDialogo.h"
#include "platform/PictureBox.h"

namespace zadorira {

namespace {
constexpr int Pixels(int twips) { return (twips + 7) / 15; }
}  // namespace

Criando::Criando(ZadoriraModulo& modulo, QWidget* dono)
    : QWidget(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      modulo_(modulo), dono_(dono) {
    setObjectName(QStringLiteral("Criando"));
    setWindowTitle(QStringLiteral("Criando Zedizovo-Deruvuru..."));
    plat::SoBotaoFechar(*this);
    setFixedSize(Pixels(3990), Pixels(1095));
    setAttribute(Qt::WA_DeleteOnClose, false);

    ProgressBar1 = new ctl::ProgressBarCtl(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(Pixels(120), Pixels(120), Pixels(3735), Pixels(255));

    picDisco = new plat::PictureBox(this);
    picDisco->setObjectName(QStringLiteral("picDisco"));
    picDisco->SetBorderStyle(plat::PictureBox::vbBSNone);
    picDisco->SetScaleMode(plat::PictureBox::vbPixels);
    picDisco->setGeometry(Pixels(120), Pixels(480), 32, 32);

    // A missing strip leaves the disc plain.
    picAni_ = ctl::ImagemOpacaDeRecurso(":/img/picAni.png");

    Command1 = new ctl::XPButtonCtl(this, QStringLiteral("Command1"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(Pixels(1388), Pixels(600), Pixels(1215), Pixels(375));
    Command1->SetCaption(QStringLiteral("&Cancelar"));
    Command1->SetDefault(true);
    Command1->SetCancel(true);
    connect(Command1, &ctl::XPButtonCtl::Click, this, &Criando::Command1_Click);
}

Criando::~Criando() = default;

void Criando::Form_Load() {
    if (dono_) {
        const QRect area = dono_->frameGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    SetProgresso(0);
}

void Criando::PintarQuadro(int f) {
    if (picAni_.isNull()) return;
    picDisco->hDC().BitBlt(0, 0, 32, 32, picAni_, 32 * f, 0, plat::SRCCOPY);
    picDisco->Refresh();
}

void Criando::SetProgresso(int valor) {
    progresso_ = valor;
    ProgressBar1->SetValue(valor);
}

void Criando::Command1_Click() { modulo_.Cancelado = true; }

void Criando::closeEvent(QCloseEvent* event) {
    modulo_.Cancelado = true;
    event->accept();
}

}  // namespace zadorira
