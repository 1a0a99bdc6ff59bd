// The battleship's window: start-up, the drawn boards and frame, shots with their animations and sounds, keys,
// the end of a game, the hidden key, the cursor, the About box and exit.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include "boardgames/battleship/Naval.h"
#include "boardgames/battleship/assets/Recursos.h"
#include "controls/Autor.h"
#include "platform/PictureBox.h"
#include "testing/Fakes.h"
#include "testing/FalhasDaLoja.h"
#include "testing/TeclasMenu.h"

using namespace naval;

namespace {

QRgb Cor(plat::OleColor c) { return plat::ToQRgb(c); }
const QRgb Mar = qRgb(100, 200, 200);

QImage Figura(std::string_view nome) {
    return QImage(QString::fromUtf8(nome.data(), qsizetype(nome.size()))).convertToFormat(QImage::Format_RGB32);
}

// The area of img at (x, y) equals part of fonte, pixel for pixel.
::testing::AssertionResult Igual(const QImage& img, int x, int y, const QImage& fonte, int sx, int sy, int w, int h) {
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            if ((img.pixel(x + i, y + j) & 0xFFFFFF) != (fonte.pixel(sx + i, sy + j) & 0xFFFFFF))
                return ::testing::AssertionFailure() << "differs at " << x + i << "," << y + j;
    return ::testing::AssertionSuccess();
}

// How many pixels of a square differ from the sea: a letter's ink.
int Tinta(const QImage& img, int x, int y) {
    int n = 0;
    for (int j = 0; j < 12; ++j)
        for (int i = 0; i < 12; ++i) n += (img.pixel(x + i, y + j) & 0xFFFFFF) != (Mar & 0xFFFFFF);
    return n;
}

class Janela : public ::testing::Test {
protected:
    void SetUp() override {
        fakes.clock.SetTimeOfDay(5000.25);
        janela = std::make_unique<Naval>(modulo);
        janela->Form_Load();
    }
    void TearDown() override {
        if (janela) janela->close();
    }

    // Board 0: three-cell ship at (2..4, 1), two-cell ship at (0..1, 0), one-cell ship at (7, 2), style 2;
    // board 1 the same with the long ship on row 2, style 1. Board vez is to be shot at.
    void MarConhecido(int vez) {
        modulo.Mar = {};
        modulo.Atingido = {};
        for (int b = 0; b < 2; ++b) {
            const int r = b == 0 ? 1 : 2;
            modulo.Celula(b, 2, r) = 1;
            modulo.Celula(b, 3, r) = 2;
            modulo.Celula(b, 4, r) = 3;
            modulo.Celula(b, 0, 0) = 4;
            modulo.Celula(b, 1, 0) = 5;
            modulo.Celula(b, 7, 2) = 6;
        }
        modulo.Estilo = {2, 1};
        modulo.TabuleiroDaVez = static_cast<std::int16_t>(vez);
        modulo.JogoEmAndamento = true;
        janela->LimparTela();
        janela->ExibirVez();
    }
    const QImage& Quadro(int b) const { return janela->Picture1[static_cast<std::size_t>(b)]->Image(); }
    void Clicar(int b, int c, int r) { janela->Picture1_MouseDown(b, plat::vbLeftButton, 0, 72 * c + 30, 64 * r + 30); }
    QByteArray Som(const char* nome) { return plat::LoadResData(nome, "SOM"); }

