// The 208 compiled-in edge curves: their form, the group rules, the counts and reaches, and the first curve as it was given.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "jigsaw/Partes.h"

using namespace dazove;

namespace {

const int PontosGrandes[13] = {86, 82, 102, 110, 90, 89, 90, 97, 99, 107, 99, 98, 93};
const int PontosPequenas[13] = {56, 53, 65, 72, 59, 58, 58, 64, 65, 69, 65, 61, 62};

std::vector<QPoint> Curva(int numero, bool horizontal, bool pequenas) {
    std::vector<QPoint> p = PoligonoLado(numero, horizontal, pequenas, GeometriaDasPartes(pequenas));
    p.resize(p.size() - 3);
    return p;
}

std::vector<QPoint> Transposta(std::vector<QPoint> c) {
    for (QPoint& p : c) p = QPoint(p.y(), p.x());
    return c;
}

}  // namespace

TEST(DazoveCurvas, EveryCurveIsAChainAcrossTheCellOnItsStrip) {
    for (const bool pequenas : {false, true}) {
        const Geometria g = GeometriaDasPartes(pequenas);
        const int h = g.Meio();
        for (const bool horizontal : {true, false}) {
            for (int n = 1; n <= CurvasPorTipo; ++n) {
                SCOPED_TRACE(testing::Message() << (horizontal ? "H " : "V ") << RecursoDaCurva(n, horizontal, pequenas).numero);
                std::vector<QPoint> c = Curva(n, horizontal, pequenas);
                if (!horizontal) c = Transposta(c);
                // Through a pointer: GCC 12's sanitizer build misread an element of a conditional of two arrays.
                const int* const pontos = pequenas ? PontosPequenas : PontosGrandes;
                const int esperado = pontos[(n - 1) / 4];
                ASSERT_EQ(static_cast<int>(c.size()), esperado);
                EXPECT_EQ(c.front(), QPoint(0, h));
                EXPECT_EQ(c.back(), QPoint(g.Celula - 1, h));
                std::set<std::pair<int, int>> vistos;
                for (size_t i = 0; i < c.size(); ++i) {
                    EXPECT_TRUE(c[i].x() >= 0 && c[i].x() < g.Celula && c[i].y() >= 0 && c[i].y() < g.Margem) << i;
                    EXPECT_TRUE(vistos.insert({c[i].x(), c[i].y()}).second) << "repeated point " << i;
                    if (i > 0) {
                        const QPoint d = c[i] - c[i - 1];
                        EXPECT_EQ(std::max(std::abs(d.x()), std::abs(d.y())), 1) << i;
                    }
                }
            }
        }
    }
}

TEST(DazoveCurvas, TheFourCurvesOfAGroupFollowFromItsBase) {
    for (const bool pequenas : {false, true}) {
        const Geometria g = GeometriaDasPartes(pequenas);
        const int c1 = g.Celula - 1;
        const int h2 = 2 * g.Meio();
        for (int grupo = 0; grupo < 13; ++grupo) {
            SCOPED_TRACE(testing::Message() << "group " << grupo + 1 << (pequenas ? " small" : " big"));
            const std::vector<QPoint> base = Curva(4 * grupo + 1, true, pequenas);
            std::vector<QPoint> virada, vertical, horizontal;
            for (const QPoint& p : base) {
                virada.emplace_back(c1 - p.x(), h2 - p.y());
                vertical.emplace_back(p.x(), h2 - p.y());
                horizontal.emplace_back(c1 - p.x(), p.y());
            }
            std::reverse(virada.begin(), virada.end());
            std::reverse(horizontal.begin(), horizontal.end());
            EXPECT_EQ(Curva(4 * grupo + 2, true, pequenas), virada);
            EXPECT_EQ(Curva(4 * grupo + 3, true, pequenas), vertical);
            EXPECT_EQ(Curva(4 * grupo + 4, true, pequenas), horizontal);
            for (int k = 1; k <= 4; ++k)
                EXPECT_EQ(Curva(4 * grupo + k, false, pequenas), Transposta(Curva(4 * grupo + 5 - k, true, pequenas))) << k;
        }
    }
}

