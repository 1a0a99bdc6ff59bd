// Play through the main window on hand-built mazes: keys and their repetition, the end-of-game window, the shadow,
// the water race with its stopwatch, valve and splash.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "controls/Autor.h"
#include "maze/Cores.h"
#include "maze/Final.h"
#include "maze/Movimento.h"
#include "maze/Resposta.h"
#include "maze/tests/RavazuzivTeste.h"
#include "platform/Shape.h"

namespace ravazuziv::teste {
namespace {

constexpr int vkCima = 38, vkDireita = 39, vkBaixo = 40, vkG = 71, vkF = 70;

class Jogo : public JanelaRavazuziv {
protected:
    // A new game on a maze with every inner side open: straight walks never meet their own trail.
    void Comecar(int dificuldade, bool dupla, bool agua, std::array<int, 2> torneira = {2, 12},
                 std::array<int, 2> ralo = {2, 12}) {
        if (!janela) Iniciar();
        modulo.Dupla = dupla;
        modulo.ComTempo = agua;
        Grade(dificuldade, 0);
        for (int x = 0; x <= modulo.MaximoX; ++x)
            for (int y = 0; y <= modulo.MaximoY; ++y) {
                if (x < modulo.MaximoX) Abrir(x, y, Leste);
                if (y < modulo.MaximoY) Abrir(x, y, Sul);
            }
        modulo.ColunaTorneira = torneira;
        modulo.ColunaRalo = ralo;
        janela->LimparRavazuziv();
        janela->DesenharRavazuziv();
        fakes.pause.sleeps.clear();
    }
    // Both fake clocks move together in small steps, so a tick reads the time it fires at.
    void Passar(int ms) {
        for (int t = 0; t < ms; t += 5) {
            fakes.clock.Advance(5);
            fakes.timers.Advance(5);
        }
    }
    void Enviar(QEvent::Type tipo, Qt::Key tecla, bool repetida = false, Qt::KeyboardModifiers mod = {},
                quint32 codigo = 0) {
        QKeyEvent evento(tipo, tecla, mod, codigo, 0, 0, QString(), repetida);
        QApplication::sendEvent(janela.get(), &evento);
    }
    void Apertar(Qt::Key tecla, int vk) {
        fakes.keyboard.keysDown.insert(vk);
        Enviar(QEvent::KeyPress, tecla);
    }
    void Soltar(Qt::Key tecla, int vk) {
        fakes.keyboard.keysDown.erase(vk);
        Enviar(QEvent::KeyRelease, tecla);
    }
    int Passos(int n) const { return int(modulo.CaminhoJogador[size_t(n)].size() / 5) - 1; }
    // The end-of-game window the next modal showing brings, answered by `resposta`.
    void EsperarFinal(std::function<void(Final&)> resposta) {
        fakes.dialogs.ExpectModal([this, resposta](QWidget* w) {
            auto* f = qobject_cast<Final*>(w);
            EXPECT_NE(f, nullptr);
            EXPECT_EQ(janela->JanelaFinal(), f);
            if (f) resposta(*f);
            return 0;
        });
    }
    QRgb Agua(int n) const { return Cor(CorAmostra(modulo.CorContraste[size_t(n)])); }
};

// ---- Keys ----

TEST_F(Jogo, AHeldKeyStepsAtOnceThenAfterTheFirstTickPast016SecondsThenEveryTick) {
    Comecar(1, true, false, {2, 9}, {2, 9});
    Passar(100);  // just after a tick
    Apertar(Qt::Key_G, vkG);
    Apertar(Qt::Key_Right, vkDireita);
    EXPECT_EQ(Passos(0), 1);
    EXPECT_EQ(Passos(1), 1);
    // 0.1 s: not yet; 0.2 s: past 0.16 s; then every tick, one step per player.
    const int esperados[] = {1, 2, 3, 4};
    for (int i = 0; i < 4; ++i) {
        Passar(100);
        EXPECT_EQ(Passos(0), esperados[i]) << i;
        EXPECT_EQ(Passos(1), esperados[i]) << i;
    }
    Soltar(Qt::Key_G, vkG);
    Passar(300);
    EXPECT_EQ(Passos(0), 4);
    EXPECT_EQ(Passos(1), 7);
    // A key found up at a tick without its release (the window was left) stops too, and stays stopped.
    fakes.keyboard.keysDown.erase(vkDireita);
    Passar(100);
    fakes.keyboard.keysDown.insert(vkDireita);
    Passar(300);
    EXPECT_EQ(Passos(1), 7);
    EXPECT_EQ(modulo.TeclaPressionada, (std::array<std::uint8_t, 8>{}));
}

TEST_F(Jogo, TheKeyboardsOwnRepeatsAreSwallowedWithTwoPlayersAndStepWithOne) {
    Comecar(1, true, false);
    Apertar(Qt::Key_G, vkG);
    for (int i = 0; i < 3; ++i) Enviar(QEvent::KeyPress, Qt::Key_G, true);
    EXPECT_EQ(Passos(0), 1);
    // The keypad and the letters of no player do nothing with two players.
    Enviar(QEvent::KeyPress, Qt::Key_2, false, Qt::KeypadModifier);
    Enviar(QEvent::KeyPress, Qt::Key_A);
    EXPECT_EQ(modulo.JogadorY[0], 0);
    EXPECT_EQ(modulo.JogadorY[1], 0);

    Comecar(1, false, false);
    for (int i = 0; i < 3; ++i) Enviar(QEvent::KeyPress, Qt::Key_Down, i > 0);
    EXPECT_EQ(Passos(0), 3);
    Enviar(QEvent::KeyPress, Qt::Key_2, false, Qt::KeypadModifier);
    Enviar(QEvent::KeyPress, Qt::Key_F, false, Qt::ShiftModifier);
    EXPECT_EQ(modulo.JogadorY[0], 5);
    EXPECT_EQ(fakes.timers.EnabledCount(), 0) << "one player needs no repeat timer";
}

TEST_F(Jogo, X11sAutoRepeatPairsThroughTheRealKeyboardStepLikeAPlainHold) {
    Iniciar();
    plat::RealKeyboard teclado;
    plat::Keyboard* anterior = plat::Current().keyboard;
    plat::Current().keyboard = &teclado;
    const auto segurar = [&](bool repeticoes) {
        Comecar(1, true, false);
        Passar(100);
        Enviar(QEvent::KeyPress, Qt::Key_G, false, {}, 42);
        for (int i = 0; i < 10; ++i) {
            Passar(50);
            if (!repeticoes) continue;
            Enviar(QEvent::KeyRelease, Qt::Key_G, true, {}, 42);
            Enviar(QEvent::KeyPress, Qt::Key_G, true, {}, 42);
        }
        Enviar(QEvent::KeyRelease, Qt::Key_G, false, {}, 42);
        Passar(300);
        return Passos(0);
    };
    const int simples = segurar(false);
    EXPECT_EQ(simples, 5);
    EXPECT_EQ(segurar(true), simples);
    plat::Current().keyboard = anterior;
}

TEST_F(Jogo, ShiftCtrlAltFShowsTheSolutionOnlyDuringAGame) {
    Comecar(1, false, false);
    // The path is drawn over the board: the board's picture changes and nobody moves.
    const QImage antes = janela->Picture1->Image();
    const auto todas = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    Enviar(QEvent::KeyPress, Qt::Key_F, false, todas);
    const QImage comCaminho = janela->Picture1->Image();
    EXPECT_NE(comCaminho, antes);
    EXPECT_EQ(Passos(0), 0);
    Enviar(QEvent::KeyPress, Qt::Key_F, false, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(Passos(0), 1);
    modulo.Jogando = false;
    janela->Picture1->Cls();
    const QImage limpo = janela->Picture1->Image();
    Enviar(QEvent::KeyPress, Qt::Key_F, false, todas);
    EXPECT_EQ(janela->Picture1->Image(), limpo) << "no path drawn once the game is over";
}

// ---- The end of a game ----

TEST_F(Jogo, ReachingTheDrainWinsAndNaoLeavesThePipesWithTheKeysDead) {
    Comecar(1, false, true, {1, 0}, {2, 0});
    janela->menuAjudaAutor_Click();
    janela->menuAjudaSolucao_Click();
    ASSERT_NE(ctl::Autor::Aberto(), nullptr);
    ASSERT_TRUE(janela->JanelaResposta() && janela->JanelaResposta()->isVisible());
    for (int i = 0; i < 11; ++i) janela->Form_KeyDown(vkBaixo, 0);
    EsperarFinal([&](Final& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Parabéns..."));
        EXPECT_EQ(f.Label1->text(), QStringLiteral("Você venceu!"));
        EXPECT_EQ(f.Label2->text(), QStringLiteral("Deseja jogar novamente?"));
        EXPECT_EQ(f.Command1->text(), QStringLiteral("&Sim"));
        EXPECT_EQ(f.Command2->text(), QStringLiteral("&Não"));
        EXPECT_EQ(f.size(), QSize(209, 121));
        EXPECT_EQ(f.Shape2->geometry(), QRect(8, 8, 193, 105));
        EXPECT_EQ(f.Shape2->BorderColor(), plat::vb3DHighlight);
        EXPECT_EQ(f.Shape1->geometry(), QRect(9, 9, 193, 105));
        EXPECT_EQ(f.Shape1->BorderColor(), plat::vbButtonShadow);
        EXPECT_EQ(f.Picture1->pixmap().toImage().convertToFormat(QImage::Format_RGB32), janela->Trofeu);
        EXPECT_EQ(ctl::Autor::Aberto(), nullptr) << "the window closes the About box as it loads";
        EXPECT_FALSE(janela->JanelaResposta() && janela->JanelaResposta()->isVisible()) << "and the solution";
        EXPECT_FALSE(janela->Timer2->Enabled());
        EXPECT_EQ(modulo.Retorno, plat::vbNo);
        // Esc is Não.
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&f, &esc);
    });
    janela->Form_KeyDown(vkDireita, 0);
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);
    EXPECT_FALSE(modulo.Jogando);
    EXPECT_EQ(janela->JanelaFinal(), nullptr);
    // The bend from the east into the drain (2, 11): the marker's right edge at its centre (80, 368).
    EXPECT_EQ(Pixel(Tabuleiro(), 80, 368), Pixel(janela->Picture3, 45, 4));
    const QImage antes = Tabuleiro().copy();
    for (int tecla : {vkCima, vkBaixo, 37, 82}) janela->Form_KeyDown(tecla, 0);
    Passar(3000);
    EXPECT_EQ(Tabuleiro(), antes);
    EXPECT_EQ(Passos(0), 12);
    EXPECT_EQ(Novos(), 1);
}

TEST_F(Jogo, PlayerTwoServedFirstWinsAndSimMakesANewMaze) {
    Comecar(1, true, false, {2, 12}, {2, 12});
    for (int i = 0; i < 9; ++i) {
        janela->Movimentar(vkBaixo, 1);
        janela->Movimentar(vkF, 0);
    }
    Passar(100);
    Apertar(Qt::Key_F, vkF);
    Apertar(Qt::Key_Down, vkBaixo);
    EXPECT_EQ(modulo.JogadorY[0], 10);
    EXPECT_EQ(modulo.JogadorY[1], 10);
    const int antes = Novos();
    EsperarFinal([&](Final& f) {
        EXPECT_EQ(f.Label1->text(), QStringLiteral("O jogador 2 venceu!"));
        EXPECT_EQ(modulo.JogadorY[0], 10) << "player 1 is served after player 2 in a tick";
        f.Command1_Click();
    });
    Passar(200);
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);
    EXPECT_EQ(Novos(), antes + 1);
    EXPECT_TRUE(modulo.Jogando);
    EXPECT_EQ(modulo.TeclaPressionada, (std::array<std::uint8_t, 8>{}));
    EXPECT_EQ(Passos(0), 0);
    EXPECT_EQ(Passos(1), 0);
}

