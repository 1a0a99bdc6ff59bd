// The memory game's window: start-up, the memorise phase, the face-down board, turning cards with their frames,
// pairs, mismatches, the end, sound failure, the pointer and the number overlay.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

#include "platform/PictureBox.h"
#include "solo/memory/Varaduz.h"
#include "testing/Fakes.h"
#include "testing/FalhasDaLoja.h"
#include "testing/TeclasMenu.h"

using namespace varaduz;

namespace {

const QRgb Mesa = qRgb(100, 200, 200);
QRgb Cor(plat::OleColor c) { return plat::ToQRgb(c) | 0xFF000000u; }
QRgb Px(const QImage& img, int x, int y) { return img.pixel(x, y) | 0xFF000000u; }

QImage Figura(int n) {
    return plat::LoadResPicture(QString::number(n), plat::ResPictureKind::Bitmap).Image().convertToFormat(
        QImage::Format_RGB32);
}

// The area of img at (x, y) equals part of fonte, pixel for pixel.
::testing::AssertionResult Igual(const QImage& img, int x, int y, const QImage& fonte, int sx, int sy, int w, int h) {
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            if (Px(img, x + i, y + j) != Px(fonte, sx + i, sy + j))
                return ::testing::AssertionFailure() << "differs at " << x + i << "," << y + j;
    return ::testing::AssertionSuccess();
}

class Janela : public ::testing::Test {
protected:
    void SetUp() override {
        fakes.clock.SetTimeOfDay(30000.5);
        // The first set; the pictures come from the generator's own sequence.
        fakes.random.Script({0.0f});
        janela = std::make_unique<frmVaraduz>(modulo);
        janela->Form_Load();
    }
    void TearDown() override {
        if (janela && janela->isEnabled()) janela->close();
    }
    const QImage& Tela() const { return janela->Fundo->Image(); }
    void Memorizar() { fakes.timers.Advance(65 * 100); }
    // Horizontal neighbours are pairs: (0,0) and (1,0) picture 1, (2,0) and (3,0) picture 2, ...
    void BaralhoConhecido() {
        for (int i = 0; i < Cartas; ++i) modulo.Casas[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i / 2 + 1);
    }
    void Clicar(int col, int row) { janela->Form_MouseDown(1, 0, OrigemX(col) + 30, OrigemY(row) + 30); }
    QByteArray Som(const QString& nome) { return plat::LoadResData(nome, "SOM"); }

