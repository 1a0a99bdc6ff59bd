// The wait window: its sunken progress box, the frames of the strip and the throttle on the monotonic clock.
#include "controls/Recurso.h"
#include "maze/Aguarde.h"

#include <QLabel>

#include "maze/ModRavazuziv.h"
#include "maze/assets/Recursos.h"
#include "platform/MolduraDialogo.h"
#include "platform/PictureBox.h"
#include "platform/Services.h"

namespace ravazuziv {

namespace {

constexpr plat::OleColor AzulEscuro = plat::RGB(0, 0, 128);

std::int64_t Agora() { return plat::Current().clock->MonotonicMs(); }

plat::PictureBox* Caixa(QWidget* pai, const char* nome, int x, int y, int w, int h) {
    auto* caixa = new plat::PictureBox(pai);
    caixa->setObjectName(QString::fromLatin1(nome));
    caixa->SetBorderStyle(plat::PictureBox::vbBSNone);
    caixa->SetScaleMode(plat::PictureBox::vbPixels);
    caixa->setGeometry(x, y, w, h);
    return caixa;
}

}  // namespace

Aguarde::Aguarde(ModRavazuziv& modulo, QWidget* dono) : QWidget(dono, Qt::Tool), modulo_(modulo) {
    setObjectName(QStringLiteral("Aguarde"));
    setWindowTitle(QStringLiteral("Criando ravazuziv..."));
    plat::SoBotaoFechar(*this);
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    setFixedSize(159, 47);
    Label1 = new QLabel(QStringLiteral("Aguarde..."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(48, 0);
    Picture2 = Caixa(this, "Picture2", 8, 8, 32, 32);
    Picture3 = Caixa(this, "Picture3", 48, 16, 102, 17);
    Picture1 = ctl::ImagemOpacaDeRecurso(recursos::Aguarde);
    Form_Load();
}

Aguarde::~Aguarde() = default;

void Aguarde::Form_Load() {
    Picture3->SetBackColor(plat::vbButtonFace);
    Picture2->hDC().BitBlt(0, 0, 32, 32, Picture1, 0, 0, plat::SRCCOPY);
    Picture3->Line(0, 0, 101, 16, plat::vb3DHighlight, plat::PictureBox::Box);
    Picture3->Line(0, 0, 100, 0, plat::vbButtonShadow);
    Picture3->Line(0, 0, 0, 15, plat::vbButtonShadow);
}

void Aguarde::Centralizar(const QWidget& dono) {
    const QRect f = dono.frameGeometry();
    move(f.left() + f.width() / 2 - width() / 2, f.top() + f.height() / 2 - height() / 2);
}

int Aguarde::Aguardar(int Modo) {
    if (Modo == 1) {
        modulo_.QuadroAguarde = 200;
        Picture3->Line(1, 1, 100, 15, AzulEscuro, plat::PictureBox::BoxFilled);
    } else if (Modo == 2) {
        modulo_.QuadroAguarde = 2;
        Picture3->Line(1, 1, 100, 15, plat::vbButtonFace, plat::PictureBox::BoxFilled);
    } else {
        if (Agora() < modulo_.ProximoQuadro) return 0;
        ++modulo_.QuadroAguarde;
    }
    Picture2->hDC().BitBlt(0, 0, 32, 32, Picture1, (modulo_.QuadroAguarde % 3) * 32, 0, plat::SRCCOPY);
    Picture2->Refresh();
    if (modulo_.QuadroAguarde % 2 == 0) {
        const int x = modulo_.QuadroAguarde / 2;
        Picture3->Line(x, 1, x, 15, AzulEscuro);
        Picture3->Refresh();
    }
    modulo_.ProximoQuadro = Agora() + 150;
    // Paints what changed without handling any input: nothing may act while the maze is made.
    plat::Sleep(0);
    if (modulo_.QuadroAguarde >= 200) {
        plat::Sleep(300);
        return 1;
    }
    return 0;
}

}  // namespace ravazuziv
