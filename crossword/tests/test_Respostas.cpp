// The solution window: its letters, its place between openings and closing by a click.
#include <gtest/gtest.h>

#include "crossword/Respostas.h"
#include "crossword/ZadoriraModulo.h"
#include "platform/PictureBox.h"
#include "testing/Fakes.h"

using namespace zadorira;

namespace {

int PixelsEscuros(const QImage& img, int x, int y, int w, int h) {
    int n = 0;
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            if (qGray(img.pixel(i, j)) < 128) ++n;
    return n;
}

TEST(Respostas, DrawsTheLettersWhereTheyLieAndKeepsItsPlace) {
    plat::testing::FakeServices fakes;
    ZadoriraModulo modulo;
    modulo.RespostasEsquerda = 1125;
    modulo.RespostasTopo = 1215;
    modulo.GradeSolucao = NovaGradeSolucao();
    modulo.GradeSolucao(3, 4) = 199;  // "Ç"
    modulo.GradeSolucao(2, 4) = 5;    // an identifier prints nothing

    Respostas janela(modulo);
    janela.Form_Load();
    janela.show();
    EXPECT_EQ(janela.windowTitle(), "Solução - Zedizovo-Deruvuru");
    EXPECT_EQ(janela.pos(), QPoint(75, 81));
    const QImage& img = janela.Picture1->Image();
    EXPECT_EQ(img.size(), QSize(209, 275));
    EXPECT_GT(PixelsEscuros(img, 18, 22, 9, 11), 0) << "the letter of column 3, row 4";
    EXPECT_EQ(PixelsEscuros(img, 9, 22, 9, 11), 0);
    EXPECT_EQ(PixelsEscuros(img, 0, 0, 209, 22), 0);

    // Moved, then closed by a click: the next opening is where it was left.
    janela.move(100, 120);
    emit janela.Picture1->Click();
    EXPECT_FALSE(janela.isVisible());
    EXPECT_EQ(modulo.RespostasEsquerda, 1500);
    EXPECT_EQ(modulo.RespostasTopo, 1800);
    Respostas outra(modulo);
    outra.Form_Load();
    EXPECT_EQ(outra.pos(), QPoint(100, 120));
    outra.show();
    outra.Form_Deactivate();
    EXPECT_FALSE(outra.isVisible());
}

}  // namespace
