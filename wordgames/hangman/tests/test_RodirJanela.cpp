// The hangman's window: start-up and seating, the drawn board, guesses as played on the panels, the clock, the
// replacement and hidden key, and the end of a game.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "controls/NovoJogo.h"

#include "wordgames/hangman/tests/RodirTeste.h"
#include "testing/FalhasDaLoja.h"
#include "testing/TeclasMenu.h"
#include "platform/RealServices.h"

using namespace rodir;
using namespace rodir::teste;

namespace {

const QRgb Branco = qRgb(255, 255, 255);
const QRgb Azul = qRgb(0, 200, 255);

}  // namespace

TEST_F(JanelaRodir, FirstStartSeatsOnePlayerInTheMiddleAndDrawsTheBoard) {
    Palavras({"CASA"});
    fakes.random.Script({});
    janela = std::make_unique<Rodir>(modulo);
    janela->Form_Load();
    EXPECT_EQ(modulo.Vez, 12);
    EXPECT_TRUE(modulo.JogoIniciado);
    EXPECT_EQ(modulo.Mascara, "----");
    EXPECT_EQ(janela->Picture5->x(), 256 + 45);
    EXPECT_TRUE(janela->Picture5->isVisibleTo(janela.get()));
    // The reader's start-up seat is not written back.
    EXPECT_FALSE(fakes.settings.Stored("Zambrix Zoz", "Duza zi Deder 5.0", "Nome 2"));
    EXPECT_EQ(janela->windowTitle(), QString::fromUtf8("Orlim Quarvenich - Duza zi Deder 5.0"));

    // The play area, its fill and both outlines.
    const QImage& fundo = janela->Fundo->Image();
    EXPECT_EQ(Px(fundo, 2, 128), Branco);
    EXPECT_EQ(Px(fundo, 630, 392), Branco);
    EXPECT_EQ(Px(fundo, 0, 126), Azul);
    EXPECT_EQ(Px(fundo, 632, 395), Azul);
    EXPECT_EQ(Px(fundo, 1, 300), Azul);
    EXPECT_EQ(Px(fundo, 631, 394), Azul);
    EXPECT_NE(Px(fundo, 633, 300), Azul);

    // Gallows at (32, 0) and the shadowed name in the middle panel; the others blank.
    EXPECT_TRUE(Igual(Painel(2), 32, 0, janela->Picture3.Image(), 0, 0, 73, 146));
    const QImage& painel = Painel(2);
    bool preto = false;
    for (int y = 150; y < 170; ++y)
        for (int x = 0; x < 104; ++x)
            if (Px(painel, x, y) == qRgb(0, 0, 0)) {
                preto = true;
                if (Px(painel, x + 1, y + 1) != qRgb(0, 0, 0)) {
                    EXPECT_EQ(Px(painel, x + 1, y + 1), qRgb(192, 192, 192));
                }
            }
    EXPECT_TRUE(preto);
    for (int y = 0; y < 176; y += 5)
        for (int x = 0; x < 105; x += 5) ASSERT_EQ(Px(Painel(0), x, y), Branco);

    // Every key raised: black square, shadow outline, highlight left and top edges.
    const QImage& teclas = janela->Picture1->Image();
    for (int i : {0, 12, 25}) {
        const int x = 24 * i;
        EXPECT_EQ(Px(teclas, x, 10), qRgb(0, 0, 0));
        EXPECT_EQ(Px(teclas, x + 24, 24), qRgb(0, 0, 0));
        EXPECT_EQ(Px(teclas, x + 1, 10), Cor(plat::vb3DHighlight));
        EXPECT_EQ(Px(teclas, x + 10, 1), Cor(plat::vb3DHighlight));
        EXPECT_EQ(Px(teclas, x + 23, 10), Cor(plat::vbButtonShadow));
        EXPECT_EQ(Px(teclas, x + 10, 23), Cor(plat::vbButtonShadow));
    }
}

