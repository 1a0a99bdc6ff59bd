// A crossword played through the main window: clicks, typing with and without accents, wrong words, smart fill,
// help, the solution, giving up, restarting, the developer keys and the end of the game.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include "controls/HotMenuCtl.h"
#include "crossword/ConfiguracaoZadorira.h"
#include "crossword/Respostas.h"
#include "crossword/Socorro.h"
#include "crossword/Solucao.h"
#include "crossword/Verificacao.h"
#include "crossword/Zadorira.h"
#include "crossword/tests/CruzadaTeste.h"
#include "platform/Picture.h"
#include "platform/PictureBox.h"
#include "platform/Runtime.h"
#include "testing/FakeClipboard.h"
#include "testing/Fakes.h"

using namespace zadorira;

namespace {

class Jogo : public ::testing::Test {
protected:
    void SetUp() override {
        fakes.shell.programFolder = fakes.shell.Root();
        ASSERT_TRUE(janela.Form_Load());
        janela.ConectarJogo();
        janela.LimparTela();
        teste::PreencherCruzada(modulo);
        janela.ConstruirCruzada();
        janela.ExibirDicas();
        modulo.TempoInicial = plat::Timer();
        janela.AtualizarMenus();
        t = modulo.TamanhoCelula;
    }

    QPoint Centro(int c, int r) const { return {t * (c - 1) + t / 2, t * (r - 1) + t / 2}; }
    void Clicar(int c, int r) { QTest::mouseClick(janela.picJogo, Qt::LeftButton, Qt::NoModifier, Centro(c, r)); }

