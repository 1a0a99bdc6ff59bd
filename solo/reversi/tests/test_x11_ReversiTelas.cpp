// Screenshots of the real window on an X server, for a person to look at: idle, choosing players, and a
// one-player game in progress with its legal-move markers and a hint.
#include <QApplication>
#include <QTest>

#include "platform/PictureBox.h"

#include "solo/reversi/tests/JanelaTeste.h"
#include "testing/Telas.h"

using namespace reversi;
using namespace reversi::teste;

namespace {

QImage Foto(QWidget& janela) { return plat::testing::FotoJanela(janela); }

void Guardar(const QImage& imagem, const char* nome) {
    EXPECT_FALSE(imagem.isNull()) << nome;
    imagem.save(plat::testing::ArtifactsDir() + QStringLiteral("/reversi_%1.png").arg(QLatin1String(nome)));
}

TEST_F(Janela, IdleChoosingPlayersAndAGameWithMarkersAndAHint) {
    if (QApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server";
    Iniciar();
    const QImage parada = Foto(*janela);
    Guardar(parada, "parada");
    // The client area sits below the menu bar: the grid's green at square 0's corner is on the screen.
    const QPoint origem = janela->Tela->mapTo(janela.get(), QPoint(0, 0));
    EXPECT_EQ(parada.pixel(origem + QPoint(61, 30)), qRgb(0, 192, 0));

    Clicar(janela->lblNew);
    fakes.timers.Advance(15 * 7);
    Guardar(Foto(*janela), "jogadores");

    Clicar(janela->lblPlayer[0]);
    fakes.random.Script({0.9f, 0.9f});
    ClicarCasa(19);
    ASSERT_EQ(fakes.pause.sleeps.size(), 2u);
    Clicar(janela->lblSuggest);
    ASSERT_GE(modulo.CasaSugerida, 0);
    EXPECT_EQ(Figura(modulo.CasaSugerida), FiguraSugestao);
    const QImage jogo = Foto(*janela);
    Guardar(jogo, "jogo");
    EXPECT_NE(jogo, parada);
    janela->close();
}

}  // namespace