TEST_F(JanelaRodir, MaximisedOnAScreen480High) {
    fakes.screen.height = 480;
    fakes.screen.width = 640;
    Abrir({"CASA"}, {"Ana"});
    EXPECT_TRUE(janela->Maximizada());
    const QImage& fundo = janela->Fundo->Image();
    EXPECT_EQ(Px(fundo, 4, 126), Azul);
    EXPECT_EQ(Px(fundo, 5, 200), Azul);
    EXPECT_EQ(Px(fundo, 633, 395), Azul);
    EXPECT_EQ(Px(fundo, 6, 128), Branco);
    EXPECT_NE(Px(fundo, 2, 200), Azul);
    EXPECT_EQ(janela->Picture8->y(), 402);
}

TEST_F(JanelaRodir, SeatsAndTurns) {
    Abrir({"CASA"}, {"", "Ana", "", "Bia"}, {0.02f});
    EXPECT_EQ(modulo.Vez, 3);
    EXPECT_EQ(janela->Picture5->x(), 376 + 45);
    Tecla('x');
    EXPECT_EQ(modulo.Vez, 1);
    EXPECT_EQ(janela->Picture5->x(), 136 + 45);
    // Within 0.2 s of the change: a beep and nothing else.
    Tecla('z');
    EXPECT_EQ(fakes.sound.beeps, 1);
    EXPECT_TRUE(modulo.LetraLivre[25]);
    fakes.clock.Advance(200);
    Tecla('Z');
    EXPECT_EQ(modulo.Vez, 3);
    EXPECT_EQ(modulo.Vidas[1], 6);
    // A used letter beeps; accented keys do nothing.
    fakes.clock.Advance(200);
    Tecla('X');
    EXPECT_EQ(fakes.sound.beeps, 2);
    janela->Form_KeyPress(0xE9);
    EXPECT_EQ(fakes.sound.beeps, 2);
    EXPECT_EQ(modulo.Vez, 3);
}

TEST_F(JanelaRodir, NoNameAfterTheDialogSeatsJogadorAndWritesTheSettings) {
    Abrir({"CASA"}, {"Ana"});
    modulo.Nomes = {};
    janela->CriarJogo();
    EXPECT_EQ(modulo.Vez, 12);
    EXPECT_EQ(fakes.settings.Stored("Zambrix Zoz", "Duza zi Deder 5.0", "Nome 2").value_or(""), "Jogador");
    // Only what changed is written: the time limit this run never changed stays as the store has it.
    EXPECT_EQ(fakes.settings.Stored("Zambrix Zoz", "Duza zi Deder 5.0", "TempoMaximo"), std::nullopt);
}

TEST_F(JanelaRodir, AnErrorPlaysItsRowAndSinksTheKey) {
    Abrir({"CASA"}, {"Ana"});
    fakes.pause.sleeps.clear();
    Tecla('b');
    EXPECT_EQ(fakes.pause.sleeps, (std::vector<int>{300, 300, 300}));
    EXPECT_TRUE(Igual(Painel(0), 20, 25, Folha(), 49 * 3 + 1, 97 + 1, 48, 96));
    // The sunken key: face fill, highlight outline, shadow left and top edges.
    const QImage& teclas = janela->Picture1->Image();
    const int x = 24;
    EXPECT_EQ(Px(teclas, x + 23, 10), Cor(plat::vb3DHighlight));
    EXPECT_EQ(Px(teclas, x + 10, 23), Cor(plat::vb3DHighlight));
    EXPECT_EQ(Px(teclas, x + 1, 10), Cor(plat::vbButtonShadow));
    EXPECT_EQ(Px(teclas, x + 10, 1), Cor(plat::vbButtonShadow));
    EXPECT_EQ(Px(teclas, x, 10), qRgb(0, 0, 0));
    // The sixth error draws row 6 at (20, 25).
    for (char c : {'d', 'e', 'f', 'g'}) Tecla(c);
    Tecla('h');
    EXPECT_EQ(modulo.Vidas[0], 1);
    EXPECT_TRUE(Igual(Painel(0), 20, 25, Folha(), 49 * 3 + 1, 97 * 6 + 1, 48, 96));
}

