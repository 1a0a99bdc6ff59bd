// The drag's pixel rules: the cell under a point, cell centres, the press limit, the outline's radius and rectangle.
#include <gtest/gtest.h>

#include "wordsearch/SelecaoCP.h"

using namespace ruvuzeze;

TEST(SelecaoCP, TheCellUnderAPointIsHeldInsideTheGrid) {
    const struct {
        double x, y;
        CelulaSelecao celula;
    } casos[] = {
        {0, 0, {1, 1}},       {18.9, 19, {1, 2}},   {19, 37.99, {2, 2}},
        {417, 474, {22, 25}},  {418, 475, {22, 25}}, {5000, -40, {22, 1}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(CelulaNoPonto(c.x, c.y, 22, 25, 19), c.celula);
    }
}

TEST(SelecaoCP, CentresComeFromTheRoundedPointAndEndInAHalfForOddCells) {
    EXPECT_EQ(CentroNoPonto(0, 0, 19), (PontoCP{9.5, 9.5}));
    EXPECT_EQ(CentroNoPonto(18.4, 18.6, 19), (PontoCP{9.5, 28.5})) << "18.6 rounds to 19, the next cell";
    EXPECT_EQ(CentroNoPonto(18.5, 37.5, 19), (PontoCP{9.5, 47.5})) << "halves to the even neighbour: 18 and 38";
    EXPECT_EQ(CentroNoPonto(40, 40, 16), (PontoCP{40, 40}));
    EXPECT_EQ(CentroNoPonto(40, 40, 24), (PontoCP{36, 36}));
}

TEST(SelecaoCP, APressStartsNothingOnTheLastPixelColumnOrRowOrBeforeTheFirstDrawing) {
    EXPECT_TRUE(IniciaSelecao(416.9, 0, 22, 25, 19));
    EXPECT_FALSE(IniciaSelecao(417, 0, 22, 25, 19));
    EXPECT_FALSE(IniciaSelecao(0, 474, 22, 25, 19));
    EXPECT_TRUE(IniciaSelecao(0, 473, 22, 25, 19));
    EXPECT_FALSE(IniciaSelecao(0, 0, 0, 0, 0));
}

TEST(SelecaoCP, TheDragPointIsClampedToTheGridShortOfItsLastPixel) {
    EXPECT_EQ(PrenderNaGrade(-3, 0.5, 18, 20, 24), (PontoCP{1, 1}));
    EXPECT_EQ(PrenderNaGrade(432, 900, 18, 20, 24), (PontoCP{431, 479}));
    EXPECT_EQ(PrenderNaGrade(200.5, 300, 18, 20, 24), (PontoCP{200.5, 300}));
}

TEST(SelecaoCP, RadiusAndDiscCornerRoundHalvesToEven) {
    EXPECT_EQ(RaioDoContorno(16), 7);
    EXPECT_EQ(RaioDoContorno(19), 8);
    EXPECT_EQ(RaioDoContorno(20), 9);
    EXPECT_EQ(RaioDoContorno(24), 11);
    EXPECT_EQ(CantoDoDisco(9.5, 8), 2) << "1.5 goes to 2";
    EXPECT_EQ(CantoDoDisco(28.5, 8), 20) << "20.5 goes to 20";
    EXPECT_EQ(CantoDoDisco(47.5, 8), 40);
}

TEST(SelecaoCP, TheOutlineJoinsBothCentresInEachQuadrant) {
    const PontoCP centro{47.5, 47.5};
    const int r = 8;
    const struct {
        PontoCP atual;
        RetanguloContorno esperado;
    } casos[] = {
        {{104.5, 85.5}, {40, 40, 73, 54, true}},    // right and down
        {{47.5, 47.5}, {40, 40, 16, 16, true}},     // the start cell itself
        {{104.5, 9.5}, {40, 2, 73, 54, false}},     // right and up
        {{9.5, 9.5}, {2, 2, 54, 54, true}},         // left and up
        {{9.5, 85.5}, {2, 40, 54, 54, false}},      // left and down
        {{47.5, 9.5}, {40, 2, 16, 54, false}},      // straight up counts as right
        {{9.5, 47.5}, {2, 40, 54, 16, false}},      // straight left counts as down
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.atual.X << "," << c.atual.Y);
        EXPECT_EQ(ContornoEntre(centro, c.atual, r), c.esperado);
    }
}

TEST(SelecaoCP, DirectionStepsAndTheFoundSoundByTheClock) {
    EXPECT_EQ(PassoDaDirecao(1), (PassoCP{1, 0}));
    EXPECT_EQ(PassoDaDirecao(4), (PassoCP{1, -1}));
    EXPECT_EQ(PassoDaDirecao(6), (PassoCP{-1, 1}));
    EXPECT_EQ(PassoDaDirecao(8), (PassoCP{-1, 0}));
    EXPECT_EQ(PassoDaDirecao(9), (PassoCP{}));
    EXPECT_EQ(NumeroSomAchou(43200.0), 1);
    EXPECT_EQ(NumeroSomAchou(43200.4), 1);
    EXPECT_EQ(NumeroSomAchou(43201.5), 3) << "43202: halves go to the even neighbour";
    EXPECT_EQ(NumeroSomAchou(43202.5), 3);
    EXPECT_EQ(NumeroSomAchou(43203.6), 2);
}
