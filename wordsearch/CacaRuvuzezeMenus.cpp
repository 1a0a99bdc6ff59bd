// The main window's menus: the tree, the enabled and checked states, the commands and the hidden keys.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <tuple>

#include "controls/JanelaPrincipal.h"
#include "controls/Menus.h"
#include "platform/PictureBox.h"
#include "platform/Services.h"
#include "wordsearch/CacaRuvuzeze.h"
#include "wordsearch/ConfiguracaoRuvuzeze.h"
#include "wordsearch/TeclasOcultas.h"

namespace ruvuzeze {

namespace {

using ctl::Item;
using ctl::Marcavel;
using ctl::Submenu;
using ctl::MenuPrincipal;
using ctl::Separador;

}  // namespace

void CacaRuvuzeze::CriarMenus() {
    QMenuBar* barra = menuBar();

    // Open, close, save, print, the recent files, copying, the style dialogs, hints, giving up and restarting
    // come with their own windows: their items are here and do nothing until then.
    QMenu* jogo = MenuPrincipal(barra, "menuArquivo", QStringLiteral("&Jogo"));
    connect(Item(jogo, "menuArquivoNovo", QStringLiteral("&Novo"), Qt::Key_F2), &QAction::triggered, this,
            &CacaRuvuzeze::menuArquivoNovo_Click);
    Item(jogo, "menuArquivoAbrir", QStringLiteral("A&brir"));
    Item(jogo, "menuArquivoFechar", QStringLiteral("&Fechar"));
    connect(Item(jogo, "menuArquivoSalvar", QStringLiteral("&Salvar"), QKeySequence(Qt::CTRL | Qt::Key_S)),
            &QAction::triggered, this, &CacaRuvuzeze::menuArquivoSalvar_Click);
    Item(jogo, "menuArquivoSalvarComo", QStringLiteral("Salvar &como..."));
    connect(Item(jogo, "menuArquivoImprimir", QStringLiteral("&Imprimir"), QKeySequence(Qt::CTRL | Qt::Key_P)),
            &QAction::triggered, this, &CacaRuvuzeze::menuArquivoImprimir_Click);
    Separador(jogo);
    connect(Item(jogo, "menuArquivoRanking", QStringLiteral("R&ecordes")), &QAction::triggered, this,
            &CacaRuvuzeze::menuArquivoRanking_Click);
    Separador(jogo, "SeparaRecente1");
    for (int i = 1; i <= 4; ++i)
        jogo->addAction(QStringLiteral("&%1").arg(i))->setObjectName(QStringLiteral("menuArquivoRecente%1").arg(i));
    Separador(jogo, "SeparaRecente2");
    Item(jogo, "menuArquivoExcluirRecentes", QStringLiteral("Excluir Atal&hos"));
    Separador(jogo);
    connect(Item(jogo, "menuArquivoSair", QStringLiteral("Sai&r")), &QAction::triggered, this,
            &CacaRuvuzeze::menuArquivoSair_Click);
    connect(jogo, &QMenu::aboutToShow, this, &CacaRuvuzeze::menuArquivo_Click);
    // The recent files show once the list is read and holds an entry.
    for (int i = 1; i <= 4; ++i) Acao(QStringLiteral("menuArquivoRecente%1").arg(i))->setVisible(false);
    for (const char* nome : {"SeparaRecente1", "SeparaRecente2", "menuArquivoExcluirRecentes"})
        Acao(QString::fromLatin1(nome))->setVisible(false);

    QMenu* editar = MenuPrincipal(barra, "menuEditar", QStringLiteral("&Editar"));
    QMenu* copiar = Submenu(editar, "menuEditarCopiar", QStringLiteral("&Copiar"));
    connect(Item(copiar, "menuEditarCopiarJogo", QStringLiteral("&Zovu-Zudadore")), &QAction::triggered, this,
            &CacaRuvuzeze::menuEditarCopiarJogo_Click);
    connect(Item(copiar, "menuEditarCopiarRuvuzeze", QStringLiteral("&Ruvuzeze")), &QAction::triggered, this,
            &CacaRuvuzeze::menuEditarCopiarRuvuzeze_Click);
    Separador(editar);
    QMenu* configurar = Submenu(editar, "menuEditarConfigurar", QStringLiteral("C&onfigurar"));
    QAction* som = Marcavel(configurar, "menuEditarConfigurarSom", QStringLiteral("&Som"));
    som->setChecked(true);
    connect(som, &QAction::triggered, this, &CacaRuvuzeze::menuEditarConfigurarSom_Click);
    Separador(configurar);
    // A check mark follows the style as the menu opens, not the click.
    for (auto [nome, legenda, comando] :
         {std::tuple{"menuEditarConfigurarBotoes", "&Botões", &CacaRuvuzeze::menuEditarConfigurarBotoes_Click},
          std::tuple{"menuEditarConfigurarRelevo", "&Relevo", &CacaRuvuzeze::menuEditarConfigurarRelevo_Click},
          std::tuple{"menuEditarConfigurarPersonalizado", "&Personalizado",
                     &CacaRuvuzeze::menuEditarConfigurarPersonalizado_Click}}) {
        QAction* estilo = Marcavel(configurar, nome, QString::fromUtf8(legenda));
        connect(estilo, &QAction::triggered, this, [this, estilo, comando] {
            estilo->setChecked(!estilo->isChecked());
            (this->*comando)();
        });
    }
    Separador(configurar);
    connect(Marcavel(configurar, "menuEditarConfigurarTelaGrande", QStringLiteral("Tela grande")), &QAction::triggered,
            this, &CacaRuvuzeze::menuEditarConfigurarTelaGrande_Click);
    connect(Item(configurar, "menuEditarConfigurarFonte", QStringLiteral("&Fonte das letras")), &QAction::triggered,
            this, &CacaRuvuzeze::menuEditarConfigurarFonte_Click);
    connect(Item(configurar, "menuEditarConfigurarMouse", QStringLiteral("&Linha do mouse")), &QAction::triggered,
            this, &CacaRuvuzeze::menuEditarConfigurarMouse_Click);
    Item(editar, "menuEditarDica", QStringLiteral("&Exibir dica"), Qt::Key_F9);
    Separador(editar);
    Item(editar, "menuEditarDesistir", QStringLiteral("&Desistir"));
    Item(editar, "menuEditarReiniciar", QStringLiteral("&Reiniciar"));
    Separador(editar);
    connect(Item(editar, "menuEditarRuvuzeze", QStringLiteral("&Ruvuzeze")), &QAction::triggered, this,
            &CacaRuvuzeze::menuEditarRuvuzeze_Click);
    connect(editar, &QMenu::aboutToShow, this, &CacaRuvuzeze::menuEditar_Click);

    QMenu* ajuda = MenuPrincipal(barra, "menuAjuda", QStringLiteral("Aj&uda"));
    connect(Item(ajuda, "menuAjudaAutor", QStringLiteral("&Autor")), &QAction::triggered, this,
            &CacaRuvuzeze::menuAjudaAutor_Click);

    // Nothing needs a game before one is on the board.
    menuArquivo_Click();
    menuEditar_Click();
}

QAction* CacaRuvuzeze::Acao(const QString& nome) const {
    return ctl::AcaoPorNome(*this, nome);
}

void CacaRuvuzeze::DefinirMenuHabilitado(const char* nome, bool habilitado) {
    Acao(QString::fromLatin1(nome))->setEnabled(habilitado);
}

// ---- Enabled and checked states, set as each menu opens ----

void CacaRuvuzeze::menuArquivo_Click() {
    for (const char* nome : {"menuArquivoFechar", "menuArquivoSalvar", "menuArquivoSalvarComo", "menuArquivoImprimir"})
        DefinirMenuHabilitado(nome, modulo_.JogoIniciado);
}

void CacaRuvuzeze::menuEditar_Click() {
    const std::array<const char*, 3> estilos = {"menuEditarConfigurarBotoes", "menuEditarConfigurarRelevo",
                                                "menuEditarConfigurarPersonalizado"};
    // A style number outside 1 to 3 leaves the marks as they were.
    if (modulo_.TelaCP.Tipo >= 1 && modulo_.TelaCP.Tipo <= 3)
        for (int t = 1; t <= 3; ++t)
            Acao(QString::fromLatin1(estilos[static_cast<std::size_t>(t - 1)]))->setChecked(t == modulo_.TelaCP.Tipo);
    DefinirMenuHabilitado("menuEditarReiniciar", modulo_.JogoIniciado);
    const bool faltam = modulo_.JogoIniciado && modulo_.RuvuzezeAchadas < NumPalavras;
    DefinirMenuHabilitado("menuEditarDica", faltam);
    DefinirMenuHabilitado("menuEditarDesistir", faltam);
    Acao(QStringLiteral("menuEditarConfigurarSom"))->setChecked(modulo_.ComSom);
    Acao(QStringLiteral("menuEditarConfigurarTelaGrande"))->setChecked(modulo_.TelaGrande);
}

// ---- Commands ----

void CacaRuvuzeze::NovoJogo(bool gerar) {
    // While the new-puzzle dialog is open the window is disabled, and F2 does nothing.
    if (!isEnabled()) return;
    if (!PerguntarSalvar(QStringLiteral("Novo"))) return;
    if (ganchos.CriarNovo) ganchos.CriarNovo(gerar);
}

void CacaRuvuzeze::menuArquivoNovo_Click() { NovoJogo(false); }

void CacaRuvuzeze::menuArquivoSalvar_Click() {
    // Only a game on the board is saved; anything else counts as a save that did not happen.
    if (!isEnabled() || !modulo_.JogoIniciado || !ganchos.Salvar) {
        modulo_.NomeDefinido = false;
        return;
    }
    ganchos.Salvar();
}

void CacaRuvuzeze::menuArquivoSair_Click() { close(); }

void CacaRuvuzeze::menuEditarRuvuzeze_Click() {
    if (ganchos.EditarRuvuzeze) ganchos.EditarRuvuzeze();
}

void CacaRuvuzeze::menuEditarConfigurarSom_Click() {
    modulo_.ComSom = !modulo_.ComSom;
    Acao(QStringLiteral("menuEditarConfigurarSom"))->setChecked(modulo_.ComSom);
}

void CacaRuvuzeze::menuEditarConfigurarTelaGrande_Click() {
    modulo_.TelaGrande = !modulo_.TelaGrande;
    Acao(QStringLiteral("menuEditarConfigurarTelaGrande"))->setChecked(modulo_.TelaGrande);
    AjustarTela();
    if (modulo_.JogoIniciado) ExibirCP();
}

// ---- Hidden developer keys ----

void CacaRuvuzeze::Form_KeyDown(int KeyCode, int Shift) {
    const TeclaOculta tecla = ReconhecerTeclaOculta(KeyCode, Shift);
    if (tecla == TeclaOculta::Nenhuma || !modulo_.JogoIniciado) return;
    if (tecla == TeclaOculta::Linhas) {
        DesenharLinhasRespostas();
        return;
    }
    const QString resposta = plat::InputBox(QStringLiteral("Informe os minutos:"), TituloPrograma);
    modulo_.Retorno = resposta;
    if (resposta.isEmpty()) return;
    LevarAUltimaPalavra(modulo_, plat::Timer(), MinutosInformados(resposta));
    ExibirCP();
    ExibirRuvuzeze();
}

}  // namespace ruvuzeze
