// The morris window: start-up, the board's pixels, placing, moving, mills, messages, the blink and the pointer.
#include <QApplication>
#include <QMenuBar>
#include <QTest>

#include <functional>

#include "boardgames/morris/assets/Recursos.h"
#include "boardgames/morris/tests/ZudaroTeste.h"
#include "controls/Autor.h"
#include "testing/FalhasDaLoja.h"
#include "testing/PaintWatch.h"

using namespace zudaro;
using namespace zudaro::teste;

namespace {

const QRgb Face = Cor(plat::vbButtonFace);
const QRgb Sombra = Cor(plat::vbButtonShadow);
constexpr QRgb Preto = 0;

TEST_F(JanelaZudaro, OpensNormalOnALargeScreenAndMaximisedOn640x480) {
    Iniciar(false);
    EXPECT_EQ(janela->windowTitle(), "Orlim Quarvenich  - Zudaro 2.0");
    EXPECT_FALSE(janela->isMaximized());
    EXPECT_EQ(janela->size(), QSize(640, 443 + janela->menuBar()->sizeHint().height()));
    EXPECT_EQ(janela->Superficie->size(), QSize(640, 443));
    EXPECT_EQ(fakes.random.Seeds().size(), 1u);

    janela.reset();
    fakes.screen.width = 640;
    fakes.screen.height = 480;
    Iniciar(false);
    EXPECT_TRUE(janela->isMaximized());
}

TEST_F(JanelaZudaro, CancelAtStartLeavesTheEmptyBoardOnWhichNothingActs) {
    Iniciar(false);
    const QImage antes = Tela().copy();
    EXPECT_FALSE(modulo.jogo.JogoEmAndamento);
    Clicar({1, 1, 1});
    janela->Form_MouseMove(0, 0, CentroX({1, 1, 1}), CentroY({1, 1, 1}));
    EXPECT_EQ(Tela(), antes);
    EXPECT_FALSE(janela->MaoAtiva());
    EXPECT_FALSE(janela->Picture6->isVisibleTo(janela.get()));
    // No names and no reserves: the name boxes and the reserve columns are plain button face.
    EXPECT_EQ(Pixel(Tela(), 1, 4), Face);
    EXPECT_EQ(Pixel(Tela(), 28, 66), Face);
}

TEST_F(JanelaZudaro, EmptyBoardPixels) {
    Iniciar(false);
    const QImage& t = Tela();
    const QImage& textura = janela->Picture1;
    auto madeira = [&](int x, int y) { return Pixel(textura, x - 105, y % 43); };
    struct Caso { int x, y; QRgb cor; };
    const Caso casos[] = {
        {50, 200, Face}, {600, 420, Face}, {104, 200, Face},
        {105, 200, Preto}, {535, 200, Preto}, {300, 0, Preto}, {300, 430, Preto},  // outline
        {536, 3, Sombra}, {537, 433, Sombra}, {108, 431, Sombra}, {536, 2, Face}, {107, 432, Face},  // shadow
        {131, 100, Preto}, {143, 100, Preto},  // the outer square's left band at a side
        {131, 26, Preto}, {143, 38, Preto}, {509, 404, Preto}, {497, 392, Preto},  // and at its corners
        {191, 200, Preto}, {203, 200, Preto}, {251, 150, Preto}, {263, 150, Preto},  // middle and inner squares
        {314, 100, Preto}, {326, 100, Preto}, {320, 300, Preto}, {131, 215, Preto}, {263, 209, Preto},
        {509, 221, Preto}, {377, 215, Preto},  // the four connecting lines
    };
    for (const Caso& c : casos) EXPECT_EQ(Pixel(t, c.x, c.y), c.cor) << c.x << "," << c.y;
    // Wood between the lines: the strips repeat the texture every 43 rows.
    for (QPoint p : {QPoint(115, 100), QPoint(130, 100), QPoint(144, 100), QPoint(144, 39), QPoint(313, 100),
                     QPoint(327, 100), QPoint(170, 208), QPoint(170, 222), QPoint(530, 429), QPoint(320, 215),
                     QPoint(106, 1)})
        EXPECT_EQ(Pixel(t, p.x(), p.y()), madeira(p.x(), p.y())) << p.x() << "," << p.y();
    // The copy of the empty board.
    EXPECT_EQ(janela->Picture5, t.copy(105, 0, 431, 431));
}

TEST_F(JanelaZudaro, NewGameDrawsBothReservesAndTheMoversNameBox) {
    fakes.random.Script({0.0f});
    Iniciar();
    EXPECT_TRUE(modulo.jogo.JogoEmAndamento);
    EXPECT_EQ(modulo.jogo.Vez, 0);
    EXPECT_EQ(modulo.NomeJogador[0], "Ana");
    const QImage& t = Tela();
    const QImage& pecas = janela->Picture2;
    for (int p = 0; p <= 1; ++p)
        for (int k = 0; k < 8; ++k) {
            const Canto c = CelulaReserva(p, k);
            SCOPED_TRACE(std::to_string(p) + " " + std::to_string(k));
            EXPECT_EQ(Pixel(t, c.x + 27, c.y + 28), Pixel(pecas, 55 * p + 27, 28));
            EXPECT_EQ(Pixel(t, c.x, c.y), Face);  // outside the mask the window stays
        }
    // The zigzag: two columns per player.
    EXPECT_EQ(CelulaReserva(0, 1).x, 46);
    EXPECT_EQ(CelulaReserva(1, 1).x, 584);
    // The mover's box at x 0: outline, tooltip background, shadow; the other side has no box.
    EXPECT_EQ(Pixel(t, 1, 4), Cor(plat::vb3DDKShadow));
    EXPECT_EQ(Pixel(t, 97, 30), Cor(plat::vb3DDKShadow));
    EXPECT_EQ(Pixel(t, 2, 5), Cor(plat::vbInfoBackground));
    EXPECT_EQ(Pixel(t, 98, 7), Sombra);
    EXPECT_EQ(Pixel(t, 99, 32), Sombra);
    EXPECT_EQ(Pixel(t, 3, 31), Sombra);
    EXPECT_EQ(Pixel(t, 0, 0), Face);
    EXPECT_EQ(Pixel(t, 541, 4), Face);
    EXPECT_EQ(Pixel(t, 542, 5), Face);
}

TEST_F(JanelaZudaro, TheSecondPlayerFirstGetsTheBoxAtX540) {
    fakes.random.Script({0.0625f});  // 20 × r = 1.25
    Iniciar();
    EXPECT_EQ(modulo.jogo.Vez, 1);
    EXPECT_EQ(Pixel(Tela(), 541, 4), Cor(plat::vb3DDKShadow));
    EXPECT_EQ(Pixel(Tela(), 542, 5), Cor(plat::vbInfoBackground));
    EXPECT_EQ(Pixel(Tela(), 638, 7), Sombra);
    EXPECT_EQ(Pixel(Tela(), 1, 4), Face);
    // Player 1's top reserve piece blinks.
    EXPECT_EQ(janela->Picture6->pos(), QPoint(539, 38));
}

TEST_F(JanelaZudaro, BlinkShowsTheSmallPieceFirstThenTheFullPiece) {
    fakes.random.Script({0.0f});
    Iniciar();
    plat::PictureBox& m = *janela->Picture6;
    ASSERT_TRUE(m.isVisibleTo(janela.get()));
    EXPECT_EQ(m.pos(), QPoint(1, 38));
    const QImage& pequenas = janela->Picture4;
    // Beside the board: the small piece on button face.
    EXPECT_EQ(Pixel(m.Image(), 3, 3), Face);
    EXPECT_EQ(Pixel(m.Image(), 27, 27), Pixel(pequenas, 16, 16));
    EXPECT_EQ(janela->Timer1Tag, "1");
    EXPECT_TRUE(janela->Timer1->Enabled());
    fakes.timers.Advance(350);
    EXPECT_EQ(janela->Timer1Tag, "0");
    EXPECT_EQ(m.Image(), Celula(1, 38));  // the full piece as drawn on the window
    fakes.timers.Advance(350);
    EXPECT_EQ(Pixel(m.Image(), 27, 27), Pixel(pequenas, 16, 16));

    // On the board: the small piece on the empty board under the picked piece.
    for (int i = 0; i < 16; ++i) Clicar(SemMoinho[i]);
    ASSERT_EQ(modulo.jogo.PecasColocadas[0], ColocacaoEncerrada);
    EXPECT_FALSE(m.isVisibleTo(janela.get()));  // nothing is selected at the start of moving
    Clicar({2, 1, 2});
    const Canto c = CelulaPeca({2, 1, 2});
    EXPECT_EQ(m.pos(), QPoint(c.x, c.y));
    EXPECT_EQ(janela->Picture6Tag, "020102");
    EXPECT_EQ(janela->Picture8, janela->Picture5.copy(c.x - 105, c.y, 55, 56));
    EXPECT_EQ(Pixel(m.Image(), 1, 1), Pixel(janela->Picture5, c.x - 105 + 1, c.y + 1));
    EXPECT_EQ(Pixel(m.Image(), 27, 27), Pixel(pequenas, 16, 16));
    fakes.timers.Advance(350);
    EXPECT_EQ(m.Image(), Celula(c.x, c.y));

    janela->OffTimer();
    EXPECT_FALSE(m.isVisibleTo(janela.get()));
    EXPECT_FALSE(janela->Timer1->Enabled());
}

TEST_F(JanelaZudaro, PlacingFillsTheReserveCellAndMovingErasesTheBoardCell) {
    fakes.random.Script({0.0f});
    Iniciar();
    Clicar(SemMoinho[0]);
    const Canto alvo = CelulaPeca(SemMoinho[0]);
    EXPECT_EQ(Pixel(Tela(), alvo.x + 27, alvo.y + 28), Pixel(janela->Picture2, 27, 28));
    for (int x = 1; x <= 55; x += 9)
        for (int y = 38; y <= 93; y += 11) EXPECT_EQ(Pixel(Tela(), x, y), Face) << x << "," << y;
    // Player 1 now places: its top reserve piece is selected and the name box moved to x 540.
    EXPECT_EQ(janela->Picture6->pos(), QPoint(539, 38));
    EXPECT_EQ(Pixel(Tela(), 541, 4), Cor(plat::vb3DDKShadow));
    EXPECT_EQ(Pixel(Tela(), 1, 4), Face);

    for (int i = 1; i < 16; ++i) Clicar(SemMoinho[i]);
    EXPECT_EQ(modulo.jogo.Vez, 0);
    Clicar({2, 1, 2});
    Clicar({3, 1, 2});
    const Canto de = CelulaPeca({2, 1, 2});
    EXPECT_EQ(Celula(de.x, de.y), janela->Picture5.copy(de.x - 105, de.y, 55, 56));
    const Canto para = CelulaPeca({3, 1, 2});
    EXPECT_EQ(Pixel(Tela(), para.x + 27, para.y + 28), Pixel(janela->Picture2, 27, 28));
    EXPECT_EQ(modulo.jogo.Vez, 1);
    EXPECT_FALSE(janela->Picture6->isVisibleTo(janela.get()));
}

TEST_F(JanelaZudaro, EveryMouseButtonPlaces) {
    fakes.random.Script({0.0f});
    Iniciar();
    const Ponto pontos[] = {{1, 1, 1}, {1, 1, 2}, {1, 1, 3}};
    const Qt::MouseButton botoes[] = {Qt::RightButton, Qt::MiddleButton, Qt::LeftButton};
    for (int i = 0; i < 3; ++i) {
        QTest::mousePress(janela->Superficie, botoes[i], {}, QPoint(CentroX(pontos[i]), CentroY(pontos[i])));
        QTest::mouseRelease(janela->Superficie, botoes[i], {}, QPoint(CentroX(pontos[i]), CentroY(pontos[i])));
        EXPECT_EQ(modulo.jogo.Casa(pontos[i]), i % 2) << i;
    }
}

TEST_F(JanelaZudaro, AMillShowsItsPictureThroughTheMaskForThe800msPause) {
    fakes.random.Script({0.0f});
    Iniciar();
    for (Ponto p : {Ponto{1, 1, 1}, Ponto{2, 1, 1}, Ponto{1, 1, 2}, Ponto{2, 1, 2}}) Clicar(p);
    QImage antes;
    QImage durante;
    // The picture goes to the clamped corner (399, 0) of the top right point.
    const Canto canto = CantoMoinho({1, 1, 3});
    ASSERT_EQ(canto, (Canto{399, 0}));
    fakes.pause.onLoop = [&] { durante = Tela().copy(); };
    Clicar({1, 1, 3});
    ASSERT_EQ(fakes.pause.sleeps, (std::vector<int>{800}));
    EXPECT_TRUE(modulo.jogo.RetirarPeca);
    antes = janela->Picture7.copy(272, 0, 136, 96);  // what was saved under the picture
    EXPECT_EQ(Tela().copy(canto.x, canto.y, 136, 96), antes);  // restored after the pause
    // The saved area already holds the new piece.
    const Canto celula = CelulaPeca({1, 1, 3});
    EXPECT_EQ(Pixel(antes, celula.x - canto.x + 27, celula.y + 28), Pixel(janela->Picture2, 27, 28));
    int figura = 0;
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 136; ++x) {
            const bool mascaraBranca = Pixel(janela->Picture7, 136 + x, y) == 0xFFFFFF;
            const QRgb esperado = mascaraBranca ? Pixel(antes, x, y) : Pixel(janela->Picture7, x, y);
            ASSERT_EQ(Pixel(durante, canto.x + x, canto.y + y), esperado) << x << "," << y;
            figura += mascaraBranca ? 0 : 1;
        }
    EXPECT_GT(figura, 3000);
    // The same player must now remove; the turn has not passed and nothing blinks.
    EXPECT_EQ(modulo.jogo.Vez, 0);
    EXPECT_FALSE(janela->Picture6->isVisibleTo(janela.get()));
}