TEST_F(Jogo, MinimisingTakesTheEndOfGameWindowAway) {
    Comecar(1, false, false, {2, 0}, {2, 0});
    for (int i = 0; i < 10; ++i) janela->Form_KeyDown(vkBaixo, 0);
    EsperarFinal([&](Final& f) {
        f.show();
        janela->setWindowState(Qt::WindowMinimized);
        QApplication::processEvents();
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(f.result(), QDialog::Rejected);
    });
    janela->Form_KeyDown(vkBaixo, 0);
    janela->setWindowState(Qt::WindowNoState);
    EXPECT_EQ(modulo.Retorno, plat::vbNo);
    EXPECT_EQ(Novos(), 1);
    EXPECT_EQ(fakes.timers.EnabledCount(), 0);
}

// ---- The shadow ----

TEST_F(Jogo, AShadowWindowShowsTheUncoveredBoardInsideItsShapeAndClipsAtTheEdges) {
    Iniciar();
    modulo.M_UsarSombra = true;
    modulo.M_CorSombra = int(plat::RGB(40, 40, 40));
    Comecar(1, false, false, {7, 0}, {7, 0});
    const QRgb sombra = CorRgb(40, 40, 40);
    const QImage& mascara = janela->Picture9[0];
    // Blocks (0, 0) and (5, 3) reach past the board's top-left and bottom-right corners.
    for (auto [coluna, linha] : {std::pair{0, 0}, {17, 11}, {15, 0}}) {
        SCOPED_TRACE(::testing::Message() << coluna << "," << linha);
        const int bx = coluna / 3, by = linha / 3;
        const int esquerda = 96 * bx - 11, topo = 96 * by - 11;
        janela->VerApagarSombra(coluna, linha);
        int dentro = 0, fora = 0;
        for (int y = std::max(topo, 0); y < std::min(topo + 118, 385); ++y)
            for (int x = std::max(esquerda, 0); x < std::min(esquerda + 118, 577); ++x) {
                const bool janelaSombra = Pixel(mascara, x - esquerda, y - topo) == 0;
                // The outer wall along the board's edge never lay under the shadow.
                if (x == 0 || y == 0 || x >= 576 || y >= 384) continue;
                if (janelaSombra) {
                    ++dentro;
                    ASSERT_EQ(Pixel(Tabuleiro(), x, y), Pixel(janela->Picture10, x, y)) << x << "," << y;
                } else {
                    ++fora;
                    ASSERT_EQ(Pixel(Tabuleiro(), x, y), sombra) << x << "," << y;
                }
            }
        EXPECT_GT(dentro, 3000);
        EXPECT_GT(fora, 100);
    }
    // A second entry into a block, or its middle cell, draws nothing.
    const QImage antes = Tabuleiro().copy();
    janela->VerApagarSombra(1, 2);
    janela->VerApagarSombra(10, 10);
    EXPECT_EQ(Tabuleiro(), antes);
    EXPECT_FALSE(modulo.BlocoRevelado[3][3]);
    // A step into a new block uncovers it.
    for (int i = 0; i < 3; ++i) janela->Form_KeyDown(vkBaixo, 0);
    EXPECT_TRUE(modulo.BlocoRevelado[2][1]);
    EXPECT_EQ(Pixel(Tabuleiro(), 250, 150), Pixel(janela->Picture10, 250, 150));
}

