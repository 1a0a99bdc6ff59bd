// Screenshots of the real window on an X server, for a person to look at: a won game with its strike line, and a
// computer move with the developer overlay on.
#include <QApplication>
#include <QTest>
#include <QCoreApplication>
#include <QDir>

#include <gtest/gtest.h>

#include "platform/PictureBox.h"
#include "solo/tictactoe/Dadid.h"
#include "testing/Fakes.h"
#include "testing/Telas.h"

using namespace dadid;

namespace {

QImage Tela(QWidget& janela) { return plat::testing::FotoJanela(janela); }

class Telas : public ::testing::Test {
protected:
    void SetUp() override {
        if (QApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server";
        fakes.shell.programFolder = fakes.shell.Root() + "/programa";
        QDir().mkpath(fakes.shell.programFolder);
    }
    void Clicar(Dadid& janela, int celula, int shift = 0) {
        const double x = 96 * (celula % 3) + 48, y = 96 * (celula / 3) + 48;
        janela.Form_MouseMove(0, 0, x, y);
        janela.Form_MouseDown(plat::vbLeftButton, shift, x, y);
    }
    // Where the board's pixel (x, y) is in a screenshot of the whole window.
    static QPoint NaTela(const Dadid& janela, int x, int y) { return janela.picJogo->mapTo(&janela, QPoint(x, y)); }

    plat::testing::FakeServices fakes;
    std::unique_ptr<DadidModulo> modulo = std::make_unique<DadidModulo>();
};

TEST_F(Telas, AWonGameWithItsStrikeLine) {
    fakes.settings.SaveSetting(NomeAplicativo, TituloPrograma, "Dupla", "True");
    Dadid janela(*modulo);
    ASSERT_TRUE(janela.Form_Load());
    for (const int c : {2, 0, 4, 1, 6}) Clicar(janela, c);
    ASSERT_FALSE(modulo->jogo.JogoAtivo);
    const QImage tela = Tela(janela);
    tela.save(plat::testing::ArtifactsDir() + "/tictactoe_vitoria.png");
    EXPECT_EQ(tela.pixelColor(NaTela(janela, 144, 144)), QColor(255, 0, 0));
    EXPECT_EQ(tela.pixelColor(NaTela(janela, 24, 264)), QColor(255, 0, 0));
    EXPECT_EQ(tela.pixelColor(NaTela(janela, 150, 96)), QColor(239, 235, 148));
    EXPECT_EQ(tela.pixelColor(NaTela(janela, 2, 2)), QColor(60, 88, 132));
}

TEST_F(Telas, AComputerMoveWithTheOverlayOn) {
    fakes.settings.SaveSetting(NomeAplicativo, TituloPrograma, "ComputadorInicia", "False");
    Dadid janela(*modulo);
    ASSERT_TRUE(janela.Form_Load());
    Clicar(janela, 0, plat::vbShiftMask | plat::vbCtrlMask | plat::vbAltMask);
    ASSERT_TRUE(modulo->Depuracao);
    ASSERT_EQ(modulo->jogo.Partida.size(), 2u);
    const QImage tela = Tela(janela);
    tela.save(plat::testing::ArtifactsDir() + "/tictactoe_depuracao.png");
    EXPECT_EQ(tela.pixelColor(NaTela(janela, 239, 10)), QColor(255, 255, 255));
}

}  // namespace