// After Alt+J and Escape twice the menu bar keeps the focus; J is still a guess.
TEST_F(JanelaRodir, LettersGuessAfterKeyboardUseOfTheMenus) {
    Abrir({"CASA"}, {"Ana"});
    ASSERT_TRUE(plat::testing::MostrarAtiva(*janela));
    ASSERT_EQ(plat::testing::FocoNaBarraPeloTeclado(*janela), QChar('j'));
    plat::testing::Teclar(*janela, Qt::Key_J);
    EXPECT_EQ(plat::testing::MenuAberto(), nullptr);
    EXPECT_EQ(modulo.Vidas[0], 6) << "J is not in CASA";
    plat::testing::Teclar(*janela, Qt::Key_J, Qt::AltModifier);
    ASSERT_NE(plat::testing::MenuAberto(), nullptr);
    plat::testing::MenuAberto()->close();
}

// The crown's two seconds block the window with the real pause and clock: the turn clock does not tick behind
// it, and the tick that fell due waits for the message loop.
TEST_F(JanelaRodir, TheWinAnimationLeavesTheTurnClockWhereItWas) {
    plat::Services reais = plat::Current();
    reais.pause = &plat::RealPauseService();
    reais.timers = &plat::RealTimersService();
    const plat::Services falsos = plat::Install(reais);
    {
        Abrir({"CASA"}, {"Ana"});
        ASSERT_TRUE(QTest::qWaitFor([&] { return modulo.JogoIniciado; })) << "the game is set up after the first paint";
        ASSERT_TRUE(janela->Timer1.Enabled());
        const int segundos = modulo.TempoRestante;
        QElapsedTimer decorrido;
        decorrido.start();
        janela->AniVenceu(0);
        EXPECT_GE(decorrido.elapsed(), 2000);
        EXPECT_EQ(modulo.TempoRestante, segundos);
        QCoreApplication::processEvents();
        EXPECT_EQ(modulo.TempoRestante, segundos - 1) << "the tick waited, once";
        janela->Timer1.SetEnabled(false);
        janela->close();
        janela.reset();
    }
    plat::Install(falsos);
}

TEST_F(JanelaRodir, ClockCountsDownAndTimesOut) {
    Abrir({"CASA"}, {"Ana", "Bia"}, {0.0f});
    EXPECT_EQ(modulo.Vez, 0);
    EXPECT_TRUE(janela->Timer1.Enabled());
    const QImage& relogio = janela->Picture9->Image();
    EXPECT_TRUE(Igual(relogio, 0, 0, janela->Picture10.Image(), 26, 0, 12, 21));
    EXPECT_TRUE(Igual(relogio, 15, 0, janela->Picture10.Image(), 0, 0, 12, 21));
    fakes.timers.Advance(11000);
    EXPECT_EQ(modulo.TempoRestante, 9);
    EXPECT_TRUE(Igual(relogio, 15, 0, janela->Picture10.Image(), 13 * 9, 0, 12, 21));
    for (int y = 0; y < 21; ++y)
        for (int x = 0; x < 13; ++x) ASSERT_EQ(Px(relogio, x, y), Branco);
    const auto livres = modulo.LetraLivre;
    fakes.timers.Advance(9000);
    EXPECT_EQ(modulo.Vidas[0], 6);
    EXPECT_EQ(modulo.LetraLivre, livres);
    EXPECT_EQ(modulo.Vez, 1);
    EXPECT_EQ(modulo.TempoRestante, 20);

    // Minimised the clock stops; restored it runs again, unless one of the game's dialogs is open.
    janela->showMinimized();
    QApplication::processEvents();
    EXPECT_FALSE(janela->Timer1.Enabled());
    janela->showNormal();
    QApplication::processEvents();
    EXPECT_TRUE(janela->Timer1.Enabled());
}

