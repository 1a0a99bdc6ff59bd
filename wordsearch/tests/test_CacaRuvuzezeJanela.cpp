// The main window: start-up, command line, layout, menus, start menu, clearing, the word list, the hidden keys
// and shut-down.
#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include "controls/Autor.h"
#include "controls/HotMenuCtl.h"
#include "controls/frmRanking.h"
#include "platform/Colors.h"
#include "platform/PictureBox.h"
#include "statusbar/StatusBarCtl.h"
#include "testing/Registro.h"
#include "testing/Fakes.h"
#include "testing/FalhasDaLoja.h"
#include "wordsearch/CacaRuvuzeze.h"
#include "wordsearch/ConfiguracaoRuvuzeze.h"
#include "wordsearch/NovoRuvuzeze.h"

using namespace ruvuzeze;

namespace {

const char* const PerguntaSalvar = "Você deseja salvar as alterações?";

class Janela : public ::testing::Test {
protected:
    void SetUp() override {
        fakes.shell.programFolder = fakes.shell.Root() + "/programa";
        fakes.shell.executableName = "Ruvuzeze";
        QDir().mkpath(fakes.shell.programFolder);
    }
    void TearDown() override { ctl::Autor::Descarregar(); }
    // The window with hooks that count: the new-puzzle dialog, the grid and the saved-game side.
    void Criar() {
        janela = std::make_unique<CacaRuvuzeze>(modulo);
        janela->ganchos.CriarNovo = [this](bool gerar) { criacoes.push_back(gerar); };
        janela->ganchos.ExibirCP = [this] { ++redesenhos; };
        janela->ganchos.AbrirCPE = [this] { ordem << "AbrirCPE:" + modulo.ArquivoAtual; };
        janela->ganchos.GravarRecentes = [this] { ordem << "GravarRecentes:" + modulo.ArquivoAtual; };
        janela->ganchos.FecharJanelas = [this] { ordem << "FecharJanelas"; };
    }
    void Iniciar() {
        Criar();
        ASSERT_TRUE(janela->Form_Load());
    }
    // A game on the board, drawn with cells of t pixels.
    void ComJogo(int t = 16) {
        modulo.JogoIniciado = true;
        modulo.TamanhoCelula = static_cast<std::int16_t>(t);
        for (int n = 1; n <= NumPalavras; ++n) modulo.RuvuzezeCP(n).Palavra = QStringLiteral("PALAVRA%1").arg(n);
        janela->Picture1->setEnabled(true);
    }
    std::optional<QString> Guardado(const QString& chave) const {
        return fakes.settings.Stored(NomeAplicativo, TituloPrograma, chave);
    }
    // What the start-up registered, once the window has painted (registering waits for that).
    QString Registrado() {
        fakes.pause.PaintWindows();
        QString tudo;
        QDirIterator it(fakes.shell.DataHome(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (f.open(QIODevice::ReadOnly)) tudo += QString::fromUtf8(f.readAll());
        }
        return tudo;
    }
    QAction* Acao(const char* nome) const { return janela->Acao(QString::fromLatin1(nome)); }
    QLabel* Rotulo(int n) const { return janela->Label1[static_cast<std::size_t>(n)]; }

    plat::testing::FakeServices fakes;
    CPmodulo modulo;
    std::unique_ptr<CacaRuvuzeze> janela;
    std::vector<bool> criacoes;
    int redesenhos = 0;
    QStringList ordem;
};

// A menu's entries as "caption|shortcut", separators as "-".
QStringList Entradas(QMenu* menu) {
    QStringList itens;
    for (QAction* a : menu->actions())
        itens << (a->isSeparator() ? QStringLiteral("-") : a->text() + "|" + a->shortcut().toString());
    return itens;
}

}  // namespace

TEST_F(Janela, AnEmptyCommandLineRegistersTheTypeAndOpensTheNewPuzzleDialog) {
    fakes.pause.holdAfterFirstPaint = true;
    Iniciar();
    EXPECT_TRUE(fakes.shell.ran.empty()) << "nothing is registered before the first paint";
    EXPECT_TRUE(criacoes.empty()) << "the dialog opens over the painted window";
    EXPECT_EQ(janela->windowTitle(), "Orlim Quarvenich - Zovu-Zudadore 5.0");
    EXPECT_TRUE(janela->isVisible());
    fakes.pause.PaintWindows();
    EXPECT_EQ(criacoes, std::vector<bool>{true}) << "opened once, generating at once";
    EXPECT_FALSE(janela->HotMenuCtl->isVisible()) << "the start menu waits until a game is closed";
    const QString registrado = Registrado();
    EXPECT_TRUE(registrado.contains("*.cpe"));
    EXPECT_TRUE(registrado.contains("Jogo do Zovu-Zudadore 5.0"));
    EXPECT_TRUE(registrado.contains(fakes.shell.ExecutablePath()));
    EXPECT_EQ(plat::testing::FaltaNoRegistro(fakes.shell, "cpe"), QString());
    EXPECT_TRUE(ordem.isEmpty());
    // Defaults of a first start: medium difficulty, sound on, the big window, the grid font.
    EXPECT_EQ(modulo.Dificuldade, 2);
    EXPECT_TRUE(modulo.ComSom);
    EXPECT_TRUE(modulo.TelaGrande);
    EXPECT_FALSE(modulo.GradeGrande);
    EXPECT_EQ(janela->Picture1->Font().name, "Courier New");
    EXPECT_EQ(janela->Picture1->Font().size, 10);
    EXPECT_FALSE(janela->Picture1->isEnabled());
}

TEST_F(Janela, WithoutTheNewPuzzleDialogTheStartMenuStandsIn) {
    janela = std::make_unique<CacaRuvuzeze>(modulo);
    ASSERT_TRUE(janela->Form_Load());
    ASSERT_TRUE(janela->HotMenuCtl->isVisible());
    EXPECT_EQ(janela->HotMenuCtl->TotalItens(), 3);
    EXPECT_EQ(ItensMenuInicial(), QStringList({"Novo Jogo", "Inserir Ruvuzeze", "Recordes"}));
    // The item colour is the word list's frame.
    EXPECT_EQ(janela->HotMenuCtl->ItemColor(), plat::RGB(34, 64, 112));
    janela->Picture2->PSet(0, 0, plat::RGB(1, 2, 3));
    janela->ExibirMenu();
    EXPECT_EQ(janela->HotMenuCtl->ItemColor(), plat::RGB(1, 2, 3));
    fakes.timers.Advance(10000);
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(janela->HotMenuCtl->lblItem(n).Caption, ItensMenuInicial()[n - 1]);
}

TEST_F(Janela, TheBigAndTheSmallWindowTakeTheirSizesAndPlaces) {
    Iniciar();
    // 11394 x 8496 twips outside, less the frame; centred across, at a sixth of the free height.
    EXPECT_EQ(janela->size(), QSize(759 - 6, 566 - 25));
    EXPECT_EQ(janela->pos(), QPoint(132, 34));
    EXPECT_EQ(janela->Picture1->geometry(), QRect(16, 9, 444, 502));
    const QSize interior = janela->Interior();
    EXPECT_EQ(janela->Picture2->geometry(),
              QRect(interior.width() - 238 - 32, qRound((interior.height() - 340) / 2.5), 238, 340));
    for (const auto& [n, x, y] : {std::tuple{1, 30, 60}, {15, 30, 284}, {16, 140, 60}, {30, 140, 284}})
        EXPECT_EQ(Rotulo(n)->pos(), QPoint(x, y)) << n;

    janela->menuEditarConfigurarTelaGrande_Click();
    EXPECT_FALSE(modulo.TelaGrande);
    EXPECT_EQ(janela->size(), QSize(633 - 6, 472 - 25));
    EXPECT_EQ(janela->pos(), QPoint(196, 148));
    EXPECT_EQ(janela->Picture1->geometry(), QRect(8, 2, 370, 418));
    EXPECT_EQ(janela->Picture2->geometry(), QRect(381, 40, 238, 340));
    EXPECT_EQ(redesenhos, 0) << "no game, no redraw";
    ComJogo();
    janela->menuEditarConfigurarTelaGrande_Click();
    EXPECT_TRUE(modulo.TelaGrande);
    EXPECT_EQ(redesenhos, 1);
    // The status bar lies along the bottom of the inside.
    QCoreApplication::processEvents();
    const QWidget* centro = janela->centralWidget();
    EXPECT_EQ(janela->StatusBarCtl->geometry(), QRect(0, centro->height() - 21, centro->width(), 21));
}

TEST_F(Janela, AScreenFourHundredAndEightyPixelsHighMaximisesAndStoresTheSmallWindow) {
    fakes.screen.height = 480;
    Iniciar();
    EXPECT_TRUE(janela->isMaximized());
    EXPECT_FALSE(modulo.TelaGrande);
    EXPECT_FALSE(Acao("menuEditarConfigurarTelaGrande")->isVisible());
    // The pictures stay where the design put them.
    EXPECT_EQ(janela->Picture1->geometry(), QRect(5, 8, 370, 418));
    EXPECT_EQ(janela->Picture2->pos(), QPoint(381, 40));
    EXPECT_TRUE(janela->close());
    EXPECT_EQ(*Guardado("Tela Grande"), "False");

    fakes.screen.height = 481;
    CPmodulo outro;
    CacaRuvuzeze j(outro);
    ASSERT_TRUE(j.Form_Load());
    EXPECT_FALSE(j.isMaximized());
    EXPECT_FALSE(outro.TelaGrande) << "the stored option holds";
    EXPECT_TRUE(j.Acao("menuEditarConfigurarTelaGrande")->isVisible());
}

TEST_F(Janela, ACommandLinePathIsSpelledAsStoredThenOpenedAndRecorded) {
    QDir().mkpath(fakes.shell.Root() + "/Jogos Salvos");
    fakes.shell.commandLine = {"\"" + fakes.shell.Root() + "/jogos salvos/Partida.cpe\""};
    Iniciar();
    const QString esperado = fakes.shell.Root() + "/Jogos Salvos/Partida.cpe";
    EXPECT_EQ(ordem, QStringList({"AbrirCPE:" + esperado, "GravarRecentes:" + esperado}));
    EXPECT_TRUE(criacoes.empty());
    EXPECT_TRUE(Registrado().isEmpty());
}

TEST_F(Janela, UnreadableSettingsEndTheProgramBeforeTheWindowShows) {
    for (const char* chave : {"Tela Grande", "TelaCP.Tipo"}) {
        SCOPED_TRACE(chave);
        fakes.exit.ended = false;
        fakes.settings.SaveSetting(NomeAplicativo, TituloPrograma, chave, "abc");
        fakes.dialogs.ExpectMsgBox(plat::vbOK, "Ocorreu um erro ao ler as configurações!\r\rAs configuração serão excluídas.");
        CPmodulo m;
        CacaRuvuzeze j(m);
        bool criou = false;
        j.ganchos.CriarNovo = [&](bool) { criou = true; };
        EXPECT_FALSE(j.Form_Load());
        EXPECT_TRUE(fakes.exit.ended);
        EXPECT_FALSE(j.isVisible());
        EXPECT_FALSE(criou);
        EXPECT_FALSE(Guardado(chave));
        EXPECT_TRUE(Registrado().isEmpty());
    }
}

TEST_F(Janela, MenusHoldEveryCaptionShortcutAndSeparator) {
    Iniciar();
    const QList<QAction*> principais = janela->menuBar()->actions();
    QStringList titulos;
    for (QAction* a : principais) titulos << a->text();
    EXPECT_EQ(titulos, QStringList({"&Jogo", "&Editar", "Aj&uda"}));
    auto menu = [&](const char* nome) { return Acao(nome)->menu(); };
    EXPECT_EQ(Entradas(menu("menuArquivo")),
              QStringList({"&Novo|F2", "A&brir|", "&Fechar|", "&Salvar|Ctrl+S", "Salvar &como...|", "&Imprimir|Ctrl+P", "-",
                           "R&ecordes|", "-", "&1|", "&2|", "&3|", "&4|", "-", "Excluir Atal&hos|", "-", "Sai&r|"}));
    EXPECT_EQ(Entradas(menu("menuEditar")),
              QStringList({"&Copiar|", "-", "C&onfigurar|", "&Exibir dica|F9", "-", "&Desistir|", "&Reiniciar|", "-",
                           "&Ruvuzeze|"}));
    EXPECT_EQ(Entradas(menu("menuEditarCopiar")), QStringList({"&Zovu-Zudadore|", "&Ruvuzeze|"}));
    EXPECT_EQ(Entradas(menu("menuEditarConfigurar")),
              QStringList({"&Som|", "-", "&Botões|", "&Relevo|", "&Personalizado|", "-", "Tela grande|",
                           "&Fonte das letras|", "&Linha do mouse|"}));
    EXPECT_EQ(Entradas(menu("menuAjuda")), QStringList({"&Autor|"}));
    // With no recent files their items, both separators and the delete item are hidden.
    for (const char* nome : {"menuArquivoRecente1", "menuArquivoRecente4", "SeparaRecente1", "SeparaRecente2",
                             "menuArquivoExcluirRecentes"})
        EXPECT_FALSE(Acao(nome)->isVisible()) << nome;
}

TEST_F(Janela, FileAndEditStatesFollowTheBoardAsTheMenusOpen) {
    Iniciar();
    struct Caso {
        bool jogo;
        int achadas;
    };
    for (const Caso c : {Caso{false, 0}, Caso{true, 0}, Caso{true, 29}, Caso{true, 30}}) {
        SCOPED_TRACE(testing::Message() << c.jogo << " " << c.achadas);
        modulo.JogoIniciado = c.jogo;
        modulo.RuvuzezeAchadas = static_cast<std::uint8_t>(c.achadas);
        modulo.ComSom = c.achadas % 2 == 0;
        modulo.TelaGrande = c.jogo;
        Acao("menuArquivo")->menu()->aboutToShow();
        Acao("menuEditar")->menu()->aboutToShow();
        for (const char* nome : {"menuArquivoFechar", "menuArquivoSalvar", "menuArquivoSalvarComo", "menuArquivoImprimir",
                                 "menuEditarReiniciar"})
            EXPECT_EQ(Acao(nome)->isEnabled(), c.jogo) << nome;
        for (const char* nome : {"menuEditarDica", "menuEditarDesistir"})
            EXPECT_EQ(Acao(nome)->isEnabled(), c.jogo && c.achadas < 30) << nome;
        for (const char* nome : {"menuArquivoNovo", "menuArquivoAbrir", "menuArquivoRanking", "menuArquivoSair"})
            EXPECT_TRUE(Acao(nome)->isEnabled()) << nome;
        EXPECT_EQ(Acao("menuEditarConfigurarSom")->isChecked(), modulo.ComSom);
        EXPECT_EQ(Acao("menuEditarConfigurarTelaGrande")->isChecked(), modulo.TelaGrande);
    }
    const char* estilos[] = {"menuEditarConfigurarBotoes", "menuEditarConfigurarRelevo", "menuEditarConfigurarPersonalizado"};
    for (int tipo = 1; tipo <= 4; ++tipo) {
        SCOPED_TRACE(tipo);
        // Marks that no style gives: a style outside 1 to 3 must leave them so.
        Acao(estilos[0])->setChecked(true);
        Acao(estilos[2])->setChecked(true);
        modulo.TelaCP.Tipo = static_cast<std::uint8_t>(tipo);
        Acao("menuEditar")->menu()->aboutToShow();
        for (int t = 1; t <= 3; ++t)
            EXPECT_EQ(Acao(estilos[t - 1])->isChecked(), tipo == 4 ? t != 2 : t == tipo) << estilos[t - 1];
    }
}

TEST_F(Janela, SoundItemTogglesTheLiveSwitchAndExitStoresIt) {
    Iniciar();
    Acao("menuEditarConfigurarSom")->trigger();
    EXPECT_FALSE(modulo.ComSom);
    EXPECT_FALSE(Acao("menuEditarConfigurarSom")->isChecked());
    EXPECT_TRUE(janela->close());
    EXPECT_EQ(*Guardado("TelaCP.Som"), "False");
}

TEST_F(Janela, TheStartMenuItemsRunTheirCommands) {
    Iniciar();
    int editor = 0;
    janela->ganchos.EditarRuvuzeze = [&] { ++editor; };
    criacoes.clear();
    janela->HotMenuCtl_Click(1, "Novo Jogo");
    EXPECT_EQ(criacoes, std::vector<bool>{false});
    janela->HotMenuCtl_Click(2, "Inserir Ruvuzeze");
    EXPECT_EQ(editor, 1);
    bool ranking = false;
    fakes.dialogs.ExpectModal([&](QWidget* w) {
        ranking = dynamic_cast<ctl::frmRanking*>(w) != nullptr;
        return 0;
    });
    janela->HotMenuCtl_Click(3, "Recordes");
    EXPECT_TRUE(ranking);
    janela->HotMenuCtl_Click(4, "Configurar");
    EXPECT_EQ(criacoes.size(), 1u);
    EXPECT_EQ(editor, 1);
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);
}