TEST_F(JanelaZudaro, RemovalRefusalAndRemoval) {
    fakes.random.Script({0.0f});
    Iniciar();
    for (Ponto p : {Ponto{1, 1, 1}, Ponto{2, 1, 1}, Ponto{1, 1, 2}, Ponto{2, 1, 2}, Ponto{1, 1, 3}}) Clicar(p);
    ASSERT_TRUE(modulo.jogo.RetirarPeca);
    for (Ponto p : {Ponto{1, 1, 1}, Ponto{3, 3, 3}}) {
        fakes.dialogs.ExpectMsgBox(plat::vbOK, "Ana, retire uma peça do adversário!");
        Clicar(p);
        EXPECT_EQ(fakes.dialogs.Last().title, "Zudaro 2.0");
        EXPECT_EQ(fakes.dialogs.Last().flags, plat::vbInformation | plat::vbOKOnly);
        EXPECT_TRUE(modulo.jogo.RetirarPeca);
    }
    Clicar({2, 1, 1});
    const Canto c = CelulaPeca({2, 1, 1});
    EXPECT_EQ(Celula(c.x, c.y), janela->Picture5.copy(c.x - 105, c.y, 55, 56));
    EXPECT_FALSE(modulo.jogo.RetirarPeca);
    EXPECT_EQ(modulo.jogo.Vez, 1);
    // Player 1's third reserve piece is next.
    EXPECT_EQ(janela->Picture6->pos(), QPoint(CelulaReserva(1, 2).x, CelulaReserva(1, 2).y));
    EXPECT_TRUE(janela->Picture6->isVisibleTo(janela.get()));
}