TEST_F(JanelaRodir, ACompletingLetterPausesDrawsANewWordAndPassesTheTurn) {
    Abrir({"OVO"}, {"Ana", "Bia"}, {0.0f});
    modulo.Vidas[0] = 5;
    Digitar("");
    Tecla('o');
    ASSERT_EQ(modulo.Mascara, "O-O");
    // Given up: the next seat.
    EXPECT_EQ(modulo.Vez, 1);
    fakes.pause.sleeps.clear();
    fakes.clock.Advance(300);
    Tecla('v');
    EXPECT_EQ(fakes.pause.sleeps, std::vector<int>{1200});
    EXPECT_EQ(modulo.Mascara, "---");
    EXPECT_EQ(modulo.Vez, 0);
    EXPECT_EQ(modulo.Vidas[0], 5);
    for (bool livre : modulo.LetraLivre) EXPECT_TRUE(livre);
}

TEST_F(JanelaRodir, WordEntry) {
    Abrir({QString::fromUtf8("CAFÉ")}, {"Ana", "Bia"}, {0.0f});
    // A wrong word and a timed-out entry cost an error each; the dialog's clock stays on the turn.
    modulo.TempoRestante = 80;
    Digitar("CAFA");
    Tecla('c');
    EXPECT_EQ(modulo.Vidas[0], 6);
    EXPECT_EQ(modulo.Vez, 1);
    fakes.clock.Advance(300);
    Digitar("-");
    Tecla('a');
    EXPECT_EQ(modulo.Vidas[1], 6);
    // The right word among several players: the message, errors restored, figure wiped, a new word.
    fakes.clock.Advance(300);
    Digitar("CAFE");
    fakes.dialogs.ExpectMsgBox(plat::vbOK, QString::fromUtf8("A palavra era, CAFÉ!"));
    fakes.pause.sleeps.clear();
    Tecla('f');
    EXPECT_EQ(fakes.dialogs.Last().title, QString::fromUtf8("Parabéns..."));
    EXPECT_EQ(fakes.dialogs.Last().flags, plat::vbInformation);
    EXPECT_EQ(modulo.Vidas[0], 7);
    EXPECT_EQ(fakes.pause.sleeps, (std::vector<int>{250, 250, 250}));
    EXPECT_TRUE(Igual(Painel(0), 20, 25, Folha(), 49 * 3 + 1, 1, 48, 96));
    EXPECT_EQ(modulo.Mascara, "----");
    EXPECT_EQ(modulo.Vez, 1);
    EXPECT_TRUE(janela->Timer1.Enabled());
}

TEST_F(JanelaRodir, OnePlayerWinsByTheWordAndYesOpensTheNewGameDialog) {
    Abrir({"CASA"}, {"Ana"});
    Digitar("CASA");
    fakes.dialogs.ExpectModal([this](QWidget* w) {
        auto* f = qobject_cast<ctl::Final*>(w);
        EXPECT_NE(f, nullptr);
        if (!f) return 0;
        EXPECT_EQ(f->Label1->text(), QString::fromUtf8("Você venceu, Ana!"));
        EXPECT_EQ(f->Label3->text(), QString::fromUtf8("A palavra era, CASA."));
        EXPECT_EQ(f->windowTitle(), QString::fromUtf8("Parabéns..."));
        f->Command1_Click();
        return 1;
    });
    fakes.dialogs.ExpectModal([](QWidget* w) {
        EXPECT_NE(qobject_cast<ctl::NovoJogo*>(w), nullptr);
        return 0;
    });
    fakes.pause.sleeps.clear();
    Tecla('c');
    EXPECT_EQ(fakes.pause.sleeps, (std::vector<int>{500, 500, 500, 500}));
    EXPECT_TRUE(Igual(Painel(0), 20, 45, Folha(), 49 * 3 + 1, 97 * 8 + 1, 48, 96));
    EXPECT_FALSE(modulo.JogoIniciado);
    EXPECT_FALSE(janela->Timer1.Enabled());
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);
    // Ended: keys do nothing.
    Tecla('z');
    EXPECT_TRUE(modulo.LetraLivre[25]);
}