TEST_F(Janela, DoubleClickAndTheAuthorItemShowTheAboutBox) {
    Iniciar();
    janela->Form_DblClick();
    ASSERT_NE(ctl::Autor::Aberto(), nullptr);
    EXPECT_EQ(ctl::Autor::Aberto()->lblTitle()->text(), TituloPrograma);
    EXPECT_FALSE(ctl::Autor::Aberto()->isModal());
    ctl::Autor::Descarregar();
    Acao("menuAjudaAutor")->trigger();
    EXPECT_NE(ctl::Autor::Aberto(), nullptr);
    // Closing the main window closes it too.
    EXPECT_TRUE(janela->close());
    EXPECT_EQ(ctl::Autor::Aberto(), nullptr);
}

TEST_F(Janela, NewDoesNothingWhileDisabledAndAsksFirstWithAChangedGame) {
    Iniciar();
    criacoes.clear();
    janela->setEnabled(false);
    Acao("menuArquivoNovo")->trigger();
    janela->menuArquivoNovo_Click();
    EXPECT_TRUE(criacoes.empty());
    janela->setEnabled(true);

    ComJogo();
    modulo.Alterado = true;
    fakes.dialogs.ExpectMsgBox(plat::vbCancel, PerguntaSalvar);
    janela->menuArquivoNovo_Click();
    EXPECT_EQ(fakes.dialogs.Last().title, "Novo");
    EXPECT_EQ(fakes.dialogs.Last().flags, plat::vbQuestion | plat::vbYesNoCancel);
    EXPECT_TRUE(criacoes.empty());
    // Yes with a save that does not happen stops too; No goes on.
    fakes.dialogs.ExpectMsgBox(plat::vbYes, PerguntaSalvar);
    janela->menuArquivoNovo_Click();
    EXPECT_TRUE(criacoes.empty());
    fakes.dialogs.ExpectMsgBox(plat::vbNo, PerguntaSalvar);
    janela->menuArquivoNovo_Click();
    EXPECT_EQ(criacoes, std::vector<bool>{false});
    // An unchanged game is not asked about.
    modulo.Alterado = false;
    janela->menuArquivoNovo_Click();
    EXPECT_EQ(criacoes.size(), 2u);
}

