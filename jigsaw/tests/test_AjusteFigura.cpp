// Fitting pictures to the board: crop, scale, grid, copy offset, board position and the piece geometry.
#include <gtest/gtest.h>

#include <vector>

#include "jigsaw/AjusteFigura.h"
#include "jigsaw/Partes.h"

using namespace dazove;

namespace {

struct Caso {
    const char* nome;
    int w, h;
    bool metafile, adaptar, pequenas;
    QSize figura, resize;
    int colunas, linhas;
    QPoint copia;
};

}  // namespace

TEST(DazoveAjuste, TheFitOfEachCase) {
    const std::vector<Caso> casos = {
        {"small picture, big pieces", 100, 60, false, true, false, {100, 60}, {178, 178}, 2, 2, {38, 58}},
        {"exactly the limit", 384, 384, false, false, false, {384, 384}, {434, 434}, 6, 6, {24, 24}},
        {"cropped without fitting", 1000, 500, false, false, false, {384, 384}, {434, 434}, 6, 6, {24, 24}},
        {"scaled with fitting", 1000, 500, false, true, false, {384, 192}, {434, 242}, 6, 3, {24, 24}},
        {"scaled, small pieces", 1000, 500, false, true, true, {378, 189}, {410, 242}, 9, 5, {15, 26}},
        {"big metafile scaled without fitting", 800, 400, true, false, false, {384, 192}, {434, 242}, 6, 3, {24, 24}},
        {"small metafile kept", 200, 100, true, false, false, {200, 100}, {306, 178}, 4, 2, {52, 38}},
        {"a line keeps a pixel", 800, 1, false, true, false, {384, 1}, {434, 178}, 6, 2, {24, 88}},
        {"a column keeps a pixel", 1, 800, false, true, false, {1, 384}, {178, 434}, 2, 6, {88, 24}},
        {"one pixel", 1, 1, false, true, false, {1, 1}, {178, 178}, 2, 2, {88, 88}},
        {"a cell and a pixel", 65, 64, false, true, false, {65, 64}, {178, 178}, 2, 2, {56, 56}},
        {"odd remainder rounds half to even", 101, 60, false, true, false, {101, 60}, {178, 178}, 2, 2, {38, 58}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const Ajuste a = AjustarFigura(c.w, c.h, c.metafile, c.adaptar, GeometriaDasPartes(c.pequenas));
        EXPECT_EQ(a.figura, c.figura);
        EXPECT_EQ(a.resize, c.resize);
        EXPECT_EQ(a.colunas, c.colunas);
        EXPECT_EQ(a.linhas, c.linhas);
        EXPECT_EQ(a.copia, c.copia);
    }
}

TEST(DazoveAjuste, GeometryOfBothPieceSizes) {
    const Geometria g = GeometriaDasPartes(false);
    const Geometria p = GeometriaDasPartes(true);
    EXPECT_EQ((std::vector<int>{g.Celula, g.Margem, g.TamanhoParte, g.MaiorFigura, g.LinhasVisiveis, g.PartesPorLinha,
                                g.MargemRolagem, g.PassoHorizontal, g.PassoVertical}),
              (std::vector<int>{64, 50, 114, 384, 4, 2, 12, 88, 99}));
    EXPECT_EQ((std::vector<int>{p.Celula, p.Margem, p.TamanhoParte, p.MaiorFigura, p.LinhasVisiveis, p.PartesPorLinha,
                                p.MargemRolagem, p.PassoHorizontal, p.PassoVertical}),
              (std::vector<int>{42, 32, 74, 378, 5, 3, 12, 64, 84}));
    EXPECT_EQ(std::vector<int>(g.LimitesParte.begin() + 1, g.LimitesParte.end()), (std::vector<int>{1, 24, 25, 87, 88, 112}));
    EXPECT_EQ(std::vector<int>(p.LimitesParte.begin() + 1, p.LimitesParte.end()), (std::vector<int>{1, 15, 16, 56, 57, 72}));
}

TEST(DazoveAjuste, BoardPositionCentresTheGridRightOfTheTray) {
    // A 6 x 6 big grid in a client area 453 high; a 9 x 9 small one; halves go to the even neighbour.
    EXPECT_EQ(PosicaoTabuleiro(453, {434, 434}), QPoint(219, 12));
    EXPECT_EQ(PosicaoTabuleiro(453, {410, 410}), QPoint(231, 24));
    EXPECT_EQ(PosicaoTabuleiro(454, {178, 242}), QPoint(347, 108));
    EXPECT_EQ(PosicaoTabuleiro(453, {179, 179}), QPoint(346, 139));  // 346.5 and 139.0
}

TEST(DazoveAjuste, BodyPointsOfABigPiece) {
    const std::vector<QPoint> esperado = {{25, 1},   {87, 1},   {87, 24},  {88, 24},  {88, 25},  {112, 25}, {112, 87},
                                          {88, 87},  {88, 88},  {87, 88},  {87, 112}, {25, 112}, {25, 88},  {24, 88},
                                          {24, 87},  {1, 87},   {1, 25},   {24, 25},  {24, 24},  {25, 24},  {25, 1}};
    EXPECT_EQ(PoligonoParte(GeometriaDasPartes(false)), esperado);
    EXPECT_EQ(PoligonoParte(GeometriaDasPartes(true)).front(), QPoint(16, 1));
}

TEST(DazoveAjuste, MetafilesAreKnownByTheirExtension) {
    EXPECT_TRUE(EhMetafile("/a/b/Figura.EMF"));
    EXPECT_TRUE(EhMetafile("x.wmf"));
    EXPECT_FALSE(EhMetafile("x.jpg"));
    EXPECT_FALSE(EhMetafile("emf"));
}