    plat::testing::FakeServices fakes;
    NavalModulo modulo;
    std::unique_ptr<Naval> janela;
};

TEST_F(Janela, StartsWithItsCaptionBoardsMenusAndADealtGame) {
    EXPECT_EQ(janela->windowTitle(), "Orlim Quarvenich - Batalha Naval 2.0");
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(janela->Fundo->size(), QSize(626, 426));
    EXPECT_EQ(janela->Picture1[0]->geometry(), QRect(24, 8, 578, 194));
    EXPECT_EQ(janela->Picture1[1]->geometry(), QRect(24, 216, 578, 194));
    EXPECT_FALSE(janela->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(modulo.JogoEmAndamento);
    EXPECT_TRUE(janela->ComSom());
    ASSERT_EQ(fakes.random.Seeds().size(), 1u);
    EXPECT_FLOAT_EQ(float(fakes.random.Seeds()[0]), 5000.25f);
    EXPECT_GE(fakes.sound.stops, 1) << "a new game stops the sound";

    QMenuBar* barra = janela->menuBar();
    ASSERT_EQ(barra->actions().size(), 2);
    EXPECT_EQ(barra->actions()[0]->text(), "&Jogo");
    EXPECT_EQ(barra->actions()[1]->text(), "Aj&uda");
    const auto itens = barra->actions()[0]->menu()->actions();
    ASSERT_EQ(itens.size(), 3);
    EXPECT_EQ(itens[0]->text(), "&Novo");
    EXPECT_EQ(itens[0]->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_TRUE(itens[1]->isSeparator());
    EXPECT_EQ(itens[2]->text(), "Sai&r");
    EXPECT_EQ(barra->actions()[1]->menu()->actions()[0]->text(), "&Autor");

    // "&Novo" deals again from a new seed.
    fakes.clock.SetTimeOfDay(6000);
    janela->Acao("menuJogoNovo")->trigger();
    EXPECT_EQ(fakes.random.Seeds().size(), 2u);
}

TEST_F(Janela, BoardsShowASunkenGridAndOnlyTheTargetIsFramedAndLettered) {
    MarConhecido(1);
    for (int b = 0; b < 2; ++b)
        for (int c = 0; c < 8; ++c)
            for (int r = 0; r < 3; ++r) {
                SCOPED_TRACE(testing::Message() << b << ":" << c << "," << r);
                const QImage& q = Quadro(b);
                const int x = 72 * c, y = 64 * r;
                EXPECT_EQ(q.pixel(x, y + 30), Cor(plat::vbButtonShadow));
                EXPECT_EQ(q.pixel(x + 30, y), Cor(plat::vbButtonShadow));
                EXPECT_EQ(q.pixel(x + 1, y + 30), Cor(plat::vb3DHighlight));
                EXPECT_EQ(q.pixel(x + 30, y + 1), Cor(plat::vb3DHighlight));
                EXPECT_EQ(q.pixel(x + 40, y + 40), Mar);
                // Letters on the target board's open cells only.
                if (b == 1)
                    EXPECT_GT(Tinta(q, x + 4, y + 4), 5);
                else
                    EXPECT_EQ(Tinta(q, x + 2, y + 2), 0);
            }
    // The highlight outline of the last column and row reaches the margin.
    EXPECT_EQ(Quadro(0).pixel(577, 100), Cor(plat::vb3DHighlight));
    EXPECT_EQ(Quadro(0).pixel(300, 193), Cor(plat::vb3DHighlight));

    // The four-colour frame around the bottom board (a = 18, b = 210), none around the top one.
    const QImage& f = janela->Fundo->Image();
    const int a = 18, b = 210;
    EXPECT_EQ(f.pixel(a, b + 50), Cor(plat::vb3DHighlight));
    EXPECT_EQ(f.pixel(a + 50, b), Cor(plat::vb3DHighlight));
    EXPECT_EQ(f.pixel(a + 1, b + 50), Cor(plat::vb3DLight));
    EXPECT_EQ(f.pixel(a + 50, b + 1), Cor(plat::vb3DLight));
    EXPECT_EQ(f.pixel(a + 50, b + 205), Cor(plat::vb3DDKShadow));
    EXPECT_EQ(f.pixel(a + 589, b + 50), Cor(plat::vb3DDKShadow));
    EXPECT_EQ(f.pixel(a + 588, b + 50), Cor(plat::vbButtonShadow));
    EXPECT_EQ(f.pixel(a + 50, b + 204), Cor(plat::vbButtonShadow));
    for (const QPoint p : {QPoint(18, 52), QPoint(19, 52), QPoint(100, 2), QPoint(100, 3), QPoint(607, 52),
                           QPoint(606, 52), QPoint(100, 207), QPoint(100, 206)})
        EXPECT_EQ(f.pixel(p), Cor(plat::vbButtonFace)) << p.x() << "," << p.y();

    // After a shot the turn passes: the frame moves up, the letters move to the top board, and the shot cell's
    // letter is gone for good.
    Clicar(1, 5, 0);
    EXPECT_EQ(f.pixel(a, 2 + 50), Cor(plat::vb3DHighlight));
    EXPECT_EQ(f.pixel(a, b + 50), Cor(plat::vbButtonFace));
    EXPECT_GT(Tinta(Quadro(0), 4, 4), 5);
    EXPECT_EQ(Tinta(Quadro(1), 2, 2), 0);
    EXPECT_EQ(Tinta(Quadro(1), 72 + 2, 64 + 2), 0) << "the J leaves nothing behind";
    Clicar(0, 0, 2);
    EXPECT_GT(Tinta(Quadro(1), 4, 4), 5);
    EXPECT_EQ(Quadro(1).pixel(72 * 5 + 40, 30), Figura(recursos::FiguraOndas).pixel(39, 30)) << "shot cell redrawn";
}

TEST_F(Janela, AMissSlidesInInThreeFramesPushingItsLetterThenSettles) {
    MarConhecido(0);
    const QImage ondas = Figura(recursos::FiguraOndas);
    std::vector<QImage> quadros;
    fakes.pause.onLoop = [&] { quadros.push_back(Quadro(0).copy()); };
    const int x0 = 72 * 5, y0 = 64 * 2;
    Clicar(0, 5, 2);
    EXPECT_EQ(fakes.pause.sleeps, (std::vector<int>{100, 100, 100}));
    ASSERT_EQ(quadros.size(), 3u);
    const int larguras[] = {22, 38, 54};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(larguras[i]);
        const QImage& q = quadros[static_cast<std::size_t>(i)];
        const int w = larguras[i];
        // The rightmost columns of the picture, up to the outline drawn over its last one.
        EXPECT_TRUE(Igual(q, x0 + 2, y0 + 2, ondas, 71 - w, 2, w - 2, 62));
        EXPECT_EQ(q.pixel(x0 + 1, y0 + 30), Cor(plat::vbButtonShadow));
        EXPECT_EQ(q.pixel(x0 + 10, y0 + 1), Cor(plat::vbButtonShadow));
        EXPECT_EQ(q.pixel(x0, y0 + 30), Cor(plat::vbButtonFace));
        EXPECT_EQ(q.pixel(x0 + w, y0 + 30), Cor(plat::vbButtonFace));
        EXPECT_GT(Tinta(q, x0 + w + 4, y0 + 4), 5) << "the letter moves before the picture";
    }
    const QImage& fim = Quadro(0);
    EXPECT_TRUE(Igual(fim, x0 + 2, y0 + 2, ondas, 1, 2, 70, 62));
    EXPECT_EQ(fim.pixel(x0 + 1, y0 + 30), Cor(plat::vbButtonShadow));
    EXPECT_EQ(fim.pixel(x0, y0 + 30), Cor(plat::vbButtonFace));
    EXPECT_EQ(fim.pixel(x0 + 72, y0 + 30), Cor(plat::vbButtonFace));
    EXPECT_EQ(fim.pixel(x0 + 30, y0 + 64), Cor(plat::vbButtonFace));
}

TEST_F(Janela, ShotsPlayTheirSoundsBeepOnAShotCellAndWarnOnTheWrongBoard) {
    MarConhecido(0);
    fakes.random.Script({6.4f / 130});
    Clicar(0, 5, 0);
    ASSERT_EQ(fakes.sound.played.size(), 1u);
    EXPECT_EQ(fakes.sound.played.back(), Som("B07"));
    EXPECT_EQ(modulo.TabuleiroDaVez, 1);

    fakes.random.Script({3.2f / 40});
    Clicar(1, 0, 0);
    EXPECT_EQ(fakes.sound.played.back(), Som("OK4"));
    EXPECT_EQ(modulo.TabuleiroDaVez, 0) << "a hit passes the turn too";
    EXPECT_TRUE(Igual(Quadro(1), 2, 2, Figura(recursos::FiguraNavios), 72 * 3 + 1, 64 * 1 + 2, 70, 62))
        << "part 4 from the row of style 1";

    const NavalModulo antes = modulo;
    const QImage imagem = Quadro(0).copy();
    Clicar(0, 5, 0);
    EXPECT_EQ(fakes.sound.beeps, 1);
    EXPECT_EQ(fakes.sound.played.size(), 2u);
    EXPECT_EQ(modulo.TabuleiroDaVez, 0) << "the same player again";

    fakes.dialogs.ExpectMsgBox(plat::vbOK, "Não é a sua vez de jogar!");
    Clicar(1, 6, 1);
    ASSERT_EQ(fakes.dialogs.Shown().size(), 1u);
    EXPECT_EQ(fakes.dialogs.Last().title, "Atenção");
    EXPECT_EQ(plat::MsgBoxIcon(fakes.dialogs.Last().flags), plat::vbInformation);
    EXPECT_EQ(modulo.Mar, antes.Mar);
    EXPECT_EQ(modulo.TabuleiroDaVez, antes.TabuleiroDaVez);
    EXPECT_EQ(Quadro(0), imagem);
    EXPECT_EQ(fakes.sound.played.size(), 2u);
}

TEST_F(Janela, LettersInEitherCaseShootTheTargetBoardAndOtherKeysDoNothing) {
    MarConhecido(0);
    janela->Form_KeyPress('c');
    EXPECT_EQ(modulo.Celula(0, 2, 0), Atirado);
    EXPECT_EQ(modulo.TabuleiroDaVez, 1);
    janela->Form_KeyPress('X');
    EXPECT_EQ(modulo.Celula(1, 7, 2), Atirado) << "X is the last cell";
    EXPECT_TRUE(modulo.Atingido[1][6]);
    // A key event reaches the window's handlers before any control: "q" is (0, 2) on board 0.
    QKeyEvent q(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, QStringLiteral("q"));
    QApplication::sendEvent(janela->Picture1[1], &q);
    EXPECT_EQ(modulo.Celula(0, 0, 2), Atirado);

    const NavalModulo antes = modulo;
    for (int tecla : {int('y'), int('Y'), int('z'), int('1'), int(' '), 0xE7, 0xC1, 0xFF}) janela->Form_KeyPress(tecla);
    EXPECT_EQ(modulo.Mar, antes.Mar);
    EXPECT_EQ(modulo.TabuleiroDaVez, antes.TabuleiroDaVez);
}

// After Alt+J and Escape twice the menu bar keeps the focus; J and U still shoot, Alt+J still opens "Jogo".
TEST_F(Janela, LettersShootAfterKeyboardUseOfTheMenus) {
    MarConhecido(0);
    ASSERT_TRUE(plat::testing::MostrarAtiva(*janela));
    ASSERT_EQ(plat::testing::FocoNaBarraPeloTeclado(*janela), QChar('j'));
    plat::testing::Teclar(*janela, Qt::Key_J);
    EXPECT_EQ(plat::testing::MenuAberto(), nullptr);
    EXPECT_EQ(modulo.Celula(0, 1, 1), Atirado) << "J is (1, 1)";
    ASSERT_EQ(plat::testing::FocoNaBarraPeloTeclado(*janela), QChar('j'));
    plat::testing::Teclar(*janela, Qt::Key_U);
    EXPECT_EQ(plat::testing::MenuAberto(), nullptr);
    EXPECT_EQ(modulo.Celula(1, 4, 2), Atirado) << "U is (4, 2)";
    plat::testing::Teclar(*janela, Qt::Key_J, Qt::AltModifier);
    ASSERT_NE(plat::testing::MenuAberto(), nullptr);
    plat::testing::MenuAberto()->close();
}

TEST_F(Janela, SinkingShipsAreCopiedWholeUnderAShadowLine) {
    MarConhecido(0);
    const QImage navios = Figura(recursos::FiguraNavios);
    const int s = 2;  // board 0's style
    // The two-cell ship at (0..1, 0), then the three-cell ship at (2..4, 1), board 1 missing in between.
    Clicar(0, 1, 0);
    Clicar(1, 6, 0);
    fakes.pause.sleeps.clear();
    Clicar(0, 0, 0);
    EXPECT_EQ(fakes.pause.sleeps, (std::vector<int>{100, 100, 100, 100})) << "a wait before the sunk picture";
    EXPECT_TRUE(Igual(Quadro(0), 2, 2, navios, 217, 64 * s + 2, 140, 62));
    for (int x = 2; x <= 142; ++x) ASSERT_EQ(Quadro(0).pixel(x, 1), Cor(plat::vbButtonShadow)) << x;

    for (int c : {4, 2}) {
        Clicar(1, 6, 1 + (c == 2));
        Clicar(0, c, 1);
    }
    Clicar(1, 5, 1);
    Clicar(0, 3, 1);
    const int f = 144, y0 = 64;
    EXPECT_TRUE(Igual(Quadro(0), f + 2, y0 + 2, navios, 1, 64 * s + 2, 212, 62));
    for (int x = f + 2; x <= f + 214; ++x) ASSERT_EQ(Quadro(0).pixel(x, y0 + 1), Cor(plat::vbButtonShadow)) << x;
    EXPECT_EQ(modulo.TabuleiroDaVez, 1);
}

TEST_F(Janela, TheSixthHitEndsWithFlagsOnTheWinnersShipsAndTheSkullOnTheBeaten) {
    MarConhecido(1);
    const QPoint partes[] = {{2, 2}, {3, 2}, {4, 2}, {0, 0}, {1, 0}, {7, 2}};
    for (int i = 0; i < 6; ++i) {
        Clicar(1, partes[i].x(), partes[i].y());
        if (i < 5) Clicar(0, i, 2);  // misses on row 2
    }
    EXPECT_FALSE(modulo.JogoEmAndamento);
    EXPECT_EQ(modulo.TabuleiroDaVez, 1);
    EXPECT_EQ(fakes.sound.played.back(), Som("FIM"));

    // Flags on board 0's parts not found; the missed cells keep their waves.
    const QImage bandeira = Figura(recursos::FiguraBandeira);
    for (const QPoint c : {QPoint(0, 0), QPoint(1, 0), QPoint(2, 1), QPoint(3, 1), QPoint(4, 1), QPoint(7, 2)})
        EXPECT_TRUE(Igual(Quadro(0), 72 * c.x() + 2, 64 * c.y() + 2, bandeira, 1, 2, 70, 62)) << c.x() << "," << c.y();
    EXPECT_TRUE(Igual(Quadro(0), 2, 130, Figura(recursos::FiguraOndas), 1, 2, 70, 62));

    // The skull on board 1 through its mask: the figure where the mask is black, the board through its holes.
    const QImage caveira = Figura(recursos::FiguraCaveira), mascara = Figura(recursos::FiguraMascara);
    int buracos = 0;
    for (int y = 0; y < 188; ++y)
        for (int x = 0; x < 124; ++x) {
            const QRgb b = Quadro(1).pixel(226 + x, 4 + y) & 0xFFFFFF;
            if ((mascara.pixel(x, y) & 0xFFFFFF) == 0)
                ASSERT_EQ(b, caveira.pixel(x, y) & 0xFFFFFF) << x << "," << y;
            else
                buracos += b != 0;
        }
    EXPECT_GT(buracos, 1000) << "the board does not show around the skull";

    // Nothing acts until a new game: clicks, letters, the wrong board and the cursor.
    const QImage antes0 = Quadro(0).copy(), antes1 = Quadro(1).copy();
    const auto tocados = fakes.sound.played.size();
    Clicar(1, 5, 0);
    Clicar(0, 5, 0);
    janela->Form_KeyPress('A');
    janela->Picture1_MouseMove(1, 0, 0, 30, 30);
    EXPECT_EQ(Quadro(0), antes0);
    EXPECT_EQ(Quadro(1), antes1);
    EXPECT_EQ(fakes.sound.played.size(), tocados);
    EXPECT_EQ(fakes.sound.beeps, 0);
    EXPECT_FALSE(janela->Picture1[1]->testAttribute(Qt::WA_SetCursor));

    janela->menuJogoNovo_Click();
    EXPECT_TRUE(modulo.JogoEmAndamento);
}

TEST_F(Janela, ShiftCtrlAltFMarksTheShipCellsLeftOnBothBoardsEvenAfterTheEnd) {
    MarConhecido(0);
    Clicar(0, 0, 0);  // part 4 of board 0 found: no mark there
    janela->Form_KeyDown('F', plat::vbShiftMask);
    EXPECT_NE(Quadro(0).pixel(72 * 2 + 23, 64 + 8), qRgb(255, 0, 0)) << "Shift alone marks nothing";

    modulo.JogoEmAndamento = false;
    QKeyEvent f(QEvent::KeyPress, Qt::Key_F, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier,
                QStringLiteral("F"));
    QApplication::sendEvent(janela.get(), &f);
    EXPECT_EQ(modulo.Celula(0, 5, 0), Agua) << "the key does not shoot F";
    for (int b = 0; b < 2; ++b)
        for (const QPoint c : PartesRestantes(modulo, b)) {
            SCOPED_TRACE(testing::Message() << b << ":" << c.x() << "," << c.y());
            const int x = 72 * c.x() + 20, y = 64 * c.y() + 8;
            for (const QPoint p : {QPoint(x + 3, y), QPoint(x - 3, y), QPoint(x, y + 3), QPoint(x, y - 3)})
                EXPECT_EQ(Quadro(b).pixel(p), qRgb(255, 0, 0));
            EXPECT_NE(Quadro(b).pixel(x, y), qRgb(255, 0, 0)) << "a circle, not a disc";
        }
    EXPECT_NE(Quadro(0).pixel(23, 8), qRgb(255, 0, 0));
}

TEST_F(Janela, TheAimingCursorShowsOverTheTargetsOpenCellsOnly) {
    MarConhecido(0);
    plat::PictureBox& alvo = *janela->Picture1[0];
    plat::PictureBox& outro = *janela->Picture1[1];
    janela->Picture1_MouseMove(0, 0, 0, 100, 100);
    ASSERT_TRUE(alvo.testAttribute(Qt::WA_SetCursor));
    EXPECT_EQ(alvo.cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(alvo.cursor().hotSpot(), QPoint(recursos::MiraX, recursos::MiraY));
    janela->Picture1_MouseMove(1, 0, 0, 100, 100);
    EXPECT_FALSE(outro.testAttribute(Qt::WA_SetCursor));

    Clicar(0, 1, 1);
    Clicar(1, 1, 1);
    // Over the shot cell the default pointer comes back, and the aim again over an open one.
    janela->Picture1_MouseMove(0, 0, 0, 100, 100);
    EXPECT_FALSE(alvo.testAttribute(Qt::WA_SetCursor));
    janela->Picture1_MouseMove(0, 0, 0, 577, 193);
    EXPECT_TRUE(alvo.testAttribute(Qt::WA_SetCursor));
}

TEST_F(Janela, DoubleClickOutsideTheBoardsOpensTheAboutBoxAndExitClosesItAndStopsTheSound) {
    MarConhecido(0);
    QTest::mouseClick(janela->Picture1[0], Qt::RightButton, {}, QPoint(30, 30));
    EXPECT_TRUE(modulo.Atingido[0][4]) << "any button shoots";
    EXPECT_EQ(modulo.TabuleiroDaVez, 1);
    QTest::mouseDClick(janela->Picture1[1], Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_EQ(ctl::Autor::Aberto(), nullptr) << "a double click on a board is no request for the About box";
    QTest::mouseDClick(janela->Fundo, Qt::LeftButton, {}, QPoint(5, 200));
    ASSERT_NE(ctl::Autor::Aberto(), nullptr);
    EXPECT_FALSE(ctl::Autor::Aberto()->isModal());
    const int paradas = fakes.sound.stops;
    janela->menuJogoSair_Click();
    EXPECT_FALSE(janela->isVisible());
    EXPECT_EQ(ctl::Autor::Aberto(), nullptr);
    EXPECT_EQ(fakes.sound.stops, paradas + 1);
    janela.reset();
}

TEST_F(Janela, AFailedSoundSilencesTheGameWithoutAMessage) {
    MarConhecido(0);
    fakes.sound.available = false;
    Clicar(0, 5, 0);
    EXPECT_FALSE(janela->ComSom());
    EXPECT_TRUE(fakes.dialogs.Shown().empty());
    fakes.sound.available = true;
    const int paradas = fakes.sound.stops;
    Clicar(1, 0, 0);
    Clicar(0, 6, 0);
    janela->NovoJogo();
    EXPECT_TRUE(fakes.sound.played.empty()) << "no sound is tried after the failure";
    EXPECT_EQ(fakes.sound.stops, paradas) << "nor stopped";
    EXPECT_TRUE(modulo.JogoEmAndamento);
}

// The battleship keeps no settings: a store that cannot be read or written is never touched and never said.
TEST(LojaDeConfiguracoes, AStoreThatCannotBeReadOrWrittenIsNeverTouched) {
    plat::testing::ConferirFalhasDaLoja({QStringLiteral("Batalha Naval"), [](plat::testing::FakeServices&, const std::function<void()>&) {
        NavalModulo modulo;
        Naval janela(modulo);
        janela.Form_Load();
        EXPECT_TRUE(janela.isVisible());
        janela.close();
        ctl::Autor::Descarregar();
    }, {}, false});
}

}  // namespace
