// The solution window.
#include "crossword/Respostas.h"

#include <QCloseEvent>

#include "crossword/ZadoriraModulo.h"
#include "platform/Cp1252.h"
#include "platform/MolduraDialogo.h"
#include "platform/PictureBox.h"
#include "platform/Runtime.h"

namespace zadorira {

namespace {
constexpr int TwipsPorPixel = 15;
}  // namespace

Respostas::Respostas(ZadoriraModulo& modulo)
    : QWidget(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      modulo_(modulo) {
    setObjectName(QStringLiteral("Respostas"));
    setWindowTitle(QStringLiteral("Solução - Zedizovo-Deruvuru"));
    plat::SoBotaoFechar(*this);
    setFixedSize(3135 / TwipsPorPixel, 4125 / TwipsPorPixel);
    Picture1 = new plat::PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->SetBorderStyle(plat::PictureBox::vbBSNone);
    Picture1->SetScaleMode(plat::PictureBox::vbPixels);
    Picture1->setGeometry(0, 0, width(), height());
    connect(Picture1, &plat::PictureBox::Click, this, &Respostas::Picture1_Click);
}

Respostas::~Respostas() = default;

void Respostas::Form_Load() {
    move(static_cast<int>(plat::RoundHalfEven(modulo_.RespostasEsquerda / double(TwipsPorPixel))),
         static_cast<int>(plat::RoundHalfEven(modulo_.RespostasTopo / double(TwipsPorPixel))));
    Picture1->SetBackColor(plat::QBColor(15));
    Picture1->SetFont(plat::Font{QStringLiteral("Courier New"), 8});
    const Grade& grade = modulo_.GradeSolucao;
    if (grade.Vazia()) return;
    for (int c = 1; c <= Colunas; ++c) {
        for (int r = 1; r <= Linhas; ++r) {
            const int codigo = grade(c, r);
            if (codigo < 65) continue;
            Picture1->SetCurrentX(9 * (c - 1));
            Picture1->SetCurrentY(11 * (r - 2));
            Picture1->Print(QString(plat::Chr(codigo)));
        }
    }
    Picture1->Refresh();
}

void Respostas::Form_Deactivate() { close(); }

void Respostas::Picture1_Click() { close(); }

void Respostas::Form_Unload() {
    modulo_.RespostasTopo = y() * TwipsPorPixel;
    modulo_.RespostasEsquerda = x() * TwipsPorPixel;
}

void Respostas::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
}

void Respostas::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow()) Form_Deactivate();
    QWidget::changeEvent(event);
}

}  // namespace zadorira