// ---- The water race ----

TEST_F(Jogo, TheStopwatchFillsAtTicks4To11AndTheValveTurnsAt12To15) {
    Comecar(3, false, true, {5, 0}, {5, 0});
    ASSERT_EQ(janela->Timer2->Interval(), 1000);
    const QImage& relogio = janela->Picture6->Image();
    const QRgb vermelho = CorRgb(255, 0, 0), preto = 0;
    Passar(3000);
    EXPECT_EQ(relogio, janela->Image1) << "nothing shows in the first three ticks";
    Passar(1000);
    // The first sector, from twelve o'clock to half past one: red inside, the black marks from radius 7 to 8.
    for (int y = 8; y <= 13; ++y) EXPECT_EQ(Pixel(relogio, 11, y), vermelho) << y;
    EXPECT_EQ(Pixel(relogio, 11, 6), preto);
    EXPECT_EQ(Pixel(relogio, 11, 7), preto);
    EXPECT_EQ(Pixel(relogio, 17, 8), preto);
    EXPECT_EQ(Pixel(relogio, 13, 9), vermelho);
    EXPECT_EQ(Pixel(relogio, 11, 14), preto);
    EXPECT_EQ(Pixel(relogio, 8, 9), Pixel(janela->Image1, 8, 9)) << "the rest of the dial waits";
    Passar(7000);
    EXPECT_EQ(Pixel(relogio, 8, 9), vermelho) << "the eighth sector closes the dial";
    EXPECT_EQ(Pixel(relogio, 5, 14), vermelho);
    // The valve's images 1 to 4 over the tap, masked, while the dial is clean again.
    const int c = 5 * 16 + 32 + 8;
    for (int quadro = 1; quadro <= 4; ++quadro) {
        Passar(1000);
        EXPECT_EQ(relogio, janela->Image1);
        for (int dy = 0; dy < 17; ++dy)
            for (int dx = 0; dx < 17; ++dx) {
                if (Pixel(janela->Picture2, 17 * quadro + dx, 21 + dy) != 0) continue;
                ASSERT_EQ(Pixel(Superficie(), c - 8 + dx, 6 + dy), Pixel(janela->Picture2, 17 * quadro + dx, dy))
                    << quadro;
            }
    }
    EXPECT_EQ(modulo.EtapaAgua, 16);
    EXPECT_EQ(modulo.AvancoAgua, 0);
}

