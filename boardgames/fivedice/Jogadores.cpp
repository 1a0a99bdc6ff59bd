// The players dialog "Quem vai jogar?": one to three names before every game.
#include "boardgames/fivedice/Jogadores.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/Runtime.h"

namespace general {

Jogadores::Jogadores(GeneralModulo& modulo, std::function<void()> pararAnimacao, QWidget* owner)
    : DialogoJogadores(owner, QStringLiteral("Quem vai jogar?"), {185, 129}),
      modulo_(modulo),
      pararAnimacao_(std::move(pararAnimacao)) {
    Preparar();
}

void Jogadores::CriarControles() {
    for (int i = 0; i < NumeroDeAssentos; ++i) {
        const int y = 16 + 24 * i;
        auto* rotulo = new QLabel(QStringLiteral("Jogador %1:").arg(i + 1), this);
        rotulo->setObjectName(QStringLiteral("Label1_%1").arg(i));
        rotulo->setGeometry(8, y, 56, 19);  // up to the name box
        Label1[static_cast<size_t>(i)] = rotulo;
        Text1[static_cast<size_t>(i)] = CaixaDeNome(i, QRect(64, y, 113, 19), [this, i] { Text1_Change(i); });
    }
    CriarBotoes(QRect(8, 96, 65, 25), QRect(112, 96, 65, 25), [this] { Command1_Click(); });
    QWidget* ordem[] = {Text1[0], Text1[1], Text1[2], Command1, Command2};
    for (size_t k = 0; k + 1 < std::size(ordem); ++k) setTabOrder(ordem[k], ordem[k + 1]);
}

void Jogadores::Form_Load() {
    Command1->setEnabled(false);
    for (int i = 0; i < NumeroDeAssentos; ++i) {
        Text1[static_cast<size_t>(i)]->setText(modulo_.NomeJogador[static_cast<size_t>(i)]);
    }
    Text1_Change(0);
}

void Jogadores::Text1_Change(int) {
    bool ok = false;
    for (const QLineEdit* texto : Text1) ok = ok || !plat::Trim(texto->text()).isEmpty();
    if (Command1->isEnabled() != ok) Command1->setEnabled(ok);
}

void Jogadores::Command1_Click() {
    if (!Command1->isEnabled()) return;
    if (pararAnimacao_) pararAnimacao_();
    for (int i = 0; i < NumeroDeAssentos; ++i)
        modulo_.NomeJogador[static_cast<size_t>(i)] = plat::Trim(Text1[static_cast<size_t>(i)]->text());
    accept();
}

}  // namespace general
