// The main window's flow on fakes: start, the slide, illegal clicks, moves, passes, the end, the hint and the keys.
#include <QAction>
#include <QGuiApplication>
#include <QLabel>

#include "controls/Autor.h"

#include "platform/PictureBox.h"
#include "solo/reversi/ConfiguracaoReversi.h"
#include "solo/reversi/tests/JanelaTeste.h"
#include "testing/FalhasDaLoja.h"

using namespace reversi;
using namespace reversi::teste;

namespace {

const QString Fim = QStringLiteral("\r\rDeseja jogar novamente?");

TEST_F(Janela, StartsIdleWithTheStartDiscsAndTheGameControlsHidden) {
    Iniciar();
    EXPECT_EQ(janela->windowTitle(), "Orlim Quarvenich - Reversi 1.0");
    EXPECT_EQ(janela->Tela->size(), QSize(537, 394));
    EXPECT_EQ(janela->Tela->mapTo(janela.get(), QPoint(0, 0)).x(), 0);
    // Centred on the 1024 x 768 screen of the fakes by its outer size.
    EXPECT_EQ(janela->x(), (1024 - 537 - 6) / 2);
    EXPECT_EQ(janela->lblInfo->text(), "Clique em Novo Jogo!");
    EXPECT_TRUE(janela->lblNew->isVisible());
    EXPECT_TRUE(janela->lblQuit->isVisible());
    for (QWidget* w : std::initializer_list<QWidget*>{janela->lblTurn, janela->imgTurn, janela->lblScore,
                                                       janela->lblSuggest, janela->lblPlayers, janela->lblPlayer[0]})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    for (int s = 0; s < 64; ++s) {
        const int esperado = (s == 27 || s == 36) ? FiguraPreta : (s == 28 || s == 35) ? FiguraBranca : 0;
        EXPECT_EQ(Figura(s), esperado) << s;
        EXPECT_EQ(janela->imgBlock[static_cast<std::size_t>(s)]->geometry(),
                  QRect(21 + 41 * (s % 8), 21 + 41 * (s / 8), 40, 40));
    }
    EXPECT_EQ(janela->imgTurn->Numero(), FiguraBrancaPequena);
    EXPECT_TRUE(janela->mnuConfigurarExibirPotenciais->isChecked());
    EXPECT_EQ(fakes.random.Seeds().size(), 1u);
    EXPECT_EQ(modulo.Potenciais, Tabuleiro{});
}

TEST_F(Janela, QuitSlidesDownInSixTicksThenThePlayerChoiceShowsAndChoosingPutsItBack) {
    Iniciar();
    Clicar(janela->lblNew);
    EXPECT_EQ(janela->lblInfo->text(), "Selecione o número de jogadores!");
    for (int tick = 1; tick <= 6; ++tick) {
        fakes.timers.Advance(15);
        EXPECT_EQ(janela->lblQuit->y(), 61 + 10 * tick);
        EXPECT_EQ(janela->shQuit->y(), 61 + 10 * tick);
        EXPECT_FALSE(janela->lblPlayers->isVisible());
    }
    fakes.timers.Advance(15);
    EXPECT_EQ(janela->lblQuit->y(), 121);
    EXPECT_EQ(janela->lblPlayers->text(), "Jogadores:");
    for (QWidget* w : std::initializer_list<QWidget*>{janela->lblPlayers, janela->lblPlayer[0], janela->lblPlayer[1],
                                                       janela->lnDivider})
        EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(fakes.timers.EnabledCount(), 0);

    Clicar(janela->lblPlayer[1]);
    EXPECT_EQ(modulo.NumeroJogadores, 2);
    EXPECT_EQ(janela->lblQuit->y(), 61);
    EXPECT_EQ(janela->shQuit->y(), 61);
    EXPECT_FALSE(janela->lblPlayers->isVisible());
    for (QWidget* w : std::initializer_list<QWidget*>{janela->lblTurn, janela->imgTurn, janela->lblScore,
                                                       janela->lblWhiteScore, janela->lblBlackScore,
                                                       janela->lblSuggest, janela->shSuggest})
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_EQ(janela->lblInfo->text(), "");
    for (const int s : {19, 26, 37, 44}) EXPECT_EQ(Figura(s), FiguraPotencial);
}

TEST_F(Janela, AnIllegalClickSaysSoThenTheStatesOwnLine) {
    struct Caso {
        int estado;  // 0 idle, 1 choosing players, 2 playing
        int casa;
        QString depois;
    };
    for (const Caso& c : {Caso{0, 19, "Clique em Novo Jogo!"}, Caso{1, 19, "Selecione o número de jogadores!"},
                          Caso{2, 27, ""}, Caso{2, 0, ""}}) {
        SCOPED_TRACE(c.estado);
        Iniciar();
        if (c.estado == 1) {
            Clicar(janela->lblNew);
            fakes.timers.Advance(200);
        }
        if (c.estado == 2) ComecarJogo(2);
        const Tabuleiro antes = modulo.Casas;
        ClicarCasa(c.casa);
        EXPECT_EQ(janela->lblInfo->text(), "Movimento ilegal!");
        EXPECT_EQ(modulo.Casas, antes);
        fakes.timers.Advance(1599);
        EXPECT_EQ(janela->lblInfo->text(), "Movimento ilegal!");
        fakes.timers.Advance(1);
        EXPECT_EQ(janela->lblInfo->text(), c.depois);
        janela.reset();
    }
}

TEST_F(Janela, OnePlayerIsWhiteAndTheComputerMarksThenPlaysItsSquare) {
    Iniciar();
    ComecarJogo(1);
    EXPECT_EQ(modulo.JogadorAtual, Branco);
    std::vector<std::pair<int, int>> vistos;  // (sleep, picture of 18) at each pause
    bool ampulheta = true;
    fakes.pause.onLoop = [&] {
        vistos.emplace_back(fakes.pause.sleeps.back(), Figura(18));
        ampulheta = ampulheta && QGuiApplication::overrideCursor() != nullptr;
    };
    fakes.random.Script({0.9f});  // forward walk: the lowest of the equal squares 18, 20, 34
    ClicarCasa(19);
    EXPECT_EQ(vistos, (std::vector<std::pair<int, int>>{{600, 0}, {700, FiguraSugestao}}));
    EXPECT_TRUE(ampulheta);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(Figura(18), FiguraPreta);
    EXPECT_EQ(Figura(27), FiguraPreta);
    EXPECT_EQ(modulo.JogadorAtual, Branco);
    EXPECT_EQ(janela->imgTurn->Numero(), FiguraBrancaPequena);
    EXPECT_EQ(janela->lblWhiteScore->text(), "3");
    EXPECT_EQ(janela->lblBlackScore->text(), "3");
    for (int s = 0; s < 64; ++s)
        if (modulo.Potenciais[static_cast<std::size_t>(s)] > 0) {
            EXPECT_EQ(Figura(s), FiguraPotencial) << s;
        }
}

TEST_F(Janela, WhenBlackCannotMoveWhitePlaysAgain) {
    for (const int jogadores : {1, 2}) {
        SCOPED_TRACE(jogadores);
        Iniciar();
        ComecarJogo(jogadores);
        Posicionar("WB...... ........ ........ ........ WB...... ........ ........ ........");
        ClicarCasa(2);
        EXPECT_EQ(janela->lblInfo->text(), "O Preto passou a vez!");
        EXPECT_EQ(modulo.JogadorAtual, Branco);
        EXPECT_EQ(janela->imgTurn->Numero(), FiguraBrancaPequena);
        EXPECT_EQ(Figura(34), FiguraPotencial);
        EXPECT_TRUE(fakes.pause.sleeps.empty());
        janela.reset();
    }
}

TEST_F(Janela, WhenWhiteCannotMoveTheComputerMovesAgainUntilTheGameEnds) {
    Iniciar();
    ComecarJogo(1);
    Posicionar("WB...... ........ ........ ........ BWW.W... ........ ........ ........");
    std::vector<QString> linhas;
    fakes.pause.onLoop = [&] { linhas.push_back(janela->lblInfo->text()); };
    fakes.dialogs.ExpectMsgBox(plat::vbYes, "O Preto venceu!" + Fim);
    ClicarCasa(2);
    // Black takes 35, White passes, Black takes 37, White passes and neither can move.
    EXPECT_EQ(fakes.pause.sleeps, (std::vector<int>{600, 700, 600, 700}));
    EXPECT_EQ(linhas, (std::vector<QString>{"", "", "O Branco passou a vez!", "O Branco passou a vez!"}));
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);
    EXPECT_EQ(fakes.dialogs.Last().flags, plat::vbYesNo | plat::vbInformation);
    EXPECT_EQ(fakes.dialogs.Last().title, "Reversi 1.0");
    // Yes: back to choosing the players on a fresh board.
    EXPECT_FALSE(janela->imgTurn->isVisible());
    EXPECT_EQ(janela->lblInfo->text(), "Selecione o número de jogadores!");
    EXPECT_EQ(Figura(2), 0);
    EXPECT_EQ(Figura(28), FiguraBranca);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(Janela, EveryWayAGameEndsGivesOneMessage) {
    struct Caso {
        const char* nome;
        std::string tabuleiro;
        int casa;
        QString mensagem;
    };
    const Caso casos[] = {
        {"Black left without discs", "WB...... ........ ........ ........ ........ ........ ........ ........", 2, "O Branco venceu!"},
        // Rows 0 to 3 White but 0 to 3, rows 4 to 7 Black but 47 and 54; 63 fills the board at 32 each.
        {"full board, a draw",
         "BBBBWWWW WWWWWWWW WWWWWWWW WWWWWWWW BBBBBBBB BBBBBBBW BBBBBBWB BBBBBBB.", 63, "Empatou!"},
        {"neither side can move", "WB...... ........ ........ ........ ........ ........ ........ .......B", 2,
         "O Branco venceu!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Iniciar();
        ComecarJogo(2);
        Posicionar(c.tabuleiro);
        const std::size_t antes = fakes.dialogs.Shown().size();
        fakes.dialogs.ExpectMsgBox(plat::vbYes, c.mensagem + Fim);
        ClicarCasa(c.casa);
        EXPECT_EQ(fakes.dialogs.Pending(), 0u);
        EXPECT_EQ(fakes.dialogs.Shown().size(), antes + 1);
        EXPECT_FALSE(janela->imgTurn->isVisible());
        janela.reset();
    }
}

TEST_F(Janela, TheWinnerMessageComparesTheScoreLabels) {
    Iniciar();
    struct Caso {
        const char *branco, *preto;
        QString mensagem;
    };
    for (const Caso& c : {Caso{"40", "24", "O Branco venceu!"}, Caso{"9", "10", "O Preto venceu!"},
                          Caso{"32", "32", "Empatou!"}}) {
        janela->lblWhiteScore->setText(c.branco);
        janela->lblBlackScore->setText(c.preto);
        fakes.dialogs.ExpectMsgBox(plat::vbYes, c.mensagem + Fim);
        janela->GameOver();
    }
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);
}

TEST_F(Janela, NoEndsTheProgramAndNothingBelowPlaysOn) {
    Iniciar();
    ComecarJogo(1);
    modulo.ExibirPotenciais = false;
    Posicionar("WB...... ........ ........ ........ BWW.W... ........ ........ ........");
    fakes.dialogs.ExpectMsgBox(plat::vbNo, "O Preto venceu!" + Fim);
    ClicarCasa(2);
    EXPECT_TRUE(janela->Descarregada());
    EXPECT_FALSE(janela->isVisible());
    EXPECT_EQ(fakes.pause.sleeps.size(), 4u);
    EXPECT_EQ(fakes.timers.EnabledCount(), 0);
    EXPECT_EQ(Guardado(), "False");
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // A window closed once saves nothing more.
    const int gravacoes = fakes.settings.writes;
    janela->close();
    EXPECT_EQ(fakes.settings.writes, gravacoes);
}

TEST_F(Janela, TheHintMarksItsSquareForAWhileAndAMoveStopsIt) {
    for (const bool exibir : {true, false}) {
        SCOPED_TRACE(exibir);
        Iniciar();
        ComecarJogo(2);
        if (!exibir) janela->mnuConfigurarExibirPotenciais->trigger();
        fakes.random.Script({0.1f});  // backward walk: the highest of the four equal squares
        Clicar(janela->lblSuggest);
        EXPECT_EQ(modulo.CasaSugerida, 44);
        EXPECT_EQ(Figura(44), FiguraSugestao);
        fakes.timers.Advance(799);
        EXPECT_EQ(Figura(44), FiguraSugestao);
        fakes.timers.Advance(1);
        EXPECT_EQ(Figura(44), exibir ? FiguraPotencial : 0);
        EXPECT_EQ(fakes.timers.EnabledCount(), 0);
        janela.reset();
    }
    Iniciar();
    ComecarJogo(2);
    fakes.random.Script({0.9f});
    Clicar(janela->lblSuggest);
    EXPECT_EQ(Figura(19), FiguraSugestao);
    ClicarCasa(26);
    EXPECT_EQ(fakes.timers.EnabledCount(), 0);
    fakes.timers.Advance(2000);
    EXPECT_EQ(Figura(19), 0);

    // A new game begun while a hint shows leaves the fresh board unmarked.
    Clicar(janela->lblSuggest);
    Clicar(janela->lblNew);
    fakes.timers.Advance(2000);
    for (int s = 0; s < 64; ++s) EXPECT_NE(Figura(s), FiguraPotencial) << s;
}

TEST_F(Janela, AHintWithoutALegalSquareMarksNothing) {
    Iniciar();
    ComecarJogo(2);
    Posicionar("WB...... ........ ........ ........ WB...... ........ ........ ........");
    modulo.JogadorAtual = Preto;
    ASSERT_FALSE(CalcularPotenciais(modulo));
    // The score labels were left at 2 and 2 by the position laid out here.
    fakes.dialogs.ExpectMsgBox(plat::vbYes, "Empatou!" + Fim);
    Clicar(janela->lblSuggest);
    EXPECT_EQ(modulo.CasaSugerida, -1);
    EXPECT_EQ(fakes.timers.EnabledCount(), 1);  // only the slide of the new game
}

TEST_F(Janela, DeveloperKeysPrintScoresAndLoadTestPositions) {
    Iniciar();
    ComecarJogo(2);
    const Qt::KeyboardModifiers tres = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    QTest::keyClick(janela.get(), Qt::Key_F, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_FALSE(modulo.MostrarPontos);
    QTest::keyClick(janela.get(), Qt::Key_F, tres);
    EXPECT_TRUE(modulo.MostrarPontos);
    fakes.random.Script({0.9f});
    Clicar(janela->lblSuggest);
    EXPECT_EQ(modulo.CasaSugerida, 19);
    EXPECT_EQ(Figura(19), FiguraPotencial);  // no hint marker while the scores are printed
    ASSERT_EQ(janela->picPontos->Textos().size(), 4u);
    EXPECT_EQ(janela->picPontos->Textos()[0].x, 21 + 41 * 3 + 4);
    EXPECT_EQ(janela->picPontos->Textos()[0].y, 21 + 41 * 2 + 4);
    EXPECT_EQ(janela->picPontos->Textos()[0].texto, "1");

    QTest::keyClick(janela.get(), Qt::Key_G, tres);
    for (int s = 0; s < 64; ++s) {
        const int esperado = s >= 32 ? Vazia : (s == 8 || s == 16 || s == 24) ? Preto : Branco;
        EXPECT_EQ(modulo.Casas[static_cast<std::size_t>(s)], esperado) << s;
    }
    EXPECT_EQ(Figura(0), FiguraBranca);
    EXPECT_EQ(Figura(8), FiguraPreta);
    EXPECT_EQ(modulo.JogadorAtual, Branco);
    EXPECT_EQ(janela->lblWhiteScore->text(), "2");

    QTest::keyClick(janela.get(), Qt::Key_H, tres);
    Tabuleiro lateral{};
    lateral[0] = lateral[40] = Preto;
    lateral[8] = lateral[16] = lateral[24] = lateral[32] = Branco;
    EXPECT_EQ(modulo.Casas, lateral);
    EXPECT_EQ(Figura(40), FiguraPreta);
    EXPECT_EQ(Figura(35), 0);
    EXPECT_GT(modulo.Potenciais[48], 0);
}

TEST_F(Janela, TheLegalMoveOptionTogglesTheMarkersAndIsStored) {
    Iniciar();
    janela->mnuConfigurarExibirPotenciais->trigger();
    EXPECT_FALSE(janela->mnuConfigurarExibirPotenciais->isChecked());
    ComecarJogo(2);
    for (const int s : {19, 26, 37, 44}) EXPECT_EQ(Figura(s), 0);
    janela->mnuConfigurarExibirPotenciais->trigger();
    for (const int s : {19, 26, 37, 44}) EXPECT_EQ(Figura(s), FiguraPotencial);
    janela->mnuConfigurarExibirPotenciais->trigger();
    for (const int s : {19, 26, 37, 44}) EXPECT_EQ(Figura(s), 0);
    EXPECT_EQ(Figura(27), FiguraPreta);
    janela->close();
    EXPECT_EQ(Guardado(), "False");
}

TEST_F(Janela, TheStoredOptionReadsAsTheRuntimeReadsABoolean) {
    // A value the run did not change is left as it is stored; one that does not read is replaced by the default.
    struct Caso {
        QString guardado;
        bool exibir;
        QString depois;
    };
    for (const Caso& c : {Caso{"False", false, "False"}, Caso{"false", false, "false"}, Caso{"TRUE", true, "TRUE"},
                          Caso{"talvez", true, "True"}, Caso{"", true, "True"}, Caso{"0", false, "0"},
                          Caso{"-1", true, "-1"}, Caso{" 2 ", true, " 2 "}}) {
        SCOPED_TRACE(c.guardado.toStdString());
        fakes.settings.SaveSetting("Zambrix Zoz", "Reversi 1.0", "ExibirPotenciais", c.guardado);
        Iniciar();
        EXPECT_EQ(modulo.ExibirPotenciais, c.exibir);
        EXPECT_EQ(janela->mnuConfigurarExibirPotenciais->isChecked(), c.exibir);
        janela->close();
        EXPECT_EQ(Guardado(), c.depois);
        janela.reset();
    }
}

TEST_F(Janela, AStoreThatCannotBeReadOrWrittenStillStartsAndCloses) {
    fakes.settings.SaveSetting("Zambrix Zoz", "Reversi 1.0", "ExibirPotenciais", "False");
    fakes.settings.failReads = true;
    fakes.settings.failWrites = true;
    Iniciar();
    EXPECT_TRUE(modulo.ExibirPotenciais);
    janela->mnuConfigurarExibirPotenciais->trigger();
    janela->mnuConfigurarExibirPotenciais->trigger();
    // The option was toggled twice, so the write is tried, refused and reported once; the window still closes.
    fakes.dialogs.ExpectMsgBox(plat::vbOK);
    janela->close();
    EXPECT_TRUE(fakes.dialogs.Last().text.startsWith(u"Não foi possível gravar as configurações!"_qs));
    EXPECT_TRUE(janela->Descarregada());
    EXPECT_FALSE(fakes.exit.ended);
    EXPECT_EQ(Guardado(), "False");
}

TEST_F(Janela, AStoreFileThatCannotBeReadIsReportedAndTheDefaultHolds) {
    fakes.settings.unreadable = "permissão negada";
    fakes.dialogs.ExpectMsgBox(plat::vbOK);
    Iniciar();
    EXPECT_TRUE(modulo.ExibirPotenciais);
    EXPECT_TRUE(fakes.dialogs.Last().text.contains("permissão negada"));
    EXPECT_FALSE(fakes.exit.ended);
}

TEST_F(Janela, MenuCommandsBeginAGameShowTheAboutBoxAndClose) {
    Iniciar();
    janela->mnuAjudaAutor->trigger();
    ASSERT_NE(ctl::Autor::Aberto(), nullptr);
    EXPECT_EQ(ctl::Autor::Aberto()->lblTitle()->text(), "Reversi 1.0");
    EXPECT_TRUE(janela->isEnabled());
    janela->mnuJogoNovo->trigger();
    EXPECT_EQ(janela->lblInfo->text(), "Selecione o número de jogadores!");
    EXPECT_EQ(janela->mnuJogoNovo->shortcut(), QKeySequence(Qt::Key_F2));
    janela->mnuJogoSair->trigger();
    EXPECT_TRUE(janela->Descarregada());
    EXPECT_EQ(ctl::Autor::Aberto(), nullptr);
    EXPECT_EQ(Guardado(), "True");
}

// The store's failures as every program of the suite says them.
TEST(LojaDeConfiguracoes, AStoreThatCannotBeReadOrWrittenIsSaidOnceAndTheProgramGoesOn) {
    plat::testing::ConferirFalhasDaLoja({TituloPrograma, [](plat::testing::FakeServices&, const std::function<void()>& avisar) {
        avisar();
        ReversiModulo modulo;
        frmMain janela(modulo);
        janela.Form_Load();
        EXPECT_TRUE(janela.isVisible());
        janela.close();
        EXPECT_TRUE(janela.Descarregada());
    }, {}, true});
}

}  // namespace