TEST_F(Jogo, APlayerStillOnTheTapLosesAtTick16WithTheTapCellFilled) {
    Comecar(3, false, true, {5, 0}, {5, 0});
    Passar(15000);
    EXPECT_TRUE(modulo.Jogando);
    // At tick 16 the time of day is 999, and the splash's pauses take it to 999.81, which rounds even.
    fakes.clock.SetTimeOfDay(998.0);
    EsperarFinal([&](Final& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Ravazuziv 2.0"));
        EXPECT_EQ(f.Label1->text(), QStringLiteral("Você perdeu!"));
        EXPECT_EQ(f.Picture1->pixmap().toImage().convertToFormat(QImage::Format_RGB32), janela->Image3[0]);
        // The water ran from row 2 over 8 rows down the tap cell's axis.
        for (int y = 2; y < 10; ++y)
            for (int x = 87; x <= 89; ++x) EXPECT_EQ(Pixel(Tabuleiro(), x, y), Agua(0)) << x << "," << y;
        EXPECT_NE(Pixel(Tabuleiro(), 88, 10), Agua(0));
        EXPECT_NE(Pixel(Tabuleiro(), 86, 5), Agua(0));
    });
    Passar(1000);
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);
    EXPECT_FALSE(modulo.Jogando);
    EXPECT_EQ(fakes.timers.EnabledCount(), 0);
    // The splash played its six frames over the player and stays.
    EXPECT_EQ(fakes.pause.sleeps, std::vector<int>(6, 135));
    const auto [esquerda, topo] = PosicaoRespingo(modulo, 0);
    EXPECT_EQ(janela->Picture8->geometry(), QRect(esquerda, topo, 32, 32));
    EXPECT_TRUE(janela->Picture8->isVisibleTo(janela.get()));
    const int canal = modulo.CorContraste[0];
    const QImage& respingo = janela->Picture8->Image();
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const bool forma = Pixel(janela->Picture7, 160 + x, 96 + y) == 0;
            const QRgb esperado = forma ? Pixel(janela->Picture7, 160 + x, 32 * canal + y)
                                        : Pixel(Superficie(), esquerda + x, topo + y);
            ASSERT_EQ(Pixel(respingo, x, y), esperado) << x << "," << y;
        }
}

