// The players dialog "Quem vai jogar?": one to three names before every game.
#include "boardgames/fivedice/Jogadores.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "controls/EnterComoTab.h"
#include "platform/Runtime.h"

namespace general {

namespace {

QPushButton* Botao(QWidget* pai, const QString& texto, const char* nome, QRect onde) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setGeometry(onde);
    b->setAutoDefault(false);
    return b;
}

}  // namespace

Jogadores::Jogadores(GeneralModulo& modulo, std::function<void()> pararAnimacao, QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      modulo_(modulo),
      pararAnimacao_(std::move(pararAnimacao)) {
    setObjectName(QStringLiteral("Jogadores"));
    setWindowTitle(QStringLiteral("Quem vai jogar?"));
    setFixedSize(185, 129);
    CriarControles();
    // The dialog sees the keys first: Enter moves on like Tab.
    ctl::EnterComoTab(this);
    Form_Load();
}

Jogadores::~Jogadores() = default;

void Jogadores::CriarControles() {
    for (int i = 0; i < NumeroDeAssentos; ++i) {
        const int y = 16 + 24 * i;
        auto* rotulo = new QLabel(QStringLiteral("Jogador %1:").arg(i + 1), this);
        rotulo->setObjectName(QStringLiteral("Label1_%1").arg(i));
        rotulo->setGeometry(8, y, 56, 19);  // up to the name box
        Label1[static_cast<size_t>(i)] = rotulo;
        auto* texto = new QLineEdit(this);
        texto->setObjectName(QStringLiteral("Text1_%1").arg(i));
        texto->setGeometry(64, y, 113, 19);
        texto->setMaxLength(16);
        texto->installEventFilter(this);
        connect(texto, &QLineEdit::textChanged, this, [this, i] { Text1_Change(i); });
        Text1[static_cast<size_t>(i)] = texto;
    }
    Command1 = Botao(this, QStringLiteral("&OK"), "Command1", QRect(8, 96, 65, 25));
    connect(Command1, &QPushButton::clicked, this, &Jogadores::Command1_Click);
    Command2 = Botao(this, QStringLiteral("&Cancelar"), "Command2", QRect(112, 96, 65, 25));
    connect(Command2, &QPushButton::clicked, this, &Jogadores::Command2_Click);
    QWidget* ordem[] = {Text1[0], Text1[1], Text1[2], Command1, Command2};
    for (size_t k = 0; k + 1 < std::size(ordem); ++k) setTabOrder(ordem[k], ordem[k + 1]);
}

void Jogadores::Form_Load() {
    Command1->setEnabled(false);
    for (int i = 0; i < NumeroDeAssentos; ++i) {
        QLineEdit* texto = Text1[static_cast<size_t>(i)];
        QFont negrito = texto->font();
        negrito.setBold(true);
        texto->setFont(negrito);
        texto->setText(modulo_.NomeJogador[static_cast<size_t>(i)]);
    }
    Text1_Change(0);
}

void Jogadores::Text1_Change(int) {
    bool ok = false;
    for (const QLineEdit* texto : Text1) ok = ok || !plat::Trim(texto->text()).isEmpty();
    if (Command1->isEnabled() != ok) Command1->setEnabled(ok);
}

bool Jogadores::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn)
        for (QLineEdit* texto : Text1)
            if (watched == texto) texto->selectAll();
    return QDialog::eventFilter(watched, event);
}

void Jogadores::Command1_Click() {
    if (!Command1->isEnabled()) return;
    if (pararAnimacao_) pararAnimacao_();
    for (int i = 0; i < NumeroDeAssentos; ++i)
        modulo_.NomeJogador[static_cast<size_t>(i)] = plat::Trim(Text1[static_cast<size_t>(i)]->text());
    accept();
}

void Jogadores::Command2_Click() { reject(); }

}  // namespace general
