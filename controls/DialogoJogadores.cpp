// The players dialogs' shared frame and controls.
#include "controls/DialogoJogadores.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <utility>

#include "controls/EnterComoTab.h"
#include "platform/MolduraDialogo.h"

namespace ctl {

DialogoJogadores::DialogoJogadores(QWidget* owner, const QString& titulo, QSize tamanho)
    : QDialog(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint) {
    setObjectName(QStringLiteral("Jogadores"));
    setWindowTitle(titulo);
    plat::SoBotaoFechar(*this);
    setFixedSize(tamanho);
}

QLineEdit* DialogoJogadores::CaixaDeNome(int indice, QRect onde, std::function<void()> mudou) {
    auto* texto = new QLineEdit(this);
    texto->setObjectName(QStringLiteral("Text1_%1").arg(indice));
    texto->setGeometry(onde);
    texto->setMaxLength(16);
    QFont negrito = texto->font();
    negrito.setBold(true);
    texto->setFont(negrito);
    texto->installEventFilter(this);
    connect(texto, &QLineEdit::textChanged, this, std::move(mudou));
    nomes_.push_back(texto);
    return texto;
}

QPushButton* DialogoJogadores::Botao(const QString& texto, const char* nome, QRect onde) {
    auto* b = new QPushButton(texto, this);
    b->setObjectName(QString::fromLatin1(nome));
    b->setGeometry(onde);
    b->setAutoDefault(false);
    return b;
}

void DialogoJogadores::CriarBotoes(QRect ok, QRect cancelar, std::function<void()> ok_) {
    Command1 = Botao(QStringLiteral("&OK"), "Command1", ok);
    connect(Command1, &QPushButton::clicked, this, std::move(ok_));
    Command2 = Botao(QStringLiteral("&Cancelar"), "Command2", cancelar);
    connect(Command2, &QPushButton::clicked, this, &DialogoJogadores::Command2_Click);
}

void DialogoJogadores::Preparar() {
    CriarControles();
    EnterComoTab(this);
    Form_Load();
}

void DialogoJogadores::Command2_Click() { reject(); }

bool DialogoJogadores::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        const auto caixa = std::find(nomes_.begin(), nomes_.end(), watched);
        if (caixa != nomes_.end()) (*caixa)->selectAll();
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace ctl
