// The peg-solitaire window's menus: new game and exit, the peg colour, the layouts with the custom boards, help.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "controls/Autor.h"
#include "controls/CommonDialogCls.h"
#include "controls/JanelaPrincipal.h"
#include "controls/Menus.h"
#include "platform/PictureBox.h"
#include "platform/Services.h"
#include "solo/pegsolitaire/ArquivoPinolo.h"
#include "solo/pegsolitaire/ComoJogar.h"
#include "solo/pegsolitaire/Personalizar.h"
#include "solo/pegsolitaire/Pinolo.h"

namespace pinolo {

namespace {

using ctl::Item;
using ctl::Marcavel;
using ctl::Submenu;

}  // namespace

void Pinolo::CriarMenus() {
    QMenuBar* barra = menuBar();
    QMenu* jogo = ctl::MenuPrincipal(barra, QStringLiteral("menuJogo"), QStringLiteral("&Jogo"));
    connect(Item(jogo, QStringLiteral("menuJogoNovo"), QStringLiteral("&Novo"), QKeySequence(Qt::Key_F2)),
            &QAction::triggered, this, &Pinolo::menuJogoNovo_Click);
    ctl::Separador(jogo);
    connect(Item(jogo, QStringLiteral("menuJogoSair"), QStringLiteral("Sai&r")), &QAction::triggered, this,
            &Pinolo::menuJogoSair_Click);

    menuConfigurar_ = ctl::MenuPrincipal(barra, QStringLiteral("menuConfigurar"), QStringLiteral("&Configurar"));
    connect(menuConfigurar_, &QMenu::aboutToShow, this, &Pinolo::menuConfigurar_Click);
    connect(Item(menuConfigurar_, QStringLiteral("menuConfigurarCorPedras"), QStringLiteral("Cor das &Pedras")),
            &QAction::triggered, this, &Pinolo::menuConfigurarCorPedras_Click);
    ctl::Separador(menuConfigurar_);
    QMenu* estilo = Submenu(menuConfigurar_, QStringLiteral("menuConfigurarTipoJogo"), QStringLiteral("&Estilo de Jogo"));
    const auto fixo = [&](const char* nome, const QString& legenda, int tipo) {
        QAction* acao = Marcavel(estilo, QString::fromLatin1(nome), legenda);
        connect(acao, &QAction::triggered, this, [this, tipo] { menuConfigurarTipoJogo_Click(tipo); });
    };
    fixo("menuConfigurarTipoJogoPadrao", QStringLiteral("Padrã&o"), LayoutPadrao);
    Acao(QStringLiteral("menuConfigurarTipoJogoPadrao"))->setChecked(true);
    ctl::Separador(estilo);
    fixo("menuConfigurarTipoJogoDiamante", QStringLiteral("&Diamante"), LayoutDiamante);
    fixo("menuConfigurarTipoJogoPiramide", QStringLiteral("&Pirâmide"), LayoutPiramide);
    fixo("menuConfigurarTipoJogoAleatorio", QStringLiteral("&Aleatório"), LayoutAleatorio);
    ctl::Separador(estilo);
    QMenu* pers = Submenu(estilo, QStringLiteral("menuConfigurarTipoJogoPers"), QStringLiteral("P&ersonalizado"));
    connect(Item(pers, QStringLiteral("menuConfigurarTipoJogoPersCriar"), QStringLiteral("&Criar Novo...")),
            &QAction::triggered, this, &Pinolo::menuConfigurarTipoJogoPersCriar_Click);
    ctl::Separador(pers);
    for (int k = 0; k < MaxPersonalizados; ++k) {
        QAction* acao = Marcavel(pers, QStringLiteral("menuConfigurarTipoJogoPersP%1").arg(k),
                                 QStringLiteral("Personalizado"));
        connect(acao, &QAction::triggered, this, [this, k] { menuConfigurarTipoJogoPersP_Click(k); });
        acao->setVisible(k == 0);
        menuPers_[static_cast<size_t>(k)] = acao;
    }

    QMenu* ajuda = ctl::MenuPrincipal(barra, QStringLiteral("menuAjuda"), QStringLiteral("Aj&uda"));
    connect(Item(ajuda, QStringLiteral("menuAjudaAutor"), QStringLiteral("&Autor")), &QAction::triggered, this,
            &Pinolo::menuAjudaAutor_Click);
    connect(Item(ajuda, QStringLiteral("menuAjudaComoJogar"), QStringLiteral("&Como Jogar...")), &QAction::triggered,
            this, &Pinolo::menuAjudaComoJogar_Click);
}

QAction* Pinolo::Acao(const QString& nome) const {
    return ctl::AcaoPorNome(*this, nome);
}

void Pinolo::PreencherPersonalizados() {
    for (int k = 0; k < MaxPersonalizados; ++k) {
        QAction* acao = menuPers_[static_cast<size_t>(k)];
        const bool valido = k <= modulo_.PersTotal;
        acao->setVisible(valido);
        // The names come from the file: an '&' in one is shown, not taken as an access key.
        if (valido) acao->setText(NomeRegistro(modulo_.Personalizados, k).replace(u'&', QStringLiteral("&&")));
    }
}

void Pinolo::menuJogoNovo_Click() { NovoJogo(); }

void Pinolo::menuJogoSair_Click() { close(); }

void Pinolo::menuConfigurarCorPedras_Click() {
    const std::int32_t c = Dialogo().PickColor(static_cast<plat::OleColor>(modulo_.CorPedra), this);
    if (c == -1) return;
    modulo_.CorPedra = c;
    AtribuirCor(c);
    SuavizarBorda();
    for (int x = 1; x <= 7; ++x)
        for (int y = 1; y <= 7; ++y)
            if (modulo_.jogo.casas(x, y) == Pedra) DesenharPedra(x, y);
}

void Pinolo::menuConfigurarTipoJogo_Click(int tipo) {
    modulo_.TipoJogo = static_cast<std::int16_t>(tipo);
    NovoJogo();
}

void Pinolo::menuConfigurarTipoJogoPersP_Click(int k) {
    modulo_.TipoJogo = LayoutPersonalizado;
    modulo_.PersAtual = static_cast<std::int16_t>(k);
    NovoJogo();
}

void Pinolo::menuConfigurarTipoJogoPersCriar_Click() {
    Personalizar editor(*this);
    plat::ShowModal(&editor, this);
    editor.Fechar();
}

void Pinolo::menuConfigurar_Click() {
    const char* fixos[] = {"menuConfigurarTipoJogoPadrao", "menuConfigurarTipoJogoDiamante",
                           "menuConfigurarTipoJogoPiramide", "menuConfigurarTipoJogoAleatorio"};
    for (int i = 0; i < 4; ++i) Acao(QString::fromLatin1(fixos[i]))->setChecked(modulo_.TipoJogo == i + 1);
    for (int k = 0; k < MaxPersonalizados; ++k)
        menuPers_[static_cast<size_t>(k)]->setChecked(modulo_.TipoJogo == LayoutPersonalizado && modulo_.PersAtual == k);
}

void Pinolo::menuAjudaAutor_Click() {
    ctl::Autor::Mostrar(this, TituloPrograma, 2, QStringLiteral("2024"));
}

void Pinolo::menuAjudaComoJogar_Click() {
    ComoJogar janela(this);
    plat::ShowModal(&janela, this);
}

}  // namespace pinolo