TEST_F(Janela, ClosingAChangedGameAsksAndCancelOrAnUnsavedGameKeepsTheWindow) {
    Iniciar();
    ComJogo();
    modulo.Alterado = true;
    fakes.dialogs.ExpectMsgBox(plat::vbCancel, PerguntaSalvar);
    EXPECT_FALSE(janela->close());
    EXPECT_EQ(fakes.dialogs.Last().title, "Sair do Zovu-Zudadore 5.0");
    EXPECT_EQ(fakes.dialogs.Last().flags, plat::vbQuestion | plat::vbYesNoCancel);
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(fakes.settings.writes, 0);

    // Yes, and the save did not happen (the saved-game side leaves NomeDefinido False).
    janela->ganchos.Salvar = [this] { modulo.NomeDefinido = false; };
    fakes.dialogs.ExpectMsgBox(plat::vbYes, PerguntaSalvar);
    EXPECT_FALSE(janela->close());
    EXPECT_EQ(fakes.settings.writes, 0);

    // Yes and saved: the settings follow, then the other windows close.
    int salvos = 0;
    janela->ganchos.Salvar = [&] { ++salvos; };
    modulo.ComSom = false;
    fakes.dialogs.ExpectMsgBox(plat::vbYes, PerguntaSalvar);
    EXPECT_TRUE(janela->close());
    EXPECT_EQ(salvos, 1);
    EXPECT_EQ(fakes.settings.GetAllSettings(NomeAplicativo, TituloPrograma).size(), 22u);
    EXPECT_EQ(*Guardado("TelaCP.Som"), "False") << "taken from the live switch";
    EXPECT_EQ(*Guardado("TelaCP.CorSolucao"), "255");
    EXPECT_EQ(ordem, QStringList({"FecharJanelas"}));
}