TEST_F(Jogo, ALongerTrailLosesLaterAndAStepBackIntoTheWaterAtOnce) {
    Comecar(3, false, true, {5, 0}, {5, 0});
    for (int i = 0; i < 3; ++i) janela->Form_KeyDown(vkBaixo, 0);  // four cells
    Passar(18000);
    EXPECT_TRUE(modulo.Jogando) << "three cells filled by tick 18";
    EXPECT_EQ(modulo.AvancoAgua, 3);
    fakes.clock.SetTimeOfDay(999.0);  // 1000.81 at the loss rounds odd: the apple core
    EsperarFinal([&](Final& f) {
        EXPECT_EQ(f.Picture1->pixmap().toImage().convertToFormat(QImage::Format_RGB32), janela->Image3[1]);
    });
    Passar(1000);
    EXPECT_FALSE(modulo.Jogando);

    Comecar(3, false, true, {5, 0}, {5, 0});
    for (int i = 0; i < 4; ++i) janela->Form_KeyDown(vkBaixo, 0);
    Passar(17000);
    EXPECT_EQ(modulo.AvancoAgua, 2);
    janela->Form_KeyDown(vkCima, 0);
    janela->Form_KeyDown(vkCima, 0);
    EXPECT_TRUE(modulo.Jogando) << "three entries, two of them wet";
    EsperarFinal([&](Final& f) { EXPECT_EQ(f.Label1->text(), QStringLiteral("Você perdeu!")); });
    janela->Form_KeyDown(vkCima, 0);
    EXPECT_FALSE(modulo.Jogando);
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);
}