TEST_F(JanelaZudaro, TheWinnerIsCongratulatedAndTheFinishedBoardIgnoresInput) {
    fakes.random.Script({0.0f});
    Iniciar();
    // A moving game in which Beto has three pieces and Ana has just closed a mill.
    Jogo& j = modulo.jogo;
    for (auto& anel : j.Casas)
        for (auto& linha : anel)
            for (int& casa : linha) casa = casa == NaoPonto ? NaoPonto : Vazio;
    for (Ponto p : {Ponto{1, 1, 1}, Ponto{1, 1, 2}, Ponto{1, 1, 3}}) j.Casa(p) = 0;
    for (Ponto p : {Ponto{3, 1, 1}, Ponto{3, 1, 3}, Ponto{3, 3, 3}}) j.Casa(p) = 1;
    j.PecasColocadas = {255, 255};
    j.RetirarPeca = true;
    j.selecao = Selecao::Nenhuma;
    janela->OffTimer();
    janela->Form_MouseMove(0, 0, CentroX({3, 1, 1}), CentroY({3, 1, 1}));
    EXPECT_TRUE(janela->MaoAtiva());

    fakes.dialogs.ExpectMsgBox(plat::vbOK, "Você venceu, Ana!");
    Clicar({3, 1, 1});
    EXPECT_EQ(fakes.dialogs.Last().title, "Parabéns");
    EXPECT_EQ(fakes.dialogs.Last().flags, plat::vbInformation);
    EXPECT_FALSE(j.JogoEmAndamento);
    EXPECT_FALSE(janela->MaoAtiva());
    EXPECT_FALSE(janela->Picture6->isVisibleTo(janela.get()));
    EXPECT_FALSE(janela->Timer1->Enabled());
    // Clicks and hovering do nothing now; an unexpected prompt would fail the test.
    const QImage final = Tela().copy();
    Clicar({3, 1, 3});
    Clicar({2, 2, 1});
    janela->Form_MouseMove(0, 0, CentroX({3, 1, 3}), CentroY({3, 1, 3}));
    EXPECT_FALSE(janela->MaoAtiva());
    EXPECT_EQ(Tela(), final);
}