TEST_F(Janela, AFinishedOrUnchangedGameClosesWithoutAsking) {
    Iniciar();
    ComJogo();
    modulo.Alterado = false;
    EXPECT_TRUE(janela->close());
    EXPECT_EQ(fakes.dialogs.Shown().size(), 0u);
}

TEST_F(Janela, ADisabledWindowRefusesToClose) {
    Iniciar();
    janela->setEnabled(false);
    EXPECT_FALSE(janela->close());
    EXPECT_EQ(fakes.settings.writes, 0);
}

TEST_F(Janela, AFailedSettingsWriteAtExitIsReportedAndTheWindowStillCloses) {
    Iniciar();
    fakes.settings.failWrites = true;
    fakes.dialogs.ExpectMsgBox(plat::vbOK, "Ocorreu um erro inesperado!\r\rErro ao gravar as configurações");
    EXPECT_TRUE(janela->close());
    EXPECT_EQ(fakes.dialogs.Last().title, TituloPrograma);
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);
}

TEST_F(Janela, ClearingTheBoardTakesEveryStep) {
    Iniciar();
    int fechouEstilo = 0;
    janela->ganchos.FecharConfigurarTela = [&] { ++fechouEstilo; };
    ComJogo();
    modulo.GradeCP(5, 5) = 'X';
    modulo.RuvuzezeCP(3).Achou = true;
    modulo.RuvuzezeAchadas = 4;
    modulo.Alterado = modulo.NomeDefinido = modulo.ArquivoEscolhido = true;
    janela->ExibirRuvuzeze();
    janela->ExibirMenu();
    janela->Picture1->SetBackColor(plat::RGB(10, 200, 10));
    janela->Picture1->SetForeColor(plat::RGB(200, 0, 0));
    janela->StatusBarCtl->SetPanelCaption(1, "Encontre as 30 palavras");
    janela->setWindowTitle("Zovu-Zudadore 5.0 - Médio");

    janela->LimparTela();
    EXPECT_FALSE(janela->HotMenuCtl->isVisible());
    EXPECT_EQ(janela->HotMenuCtl->TotalItens(), 0);
    EXPECT_EQ(modulo.GradeCP(5, 5), 0);
    EXPECT_EQ(janela->Picture1->BackColor(), plat::vbButtonFace);
    EXPECT_EQ(janela->Picture1->ForeColor(), plat::vbButtonText);
    EXPECT_TRUE(janela->Picture1->Picture().IsNull());
    EXPECT_EQ(janela->Picture1->Point(100, 100), static_cast<long>(plat::ResolveColor(plat::vbButtonFace)));
    EXPECT_FALSE(janela->Picture1->isEnabled());
    EXPECT_FALSE(modulo.RuvuzezeCP(3).Achou);
    EXPECT_TRUE(modulo.RuvuzezeCP(3).Palavra.isEmpty());
    EXPECT_EQ(modulo.RuvuzezeAchadas, 0);
    for (int n = 1; n <= NumPalavras; ++n) EXPECT_TRUE(Rotulo(n)->text().isEmpty()) << n;
    EXPECT_EQ(fechouEstilo, 1);
    EXPECT_FALSE(modulo.JogoIniciado || modulo.NomeDefinido || modulo.ArquivoEscolhido || modulo.Alterado);
    EXPECT_EQ(janela->StatusBarCtl->PanelCaption(1), "");
    EXPECT_EQ(janela->windowTitle(), "Orlim Quarvenich - Zovu-Zudadore 5.0");
    EXPECT_FALSE(Acao("menuArquivoSalvar")->isEnabled()) << "Ctrl+S must not reach an empty board";
    EXPECT_FALSE(Acao("menuEditarDica")->isEnabled());
}