TEST_F(Jogo, WithTwoPlayersTheLossEndsTheTickBeforePlayer2sPipeFills) {
    Comecar(3, true, true, {5, 25}, {5, 25});
    janela->Movimentar(vkBaixo, 1);
    const int cx2 = 25 * 16 + 8;
    EsperarFinal([&](Final& f) {
        EXPECT_EQ(f.Label1->text(), QStringLiteral("O jogador 1 perdeu!"));
        EXPECT_EQ(Pixel(Tabuleiro(), 87, 5), Agua(0));
        EXPECT_NE(Pixel(Tabuleiro(), cx2, 5), Agua(1)) << "player 2's tap cell stays dry";
        EXPECT_NE(Pixel(Tabuleiro(), cx2, 5), Agua(0));
    });
    Passar(16000);
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);
    EXPECT_FALSE(janela->Timer1->Enabled());
}

TEST_F(Jogo, MinimisingPausesTheRaceAndRestoringResumesIt) {
    Comecar(3, false, true, {5, 0}, {5, 0});
    Passar(5000);
    EXPECT_EQ(modulo.EtapaAgua, 5);
    janela->setWindowState(Qt::WindowMinimized);
    Passar(30000);
    EXPECT_EQ(modulo.EtapaAgua, 5);
    janela->setWindowState(Qt::WindowNoState);
    Passar(3000);
    EXPECT_EQ(modulo.EtapaAgua, 8);
}

TEST_F(Jogo, WithTheRaceOffNoTimerRunsTheStopwatchIsGreyAndNobodyDrowns) {
    Comecar(2, false, false);
    EXPECT_EQ(fakes.timers.EnabledCount(), 0);
    EXPECT_EQ(janela->Picture6->Image(), janela->Image2);
    janela->Form_KeyDown(vkBaixo, 0);
    janela->Form_KeyDown(vkCima, 0);
    Passar(60000);
    EXPECT_TRUE(modulo.Jogando);
    EXPECT_EQ(modulo.AvancoAgua, 0);
}

TEST_F(Jogo, TheHiddenClickOnTheStopwatchSplashesWithoutEndingTheGame) {
    Comecar(2, true, true, {3, 20}, {3, 20});
    const int todas = plat::vbShiftMask | plat::vbCtrlMask | plat::vbAltMask;
    janela->Picture6_MouseDown(plat::vbLeftButton, plat::vbShiftMask, 5, 5);
    janela->Picture6_MouseDown(plat::vbMiddleButton, todas, 5, 5);
    EXPECT_FALSE(janela->Picture8->isVisibleTo(janela.get()));
    EXPECT_TRUE(fakes.pause.sleeps.empty());
    janela->Picture6_MouseDown(plat::vbRightButton, todas, 5, 5);
    EXPECT_EQ(janela->Picture8->pos(), QPoint(20 * 24 + 29, 24));
    EXPECT_TRUE(janela->Picture8->isVisibleTo(janela.get()));
    EXPECT_EQ(fakes.pause.sleeps.size(), 6u);
    EXPECT_TRUE(modulo.Jogando);
    EXPECT_TRUE(janela->Timer2->Enabled());
    janela->Picture6_MouseDown(plat::vbLeftButton, todas, 5, 5);
    EXPECT_EQ(janela->Picture8->pos(), QPoint(3 * 24 + 29, 24));
    // The next maze takes the splash away.
    janela->LimparRavazuziv();
    EXPECT_FALSE(janela->Picture8->isVisibleTo(janela.get()));
}

}  // namespace
}  // namespace ravazuziv::teste
