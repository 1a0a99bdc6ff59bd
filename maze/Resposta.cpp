// The solution window: the walks drawn through the cells' centres at a few pixels a cell, without walls.
#include "maze/Resposta.h"

#include <QKeyEvent>

#include "platform/MolduraDialogo.h"
#include "platform/PictureBox.h"

namespace ravazuziv {

Resposta::Resposta(const ModRavazuziv& modulo, QWidget* dono) : QWidget(dono), modulo_(modulo) {
    setObjectName(QStringLiteral("Resposta"));
    setWindowTitle(QStringLiteral("Solução do Ravazuziv"));
    plat::SoBotaoFechar(*this);
    // A tool window has no taskbar entry; the hint keeps it above other programs' windows too.
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(161, 113);
    Picture1 = new plat::PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->SetBorderStyle(plat::PictureBox::vbFixedSingle);
    Picture1->SetScaleMode(plat::PictureBox::vbPixels);
    Picture1->setGeometry(8, 8, 146, 98);
    Picture1->SetBackColor(plat::vbWindowBackground);
    connect(Picture1, &plat::PictureBox::Click, this, &Resposta::Picture1_Click);
}

void Resposta::DesenharCaminho() {
    const ModRavazuziv& m = modulo_;
    const plat::OleColor cores[2] = {plat::RGB(0, 0, 0), plat::RGB(255, 0, 0)};
    const int s = (5 - m.Dificuldade) * 2;
    const int o = s / 2;
    for (size_t p = 0; p < (m.Dupla ? 2u : 1u); ++p) {
        const QString& caminho = m.CaminhoSolucao[p];
        int px = s * m.ColunaTorneira[p] + o, py = o;
        for (qsizetype i = 0; i + 4 <= caminho.size(); i += 5) {
            const int x = s * QStringView(caminho).mid(i, 2).toInt() + o;
            const int y = s * QStringView(caminho).mid(i + 2, 2).toInt() + o;
            // A stroke takes both of its ends.
            Picture1->Line(px, py, x, y, cores[p]);
            Picture1->PSet(x, y, cores[p]);
            px = x;
            py = y;
        }
    }
    Picture1->Refresh();
}

void Resposta::keyPressEvent(QKeyEvent*) { Form_KeyDown(); }

// The window sees every key first: a shortcut of the main window closes it as well.
bool Resposta::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

}  // namespace ravazuziv
