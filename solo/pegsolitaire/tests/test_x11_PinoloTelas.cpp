// Screenshots of the real windows on an X server, for a person to look at: the board in play, the editor and the
// how-to-play window.
#include <QApplication>
#include <QDir>
#include <QListWidget>

#include <gtest/gtest.h>

#include "platform/PictureBox.h"
#include "solo/pegsolitaire/ComoJogar.h"
#include "solo/pegsolitaire/Personalizar.h"
#include "solo/pegsolitaire/Pinolo.h"
#include "testing/Fakes.h"
#include "testing/Telas.h"

using namespace pinolo;

namespace {

class Telas : public ::testing::Test {
protected:
    void SetUp() override {
        if (QApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server";
        fakes.shell.programFolder = fakes.shell.Root() + "/programa";
        QDir().mkpath(fakes.shell.programFolder);
    }
    void Clicar(Pinolo& janela, int c, int r) { janela.Form_MouseDown(plat::vbLeftButton, 0, 32 * c + 16, 32 * r + 16); }
    static QPoint NaTela(const Pinolo& janela, int x, int y) { return janela.Superficie->mapTo(&janela, QPoint(x, y)); }

    plat::testing::FakeServices fakes;
    PinoloModulo modulo;
};

TEST_F(Telas, TheBoardAfterTwoJumpsWithTheLandingPegSelected) {
    Pinolo janela(modulo);
    ASSERT_TRUE(janela.Form_Load());
    Clicar(janela, 4, 2);
    Clicar(janela, 4, 4);
    Clicar(janela, 4, 5);
    Clicar(janela, 4, 3);
    fakes.timers.Advance(250);
    const QImage tela = plat::testing::FotoJanela(janela);
    tela.save(plat::testing::ArtifactsDir() + "/pegsolitaire_tabuleiro.png");
    // The jumped cell is an empty hole again; the selected peg shows its animated frame.
    EXPECT_EQ(tela.pixelColor(NaTela(janela, 144, 144)), plat::ToQColor(plat::vbButtonFace));
    EXPECT_EQ(tela.pixelColor(NaTela(janela, 96, 32)), plat::ToQColor(plat::vbButtonFace));
    EXPECT_EQ(tela.pixelColor(NaTela(janela, 97, 33)), plat::ToQColor(plat::vbButtonShadow));
    const QImage quadro = janela.Picture1->Image().copy(66, 44, 22, 22);
    const QPoint canto = NaTela(janela, 32 * 4 + 5, 32 * 3 + 5);
    EXPECT_EQ(tela.copy(QRect(canto, QSize(22, 22))).convertToFormat(QImage::Format_RGB32), quadro);
}

TEST_F(Telas, TheEditorWithABoardLoaded) {
    Pinolo janela(modulo);
    ASSERT_TRUE(janela.Form_Load());
    Personalizar editor(janela);
    editor.show();
    editor.List1->setCurrentRow(2);
    const QImage tela = plat::testing::FotoJanela(editor);
    tela.save(plat::testing::ArtifactsDir() + "/pegsolitaire_editor.png");
    const QPoint peca = editor.Superficie->mapTo(&editor, QPoint(16 * 4 + 3, 16 * 1 + 3));
    EXPECT_EQ(tela.copy(QRect(peca, QSize(10, 10))).convertToFormat(QImage::Format_RGB32),
              janela.Picture1->Image().copy(72, 50, 10, 10));
    editor.Fechar();
}

TEST_F(Telas, HowToPlay) {
    Pinolo janela(modulo);
    ASSERT_TRUE(janela.Form_Load());
    ComoJogar ajuda(&janela);
    ajuda.show();
    const QImage tela = plat::testing::FotoJanela(ajuda);
    tela.save(plat::testing::ArtifactsDir() + "/pegsolitaire_comojogar.png");
    EXPECT_GT(tela.width(), 300);
    EXPECT_EQ(tela.pixelColor(30, 80), QColor(Qt::white));
}

}  // namespace