TEST_F(JanelaZudaro, HoverCursor) {
    fakes.random.Script({0.0f});
    Iniciar();
    auto sobre = [&](Ponto p) {
        janela->Form_MouseMove(0, 0, CentroX(p), CentroY(p));
        return janela->MaoAtiva();
    };
    EXPECT_TRUE(sobre({3, 3, 3}));  // an empty point while a reserve piece waits
    EXPECT_EQ(janela->Superficie->cursor().shape(), Qt::BitmapCursor);
    janela->Form_MouseMove(0, 0, 320, 215);  // the centre of the squares
    EXPECT_FALSE(janela->MaoAtiva());
    EXPECT_EQ(janela->Superficie->cursor().shape(), Qt::ArrowCursor);
    Clicar({1, 1, 1});
    Clicar({1, 1, 2});
    EXPECT_FALSE(sobre({1, 1, 1}));  // an own piece while placing
    EXPECT_FALSE(sobre({1, 1, 2}));  // an opposing piece outside a removal
    for (int i = 2; i < 16; ++i) Clicar(SemMoinho[i]);
    EXPECT_TRUE(sobre({2, 1, 2}));   // an own piece while moving
    EXPECT_FALSE(sobre({3, 3, 3}));  // an empty point with nothing picked
    EXPECT_FALSE(sobre({1, 1, 2}));
    Clicar({2, 1, 2});
    EXPECT_TRUE(sobre({3, 3, 3}));  // far from the picked piece, still the hand
}