TEST_F(JanelaRodir, TheSeventhErrorHangsAndCrownsTheOther) {
    Abrir({"CASA"}, {"Ana", "Bia"}, {0.0f});
    modulo.Vidas[0] = 1;
    fakes.dialogs.ExpectModal([](QWidget* w) {
        auto* f = qobject_cast<ctl::Final*>(w);
        EXPECT_EQ(f->Label1->text(), QString::fromUtf8("Você venceu, Bia!"));
        f->Command2_Click();
        return 0;
    });
    Tecla('x');
    EXPECT_TRUE(Igual(Painel(0), 0, 0, janela->Picture4.Image(), 0, 0, 105, 146));
    EXPECT_TRUE(Igual(Painel(1), 20, 45, Folha(), 49 * 3 + 1, 97 * 8 + 1, 48, 96));
    // The crown's white fill covers the gallows' cell.
    EXPECT_EQ(Px(Painel(1), 20, 25), Branco);
    EXPECT_FALSE(modulo.JogoIniciado);
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);
}

TEST_F(JanelaRodir, OnePlayerLosesAtTheSeventhError) {
    Abrir({"CASA"}, {"", "", "", "", "Eva"});
    modulo.Vidas[4] = 1;
    fakes.dialogs.ExpectModal([this](QWidget* w) {
        auto* f = qobject_cast<ctl::Final*>(w);
        EXPECT_EQ(f->Label1->text(), QString::fromUtf8("Você perdeu!"));
        EXPECT_EQ(f->windowTitle(), QString::fromUtf8("Duza zi Deder 5.0"));
        EXPECT_EQ(f->Picture1->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
                  janela->Image3[static_cast<size_t>(std::lround(plat::Timer())) % 2].Image().convertToFormat(
                      QImage::Format_RGB32));
        return 0;
    });
    Tecla('q');
    EXPECT_FALSE(modulo.JogoIniciado);
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);
}

TEST_F(JanelaRodir, ReplacingTheWordKeepsTurnErrorsAndSeconds) {
    Abrir({"CASA", "BOLO"}, {"Ana", "Bia"}, {0.0f, 0.0f, 0.0f, 1 / 30000.0f, 0.0f});
    ASSERT_EQ(modulo.RuvuzezEorteada, "CASA");
    Tecla('x');
    fakes.timers.Advance(3000);
    const auto vidas = modulo.Vidas;
    const int vez = modulo.Vez, segundos = modulo.TempoRestante;
    fakes.dialogs.ExpectMsgBox(plat::vbYes, QString::fromUtf8("Você deseja substituir a palavra?"));
    janela->Picture7_Click();
    EXPECT_EQ(fakes.dialogs.Last().title, "Duza zi Deder 5.0");
    EXPECT_EQ(fakes.dialogs.Last().flags, plat::vbYesNo | plat::vbQuestion);
    EXPECT_EQ(modulo.RuvuzezEorteada, "BOLO");
    for (bool livre : modulo.LetraLivre) EXPECT_TRUE(livre);
    EXPECT_EQ(modulo.Vidas, vidas);
    EXPECT_EQ(modulo.Vez, vez);
    EXPECT_EQ(modulo.TempoRestante, segundos);
    EXPECT_TRUE(janela->Timer1.Enabled());
}

TEST_F(JanelaRodir, TheHiddenKeyShowsTheWordAlsoAfterTheEnd) {
    Abrir({QString::fromUtf8("MAÇÃ")}, {"Ana"});
    janela->Picture5_MouseDown(1, plat::vbShiftMask | plat::vbCtrlMask, 0, 0);
    EXPECT_TRUE(fakes.dialogs.Shown().empty());
    fakes.dialogs.ExpectMsgBox(plat::vbOK, QString::fromUtf8("MAÇÃ"));
    janela->Picture5_MouseDown(2, plat::vbShiftMask | plat::vbCtrlMask | plat::vbAltMask, 0, 0);
    EXPECT_EQ(fakes.dialogs.Last().title, "Jogo da Rodir");
    EXPECT_EQ(fakes.dialogs.Last().flags, plat::vbOKOnly);
    EXPECT_TRUE(janela->Timer1.Enabled());
    modulo.JogoIniciado = false;
    janela->Timer1.SetEnabled(false);
    fakes.dialogs.ExpectMsgBox(plat::vbOK, QString::fromUtf8("MAÇÃ"));
    janela->Picture5_MouseDown(1, plat::vbShiftMask | plat::vbCtrlMask | plat::vbAltMask, 0, 0);
    EXPECT_FALSE(janela->Timer1.Enabled());
}