TEST_F(Janela, FoundWordsShowLightRedAndStruckOut) {
    Iniciar();
    ComJogo();
    modulo.RuvuzezeCP(2).Achou = true;
    janela->ExibirRuvuzeze();
    EXPECT_TRUE(Acao("menuArquivoSalvar")->isEnabled()) << "the shortcuts follow the game on the board";
    EXPECT_TRUE(Acao("menuEditarDica")->isEnabled());
    EXPECT_EQ(Rotulo(1)->text(), "PALAVRA1");
    EXPECT_EQ(Rotulo(2)->text(), "PALAVRA2");
    EXPECT_EQ(plat::FromQColor(Rotulo(2)->palette().color(QPalette::WindowText)), plat::RGB(255, 0, 0));
    EXPECT_TRUE(Rotulo(2)->font().strikeOut());
    EXPECT_EQ(plat::FromQColor(Rotulo(1)->palette().color(QPalette::WindowText)), plat::RGB(0, 0, 0));
    EXPECT_FALSE(Rotulo(1)->font().strikeOut());
    EXPECT_GT(Rotulo(2)->width(), 20) << "sized to its text";
    // A word found no longer is shown plain again.
    modulo.RuvuzezeCP(2).Achou = false;
    janela->ExibirRuvuzeze();
    EXPECT_FALSE(Rotulo(2)->font().strikeOut());
}

