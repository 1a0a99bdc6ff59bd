// The fifteen-puzzle's rules without a window: deals, slides, the solved test and the texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "solo/fifteen/Regras.h"
#include "testing/Fakes.h"

using namespace sortilo;

namespace {

// The fraction that draws tile n.
float Fracao(int n) { return static_cast<float>(n - 1) / 150.0f; }

// Fractions for the tiles in dealing order: columns outer, rows inner.
std::vector<float> Roteiro(std::initializer_list<int> tiles) {
    std::vector<float> r;
    for (int n : tiles) r.push_back(Fracao(n));
    return r;
}

// The solved board in dealing order: (0,0) (0,1) (0,2) (0,3) (1,0) ...
const std::initializer_list<int> EmOrdem = {1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15, 4, 8, 12};

using Tabuleiro = std::array<std::int16_t, 16>;

TEST(SortiloDeal, OverManySeedsEveryTileOnceTheGapBottomRightAndAlwaysEven) {
    plat::testing::FakeRandom random;
    for (int semente = 0; semente < 2000; ++semente) {
        random.Randomize(semente * 7.25);
        SortiloModulo m;
        Distribuir(m, random);
        std::set<int> vistos(m.Casas.begin(), m.Casas.end() - 1);
        ASSERT_EQ(vistos.size(), 15u) << semente;
        ASSERT_EQ(*vistos.begin(), 1);
        ASSERT_EQ(*vistos.rbegin(), 15);
        ASSERT_EQ(m.Casas[15], 0);
        ASSERT_TRUE(Par(m)) << semente;
    }
}

TEST(SortiloDeal, ScriptedFractionsGiveTheExactArrangement) {
    plat::testing::FakeRandom random;
    SortiloModulo m;

    random.Script(Roteiro(EmOrdem));
    Distribuir(m, random);
    EXPECT_TRUE(Resolvido(m));

    // Single precision: 150 x 0.99 is exactly 148.5, which rounds to the even 148, so tile 14 (not 15).
    // A used number is drawn again: tile 14 twice, then 1.
    std::vector<float> r = {0.99f, 0.99f, Fracao(1)};
    for (int n : {5, 9, 13, 2, 6, 10, 3, 7, 11, 15, 4, 8, 12}) r.push_back(Fracao(n));
    random.Script(r);
    Distribuir(m, random);
    EXPECT_EQ(m.Casa(0, 0), 14);
    EXPECT_EQ(m.Casa(0, 1), 1);
    EXPECT_TRUE(Par(m));
}

TEST(SortiloDeal, TheThreeHundredthUsedDrawTakesTheSmallestUnusedNumber) {
    plat::testing::FakeRandom random;
    // (0,0) draws 3; (0,1) draws 3 three hundred times and takes 1; then 2 for (0,2), and the rest in order.
    std::vector<float> r = {Fracao(3)};
    r.insert(r.end(), 300, Fracao(3));
    for (int n : {2, 13, 4, 6, 10, 14, 5, 7, 11, 15, 1, 8, 12, 9}) r.push_back(Fracao(n));
    // (3,0) draws the used 1 once more and takes 8 on its second draw.
    random.Script(r);
    SortiloModulo m;
    Distribuir(m, random);
    EXPECT_EQ(m.Casa(0, 0), 3);
    EXPECT_EQ(m.Casa(0, 1), 1) << "the 300th draw still hit 3";
    EXPECT_EQ(m.Casa(0, 2), 2) << "the 301st fraction belongs to the next cell";

    // 299 repeats and a fresh number on the 300th draw keep that number.
    r = {Fracao(3)};
    r.insert(r.end(), 299, Fracao(3));
    r.push_back(Fracao(7));
    random.Script(r);
    Distribuir(m, random);
    EXPECT_EQ(m.Casa(0, 1), 7);
}

TEST(SortiloDeal, AnOddArrangementTradesTheLastTwoCellsDealt) {
    plat::testing::FakeRandom random;
    // The solved board with tiles 1 and 2 exchanged: one transposition, never solvable.
    random.Script(Roteiro({2, 5, 9, 13, 1, 6, 10, 14, 3, 7, 11, 15, 4, 8, 12}));
    SortiloModulo m;
    Distribuir(m, random);
    const Tabuleiro esperado = {2, 1, 3, 4, 5, 6, 7, 12, 9, 10, 11, 8, 13, 14, 15, 0};
    EXPECT_EQ(m.Casas, esperado);
    EXPECT_TRUE(Par(m));
    EXPECT_TRUE(random.Seeds().empty()) << "the deal does not seed; the window does";
}

TEST(SortiloMoves, OnlyATileBesideTheGapSlidesAndCounts) {
    SortiloModulo m;
    Arrumar(m);
    // Gap at (3,3): 12 above and 15 to the left touch it; 11 is diagonal, 1 far away.
    for (int k : {11, 1, 0, 16, -1}) {
        const auto antes = m.Casas;
        EXPECT_FALSE(Deslizar(m, k)) << k;
        EXPECT_EQ(m.Casas, antes);
        EXPECT_EQ(m.Movimentos, 0);
    }
    const auto destino = Deslizar(m, 12);
    ASSERT_TRUE(destino);
    EXPECT_EQ(*destino, (Celula{3, 3}));
    EXPECT_EQ(m.Casa(3, 3), 12);
    EXPECT_EQ(m.Casa(3, 2), 0);
    EXPECT_EQ(m.Movimentos, 1);
    EXPECT_FALSE(Resolvido(m));
    ASSERT_TRUE(Deslizar(m, 12));
    EXPECT_EQ(m.Movimentos, 2);
    EXPECT_TRUE(Resolvido(m)) << "sliding back puts it in order again";
}

TEST(SortiloTexts, CounterClockAndStoredStyle) {
    EXPECT_EQ(TextoMovimentos(0), "Nenhum movimento");
    EXPECT_EQ(TextoMovimentos(1), "1 movimento");
    EXPECT_EQ(TextoMovimentos(2), "2 movimentos");
    EXPECT_EQ(TextoMovimentos(153), "153 movimentos");

    EXPECT_EQ(TextoTempo(0), "00:00:00");
    EXPECT_EQ(TextoTempo(1499), "00:00:01");
    EXPECT_EQ(TextoTempo(2500), "00:00:02") << "a half second rounds to even";
    EXPECT_EQ(TextoTempo(3500), "00:00:04");
    EXPECT_EQ(TextoTempo((3600 + 2 * 60 + 5) * 1000), "01:02:05");

    for (const char* dois : {"2", " 2", "2.0", "2x"}) EXPECT_EQ(EstiloDoTexto(dois), 2) << dois;
    for (const char* tres : {"3", "x", "", "0", "1", "-2", "2.5", "1e400"}) EXPECT_EQ(EstiloDoTexto(tres), 3) << tres;
}

}  // namespace
