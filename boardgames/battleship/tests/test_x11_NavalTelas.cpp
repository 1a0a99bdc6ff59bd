// Screenshots of the real window on an X server, for a person to look at: a game in progress and its end.
#include <QApplication>
#include <QCoreApplication>

#include <gtest/gtest.h>

#include "boardgames/battleship/Naval.h"
#include "testing/Fakes.h"
#include "testing/Telas.h"

using namespace naval;

namespace {

QImage Tela(QWidget& janela) { return plat::testing::FotoJanela(janela); }

void Atirar(Naval& janela, int b, int c, int r) { janela.Picture1_MouseDown(b, 1, 0, 72 * c + 30, 64 * r + 30); }

}  // namespace

TEST(NavalTelas, AGameInProgressAndItsEnd) {
    if (QApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server";
    plat::testing::FakeServices fakes;
    NavalModulo modulo;
    Naval janela(modulo);
    janela.Form_Load();
    // A known sea: the long ship on row 1 at the top and row 2 at the bottom.
    modulo.Mar = {};
    for (int b = 0; b < 2; ++b) {
        const int r = b == 0 ? 1 : 2;
        for (int k = 0; k < 3; ++k) modulo.Celula(b, 2 + k, r) = static_cast<std::int16_t>(1 + k);
        modulo.Celula(b, 0, 0) = 4;
        modulo.Celula(b, 1, 0) = 5;
        modulo.Celula(b, 7, 2) = 6;
    }
    modulo.Estilo = {0, 3};
    modulo.TabuleiroDaVez = 0;
    janela.LimparTela();
    janela.ExibirVez();

    // Top board: the two-cell ship sunk and a miss; bottom board: a hit and two misses.
    Atirar(janela, 0, 0, 0);
    Atirar(janela, 1, 5, 1);
    Atirar(janela, 0, 1, 0);
    Atirar(janela, 1, 3, 2);
    Atirar(janela, 0, 6, 1);
    Atirar(janela, 1, 0, 1);
    const QImage jogo = Tela(janela);
    ASSERT_FALSE(jogo.isNull());
    EXPECT_TRUE(jogo.save(plat::testing::ArtifactsDir() + "/naval_jogo.png"));

    // The player on the bottom board misses the top fleet while the other finishes the bottom fleet.
    const QPoint erros[] = {{3, 2}, {4, 2}, {5, 2}, {6, 2}, {2, 0}};
    const QPoint restantes[] = {{2, 2}, {4, 2}, {0, 0}, {1, 0}, {7, 2}};
    for (int i = 0; i < 5; ++i) {
        Atirar(janela, 0, erros[i].x(), erros[i].y());
        Atirar(janela, 1, restantes[i].x(), restantes[i].y());
    }
    ASSERT_FALSE(modulo.JogoEmAndamento);
    const QImage fim = Tela(janela);
    EXPECT_NE(fim, jogo);
    EXPECT_TRUE(fim.save(plat::testing::ArtifactsDir() + "/naval_fim.png"));
    janela.close();
}
