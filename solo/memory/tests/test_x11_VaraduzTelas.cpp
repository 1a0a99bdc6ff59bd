// Screenshots of the real window on an X server, for a person to look at: the memorise phase, play with pairs
// found, and the end of a game.
#include <QApplication>

#include <gtest/gtest.h>

#include "solo/memory/Varaduz.h"
#include "testing/Fakes.h"
#include "testing/Telas.h"

using namespace varaduz;

namespace {

void Clicar(frmVaraduz& janela, int col, int row) {
    janela.Form_MouseDown(1, 0, OrigemX(col) + 30, OrigemY(row) + 30);
}

// The other card of the pair at (col, row).
Carta Par(const VaraduzModulo& m, int col, int row) {
    for (int c = 0; c < Colunas; ++c)
        for (int r = 0; r < Linhas; ++r)
            if ((c != col || r != row) && m.Casa(c, r) % 100 == m.Casa(col, row) % 100) return {c, r};
    return {col, row};
}

}  // namespace

TEST(VaraduzTelas, MemorisePlayAndEnd) {
    if (QApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server";
    for (const float conjunto : {0.0f, 0.001f}) {
        plat::testing::FakeServices fakes;
        fakes.random.Script({conjunto});
        VaraduzModulo modulo;
        frmVaraduz janela(modulo);
        janela.Form_Load();
        const QString nome = conjunto == 0.0f ? QStringLiteral("varaduz1") : QStringLiteral("varaduz2");
        fakes.timers.Advance(3000);
        const QImage memorizar = plat::testing::FotoJanela(janela);
        ASSERT_FALSE(memorizar.isNull());
        EXPECT_TRUE(memorizar.save(plat::testing::ArtifactsDir() + "/" + nome + "_memorizar.png"));

        fakes.timers.Advance(4000);
        ASSERT_TRUE(janela.isEnabled());
        // Three pairs found along the top row and one card waiting.
        for (int col : {0, 2, 5}) {
            const int row = col % 3;
            const Carta outra = Par(modulo, col, row);
            Clicar(janela, col, row);
            Clicar(janela, outra.col, outra.row);
        }
        if (modulo.Casa(7, 5) < 100) Clicar(janela, 7, 5);
        const QImage jogo = plat::testing::FotoJanela(janela);
        EXPECT_NE(jogo, memorizar);
        EXPECT_TRUE(jogo.save(plat::testing::ArtifactsDir() + "/" + nome + "_jogo.png"));

        // Every pair found; No leaves the finished board.
        fakes.dialogs.ExpectMsgBox(plat::vbNo);
        if (modulo.Esperando()) {
            const Carta outra = Par(modulo, modulo.PrimeiraColuna, modulo.PrimeiraLinha);
            Clicar(janela, outra.col, outra.row);
        }
        for (int col = 0; col < Colunas; ++col)
            for (int row = 0; row < Linhas; ++row) {
                if (modulo.Casa(col, row) > 100) continue;
                const Carta outra = Par(modulo, col, row);
                Clicar(janela, col, row);
                if (modulo.Casa(outra.col, outra.row) < 100) Clicar(janela, outra.col, outra.row);
            }
        EXPECT_EQ(fakes.dialogs.Pending(), 0u);
        const QImage fim = plat::testing::FotoJanela(janela);
        EXPECT_TRUE(fim.save(plat::testing::ArtifactsDir() + "/" + nome + "_fim.png"));
        janela.close();
    }
}