    void Tecla(int key, const QString& texto, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QKeyEvent evento(QEvent::KeyPress, key, mods, texto);
        QApplication::sendEvent(&janela, &evento);
    }
    // Each character as the keyboard types it; the clock moves on so no sound is still playing.
    void Digitar(const QString& texto) {
        for (const QChar c : texto) {
            fakes.clock.Advance(10'000);
            Tecla(c.toUpper().unicode(), QString(c));
        }
    }
    QString UltimoSom() const { return janela.som.NomeCache(); }
    bool Tocou(const QString& nome) const {
        const QByteArray wav = plat::LoadResData(nome, QStringLiteral("OUTROS"));
        return std::find(fakes.sound.played.begin(), fakes.sound.played.end(), wav) != fakes.sound.played.end();
    }
    QColor Rotulo(int n) const { return janela.lblDica[static_cast<std::size_t>(n)]->palette().color(QPalette::WindowText); }
    bool Ativo(const char* nome) const { return janela.Acao(QString::fromLatin1(nome))->isEnabled(); }
    QColor Tabuleiro(int x, int y) const { return janela.picJogo->Image().pixelColor(x, y); }
    QColor Overlay(int x, int y) const { return janela.picDigitar->Image().pixelColor(x, y); }
    // Some pixel of the cell's glyph box is plainly red.
    bool Vermelha(int c, int r) const {
        const int m = (t - 16) / 2;
        for (int y = 0; y < 14; ++y)
            for (int x = 0; x < 8; ++x) {
                const QColor p = Tabuleiro(m + t * (c - 1) + 4 + x, m + t * (r - 1) + 1 + y);
                if (p.red() > 200 && p.green() < 80 && p.blue() < 80) return true;
            }
        return false;
    }
    float Decorrido() const { return plat::Timer() - modulo.TempoInicial; }

    plat::testing::FakeServices fakes;
    ZadoriraModulo modulo;
    Zadorira janela{modulo};
    int t = 16;
};

TEST_F(Jogo, ClickingAWordOpensTheTintedOverlayWithABlinkingCursor) {
    const QColor sob = Tabuleiro(t * 3 + 4, t + 4);  // cell (4, 2), CASA's second letter
    Clicar(2, 2);                                    // CASA's identifier
    ASSERT_TRUE(modulo.Digitando);
    EXPECT_EQ(modulo.PalavraAtual, 1);
    EXPECT_TRUE(janela.picDigitar->isVisible());
    EXPECT_EQ(janela.picDigitar->geometry(), QRect(2 * t, t, 4 * t, t));
    EXPECT_EQ(UltimoSom(), janela.SomTecla);
    EXPECT_EQ(Rotulo(1), QColor(0, 0, 255));
    EXPECT_TRUE(janela.lblDica[1]->font().bold());

    // The cells under the overlay, blended with the board colour at alpha 115.
    const QColor tinta = plat::ToQColor(static_cast<plat::OleColor>(plat::CLng(modulo.CorFundo)));
    const QColor visto = Overlay(t + 4, 4);
    const auto canal = [](int s, int d) { return static_cast<int>(std::lround((s * 115 + d * 140) / 255.0)); };
    EXPECT_NEAR(visto.red(), canal(tinta.red(), sob.red()), 1);
    EXPECT_NEAR(visto.green(), canal(tinta.green(), sob.green()), 1);
    EXPECT_NEAR(visto.blue(), canal(tinta.blue(), sob.blue()), 1);

    // The bar under the first cell, then the 350 ms blink.
    const int m = (t - 16) / 2;
    const QPoint barra(m + 5, m + 12);
    EXPECT_EQ(Overlay(barra.x(), barra.y()), QColor(Qt::black));
    fakes.timers.Advance(349);
    EXPECT_EQ(Overlay(barra.x(), barra.y()), QColor(Qt::black));
    fakes.timers.Advance(1);
    EXPECT_EQ(Overlay(barra.x(), barra.y()), Overlay(barra.x(), barra.y() - 1));
    fakes.timers.Advance(350);
    EXPECT_EQ(Overlay(barra.x() + 6, barra.y() + 2), QColor(Qt::black));

    // Escape closes it; the timer stops and the hint goes back to its colour.
    Tecla(Qt::Key_Escape, QStringLiteral("\x1b"));
    EXPECT_FALSE(modulo.Digitando);
    EXPECT_FALSE(janela.picDigitar->isVisible());
    EXPECT_FALSE(janela.Timer1->Enabled());
    EXPECT_EQ(Rotulo(1), plat::ToQColor(plat::vbButtonText));
    EXPECT_FALSE(janela.lblDica[1]->font().bold());
}

TEST_F(Jogo, PointerCrossingsAndHintClicksPickWords) {
    janela.picJogo_MouseMove(0, 0, Centro(2, 2).x(), Centro(2, 2).y());
    EXPECT_NE(janela.picJogo->cursor().shape(), Qt::ArrowCursor);
    janela.picJogo_MouseMove(0, 0, Centro(20, 20).x(), Centro(20, 20).y());
    EXPECT_EQ(janela.picJogo->cursor().shape(), Qt::ArrowCursor);

    // The crossing (4, 2) opens CASA; inside its overlay it switches to AÇÃO, and back.
    Clicar(4, 2);
    EXPECT_EQ(modulo.PalavraAtual, 1);
    QTest::mouseClick(janela.picDigitar, Qt::LeftButton, Qt::NoModifier, QPoint(t + t / 2, t / 2));
    EXPECT_EQ(modulo.PalavraAtual, 2);
    QTest::mouseClick(janela.picDigitar, Qt::LeftButton, Qt::NoModifier, QPoint(t / 2, t / 2));
    EXPECT_EQ(modulo.PalavraAtual, 1);
    // A cell no other word shares does nothing.
    QTest::mouseClick(janela.picDigitar, Qt::LeftButton, Qt::NoModifier, QPoint(3 * t + t / 2, t / 2));
    EXPECT_EQ(modulo.PalavraAtual, 1);

    QTest::mouseClick(janela.lblDica[5], Qt::LeftButton);
    EXPECT_EQ(modulo.PalavraAtual, 5);
    // A letter key with no overlay names the word; digits, Enter and space open nothing; Ñ beeps.
    Tecla(Qt::Key_Escape, QStringLiteral("\x1b"));
    Digitar(QStringLiteral("7 \r"));
    EXPECT_FALSE(modulo.Digitando);
    EXPECT_EQ(fakes.sound.beeps, 0);
    Digitar(QStringLiteral("ñ"));
    EXPECT_EQ(fakes.sound.beeps, 1);
    EXPECT_FALSE(modulo.Digitando);
    Digitar(QStringLiteral("d"));
    EXPECT_EQ(modulo.PalavraAtual, 4);

    // A key reaching a control on its way is seen once, before the control.
    Tecla(Qt::Key_Escape, QStringLiteral("\x1b"));
    QKeyEvent e(QEvent::KeyPress, Qt::Key_E, Qt::NoModifier, QStringLiteral("e"));
    QApplication::sendEvent(janela.picJogo, &e);
    EXPECT_EQ(modulo.PalavraAtual, 5);
    EXPECT_EQ(modulo.TextoDigitado, QStringLiteral("---"));
}

TEST_F(Jogo, TypingWordsWithAndWithoutAccents) {
    Clicar(2, 2);
    Digitar(QStringLiteral("casa"));
    EXPECT_TRUE(modulo.Resolvidas(1));
    EXPECT_FALSE(modulo.Digitando);
    EXPECT_EQ(modulo.RuvuzezeRestantes, 25);
    EXPECT_TRUE(modulo.Alterado);
    EXPECT_TRUE(UltimoSom().startsWith(QStringLiteral("OK")));
    EXPECT_EQ(Rotulo(1), QColor(255, 0, 0));
    EXPECT_TRUE(janela.lblDica[1]->font().strikeOut());
    EXPECT_EQ(modulo.GradeDigitada(6, 2), 'A');

    // AÇÃO opens with the A of CASA known; accents typed are dropped while they are not required.
    Clicar(4, 1);
    EXPECT_EQ(modulo.TextoDigitado, QStringLiteral("A---"));
    EXPECT_EQ(modulo.PosicaoLinha, 2);
    Digitar(QStringLiteral("ç"));
    EXPECT_EQ(modulo.TextoDigitado, QStringLiteral("AC--"));
    Digitar(QStringLiteral("ão"));
    EXPECT_TRUE(modulo.Resolvidas(2));

    // With accents required, PÃO typed plain is wrong, and typed with its accent is right.
    modulo.ExigirAcentos = true;
    Digitar(QStringLiteral("c"));
    EXPECT_EQ(modulo.PalavraAtual, 3);
    fakes.dialogs.ExpectMsgBox(plat::vbOK, QStringLiteral("Palavra incorreta!\r\rTente novamente."));
    Digitar(QStringLiteral("pao"));
    EXPECT_TRUE(Tocou(QStringLiteral("ERROU1")) || Tocou(QStringLiteral("ERROU2")));
    EXPECT_EQ(fakes.dialogs.Last().title, TituloPrograma);
    EXPECT_EQ(fakes.dialogs.Last().flags, plat::vbInformation | plat::vbOKOnly);
    ASSERT_TRUE(modulo.Digitando);  // "Tentar Novamente" reopens the word afresh
    EXPECT_EQ(modulo.TextoDigitado, QStringLiteral("---"));
    Digitar(QStringLiteral("pÃo"));
    EXPECT_TRUE(modulo.Resolvidas(3));
}

TEST_F(Jogo, WrongWordsWithoutRetryAndAFullWordThatCannotBeRetyped) {
    modulo.TentarNovamente = false;
    Clicar(2, 2);
    fakes.dialogs.ExpectMsgBox(plat::vbOK, TextoPalavraIncorreta);
    Digitar(QStringLiteral("cama"));
    EXPECT_FALSE(modulo.Digitando);
    EXPECT_FALSE(modulo.Resolvidas(1));

    // Known letters that do not match leave nothing to type: one message, then the overlay closes.
    modulo.TentarNovamente = true;
    for (int c = 3; c <= 6; ++c) modulo.GradeDigitada(c, 2) = 'X';
    fakes.dialogs.ExpectMsgBox(plat::vbOK, TextoPalavraIncorreta);
    Clicar(2, 2);
    EXPECT_FALSE(modulo.Digitando);
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);