TEST(DazoveCurvas, ReachesOfTheGroupsTheTabsAreKnownBy) {
    const auto alcance = [](int grupo) {
        const std::vector<QPoint> c = Curva(4 * (grupo - 1) + 1, true, false);
        int acima = 0, abaixo = 0;
        for (const QPoint& p : c) {
            acima = std::max(acima, 24 - p.y());
            abaixo = std::max(abaixo, p.y() - 24);
        }
        return std::pair{acima, abaixo};
    };
    EXPECT_EQ(alcance(1).second, 21);
    EXPECT_EQ(alcance(2).first, 10);
    EXPECT_EQ(alcance(4).second, 22);
    EXPECT_EQ(alcance(9), std::pair(11, 12));
    // The head of group 1 lies between x = 19 and 31.
    const std::vector<QPoint> c = Curva(1, true, false);
    int xMin = 64, xMax = 0;
    for (const QPoint& p : c)
        if (p.y() >= 35) xMin = std::min(xMin, p.x()), xMax = std::max(xMax, p.x());
    EXPECT_EQ(xMin, 19);
    EXPECT_EQ(xMax, 31);
}

TEST(DazoveCurvas, TheFirstBigHorizontalCurveIsTheOneGiven) {
    const std::vector<QPoint> esperado = {
        {0, 24},  {1, 24},  {2, 24},  {3, 24},  {4, 25},  {5, 25},  {6, 25},  {7, 26},  {8, 26},  {9, 27},  {10, 27},
        {11, 27}, {12, 28}, {13, 28}, {14, 28}, {15, 29}, {16, 29}, {17, 30}, {18, 31}, {19, 31}, {20, 32}, {20, 33},
        {20, 34}, {20, 35}, {19, 36}, {19, 37}, {19, 38}, {19, 39}, {19, 40}, {20, 41}, {20, 42}, {21, 43}, {22, 44},
        {23, 45}, {24, 45}, {25, 45}, {26, 45}, {27, 45}, {28, 44}, {29, 43}, {30, 42}, {30, 41}, {31, 40}, {31, 39},
        {31, 38}, {31, 37}, {31, 36}, {30, 35}, {30, 34}, {29, 33}, {29, 32}, {29, 31}, {30, 30}, {31, 30}, {32, 29},
        {33, 29}, {34, 29}, {35, 28}, {36, 28}, {37, 28}, {38, 28}, {39, 27}, {40, 27}, {41, 27}, {42, 26}, {43, 26},
        {44, 26}, {45, 26}, {46, 25}, {47, 25}, {48, 25}, {49, 24}, {50, 24}, {51, 23}, {52, 23}, {53, 22}, {54, 22},
        {55, 22}, {56, 22}, {57, 22}, {58, 22}, {59, 22}, {60, 23}, {61, 23}, {62, 24}, {63, 24}};
    EXPECT_EQ(Curva(1, true, false), esperado);
    // Resource names as the loader finds them.
    EXPECT_EQ(RecursoDaCurva(1, true, false).numero, 1001);
    EXPECT_EQ(RecursoDaCurva(52, false, true).numero, 6052);
    EXPECT_STREQ(RecursoDaCurva(7, false, false).tipo, "V");
}