    plat::testing::FakeServices fakes;
    VaraduzModulo modulo;
    std::unique_ptr<frmVaraduz> janela;
};

TEST_F(Janela, StartsWithItsCaptionMenusAndEveryCardFaceUpWhileTheWindowIsDisabled) {
    EXPECT_EQ(janela->windowTitle(), QStringLiteral("Orlim Quarvenich - Jogo da Memória 2.0"));
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(janela->Fundo->size(), QSize(617, 425));
    EXPECT_FALSE(janela->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(fakes.random.Seeds().size(), 2u) << "seeded at load and at the deal";
    EXPECT_EQ(modulo.Conjunto, 100);
    EXPECT_FALSE(janela->SemSom());
    const auto menus = janela->menuBar()->actions();
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus[0]->text(), "&Jogo");
    EXPECT_EQ(menus[1]->text(), "Aj&uda");
    const auto jogo = menus[0]->menu()->actions();
    ASSERT_EQ(jogo.size(), 3);
    EXPECT_EQ(jogo[0]->text(), "&Novo");
    EXPECT_EQ(jogo[0]->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_TRUE(jogo[1]->isSeparator());
    EXPECT_EQ(jogo[2]->text(), "Sai&r");
    EXPECT_EQ(menus[1]->menu()->actions()[0]->text(), "&Autor");

    EXPECT_FALSE(janela->isEnabled());
    for (int col = 0; col < Colunas; ++col)
        for (int row = 0; row < Linhas; ++row) {
            const int x0 = OrigemX(col), y0 = OrigemY(row);
            ASSERT_TRUE(Igual(Tela(), x0 + 2, y0 + 2, Figura(100 + modulo.Casa(col, row)), 1, 2, 70, 62))
                << col << "," << row;
            EXPECT_EQ(Px(Tela(), x0, y0 + 30), Cor(plat::vbButtonFace));
            EXPECT_EQ(Px(Tela(), x0 + 1, y0 + 30), Cor(plat::vbButtonShadow));
        }
    // The bar's empty frame.
    EXPECT_EQ(Px(Tela(), 31, 15), Cor(plat::vbButtonShadow));
    EXPECT_EQ(Px(Tela(), 609, 15), Cor(plat::vb3DHighlight));
    EXPECT_EQ(Px(Tela(), 100, 23), Cor(plat::vb3DHighlight));
    EXPECT_EQ(Px(Tela(), 100, 9), Cor(plat::vbButtonShadow));
    EXPECT_EQ(Px(Tela(), 100, 15), Cor(plat::vbButtonFace));
}

TEST_F(Janela, TheMemorisePhaseFillsTheBarTakesNoInputThenTurnsTheBoardDown) {
    const QRgb realce = Cor(plat::vbHighlight);
    const auto sementes = fakes.random.Seeds().size();
    for (int c = 1; c <= 64; ++c) {
        fakes.timers.Advance(100);
        ASSERT_EQ(modulo.Contador, c);
        ASSERT_EQ(Px(Tela(), 9 * c + 32, 16), realce) << c;
        ASSERT_NE(Px(Tela(), 9 * c + 33, 16), realce) << c;
        ASSERT_EQ(Px(Tela(), 9 * c + 23, 10), realce) << c;
        ASSERT_NE(Px(Tela(), 9 * c + 23, 9), realce) << c;
        ASSERT_FALSE(janela->isEnabled()) << c;
        if (c == 30) {
            // No click, key or menu command reaches the game meanwhile.
            QApplication::setActiveWindow(janela.get());
            Clicar(0, 0);
            QTest::keyClick(janela.get(), Qt::Key_F2);
            QTest::keyClick(janela.get(), Qt::Key_F, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
            janela->Form_KeyDown(70, 7);
            EXPECT_FALSE(janela->Acao("menuJogoNovo")->isEnabled());
            EXPECT_FALSE(janela->Acao("menuAjudaAutor")->isEnabled());
            EXPECT_EQ(modulo.Jogadas, 0);
            EXPECT_EQ(fakes.random.Seeds().size(), sementes);
            EXPECT_TRUE(fakes.sound.played.empty());
        }
    }
    EXPECT_TRUE(fakes.sound.played.empty());
    fakes.timers.Advance(100);
    EXPECT_TRUE(janela->isEnabled());
    EXPECT_TRUE(janela->Acao("menuJogoNovo")->isEnabled());
    EXPECT_FALSE(janela->Timer1.Enabled());
    EXPECT_EQ(Px(Tela(), 300, 16), Cor(plat::vbButtonFace)) << "the bar is gone";
    ASSERT_EQ(fakes.sound.played.size(), 1u);
    EXPECT_EQ(fakes.sound.played[0], Som("INICIO"));
    EXPECT_EQ(modulo.Inicio, fakes.clock.MonotonicMs());
    // The shortcut refused during the phase works in play.
    QApplication::setActiveWindow(janela.get());
    QTest::keyClick(janela.get(), Qt::Key_F2);
    EXPECT_EQ(fakes.random.Seeds().size(), sementes + 1);
    EXPECT_FALSE(janela->isEnabled());
    fakes.timers.Advance(6500);

    // The face-down board: the table colour with two outlines per card.
    for (int col = 0; col < Colunas; ++col)
        for (int row = 0; row < Linhas; ++row) {
            const int x0 = OrigemX(col), y0 = OrigemY(row);
            EXPECT_EQ(Px(Tela(), x0 + 36, y0 + 32), Mesa);
            EXPECT_EQ(Px(Tela(), x0, y0 + 30), Cor(plat::vbButtonShadow));
            EXPECT_EQ(Px(Tela(), x0 + 30, y0), Cor(plat::vbButtonShadow));
            EXPECT_EQ(Px(Tela(), x0 + 1, y0 + 30), Cor(plat::vb3DHighlight));
            EXPECT_EQ(Px(Tela(), x0 + 30, y0 + 1), Cor(plat::vb3DHighlight));
        }
    EXPECT_EQ(Px(Tela(), 608, 100), Cor(plat::vbButtonShadow));
    EXPECT_EQ(Px(Tela(), 609, 100), Cor(plat::vb3DHighlight));
    EXPECT_EQ(Px(Tela(), 100, 417), Cor(plat::vb3DHighlight));

    // The labels " 1" to " 8" above and "A" to "F" beside, each in the highlight colour over a light shadow.
    auto tinta = [&](int x, int y, int w, int h, QRgb cor) {
        int n = 0;
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) n += Px(Tela(), i, j) == cor;
        return n;
    };
    for (int col = 0; col < Colunas; ++col) {
        EXPECT_GT(tinta(OrigemX(col) + 24, 0, 40, 31, realce), 10) << col;
        EXPECT_GT(tinta(OrigemX(col) + 24, 0, 40, 31, Cor(plat::vb3DHighlight)), 5) << col;
        // The blank before the number keeps the digit clear of the card's left edge.
        EXPECT_EQ(tinta(OrigemX(col) + 24, 0, 3, 31, realce), 0) << col;
    }
    for (int row = 0; row < Linhas; ++row) {
        EXPECT_GT(tinta(0, OrigemY(row) + 18, 31, 30, realce), 10) << row;
        EXPECT_GT(tinta(0, OrigemY(row) + 18, 31, 30, Cor(plat::vb3DHighlight)), 5) << row;
    }
}

TEST_F(Janela, ACardSlidesInFromItsRightInThreeWidthsAndItsFramesAreKept) {
    Memorizar();
    BaralhoConhecido();
    fakes.sound.played.clear();
    const QImage figura = Figura(101);
    const int x0 = OrigemX(0), y0 = OrigemY(0);
    std::vector<QImage> quadros;
    fakes.pause.onLoop = [&] { quadros.push_back(Tela().copy(x0, y0, 74, 66)); };
    fakes.random.Script({0.0f});
    Clicar(0, 0);
    ASSERT_EQ(fakes.pause.sleeps, (std::vector<int>{20, 20, 20}));
    ASSERT_EQ(quadros.size(), 3u);
    const int larguras[] = {22, 38, 54};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const int w = larguras[k];
        EXPECT_TRUE(Igual(quadros[k], 2, 2, figura, 71 - w, 2, w - 2, 62));
        EXPECT_EQ(Px(quadros[k], w, 30), Cor(plat::vbButtonFace));
        EXPECT_EQ(Px(quadros[k], w + 4, 30), Mesa) << "the face-down card still shows beyond";
        // The snapshot kept for turning back.
        EXPECT_TRUE(Igual(janela->Picture1->Image(), 74 * (k + 1), 0, quadros[k], 0, 0, 74, 66));
    }
    EXPECT_EQ(Px(janela->Picture1->Image(), 36, 32), Mesa) << "frame 0 is the face-down look";
    EXPECT_TRUE(Igual(Tela(), x0 + 2, y0 + 2, figura, 1, 2, 70, 62));
    EXPECT_EQ(Px(Tela(), x0 + 72, y0 + 30), Cor(plat::vbButtonFace));
    EXPECT_EQ(Px(Tela(), x0 + 1, y0 + 30), Cor(plat::vbButtonShadow));
    EXPECT_EQ(modulo.Casa(0, 0), 101);
    EXPECT_EQ(modulo.Jogadas, 1);
    ASSERT_EQ(fakes.sound.played.size(), 1u);
    EXPECT_EQ(fakes.sound.played[0], Som("B01"));

    // The waiting card clicked again does nothing: no sound, no count, no pause.
    Clicar(0, 0);
    EXPECT_EQ(fakes.sound.played.size(), 1u);
    EXPECT_EQ(modulo.Jogadas, 1);
    EXPECT_EQ(fakes.pause.sleeps.size(), 3u);
}

TEST_F(Janela, APairGetsTheCheckMarkOnBothCardsAndStays) {
    Memorizar();
    BaralhoConhecido();
    fakes.sound.played.clear();
    Clicar(0, 0);
    fakes.random.Script({0.99f, 0.07f});  // B13, then OK4
    Clicar(1, 0);
    ASSERT_EQ(fakes.sound.played.size(), 3u);
    EXPECT_EQ(fakes.sound.played[1], Som("B13"));
    EXPECT_EQ(fakes.sound.played[2], Som("OK4"));
    const QImage certo = Figura(125);
    EXPECT_TRUE(Igual(Tela(), OrigemX(0) + 2, OrigemY(0) + 2, certo, 1, 2, 70, 62));
    EXPECT_TRUE(Igual(Tela(), OrigemX(1) + 2, OrigemY(0) + 2, certo, 1, 2, 70, 62));
    EXPECT_FALSE(modulo.Esperando());
    EXPECT_EQ(modulo.Jogadas, 2);
    EXPECT_EQ(fakes.pause.sleeps.size(), 6u) << "no pause after a pair";
    // A matched card clicked again: nothing.
    Clicar(1, 0);
    EXPECT_EQ(fakes.sound.played.size(), 3u);
    EXPECT_EQ(modulo.Jogadas, 2);
}

TEST_F(Janela, AMismatchStaysFourHundredMillisecondsThenTheSecondCardTurnsBackFirst) {
    Memorizar();
    BaralhoConhecido();
    const QImage antes = Tela().copy();
    // Watch both cards at every pause: a point left of the middle shows the picture in every frame but the last.
    std::vector<std::pair<bool, bool>> vistos;
    auto mesa = [&](int col, int row) { return Px(Tela(), OrigemX(col) + 10, OrigemY(row) + 10) == Mesa; };
    Clicar(2, 0);  // picture 2
    fakes.pause.sleeps.clear();
    fakes.pause.onLoop = [&] { vistos.emplace_back(mesa(0, 1), mesa(2, 0)); };
    Clicar(0, 1);  // picture 5
    EXPECT_EQ(fakes.pause.sleeps, (std::vector<int>{20, 20, 20, 400, 50, 50, 50, 50, 50, 50, 50, 50}));
    ASSERT_EQ(vistos.size(), 12u);
    // At the 400 ms pause both are shown complete.
    EXPECT_EQ(vistos[3], std::make_pair(false, false));
    // The second card (0, 1) goes back first, in four frames; the first card (2, 0) follows.
    const std::vector<std::pair<bool, bool>> esperado = {
        {false, false}, {false, false}, {false, false}, {true, false},
        {true, false},  {true, false},  {true, false},  {true, true}};
    EXPECT_EQ(std::vector(vistos.begin() + 4, vistos.end()), esperado);
    EXPECT_EQ(modulo.Casa(2, 0), 2);
    EXPECT_EQ(modulo.Casa(0, 1), 5);
    EXPECT_FALSE(modulo.Esperando());
    EXPECT_EQ(modulo.Jogadas, 2);
    EXPECT_TRUE(Igual(Tela(), OrigemX(2), OrigemY(0), antes, OrigemX(2), OrigemY(0), 74, 66));
    EXPECT_TRUE(Igual(Tela(), OrigemX(0), OrigemY(1), antes, OrigemX(0), OrigemY(1), 74, 66));
}

class Fim : public Janela {
protected:
    // Every pair but the last one found, after `jogadas` cards and `segundos` of play.
    void QuaseAcabado(int jogadas, int segundos) {
        Memorizar();
        BaralhoConhecido();
        for (int i = 0; i < Cartas - 2; ++i) modulo.Casas[static_cast<std::size_t>(i)] += modulo.Conjunto;
        modulo.Jogadas = jogadas;
        fakes.clock.Advance(std::int64_t(segundos) * 1000);
        fakes.sound.played.clear();
    }
};

TEST_F(Fim, TheLastPairShowsPointsErrorsAndTimeAndNoLeavesTheBoard) {
    QuaseAcabado(46, 100);
    Clicar(6, 5);
    fakes.dialogs.ExpectMsgBox(plat::vbNo);
    const auto pausas = fakes.pause.sleeps.size();
    Clicar(7, 5);
    ASSERT_EQ(fakes.dialogs.Shown().size(), 1u);
    const auto& fim = fakes.dialogs.Last();
    // 100 s of play and the last two cards' 60 ms of animation each, truncated.
    EXPECT_EQ(fim.text, QStringLiteral("Pontos: 300\r\rErros: 0\r\rTempo: 100 segundos\r\rDeseja jogar novamente?"));
    EXPECT_EQ(fim.title, QStringLiteral("Parabéns"));
    EXPECT_EQ(fim.flags, plat::vbQuestion | plat::vbYesNo);
    EXPECT_EQ(fakes.sound.played.back(), Som("FIM"));
    EXPECT_EQ(fakes.pause.sleeps.size(), pausas + 3);
    // No leaves the finished board with its check marks.
    EXPECT_TRUE(janela->isEnabled());
    EXPECT_TRUE(Igual(Tela(), OrigemX(7) + 2, OrigemY(5) + 2, Figura(125), 1, 2, 70, 62));
    EXPECT_EQ(fakes.random.Seeds().size(), 2u);
}

TEST_F(Fim, ThirtyErrorsInThreeHundredSecondsScoreZeroAndYesDealsAgain) {
    QuaseAcabado(46 + 60, 300);
    Clicar(6, 5);
    fakes.dialogs.ExpectMsgBox(plat::vbYes);
    Clicar(7, 5);
    EXPECT_EQ(fakes.dialogs.Last().text,
              QStringLiteral("Pontos: 0\r\rErros: 30\r\rTempo: 300 segundos\r\rDeseja jogar novamente?"));
    EXPECT_EQ(fakes.random.Seeds().size(), 3u) << "a new deal";
    EXPECT_FALSE(janela->isEnabled()) << "the memorise phase runs again";
    EXPECT_EQ(modulo.Jogadas, 0);
    EXPECT_TRUE(janela->Timer1.Enabled());
}

TEST_F(Fim, AtTheEndOfEveryMemorisePhaseThePointerFollowsWhereItRests) {
    auto mao = [&] { return janela->Fundo->testAttribute(Qt::WA_SetCursor); };
    const auto repousar = [&](int x, int y) { fakes.pointer.position = janela->Fundo->mapToGlobal(QPoint(x, y)); };
    struct Caso {
        const char* nome;
        std::function<void()> ate;  // up to a memorise phase, the arrow showing
        QPoint onde;
        bool esperado;
    };
    const std::vector<Caso> casos = {
        {"the start", [] {}, {OrigemX(3) + 20, OrigemY(2) + 20}, true},
        {"Novo", [&] { janela->Acao("menuJogoNovo")->trigger(); }, {OrigemX(0) + 5, OrigemY(0) + 5}, true},
        {"Sim at the end",
         [&] {
             QuaseAcabado(46, 100);
             Clicar(6, 5);
             fakes.dialogs.ExpectMsgBox(plat::vbYes);
             Clicar(7, 5);
         },
         {OrigemX(7) + 30, OrigemY(5) + 30}, true},
        {"off the board", [&] { janela->Acao("menuJogoNovo")->trigger(); janela->Fundo->setCursor(Qt::PointingHandCursor); },
         {10, 10}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        repousar(c.onde.x(), c.onde.y());
        c.ate();
        ASSERT_FALSE(janela->isEnabled());
        if (c.esperado) janela->Fundo->unsetCursor();
        Memorizar();
        ASSERT_TRUE(janela->isEnabled());
        EXPECT_EQ(mao(), c.esperado);
        if (c.esperado) {
            EXPECT_EQ(janela->Fundo->cursor().hotSpot(), QPoint(5, 0));
        }
    }
}

TEST_F(Janela, AFailedSoundSilencesTheGameForTheRestOfTheRunWithoutAMessage) {
    fakes.sound.available = false;
    Memorizar();  // "INICIO" fails
    EXPECT_TRUE(janela->SemSom());
    fakes.sound.available = true;
    BaralhoConhecido();
    Clicar(0, 0);
    Clicar(1, 0);
    janela->Acao("menuJogoNovo")->trigger();
    Memorizar();
    EXPECT_TRUE(fakes.sound.played.empty());
    EXPECT_TRUE(fakes.dialogs.Shown().empty());
    EXPECT_TRUE(janela->SemSom());
}

TEST_F(Janela, TheHandShowsOverFaceDownCardsOnly) {
    Memorizar();
    BaralhoConhecido();
    auto mao = [&] { return janela->Fundo->testAttribute(Qt::WA_SetCursor); };
    janela->Form_MouseMove(0, 0, OrigemX(3) + 5, OrigemY(2) + 5);
    EXPECT_TRUE(mao());
    EXPECT_EQ(janela->Fundo->cursor().hotSpot(), QPoint(5, 0));
    janela->Form_MouseMove(0, 0, 10, 10);
    EXPECT_FALSE(mao());
    janela->Form_MouseMove(0, 0, OrigemX(0) + 5, OrigemY(0) + 5);
    EXPECT_TRUE(mao());
    Clicar(0, 0);
    janela->Form_MouseMove(0, 0, OrigemX(0) + 6, OrigemY(0) + 5);
    EXPECT_FALSE(mao()) << "a face-up card";
}

// After Alt+J and Escape twice the menu bar keeps the focus; a plain letter opens no menu, the secret key acts.
TEST_F(Janela, TheSecretKeyActsAfterKeyboardUseOfTheMenus) {
    Memorizar();
    ASSERT_TRUE(plat::testing::MostrarAtiva(*janela));
    ASSERT_EQ(plat::testing::FocoNaBarraPeloTeclado(*janela), QChar('j'));
    plat::testing::Teclar(*janela, Qt::Key_J);
    EXPECT_EQ(plat::testing::MenuAberto(), nullptr);
    ASSERT_EQ(plat::testing::FocoNaBarraPeloTeclado(*janela), QChar('j'));
    const QImage antes = Tela();
    plat::testing::Teclar(*janela, Qt::Key_F, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    EXPECT_NE(Tela(), antes) << "the values are printed";
}

TEST_F(Janela, TheSecretKeyPrintsEveryCardsValueAtItsOrigin) {
    Memorizar();
    BaralhoConhecido();
    Clicar(0, 0);
    auto preto = [&](int col, int row) {
        int n = 0;
        for (int j = 0; j < 16; ++j)
            for (int i = 0; i < 28; ++i) n += Px(Tela(), OrigemX(col) + i, OrigemY(row) + j) == 0xFF000000u;
        return n;
    };
    EXPECT_EQ(preto(3, 3), 0);
    QTest::keyClick(janela.get(), Qt::Key_F, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    for (int col = 0; col < Colunas; ++col)
        for (int row = 0; row < Linhas; ++row) EXPECT_GT(preto(col, row), 5) << col << "," << row;
    // "101" is wider than "1": the face-up card's value reaches further right.
    auto direita = [&](int col, int row) {
        int x = 0;
        for (int j = 0; j < 16; ++j)
            for (int i = 0; i < 28; ++i)
                if (Px(Tela(), OrigemX(col) + i, OrigemY(row) + j) == 0xFF000000u) x = std::max(x, i);
        return x;
    };
    EXPECT_GT(direita(0, 0), direita(1, 0) + 8);
    // It stays until drawn over.
    fakes.timers.Advance(5000);
    EXPECT_GT(preto(3, 3), 5);
}

// The memory game keeps no settings: a store that cannot be read or written is never touched and never said.
TEST(LojaDeConfiguracoes, AStoreThatCannotBeReadOrWrittenIsNeverTouched) {
    plat::testing::ConferirFalhasDaLoja({QStringLiteral("Jogo da Memória"), [](plat::testing::FakeServices& fakes, const std::function<void()>&) {
        fakes.random.Script({0.0f});
        VaraduzModulo modulo;
        frmVaraduz janela(modulo);
        janela.Form_Load();
        fakes.timers.Advance(65 * 100);
        EXPECT_TRUE(janela.isVisible());
        janela.close();
    }, {}, false});
}

}  // namespace