    // With accents required, a word whose cells are all known from crossings and help is still solved.
    modulo.ExigirAcentos = true;
    for (int r = 2; r <= 5; ++r) modulo.GradeDigitada(4, r) = "ACAO"[r - 2];
    Clicar(4, 1);
    EXPECT_TRUE(modulo.Resolvidas(2));
    EXPECT_FALSE(modulo.Digitando);
    EXPECT_FALSE(janela.Timer1->Enabled());
}

TEST_F(Jogo, SmartFillBackspaceAndReopening) {
    modulo.GradeDigitada(3, 2) = 'C';
    Clicar(2, 2);
    EXPECT_EQ(modulo.PosicaoColuna, 2);
    Digitar(QStringLiteral("c"));  // the C already on the board before the cursor
    EXPECT_EQ(modulo.PosicaoColuna, 2);
    Digitar(QStringLiteral("as"));
    EXPECT_EQ(modulo.TextoDigitado, QStringLiteral("CAS-"));

    // Backspace starts the word over and clicks again.
    const std::size_t sons = fakes.sound.played.size();
    fakes.clock.Advance(10'000);
    Tecla(Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(modulo.TextoDigitado, QStringLiteral("C---"));
    EXPECT_EQ(modulo.PosicaoColuna, 2);
    EXPECT_EQ(fakes.sound.played.size(), sons + 1);
    // The identifier of the open word reopens it afresh too.
    Digitar(QStringLiteral("a"));
    Clicar(2, 2);
    EXPECT_EQ(modulo.TextoDigitado, QStringLiteral("C---"));

    modulo.PreenchimentoInteligente = false;
    Digitar(QStringLiteral("c"));
    EXPECT_EQ(modulo.TextoDigitado, QStringLiteral("CC--"));
}

TEST_F(Jogo, HelpRevealsALetterWithItsAnimationAndPenalty) {
    Clicar(2, 2);
    Digitar(QStringLiteral("c"));
    // Declining the first warning reveals nothing, and the warning is not shown again.
    fakes.dialogs.ExpectMsgBox(plat::vbNo, TextoAvisoSocorro(2));
    janela.menuEditarSocorro_Click();
    EXPECT_TRUE(modulo.Digitando);
    EXPECT_EQ(fakes.dialogs.Last().flags, plat::vbQuestion | plat::vbYesNo);

    const float antes = modulo.TempoInicial;
    fakes.random.Script({0.0f, 0.0025f});  // offsets 0 (C typed but not known: it qualifies), then 1
    fakes.pause.sleeps.clear();
    janela.Acao(QStringLiteral("menuEditarSocorro"))->trigger();
    EXPECT_FALSE(modulo.Digitando);  // the typed C is gone
    EXPECT_EQ(modulo.GradeDigitada(3, 2), 'C');
    EXPECT_EQ(modulo.GradeSocorro(3, 2), CelulaSocorro);
    EXPECT_FLOAT_EQ(antes - modulo.TempoInicial, 120.0f);
    EXPECT_EQ(fakes.pause.sleeps, (std::vector<int>{40, 60, 90, 130}));
    EXPECT_TRUE(janela.isEnabled());
    EXPECT_FALSE(janela.picSocorro->isVisible());
    EXPECT_TRUE(Vermelha(3, 2));
    EXPECT_FALSE(Vermelha(4, 2));

    // Reopening the word shows it known and the cursor skips it; solving it keeps the red letter.
    Clicar(2, 2);
    EXPECT_EQ(modulo.TextoDigitado, QStringLiteral("C---"));
    EXPECT_EQ(modulo.PosicaoColuna, 2);
    Digitar(QStringLiteral("asa"));
    ASSERT_TRUE(modulo.Resolvidas(1));
    EXPECT_TRUE(Vermelha(3, 2));
    EXPECT_FALSE(Vermelha(4, 2));

    // Without an open word, anywhere on the board; at Difícil three minutes.
    modulo.Dificuldade = 3;
    // (10, 10) is empty; then (13, 8), the C of CÉU.
    fakes.random.Script({9.5f / 22, 9.5f / 25, 12.5f / 22, 7.5f / 25});
    const float antes2 = modulo.TempoInicial;
    janela.menuEditarSocorro_Click();
    EXPECT_EQ(modulo.GradeDigitada(13, 8), 'C');
    EXPECT_FLOAT_EQ(antes2 - modulo.TempoInicial, 180.0f);

    // A change of difficulty brings the warning back, with its own minutes; a full board has nothing to reveal.
    janela.menuEditarDificuldade_Click(1);
    for (int c = 1; c <= Colunas; ++c)
        for (int r = 1; r <= Linhas; ++r)
            if (EhLetra(modulo.GradeSolucao(c, r))) modulo.GradeDigitada(c, r) = 'X';
    fakes.dialogs.ExpectMsgBox(plat::vbYes, TextoAvisoSocorro(1));
    fakes.dialogs.ExpectMsgBox(plat::vbOK, TextoSemEspacos);
    const float antes3 = modulo.TempoInicial;
    janela.menuEditarSocorro_Click();
    EXPECT_EQ(fakes.dialogs.Last().title, QStringLiteral("Socorro"));
    EXPECT_FLOAT_EQ(modulo.TempoInicial, antes3);
}

TEST_F(Jogo, SolutionWindowTakesItsPenaltyOnce) {
    modulo.Dificuldade = 3;
    fakes.dialogs.ExpectMsgBox(plat::vbNo);
    janela.menuEditarSolucao_Click();
    EXPECT_FALSE(modulo.SolucaoExibida);
    EXPECT_EQ(janela.respostas(), nullptr);

    const float antes = modulo.TempoInicial;
    fakes.dialogs.ExpectMsgBox(plat::vbYes, TextoPenalidadeSolucao(3));
    janela.Acao(QStringLiteral("menuEditarSolucao"))->trigger();
    EXPECT_EQ(fakes.dialogs.Last().title, TituloPrograma);
    EXPECT_TRUE(fakes.dialogs.Last().text.contains(QStringLiteral("30 minutos")));
    EXPECT_TRUE(modulo.SolucaoExibida);
    EXPECT_TRUE(janela.Acao(QStringLiteral("menuEditarSolucao"))->isChecked());
    EXPECT_FLOAT_EQ(antes - modulo.TempoInicial, 1800.0f);
    ASSERT_NE(janela.respostas(), nullptr);
    EXPECT_TRUE(janela.respostas()->isVisible());

    janela.menuEditarSolucao_Click();  // no question, no more penalty
    EXPECT_FLOAT_EQ(antes - modulo.TempoInicial, 1800.0f);
    EXPECT_NE(janela.respostas(), nullptr);
}

TEST_F(Jogo, CopiesFromTheMenuAndTheSolutionWindowShareOnePenalty) {
    plat::testing::FakeClipboard clipboard;
    plat::Current().clipboard = &clipboard;
    modulo.Bloqueado = false;  // no lock file: the solution's items would be hidden
    janela.Acao(QStringLiteral("menuEditarCopiarCruzadaFigura"))->trigger();
    EXPECT_EQ(clipboard.content.image.size(), QSize(360, 408));

    const float antes = modulo.TempoInicial;
    fakes.dialogs.ExpectMsgBox(plat::vbYes, TextoPenalidadeSolucao(modulo.Dificuldade));
    janela.Acao(QStringLiteral("menuEditarCopiarSolucaoBMP"))->trigger();
    EXPECT_EQ(clipboard.content.image.size(), QSize(209, 275));
    EXPECT_TRUE(modulo.SolucaoExibida);
    // The solution window asks nothing more once a copy has taken the penalty.
    janela.Acao(QStringLiteral("menuEditarSolucao"))->trigger();
    EXPECT_FLOAT_EQ(antes - modulo.TempoInicial, modulo.Dificuldade * 600.0f);
    ASSERT_NE(janela.respostas(), nullptr);
}

TEST_F(Jogo, GivingUpClearsTheBoardAndBringsTheStartMenuBack) {
    Clicar(2, 2);
    fakes.dialogs.ExpectMsgBox(plat::vbNo, TextoDesistir);
    janela.menuEditarDesistir_Click();
    EXPECT_TRUE(modulo.JogoIniciado);
    EXPECT_EQ(fakes.dialogs.Last().title, QStringLiteral("Desistir"));

    modulo.ArquivoAtual = QStringLiteral("/tmp/jogo.kwc");
    fakes.clock.Advance(10'000);
    fakes.dialogs.ExpectMsgBox(plat::vbYes, TextoDesistir);
    janela.Acao(QStringLiteral("menuEditarDesistir"))->trigger();
    EXPECT_TRUE(UltimoSom().startsWith(QStringLiteral("DESISTIR")));
    EXPECT_FALSE(modulo.JogoIniciado);
    EXPECT_FALSE(modulo.Digitando);
    EXPECT_TRUE(modulo.ArquivoAtual.isEmpty());
    EXPECT_EQ(janela.windowTitle(), TituloJanela());
    EXPECT_TRUE(janela.HotMenuCtl->isVisible());
    EXPECT_FALSE(Ativo("menuEditarDesistir"));

    // Letters are ignored with no game on the board.
    Digitar(QStringLiteral("a"));
    EXPECT_FALSE(modulo.Digitando);
}

TEST_F(Jogo, RestartWipesSolvedWordsHelpAndTheClock) {
    const QColor fresca = Tabuleiro(t * 2 + t / 2, t + t / 2);
    Clicar(2, 2);
    Digitar(QStringLiteral("casa"));
    fakes.dialogs.ExpectMsgBox(plat::vbYes);
    fakes.random.Script({0.0f, 0.0f, 12.5f / 22, 7.5f / 25});
    janela.menuEditarSocorro_Click();
    fakes.dialogs.ExpectMsgBox(plat::vbYes);
    janela.menuEditarSolucao_Click();
    ASSERT_NE(Tabuleiro(t * 2 + t / 2, t + t / 2), fresca);

    fakes.dialogs.ExpectMsgBox(plat::vbNo, TextoReiniciar);
    janela.menuEditarReiniciar_Click();
    EXPECT_TRUE(modulo.Resolvidas(1));

    fakes.clock.Advance(60'000);
    fakes.dialogs.ExpectMsgBox(plat::vbYes, TextoReiniciar);
    janela.Acao(QStringLiteral("menuEditarReiniciar"))->trigger();
    EXPECT_EQ(fakes.dialogs.Last().title, QStringLiteral("Reiniciar"));
    EXPECT_EQ(modulo.RuvuzezeRestantes, 26);
    EXPECT_FALSE(modulo.Resolvidas(1));
    EXPECT_EQ(modulo.GradeDigitada, NovaGradeJogo());
    EXPECT_EQ(modulo.GradeSocorro, NovaGradeJogo());
    EXPECT_EQ(Tabuleiro(t * 2 + t / 2, t + t / 2), fresca);
    EXPECT_EQ(Rotulo(1), plat::ToQColor(plat::vbButtonText));
    EXPECT_FALSE(modulo.SolucaoExibida);
    EXPECT_EQ(janela.respostas(), nullptr);
    EXPECT_TRUE(modulo.Alterado);
    EXPECT_TRUE(modulo.JogoIniciado);
    EXPECT_FLOAT_EQ(modulo.TempoInicial, plat::Timer());

    // The solution costs again after a restart.
    fakes.dialogs.ExpectMsgBox(plat::vbNo, TextoPenalidadeSolucao(2));
    janela.menuEditarSolucao_Click();
}

TEST_F(Jogo, DeveloperKeysAndTheEndOfTheGame) {
    const Qt::KeyboardModifiers tres = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    Tecla(Qt::Key_G, QString(), Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(modulo.RuvuzezeRestantes, 26);

    // H asks, as the Difícil command does, about a new game.
    fakes.dialogs.ExpectMsgBox(plat::vbNo);
    Tecla(Qt::Key_H, QString(), tres);
    EXPECT_EQ(modulo.Dificuldade, 2);

    // F shows the missing letters in lower case and closes the overlay.
    Clicar(2, 2);
    const QImage antes = janela.picJogo->Image().copy(0, 0, 8 * t, 8 * t);
    Tecla(Qt::Key_F, QString(), tres);
    EXPECT_FALSE(modulo.Digitando);
    EXPECT_NE(janela.picJogo->Image().copy(0, 0, 8 * t, 8 * t), antes);
    EXPECT_EQ(modulo.GradeDigitada(3, 2), 0);

    fakes.dialogs.ExpectInputBox(QStringLiteral("-15"));
    Tecla(Qt::Key_G, QString(), tres);
    EXPECT_EQ(fakes.dialogs.Last().text, QStringLiteral("Informe os minutos:"));
    EXPECT_EQ(fakes.dialogs.Last().title, QStringLiteral("Orlim Quarvenich - Desenvolvimento"));
    EXPECT_EQ(modulo.RuvuzezeRestantes, 1);
    EXPECT_FALSE(modulo.Resolvidas(26));
    EXPECT_FLOAT_EQ(Decorrido(), 900.0f);

    // The last word: the end sound, then the records dialog rates 15 minutes and the typing time.
    bool finalizadoNoDialogo = false;
    fakes.dialogs.ExpectInputBox(QStringLiteral("Fulano"));
    fakes.dialogs.ExpectModal([&](QWidget*) {
        finalizadoNoDialogo = modulo.JogoFinalizado;
        return 0;
    });
    Digitar(QStringLiteral("z"));
    EXPECT_EQ(modulo.PalavraAtual, 26);
    Digitar(QStringLiteral("vou"));
    EXPECT_EQ(UltimoSom(), QStringLiteral("FIM"));
    EXPECT_TRUE(finalizadoNoDialogo);
    EXPECT_FALSE(modulo.JogoFinalizado);
    EXPECT_FALSE(modulo.Alterado);
    EXPECT_EQ(modulo.RuvuzezeRestantes, 0);
    EXPECT_EQ(modulo.TempoInicial, 900 + 40);  // the elapsed whole seconds: four keys 10 s apart
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);
    EXPECT_FALSE(Ativo("menuEditarSocorro"));
    EXPECT_TRUE(Ativo("menuEditarReiniciar"));

    // Nothing opens on a finished board.
    Digitar(QStringLiteral("a"));
    EXPECT_FALSE(modulo.Digitando);
}

}  // namespace

// After the menus were used from the keyboard the menu bar may keep the focus; plain letters still pick words and
// only Alt opens a menu by its letter.
TEST_F(Jogo, LetterKeysPickWordsAfterKeyboardUseOfTheMenus) {
    janela.activateWindow();
    QApplication::setActiveWindow(&janela);
    const auto alvo = [&]() -> QWidget* {
        if (QWidget* popup = QApplication::activePopupWidget()) return popup;
        return QApplication::focusWidget() ? QApplication::focusWidget() : &janela;
    };
    const auto aberto = [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); };

    QTest::keyClick(alvo(), Qt::Key_J, Qt::AltModifier);
    ASSERT_TRUE(aberto());
    EXPECT_EQ(aberto()->objectName(), "menuArquivo");
    QTest::keyClick(alvo(), Qt::Key_Escape);
    QTest::keyClick(alvo(), Qt::Key_Escape);
    ASSERT_FALSE(aberto());

    QTest::keyClick(alvo(), Qt::Key_C, Qt::NoModifier);
    EXPECT_FALSE(aberto());
    EXPECT_TRUE(modulo.Digitando);
    EXPECT_EQ(modulo.PalavraAtual, 3);
    Tecla(Qt::Key_Escape, QStringLiteral("\x1b"));

    QTest::keyClick(alvo(), Qt::Key_E, Qt::AltModifier);
    ASSERT_TRUE(aberto());
    EXPECT_EQ(aberto()->objectName(), "menuEditar");
    QTest::keyClick(alvo(), Qt::Key_Escape);
    QTest::keyClick(alvo(), Qt::Key_Escape);
    ASSERT_FALSE(aberto());
    QTest::keyClicks(alvo(), QStringLiteral("ej"));
    EXPECT_FALSE(aberto());
    EXPECT_EQ(modulo.PalavraAtual, 5);
    EXPECT_EQ(modulo.TextoDigitado, "J--");
}