TEST_F(JanelaZudaro, LongNamesShrinkUntilTheyFitTheirBoxes) {
    fakes.random.Script({0.0f});
    Iniciar(true, "WWWWWWWWWWWWWWWW", "MMMMMMMMMMMMMMMM");
    // The mover's box keeps its frame: the name stays inside x 2..96.
    for (int y = 5; y <= 29; ++y) {
        EXPECT_EQ(Pixel(Tela(), 1, y), Cor(plat::vb3DDKShadow));
        EXPECT_EQ(Pixel(Tela(), 97, y), Cor(plat::vb3DDKShadow));
    }
    int tinta = 0;
    for (int x = 2; x <= 96; ++x)
        for (int y = 5; y <= 29; ++y) tinta += Pixel(Tela(), x, y) != Cor(plat::vbInfoBackground) ? 1 : 0;
    EXPECT_GT(tinta, 40);
    for (int y = 0; y <= 32; ++y) {
        EXPECT_EQ(Pixel(Tela(), 540, y), Face);
        EXPECT_EQ(Pixel(Tela(), 639, y), Face);
    }
}

TEST_F(JanelaZudaro, NovoCancelledKeepsTheGameAndOkStartsAnother) {
    fakes.random.Script({0.0f, 0.0f});
    Iniciar();
    Clicar({1, 1, 1});
    Clicar({1, 1, 2});
    const Jogo antes = modulo.jogo;
    const QImage tela = Tela().copy();
    fakes.dialogs.ExpectModal([](QWidget*) { return 0; });
    janela->menuJogoNovo_Click();
    EXPECT_EQ(modulo.jogo.Casas, antes.Casas);
    EXPECT_EQ(modulo.jogo.PecasColocadas, antes.PecasColocadas);
    EXPECT_EQ(Tela(), tela);
    EXPECT_TRUE(janela->Picture6->isVisibleTo(janela.get()));
    EXPECT_TRUE(janela->Timer1->Enabled());
    fakes.timers.Advance(350);
    EXPECT_EQ(janela->Timer1Tag, "0");

    fakes.dialogs.ExpectModal([](QWidget* w) {
        qobject_cast<Jogadores*>(w)->Command1_Click();
        return 1;
    });
    janela->menuJogoNovo_Click();
    EXPECT_EQ(PecasNoTabuleiro(modulo.jogo, 0) + PecasNoTabuleiro(modulo.jogo, 1), 0);
    EXPECT_EQ(modulo.jogo.PecasColocadas, (std::array<int, 2>{0, 0}));
    const Canto c = CelulaPeca({1, 1, 1});
    EXPECT_EQ(Celula(c.x, c.y), janela->Picture5.copy(c.x - 105, c.y, 55, 56));
}

