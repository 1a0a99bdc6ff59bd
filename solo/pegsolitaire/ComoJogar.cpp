// The how-to-play window.
#include "controls/Recurso.h"
#include "solo/pegsolitaire/ComoJogar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/MolduraDialogo.h"
#include "platform/Services.h"
#include "solo/pegsolitaire/assets/Recursos.h"

namespace pinolo {

QStringList LinhasComoJogar() {
    return {QStringLiteral("Como Jogar ..."),
            QStringLiteral("1. O jogo consiste em uma pedra pular sobre a outra."),
            QStringLiteral("2. A pedra saltada é eliminada do tabuleiro."),
            QStringLiteral("3. Os movimentos devem ser:"),
            QStringLiteral("- Horizontais (esquerda/direita);"),
            QStringLiteral("- Verticais (para cima/para baixo);"),
            QStringLiteral("- Nunca na diagonal."),
            QStringLiteral("4. O objetivo do jogo é deixar o menor número possível de pedras no tabuleiro.")};
}

ComoJogar::ComoJogar(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("ComoJogar"));
    setWindowTitle(QStringLiteral("Ajuda"));
    plat::SoBotaoFechar(*this);
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* painel = new QFrame(this);
    painel->setObjectName(QStringLiteral("Painel"));
    painel->setFrameShape(QFrame::StyledPanel);
    painel->setAutoFillBackground(true);
    QPalette branco = painel->palette();
    branco.setColor(QPalette::Window, Qt::white);
    branco.setColor(QPalette::WindowText, Qt::black);
    painel->setPalette(branco);

    auto* figura = new QLabel(painel);
    figura->setObjectName(QStringLiteral("Image1"));
    const std::string_view nome = recursos::ComoJogar.nome;
    figura->setPixmap(ctl::PixmapDeRecurso(nome));
    figura->setAlignment(Qt::AlignTop);

    auto* texto = new QVBoxLayout;
    texto->setSpacing(4);
    const QStringList linhas = LinhasComoJogar();
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        auto* rotulo = new QLabel(linhas[i], painel);
        rotulo->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        rotulo->setWordWrap(true);
        rotulo->setTextFormat(Qt::PlainText);
        if (i == 0) {
            QFont negrito = rotulo->font();
            negrito.setBold(true);
            rotulo->setFont(negrito);
        }
        // The two kinds of move sit under their heading.
        if (linhas[i].startsWith(u'-')) rotulo->setContentsMargins(14, 0, 0, 0);
        texto->addWidget(rotulo);
    }
    auto* dentro = new QHBoxLayout(painel);
    dentro->setContentsMargins(10, 10, 12, 10);
    dentro->setSpacing(12);
    dentro->addWidget(figura, 0, Qt::AlignTop);
    dentro->addLayout(texto, 1);

    btnOK_ = new QPushButton(QStringLiteral("&OK"), this);
    btnOK_->setObjectName(QStringLiteral("Command1"));
    btnOK_->setFixedSize(81, 25);
    btnOK_->setDefault(true);
    connect(btnOK_, &QPushButton::clicked, this, &QDialog::accept);

    auto* tudo = new QVBoxLayout(this);
    tudo->setContentsMargins(6, 6, 6, 6);
    tudo->addWidget(painel);
    tudo->addWidget(btnOK_, 0, Qt::AlignRight);
    painel->setFixedWidth(380);
    setFixedSize(sizeHint());
    const plat::Screen& tela = *plat::Current().screen;
    move((tela.WidthPixels() - width()) / 2, (tela.HeightPixels() - height()) / 2);
}

}  // namespace pinolo
