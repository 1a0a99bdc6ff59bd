// The tic-tac-toe window's menus: new game and exit, the colours, the level, the two options and the About box.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "controls/Autor.h"
#include "controls/CommonDialogCls.h"
#include "controls/JanelaPrincipal.h"
#include "controls/Menus.h"
#include "solo/tictactoe/Dadid.h"

namespace dadid {

namespace {

using ctl::Item;
using ctl::Marcavel;

}  // namespace

void Dadid::CriarMenus() {
    QMenuBar* barra = menuBar();
    QMenu* jogo = ctl::MenuPrincipal(barra, QStringLiteral("menuJogo"), QStringLiteral("&Jogo"));
    connect(Item(jogo, "menuJogoNovo", QStringLiteral("&Novo"), QKeySequence(Qt::Key_F2)), &QAction::triggered, this,
            &Dadid::menuJogoNovo_Click);
    ctl::Separador(jogo);
    connect(Item(jogo, "menuJogoSair", QStringLiteral("Sai&r")), &QAction::triggered, this, &Dadid::menuJogoSair_Click);

    menuConfigurar_ = ctl::MenuPrincipal(barra, QStringLiteral("menuConfigurar"), QStringLiteral("&Configurar"));
    connect(menuConfigurar_, &QMenu::aboutToShow, this, &Dadid::menuConfigurar_Click);
    connect(Item(menuConfigurar_, "menuConfigurarCorFundo", QStringLiteral("Cor do &Fundo")), &QAction::triggered, this,
            &Dadid::menuConfigurarCorFundo_Click);
    connect(Item(menuConfigurar_, "menuConfigurarCorJogo", QStringLiteral("Cor do &Jogo")), &QAction::triggered, this,
            &Dadid::menuConfigurarCorJogo_Click);
    connect(Item(menuConfigurar_, "menuConfigurarCorLinha", QStringLiteral("Cor da &Linha")), &QAction::triggered, this,
            &Dadid::menuConfigurarCorLinha_Click);
    ctl::Separador(menuConfigurar_);
    QMenu* dificuldade = ctl::Submenu(menuConfigurar_, QStringLiteral("menuConfigurarDificuldade"), QStringLiteral("&Dificuldade"));
    connect(Marcavel(dificuldade, "menuConfigurarDificuldadeFacil", QStringLiteral("&Fácil")), &QAction::triggered, this,
            &Dadid::menuConfigurarDificuldadeFacil_Click);
    connect(Marcavel(dificuldade, "menuConfigurarDificuldadeMedio", QStringLiteral("&Médio")), &QAction::triggered, this,
            &Dadid::menuConfigurarDificuldadeMedio_Click);
    connect(Marcavel(dificuldade, "menuConfigurarDificuldadeDificil", QStringLiteral("&Difícil")), &QAction::triggered,
            this, &Dadid::menuConfigurarDificuldadeDificil_Click);
    connect(Marcavel(menuConfigurar_, "menuConfigurarDupla", QStringLiteral("&2 Jogadores")), &QAction::triggered, this,
            &Dadid::menuConfigurarDupla_Click);
    connect(Marcavel(menuConfigurar_, "menuConfigurarInicia", QStringLiteral("O &Computador Inicia")),
            &QAction::triggered, this, &Dadid::menuConfigurarInicia_Click);

    QMenu* ajuda = ctl::MenuPrincipal(barra, QStringLiteral("menuAjuda"), QStringLiteral("Aj&uda"));
    connect(Item(ajuda, "menuAjudaAutor", QStringLiteral("&Autor")), &QAction::triggered, this,
            &Dadid::menuAjudaAutor_Click);
}

QAction* Dadid::Acao(const QString& nome) const {
    return ctl::AcaoPorNome(*this, nome);
}

void Dadid::menuJogoNovo_Click() { NovoJogo(); }

void Dadid::menuJogoSair_Click() { close(); }

bool Dadid::EscolherCor(std::int32_t& cor) {
    const std::int32_t escolhida = Dialogo().PickColor(static_cast<plat::OleColor>(cor), this);
    if (escolhida == -1) return false;
    cor = escolhida;
    return true;
}

void Dadid::menuConfigurarCorFundo_Click() {
    if (EscolherCor(modulo_.CorFundo)) NovoJogo();
}

void Dadid::menuConfigurarCorJogo_Click() {
    if (EscolherCor(modulo_.CorJogo)) NovoJogo();
}

void Dadid::menuConfigurarCorLinha_Click() {
    if (EscolherCor(modulo_.CorLinha)) NovoJogo();
}

void Dadid::Dificuldade(int nivel) {
    modulo_.Dificuldade = static_cast<std::int16_t>(nivel);
    menuConfigurar_Click();
    NovoJogo();
}

void Dadid::menuConfigurarDupla_Click() {
    modulo_.Dupla = !modulo_.Dupla;
    CheckMenu();
    NovoJogo();
}

void Dadid::menuConfigurarInicia_Click() {
    modulo_.ComputadorInicia = !modulo_.ComputadorInicia;
    CheckMenu();
    NovoJogo();
}

void Dadid::menuConfigurar_Click() {
    Acao(QStringLiteral("menuConfigurarDificuldade"))->setEnabled(!modulo_.Dupla);
    Acao(QStringLiteral("menuConfigurarInicia"))->setEnabled(!modulo_.Dupla);
    const char* niveis[] = {"menuConfigurarDificuldadeFacil", "menuConfigurarDificuldadeMedio",
                            "menuConfigurarDificuldadeDificil"};
    for (int i = 0; i < 3; ++i) Acao(QString::fromLatin1(niveis[i]))->setChecked(modulo_.Dificuldade == i + 1);
}

void Dadid::CheckMenu() {
    Acao(QStringLiteral("menuConfigurarInicia"))->setChecked(modulo_.ComputadorInicia);
    Acao(QStringLiteral("menuConfigurarDupla"))->setChecked(modulo_.Dupla);
}

void Dadid::menuAjudaAutor_Click() {
    ctl::Autor::Mostrar(this, TituloPrograma, 2, QStringLiteral("2024"));
}

}  // namespace dadid