TEST_F(Janela, HiddenKeyFDrawsEveryWordsLineOnlyWithAGame) {
    Iniciar();
    const Qt::KeyboardModifiers todas = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    const QImage antes = janela->Picture1->Image().copy();
    QTest::keyClick(janela.get(), Qt::Key_F, todas);
    EXPECT_EQ(janela->Picture1->Image(), antes) << "no game on the board";

    ComJogo(16);
    PalavraCP& p = modulo.RuvuzezeCP(1);
    p.ColunaInicial = 2, p.LinhaInicial = 3, p.ColunaFinal = 6, p.LinhaFinal = 3;
    QTest::keyClick(janela.get(), Qt::Key_F, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(janela->Picture1->Image(), antes) << "Shift was not held";
    QTest::keyClick(janela.get(), Qt::Key_F, todas);
    const plat::OleColor verde = plat::QBColor(2);
    EXPECT_EQ(janela->Picture1->Point(23, 40), static_cast<long>(verde));
    EXPECT_EQ(janela->Picture1->Point(55, 40), static_cast<long>(verde));
    EXPECT_NE(janela->Picture1->Point(55, 41), static_cast<long>(verde));
    EXPECT_NE(janela->Picture1->Point(55, 39), static_cast<long>(verde));
    EXPECT_EQ(redesenhos, 0) << "the lines stay until the grid is redrawn";
}

TEST_F(Janela, HiddenKeyGSetsTheClockAndLeavesTheLastWord) {
    Iniciar();
    fakes.clock.SetTimeOfDay(50000);
    const Qt::KeyboardModifiers todas = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    QTest::keyClick(janela.get(), Qt::Key_G, todas);
    EXPECT_EQ(fakes.dialogs.Shown().size(), 0u) << "no game, no question";

    ComJogo();
    modulo.TempoInicial = 49990;
    fakes.dialogs.ExpectInputBox("12");
    QTest::keyClick(janela.get(), Qt::Key_G, todas);
    EXPECT_EQ(fakes.dialogs.Last().text, "Informe os minutos:");
    EXPECT_EQ(fakes.dialogs.Last().title, TituloPrograma);
    EXPECT_FLOAT_EQ(modulo.TempoInicial, 50000 - 720);
    EXPECT_EQ(modulo.RuvuzezeAchadas, 29);
    EXPECT_TRUE(modulo.RuvuzezeCP(29).Achou);
    EXPECT_FALSE(modulo.RuvuzezeCP(30).Achou);
    EXPECT_EQ(redesenhos, 1);
    EXPECT_TRUE(Rotulo(1)->font().strikeOut());
    EXPECT_FALSE(Rotulo(30)->font().strikeOut());
    EXPECT_EQ(std::get<QString>(modulo.Retorno), "12");

    fakes.dialogs.ExpectInputBox("abc");
    janela->Form_KeyDown(71, 7);
    EXPECT_FLOAT_EQ(modulo.TempoInicial, 50000);
    // An empty answer changes nothing.
    modulo.TempoInicial = 1;
    modulo.RuvuzezeCP(1).Achou = false;
    fakes.dialogs.ExpectInputBox("");
    janela->Form_KeyDown(71, 7);
    EXPECT_FLOAT_EQ(modulo.TempoInicial, 1);
    EXPECT_FALSE(modulo.RuvuzezeCP(1).Achou);
    EXPECT_EQ(redesenhos, 2);
}

TEST_F(Janela, TheStoredGridFontReachesThePictureHeldWithinItsSizesAndIsKeptAsStored) {
    fakes.settings.SaveSetting(NomeAplicativo, TituloPrograma, "TelaCP.FonteNome", "Arial");
    fakes.settings.SaveSetting(NomeAplicativo, TituloPrograma, "TelaCP.FonteTamanho", "200");
    Criar();
    // The recent files are read after the board is cleared and before the screen settings.
    janela->ganchos.ArquivosRecentes = [this] { ordem << QStringLiteral("ArquivosRecentes:%1").arg(modulo.TelaCP.FonteTamanho); };
    ASSERT_TRUE(janela->Form_Load());
    EXPECT_EQ(ordem, QStringList({"ArquivosRecentes:0"}));
    EXPECT_EQ(janela->Picture1->Font().name, "Arial");
    EXPECT_EQ(janela->Picture1->Font().size, 72);
    EXPECT_FALSE(janela->Picture1->Font().bold);
    EXPECT_EQ(modulo.TelaCP.FonteTamanho, 200);
    EXPECT_TRUE(janela->close());
    EXPECT_EQ(*Guardado("TelaCP.FonteTamanho"), "200");
}

// The store's failures as every program of the suite says them, around the new-puzzle dialog a first start opens
// (without a word file it offers only cancelling).
TEST(LojaDeConfiguracoes, AStoreThatCannotBeReadOrWrittenIsSaidOnceAndTheProgramGoesOn) {
    plat::testing::ConferirFalhasDaLoja({TituloPrograma, [](plat::testing::FakeServices& fakes, const std::function<void()>& avisar) {
        fakes.shell.programFolder = fakes.shell.Root() + "/programa";
        fakes.shell.executableName = "Ruvuzeze";
        QDir().mkpath(fakes.shell.programFolder);
        const bool naLeitura = !fakes.settings.unreadable.isEmpty();
        if (naLeitura) avisar();
        fakes.dialogs.ExpectMsgBox(plat::vbOK, "É impossível criar o Zovu-Zudadore sem o arquivo de palavras. (*.CP)");
        if (!naLeitura) avisar();
        CPmodulo modulo;
        CacaRuvuzeze janela(modulo);
        InstalarCriarNovo(janela);
        ASSERT_TRUE(janela.Form_Load());
        EXPECT_TRUE(janela.isVisible());
        ASSERT_NE(DialogoCriarNovo(janela), nullptr);
        DialogoCriarNovo(janela)->Command2_Click();
        EXPECT_TRUE(janela.close());
        ctl::Autor::Descarregar();
    }, QStringLiteral("Ocorreu um erro inesperado!"), true});
}