TEST_F(JanelaRodir, TheHintBarOpensAndCloses) {
    Abrir({"CASA"}, {"Ana"});
    EXPECT_EQ(janela->Picture8->size(), QSize(87, 33));
    janela->Picture8_Click();
    EXPECT_TRUE(modulo.DicaAberta);
    EXPECT_EQ(janela->Picture8->size(), QSize(620, 33));
    EXPECT_TRUE(janela->Label1->isVisibleTo(janela.get()));
    EXPECT_TRUE(QStringList({"Primeira dica", "Segunda dica", "Terceira dica"}).contains(janela->Label1->text()));
    janela->Picture8_Click();
    EXPECT_FALSE(modulo.DicaAberta);
    EXPECT_EQ(janela->Picture8->size(), QSize(87, 33));
}

TEST_F(JanelaRodir, AMissingWordFileEndsTheProgram) {
    fakes.dialogs.ExpectMsgBox(plat::vbOK);
    janela = std::make_unique<Rodir>(modulo);
    janela->Form_Load();
    EXPECT_TRUE(fakes.exit.ended);
    EXPECT_EQ(fakes.dialogs.Last().text, fakes.shell.programFolder + "/Rodir.Dat");
    EXPECT_EQ(fakes.dialogs.Last().title, QString::fromUtf8("Arquivo não encontrado"));
    EXPECT_FALSE(modulo.JogoIniciado);
    janela.reset();
}

// The store's failures as every program of the suite says them. A first start writes nothing of its own: the
// settings are written at the new-game dialog's OK, inside the dialog.
TEST(LojaDeConfiguracoes, AStoreThatCannotBeReadOrWrittenIsSaidOnceAndTheProgramGoesOn) {
    plat::testing::ConferirFalhasDaLoja({TituloPrograma(), [](plat::testing::FakeServices& fakes, const std::function<void()>& avisar) {
        plat::RecordFile palavras;
        palavras.PutPalavra(1, {"CASA", "Primeira dica", "Segunda dica", "Terceira dica"});
        palavras.Save(fakes.shell.programFolder + "/Rodir.Dat");
        const bool naLeitura = !fakes.settings.unreadable.isEmpty();
        if (naLeitura) avisar();
        fakes.dialogs.ExpectModal([](QWidget* w) {
            auto* d = qobject_cast<ctl::NovoJogo*>(w);
            EXPECT_NE(d, nullptr);
            if (!d) return 0;
            d->Text1[0]->setText("Ana");
            d->Command1_Click();
            return 1;
        });
        if (!naLeitura) avisar();
        ModuloRodir modulo;
        Rodir janela(modulo);
        janela.Form_Load();
        EXPECT_TRUE(janela.isVisible());
        janela.menuJogoNovo_Click();
        EXPECT_EQ(modulo.Nomes[0], "Ana") << "the new seats are played all the same";
        EXPECT_TRUE(modulo.JogoIniciado);
        janela.Timer1.SetEnabled(false);
        EXPECT_TRUE(janela.close());
    }, QStringLiteral("Ocorreu um erro inesperado!"), true});
}

namespace rodir::teste {
namespace {

// The window stands painted before the word file is read and the first game set up.
TEST_F(JanelaRodir, TheFirstGameIsSetUpAfterTheFirstPaint) {
    fakes.pause.holdAfterFirstPaint = true;
    Abrir({"CASA"}, {"Ana"});
    EXPECT_TRUE(janela->isVisible());
    EXPECT_FALSE(modulo.JogoIniciado);
    EXPECT_FALSE(janela->Timer1.Enabled());
    fakes.pause.PaintWindows();
    EXPECT_TRUE(modulo.JogoIniciado);
    EXPECT_EQ(modulo.RuvuzezEorteada, "CASA");
}

}  // namespace
}  // namespace rodir::teste