TEST_F(JanelaZudaro, MenusAndClosingTakeTheAboutBoxAlong) {
    Iniciar(false);
    EXPECT_EQ(janela->Acao("menuJogoNovo")->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_EQ(janela->Acao("menuJogoNovo")->text(), "&Novo");
    EXPECT_EQ(janela->Acao("menuJogoSair")->text(), "Sai&r");
    EXPECT_EQ(janela->Acao("menuAjudaAutor")->text(), "&Autor");
    janela->menuAjudaAutor_Click();
    ASSERT_NE(ctl::Autor::Aberto(), nullptr);
    EXPECT_FALSE(ctl::Autor::Aberto()->isModal());
    janela->menuJogoSair_Click();
    EXPECT_FALSE(janela->isVisible());
    EXPECT_TRUE(ctl::Autor::Aberto() == nullptr || ctl::Autor::Aberto()->isHidden());
}

TEST_F(JanelaZudaro, EveryChangeOfTheBoardIsOnScreenBeforeAMessageOpens) {
    // Ana removes Beto's third piece; Beto walls Ana's three pieces in with a move.
    const auto posicao = [this](std::initializer_list<Ponto> ana, std::initializer_list<Ponto> beto, int vez) {
        Jogo& j = modulo.jogo;
        for (auto& anel : j.Casas)
            for (auto& linha : anel)
                for (int& casa : linha) casa = casa == NaoPonto ? NaoPonto : Vazio;
        for (Ponto p : ana) j.Casa(p) = 0;
        for (Ponto p : beto) j.Casa(p) = 1;
        // A mark in every occupied cell stands for its piece, so that erasing one changes the surface.
        for (const auto& pecas : {ana, beto})
            for (Ponto p : pecas) {
                const Canto c = CelulaPeca(p);
                janela->Superficie->Line(c.x + 20, c.y + 20, c.x + 30, c.y + 30, plat::RGB(255, 0, 255),
                                         plat::PictureBox::BoxFilled);
            }
        j.Vez = vez;
        j.PecasColocadas = {255, 255};
        j.selecao = Selecao::Nenhuma;
        janela->OffTimer();
    };
    struct Caso {
        const char* nome;
        std::function<void()> preparar;
        std::vector<Ponto> cliques;
        const char* mensagem;
        Ponto apagado;  // the point left empty by the last click
    };
    const std::vector<Caso> casos = {
        {"a removal that leaves two pieces",
         [&] {
             posicao({{1, 1, 1}, {1, 1, 2}, {1, 1, 3}}, {{3, 1, 1}, {3, 1, 3}, {3, 3, 3}}, 0);
             modulo.jogo.RetirarPeca = true;
         },
         {{3, 1, 1}}, "Você venceu, Ana!", {3, 1, 1}},
        {"a move that leaves no move",
         [&] { posicao({{1, 1, 1}, {1, 1, 3}, {1, 3, 1}}, {{1, 1, 2}, {1, 2, 1}, {1, 2, 3}, {2, 3, 2}}, 1); },
         {{2, 3, 2}, {1, 3, 2}}, "Você venceu, Beto!", {2, 3, 2}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        fakes.random.Script({0.0f});
        Iniciar();
        c.preparar();
        // The window gets its first paint, as the event loop gives it on screen.
        QApplication::processEvents();
        plat::testing::ScreenCheckingDialogs caixas({janela->Superficie});
        janela->Superficie->Refresh();
        caixas.ExpectMsgBox(plat::vbOK, QString::fromUtf8(c.mensagem));
        for (const Ponto& p : c.cliques) Clicar(p);
        EXPECT_EQ(caixas.Pending(), 0u);
        EXPECT_EQ(caixas.upToDate, std::vector<bool>{true});
        const Canto celula = CelulaPeca(c.apagado);
        EXPECT_EQ(Celula(celula.x, celula.y), janela->Picture5.copy(celula.x - 105, celula.y, 55, 56));
        EXPECT_FALSE(modulo.jogo.JogoEmAndamento);
    }
}

}  // namespace

// The store's failures as every program of the suite says them: the players dialog the start opens reads the
// names, and its OK writes them.
TEST(LojaDeConfiguracoes, AStoreThatCannotBeReadOrWrittenIsSaidOnceAndTheProgramGoesOn) {
    plat::testing::ConferirFalhasDaLoja({QString::fromLatin1(TituloPrograma), [](plat::testing::FakeServices& fakes, const std::function<void()>& avisar) {
        const bool naLeitura = !fakes.settings.unreadable.isEmpty();
        if (naLeitura) avisar();
        fakes.dialogs.ExpectModal([](QWidget* w) {
            auto* d = qobject_cast<Jogadores*>(w);
            EXPECT_NE(d, nullptr);
            if (!d) return 0;
            d->Text1[0]->setText("Ana");
            d->Text1[1]->setText("Beto");
            d->Command1_Click();
            return 1;
        });
        if (!naLeitura) avisar();
        ZudaroModulo modulo;
        frmZudaro janela(modulo);
        janela.Form_Load();
        EXPECT_TRUE(janela.isVisible());
        EXPECT_TRUE(modulo.jogo.JogoEmAndamento) << "the game starts with the names all the same";
        EXPECT_EQ(modulo.NomeJogador[1], "Beto");
        EXPECT_TRUE(janela.close());
    }, {}, true});
}