namespace {

// The narrowest neck of the tab a side puts out of a piece: of the pixels the piece owns beyond its straight outline,
// the part joined to the farthest one, counted row by row (column by column for a side edge) outwards; the neck
// is the narrowest such row that has a wider one further out. 0 when the side puts out no tab with a neck.
int Pescoco(int formato, int lado, bool pequenas) {
    const Geometria g = GeometriaDasPartes(pequenas);
    Parte parte;
    std::int16_t* lados[] = {&parte.LadoSuperior, &parte.LadoInferior, &parte.LadoEsquerdo, &parte.LadoDireito};
    *lados[lado] = static_cast<std::int16_t>(formato);
    const plat::Region aba = RegiaoParte(parte, pequenas, g) - RegiaoParte(Parte{}, pequenas, g);
    // Distance outwards from the cell's edge, and the place along it.
    const auto fora = [&](int x, int y) {
        switch (lado) {
        case 0: return std::pair{g.Meio() - y, x};
        case 1: return std::pair{y - (g.Meio() + g.Celula - 1), x};
        case 2: return std::pair{g.Meio() - x, y};
        default: return std::pair{x - (g.Meio() + g.Celula - 1), y};
        }
    };
    std::set<std::pair<int, int>> pixels;
    std::pair<int, int> longe{-1, -1};
    int distancia = 0;
    for (int y = 0; y < g.TamanhoParte; ++y)
        for (int x = 0; x < g.TamanhoParte; ++x)
            if (aba.Contains(x, y)) {
                pixels.insert({x, y});
                if (fora(x, y).first > distancia) distancia = fora(x, y).first, longe = {x, y};
            }
    if (pixels.empty()) return 0;
    std::set<std::pair<int, int>> ligados{longe};
    std::vector<std::pair<int, int>> pilha{longe};
    while (!pilha.empty()) {
        const auto [x, y] = pilha.back();
        pilha.pop_back();
        for (const std::pair<int, int>& q : {std::pair{x + 1, y}, std::pair{x - 1, y}, std::pair{x, y + 1}, std::pair{x, y - 1}})
            if (pixels.count(q) && ligados.insert(q).second) pilha.push_back(q);
    }
    std::map<int, int> largura;
    for (const auto& [x, y] : ligados) ++largura[fora(x, y).first];
    int pescoco = 0;
    for (auto it = largura.begin(); it != largura.end(); ++it) {
        int adiante = 0;
        for (auto jt = std::next(it); jt != largura.end(); ++jt) adiante = std::max(adiante, jt->second);
        if (adiante > it->second && (pescoco == 0 || it->second < pescoco)) pescoco = it->second;
    }
    return pescoco;
}

}  // namespace

TEST(DazoveCurvas, EveryTabSitsOnANeckAtLeastSixPixelsWideOnBigPiecesAndFourOnSmallOnes) {
    for (const bool pequenas : {false, true}) {
        const int minimo = pequenas ? 4 : 6;
        int comPescoco = 0;
        for (int formato = 1; formato <= CurvasPorTipo; ++formato)
            for (int lado = 0; lado < 4; ++lado) {
                const int pescoco = Pescoco(formato, lado, pequenas);
                if (pescoco == 0) continue;
                ++comPescoco;
                EXPECT_GE(pescoco, minimo) << (pequenas ? "small" : "big") << " shape " << formato << " side " << lado;
            }
        EXPECT_GT(comPescoco, CurvasPorTipo) << "the measure finds the tabs";
    }
    // The first curve's tab, the example every other follows.
    EXPECT_GE(Pescoco(1, 1, false), 9);
}

TEST(DazoveCurvas, AStraightSideHasTwoPointsAndThreeForTheCaller) {
    const Geometria g = GeometriaDasPartes(true);
    const std::vector<QPoint> h = PoligonoLado(0, true, true, g);
    const std::vector<QPoint> v = PoligonoLado(0, false, true, g);
    ASSERT_EQ(h.size(), 5u);
    ASSERT_EQ(v.size(), 5u);
    EXPECT_EQ(h[0], QPoint(0, 15));
    EXPECT_EQ(h[1], QPoint(41, 15));
    EXPECT_EQ(v[0], QPoint(15, 0));
    EXPECT_EQ(v[1], QPoint(15, 41));
    EXPECT_EQ(PoligonoLado(1, true, false, GeometriaDasPartes(false)).size(), 86u + 3u);
}
