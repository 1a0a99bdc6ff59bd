// The hall of fame window.
#include "blockpuzzle/HallFama.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>

#include "blockpuzzle/Tessalyne.h"
#include "platform/Font.h"
#include "platform/MolduraDialogo.h"

namespace tessalyne {

HallFama::HallFama(Tessalyne& principal) : QWidget(nullptr), principal_(principal) {
    setObjectName(QStringLiteral("HallFama"));
    setWindowTitle(QStringLiteral("Hall da Fama"));
    plat::SoBotaoFechar(*this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(337, 184);

    Command1 = new QPushButton(QStringLiteral("&Ok"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(136, 152, 65, 25);
    // Enter presses the focused button, as the player expects of a dialog's Ok.
    Command1->setAutoDefault(true);
    auto* frame = new QGroupBox(QStringLiteral("Tipo de Recorde:"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(8, 8, 321, 41);
    Check1 = new QCheckBox(QString::fromUtf8("&Travar peças"), frame);
    Check1->setGeometry(8, 16, 97, 17);
    Check2 = new QCheckBox(QString::fromUtf8("Fi&xar rotação"), frame);
    Check2->setGeometry(112, 16, 97, 17);
    Check3 = new QCheckBox(QString::fromUtf8("Exibir &símbolos"), frame);
    Check3->setGeometry(216, 16, 97, 17);
    int n = 1;
    for (QCheckBox* c : {Check1, Check2, Check3}) {
        // The row was laid out for a narrower face than the one that stands in for it; the condensed cut fits.
        c->setFont(plat::Condensada(c->font()));
        c->setObjectName(QStringLiteral("Check%1").arg(n++));
        connect(c, &QCheckBox::clicked, this, &HallFama::ExibirNomes);
    }
    auto rotulo = [this](const char* texto, int x, int y) {
        auto* l = new QLabel(QString::fromUtf8(texto), this);
        l->setGeometry(x, y, 41, 17);
    };
    rotulo("Nome:", 56, 56);
    rotulo("Tempo:", 264, 56);
    const int ys[3] = {72, 96, 120};
    const char* niveis[3] = {"Fácil:", "Médio:", "Difícil:"};
    for (size_t i = 0; i < 3; ++i) {
        rotulo(niveis[i], 8, ys[i]);
        Texto[i] = new QLineEdit(this);
        Texto[i]->setGeometry(56, ys[i], 201, i == 0 ? 21 : 19);
        Texto[i + 3] = new QLineEdit(this);
        Texto[i + 3]->setGeometry(264, ys[i], 57, 19);
    }
    for (size_t i = 0; i < 6; ++i) {
        Texto[i]->setObjectName(QStringLiteral("Text%1").arg(i + 1));
        // The table is only shown here; typing in it would change nothing stored.
        Texto[i]->setReadOnly(true);
    }
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);

    winId();
    if (QWindow* janela = windowHandle()) {
        principal.winId();
        janela->setTransientParent(principal.windowHandle());
    }
}

bool HallFama::Form_Load() {
    move(146, 136);
    principal_.setEnabled(false);
    if (!principal_.RelerRecordes()) return false;
    const ModTessalyne& m = principal_.Modulo();
    Check1->setChecked(m.TravarPecas);
    Check2->setChecked(!m.RotacaoLivre);
    Check3->setChecked(m.ExibirSimbolosJogo);
    for (size_t i = 0; i < 3; ++i) {
        QFont f = Texto[i]->font();
        f.setBold(true);
        Texto[i]->setFont(f);
    }
    ExibirNomes();
    show();
    raise();
    activateWindow();
    Command1->setFocus();
    return true;
}

int HallFama::Variante() const {
    return 1 + (Check1->isChecked() ? 1 : 0) + (Check2->isChecked() ? 2 : 0) + (Check3->isChecked() ? 4 : 0);
}

void HallFama::ExibirNomes() {
    const ModTessalyne& m = principal_.Modulo();
    const auto v = static_cast<size_t>(Variante());
    for (size_t n = 1; n <= 3; ++n) {
        Texto[n - 1]->setText(m.Recordistas[n][v]);
        Texto[n + 2]->setText(QString::number(m.Recordes[n][v]));
    }
}

void HallFama::closeEvent(QCloseEvent* event) {
    principal_.setEnabled(true);
    event->accept();
}

}  // namespace tessalyne
