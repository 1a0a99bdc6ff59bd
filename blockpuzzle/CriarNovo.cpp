// The new-game dialog.
#include "blockpuzzle/CriarNovo.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QWindow>

#include "blockpuzzle/Tessalyne.h"
#include "controls/EnterComoTab.h"
#include "controls/ProgressBarCtl.h"
#include "platform/Colors.h"
#include "platform/Font.h"
#include "platform/MolduraDialogo.h"

namespace tessalyne {

namespace {

// An etched line of one pixel in a system colour.
void Linha(QWidget* pai, int x, int y, int largura, plat::OleColor cor) {
    auto* l = new QFrame(pai);
    l->setGeometry(x, y, largura, 1);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, plat::ToQColor(cor));
    l->setPalette(p);
}

}  // namespace

CriarNovo::CriarNovo(Tessalyne& principal) : QWidget(nullptr), principal_(principal) {
    setObjectName(QStringLiteral("CriarNovo"));
    setWindowTitle(QStringLiteral("Criar novo..."));
    plat::SoBotaoFechar(*this);
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(186, 167);

    Frame1 = new QGroupBox(QString::fromUtf8("Nível de dificuldade:"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(8, 0, 169, 105);
    Option1 = new QRadioButton(QString::fromUtf8("&Fácil"), Frame1);
    Option1->setGeometry(8, 16, 49, 17);
    Option2 = new QRadioButton(QString::fromUtf8("&Médio"), Frame1);
    Option2->setGeometry(56, 16, 57, 17);
    Option2->setChecked(true);
    Option3 = new QRadioButton(QString::fromUtf8("&Difícil"), Frame1);
    Option3->setGeometry(112, 16, 49, 17);
    // The three levels share a row laid out for a narrower face than the one that stands in for it.
    for (QRadioButton* b : {Option1, Option2, Option3}) b->setFont(plat::Condensada(b->font()));
    Linha(Frame1, 8, 40, 152, plat::vbButtonShadow);
    Linha(Frame1, 9, 41, 153, plat::vb3DHighlight);
    Check1 = new QCheckBox(QString::fromUtf8("&Travar seis peças"), Frame1);
    Check1->setGeometry(8, 48, 153, 17);
    Check2 = new QCheckBox(QString::fromUtf8("Fi&xar rotação"), Frame1);
    Check2->setGeometry(8, 64, 153, 17);
    Check3 = new QCheckBox(QString::fromUtf8("Exibir &símbolos"), Frame1);
    Check3->setGeometry(8, 80, 153, 17);
    Check3->setChecked(true);
    ProgressBar1 = new ctl::ProgressBarCtl(this);
    ProgressBar1->setGeometry(8, 112, 169, 17);
    ProgressBar1->SetValue(0);
    ProgressBar1->setFocusPolicy(Qt::NoFocus);
    Command1 = new QPushButton(QStringLiteral("&Iniciar"), this);
    Command1->setGeometry(8, 136, 73, 25);
    Command2 = new QPushButton(QStringLiteral("&Cancelar"), this);
    Command2->setGeometry(104, 136, 73, 25);

    const char* nomes[] = {"Option1", "Option2", "Option3", "Check1", "Check2", "Check3", "Command1", "Command2"};
    QWidget* ordem[] = {Option1, Option2, Option3, Check1, Check2, Check3, Command1, Command2};
    for (size_t i = 0; i < 8; ++i) {
        ordem[i]->setObjectName(QString::fromLatin1(nomes[i]));
        if (i > 0) setTabOrder(ordem[i - 1], ordem[i]);
    }
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));

    int nivel = 1;
    for (QRadioButton* b : {Option1, Option2, Option3}) {
        const int n = nivel++;
        connect(b, &QRadioButton::clicked, this, [this, n] { Option_Click(n); });
    }
    connect(Command1, &QPushButton::clicked, this, &CriarNovo::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &CriarNovo::Command2_Click);
    ctl::EnterComoTab(this);

    // Above the main window without being its child, which a disabled main window would disable too.
    winId();
    if (QWindow* janela = windowHandle()) {
        principal.winId();
        janela->setTransientParent(principal.windowHandle());
    }
}

void CriarNovo::Form_Load() {
    ModTessalyne& m = principal_.Modulo();
    move(99, 137);
    principal_.setEnabled(false);
    m.CriacaoTerminada = true;
    QRadioButton* opcoes[] = {Option1, Option2, Option3};
    const int nivel = m.Nivel >= 1 && m.Nivel <= 3 ? m.Nivel : 2;
    opcoes[nivel - 1]->setChecked(true);
    Option_Click(nivel);
    Check1->setChecked(m.TravarPecas);
    Check2->setChecked(!m.RotacaoLivre);
    Check3->setChecked(m.ExibirSimbolosJogo);
    for (QWidget* w : std::initializer_list<QWidget*>{Option1, Option2, Option3, Command1, Check1, Check2, Check3})
        w->setEnabled(true);
    ProgressBar1->SetValue(0);
    show();
    raise();
    activateWindow();
    Option1->setFocus();
    opcoes[nivel - 1]->setFocus();
}

void CriarNovo::Option_Click(int nivel) {
    static const char* legendas[] = {"&Travar três peças", "&Travar seis peças", "&Travar nove peças"};
    Check1->setText(QString::fromUtf8(legendas[nivel - 1]));
}

void CriarNovo::Command1_Click() {
    ModTessalyne& m = principal_.Modulo();
    m.Nivel = Option1->isChecked() ? 1 : Option3->isChecked() ? 3 : 2;
    m.TravarPecas = Check1->isChecked();
    m.RotacaoLivre = !Check2->isChecked();
    m.ExibirSimbolosJogo = Check3->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{Option1, Option2, Option3, Command1, Check1, Check2, Check3})
        w->setEnabled(false);
    principal_.GerarNovo();
}

void CriarNovo::Command2_Click() { close(); }

bool CriarNovo::Form_Unload() {
    ModTessalyne& m = principal_.Modulo();
    if (!m.CriacaoTerminada) {
        m.CriacaoCancelada = true;
        return false;
    }
    principal_.setEnabled(true);
    return true;
}

void CriarNovo::closeEvent(QCloseEvent* event) {
    if (Form_Unload()) event->accept();
    else event->ignore();
}

}  // namespace tessalyne
