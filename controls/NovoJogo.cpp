// The word games' new-game dialog: the five seats' names and the time limit.
#include "controls/NovoJogo.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "controls/EnterComoTab.h"
#include "platform/Colors.h"
#include "platform/MolduraDialogo.h"
#include "platform/Runtime.h"
#include "platform/Services.h"

namespace ctl {

namespace {

NovoJogo* aberto = nullptr;

constexpr int Twips(int t) { return t / 15; }

const char* const Tempos[] = {"10", "15", "20", "25", "30", "45", "60", "90"};

QPushButton* Botao(QWidget* pai, const QString& texto, const QString& nome, QRect onde) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    b->setGeometry(onde);
    b->setAutoDefault(false);
    return b;
}

void Negrito(QWidget* w) {
    QFont f = w->font();
    f.setBold(true);
    w->setFont(f);
}

}  // namespace

NovoJogo::NovoJogo(const JogoDePalavras& jogo, ModuloPalavras& modulo, plat::TimerControl* temporizador,
                   std::function<void()> iniciarJogo, QWidget* janelaPrincipal)
    : QDialog(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      jogo_(jogo),
      modulo_(modulo),
      temporizador_(temporizador),
      iniciarJogo_(std::move(iniciarJogo)) {
    setObjectName(QStringLiteral("NovoJogo"));
    // The classic face colour, which the white captions and the pictures are made for.
    QPalette fundo = palette();
    fundo.setColor(QPalette::Window, plat::ToQColor(plat::vbButtonFace));
    setPalette(fundo);
    setAutoFillBackground(true);
    setWindowTitle(jogo_.legendaNovoJogo);
    plat::SoBotaoFechar(*this);
    setFixedSize(Largura, Altura);
    if (janelaPrincipal) move(janelaPrincipal->frameGeometry().center() - rect().center());
    CriarControles();
    EnterComoTab(this);
    aberto = this;
    Form_Load();
}

NovoJogo::~NovoJogo() {
    if (aberto == this) aberto = nullptr;
}

NovoJogo* NovoJogo::Aberto() { return aberto; }

void NovoJogo::CriarControles() {
    for (int n = 0; n < NumAssentos; ++n) {
        const size_t i = static_cast<size_t>(n);
        const int y = Twips(240 + 360 * n);
        const QString legenda = QStringLiteral("Jogador %1:").arg(n + 1);
        // The shadow first, so the white caption lies over it.
        Label2[i] = new QLabel(legenda, this);
        Label2[i]->setObjectName(QStringLiteral("Label2_%1").arg(n));
        Label2[i]->move(Twips(240) + 1, y + 1);
        Label1[i] = new QLabel(legenda, this);
        Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(n));
        Label1[i]->move(Twips(240), y);
        QPalette branco = Label1[i]->palette();
        branco.setColor(QPalette::WindowText, Qt::white);
        Label1[i]->setPalette(branco);

        auto* texto = new QLineEdit(this);
        texto->setObjectName(QStringLiteral("Text1_%1").arg(n));
        texto->setGeometry(Twips(1320), y, Twips(1935), Twips(285));
        texto->setMaxLength(jogo_.maximoNome);
        texto->installEventFilter(this);
        connect(texto, &QLineEdit::textChanged, this, [this, n] { Text1_Change(n); });
        Text1[i] = texto;
    }
    Label3 = new QLabel(QStringLiteral("Tempo:"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->adjustSize();
    Label3->move(Twips(1440), Twips(2340) - Label3->height() - 1);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(false);
    for (const char* t : Tempos) Combo1->addItem(QString::fromLatin1(t));
    Combo1->setGeometry(Twips(1440), Twips(2340), Twips(615), 21);

    Command1 = Botao(this, QStringLiteral("&Ok"), QStringLiteral("Command1"), {Twips(360), Twips(2280), Twips(855), Twips(375)});
    connect(Command1, &QPushButton::clicked, this, &NovoJogo::Command1_Click);
    Command2 = Botao(this, QStringLiteral("Sai&r"), QStringLiteral("Command2"), {Twips(2280), Twips(2280), Twips(855), Twips(375)});
    connect(Command2, &QPushButton::clicked, this, &NovoJogo::Command2_Click);

    QWidget* ordem[] = {Command1, Command2, Text1[0], Text1[1], Text1[2], Text1[3], Text1[4], Combo1};
    for (size_t k = 0; k + 1 < std::size(ordem); ++k) setTabOrder(ordem[k], ordem[k + 1]);
}

void NovoJogo::Form_Load() {
    if (temporizador_) temporizador_->SetEnabled(false);
    for (int n = 0; n < NumAssentos; ++n) {
        const size_t i = static_cast<size_t>(n);
        Negrito(Text1[i]);
        Text1[i]->setText(modulo_.Nomes[i]);
        Negrito(Label1[i]);
        Negrito(Label2[i]);
        Label1[i]->adjustSize();
        Label2[i]->adjustSize();
    }
    Combo1->setCurrentIndex(2);
    for (int k = 0; k < Combo1->count(); ++k)
        if (Combo1->itemText(k).toInt() == modulo_.TempoMaximo) {
            Combo1->setCurrentIndex(k);
            break;
        }
    if (jogo_.exigeDoisNomes) VerOK();
    // The dialog opens on the first control of its tab order that can take the focus: OK, or Sair while OK waits
    // for a second name.
    (Command1->isEnabled() ? Command1 : Command2)->setFocus();
}

void NovoJogo::Text1_Change(int) {
    if (jogo_.exigeDoisNomes) VerOK();
}

void NovoJogo::VerOK() {
    int nomes = 0;
    for (QLineEdit* t : Text1)
        if (!plat::Trim(t->text()).isEmpty()) ++nomes;
    const bool ok = nomes >= 2;
    if (Command1->isEnabled() != ok) Command1->setEnabled(ok);
}

bool NovoJogo::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        for (QLineEdit* texto : Text1) {
            if (watched != texto) continue;
            if (event->type() == QEvent::FocusIn) {
                texto->selectAll();
            } else {
                const QString aparado = plat::Trim(texto->text());
                if (aparado != texto->text()) texto->setText(aparado);
            }
        }
    return QDialog::eventFilter(watched, event);
}

void NovoJogo::Command1_Click() {
    if (!Command1->isEnabled()) return;
    modulo_.TempoMaximo = plat::CInt(Combo1->currentText().toInt());
    for (size_t i = 0; i < Text1.size(); ++i)
        modulo_.Nomes[i] = jogo_.aparaNomes ? plat::Trim(Text1[i]->text()) : Text1[i]->text();
    // A store that cannot be written is reported; the names stay in memory and the game starts all the same.
    if (jogo_.gravaNoOk) SalvarCFGAvisando(modulo_, jogo_);
    setEnabled(false);
    if (iniciarJogo_) iniciarJogo_();
    accept();
}

void NovoJogo::Command2_Click() { reject(); }

void NovoJogo::done(int r) {
    Form_Unload();
    QDialog::done(r);
}

void NovoJogo::Form_Unload() {
    if (descarregado_) return;
    descarregado_ = true;
    if (aberto == this) aberto = nullptr;
    if (modulo_.JogoIniciado && temporizador_) temporizador_->SetEnabled(true);
}

void NovoJogo::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(plat::ToQColor(plat::vb3DHighlight));
    p.drawRect(Twips(120), Twips(120), Twips(3255) - 1, Twips(2655) - 1);
    p.setPen(plat::ToQColor(plat::vbButtonShadow));
    p.drawRect(Twips(135), Twips(135), Twips(3255) - 1, Twips(2655) - 1);
}

}  // namespace ctl
