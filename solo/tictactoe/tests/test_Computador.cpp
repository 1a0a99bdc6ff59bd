// The computer's searches over scripted draws: completing lines, the positional rules, the random cell, each level.
#include <gtest/gtest.h>

#include <vector>

#include "solo/tictactoe/Computador.h"
#include "solo/tictactoe/TabelaIA.h"
#include "solo/tictactoe/tests/DadidTeste.h"
#include "testing/Fakes.h"

using namespace dadid;
using dadid::teste::Fracao;
using dadid::teste::Tab;

namespace {

int Celula(const Jogada& j) { return j.encontrou ? j.x + 3 * j.y : -1; }

TEST(VerVencer, ColumnsThenRowsThenTheSixDiagonalPatterns) {
    struct Caso {
        const char* celulas;
        int s;
        int celula;
        const char* texto;
    };
    const Caso casos[] = {
        {"X..X.....", SimboloX, 6, "Vencer Para Baixo"},
        {".O.......", SimboloO, -1, ""},
        {"..O..O...", SimboloO, 8, "Vencer Para Baixo"},
        {"...XX....", SimboloX, 5, "Vencer Para Direita"},
        {"......O.O", SimboloO, 7, "Vencer Para Direita"},
        // A column and a row both complete: the column comes first.
        {"X..X...XX", SimboloX, 6, "Vencer Para Baixo"},
        {"X...X....", SimboloX, 8, "Vencer Diagonal Baixo"},
        {"X.......X", SimboloX, 4, "Vencer Diagonal Baixo"},
        {"....X...X", SimboloX, 0, "Vencer Diagonal Baixo"},
        {"....X.X..", SimboloX, 2, "Vencer Diagonal Cima"},
        {"..X.X....", SimboloX, 6, "Vencer Diagonal Cima"},
        {"..X...X..", SimboloX, 4, "Vencer Diagonal Cima"},
        // A line blocked by the other symbol, or already full, gives nothing.
        {"X..X..O..", SimboloX, -1, ""},
        {"X...O...X", SimboloX, -1, ""},
        {"XX.......", SimboloO, -1, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.celulas);
        const Jogada j = VerVencer(Tab(c.celulas), c.s);
        EXPECT_EQ(Celula(j), c.celula);
        EXPECT_EQ(j.texto, QString::fromUtf8(c.texto));
        if (!j.encontrou) {
            EXPECT_EQ(j.x, -1);
            EXPECT_EQ(j.y, -1);
        }
    }
}

TEST(VerComum, EachRuleAboveItsThresholdWithItsCandidateCell) {
    struct Caso {
        const char* nome;
        const char* celulas;
        std::vector<float> sorteios;
        int celula;
        const char* texto;
    };
    const Caso casos[] = {
        {"centre", ".........", {0.51f}, 4, "Comum Centro"},
        {"diagonal down from 0", "X........", {0.5f, 0.31f}, 4, "Comum Diagonal Baixo"},
        {"diagonal down from 4", "....X....", {0.9f, 0.31f}, 8, "Comum Diagonal Baixo"},
        {"diagonal down from 8", "........X", {0.5f, 0.31f}, 0, "Comum Diagonal Baixo"},
        {"diagonal up from 6", "......X..", {0.5f, 0.1f, 0.21f}, 4, "Comum Diagonal Cima"},
        {"diagonal up from 4", "....X....", {0.9f, 0.1f, 0.21f}, 2, "Comum Diagonal Cima"},
        {"diagonal up from 2", "..X......", {0.5f, 0.1f, 0.21f}, 6, "Comum Diagonal Cima"},
        // Columns 0 and 2 are candidates (column 1 holds an O); column 0 moves on to cell 3, then the pick.
        {"columns, first", "....O....", {0.9f, 0.1f, 0.1f, 0.31f, 0.6f, 0.4f, 0.1f, 0.1f, 0.0f}, 3, "Comum Baixo"},
        {"columns, second", "....O....", {0.9f, 0.1f, 0.1f, 0.31f, 0.6f, 0.4f, 0.1f, 0.1f, 0.01f}, 2, "Comum Baixo"},
        // Rows 0 (moved on to 1), 1 and 2 (moved on to 8); a pick of 1.5 rounds to 2, the third.
        {"rows", ".........", {0.5f, 0.1f, 0.1f, 0.1f, 0.21f, 0.51f, 0.1f, 0.1f, 0.1f, 0.1f, 0.9f, Fracao(1.5f)}, 8,
         "Comum Direita"},
        {"rows, first", ".........", {0.5f, 0.1f, 0.1f, 0.1f, 0.21f, 0.51f, 0.1f, 0.1f, 0.1f, 0.1f, 0.9f, 0.0f}, 1,
         "Comum Direita"},
        // A column holding the other symbol, or two of s, is no candidate; the rows then give nothing either.
        {"no candidates", "XOXOXOOXO", {0.9f, 0.9f, 0.9f, 0.9f, 0.9f}, -1, ""},
        // A draw equal to a threshold does not pass it.
        {"every threshold met exactly", "X........", {Fracao(50), Fracao(30), Fracao(20), Fracao(30), Fracao(20)}, -1, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        plat::testing::FakeRandom aleatorio;
        aleatorio.Script(c.sorteios);
        const Jogada j = VerComum(Tab(c.celulas), SimboloX, aleatorio);
        EXPECT_EQ(Celula(j), c.celula);
        EXPECT_EQ(j.texto, QString::fromUtf8(c.texto));
    }
}

TEST(VerRND, PicksFromTheEmptyCellsColumnByColumn) {
    // Empty cells in order: (0,1) (0,2) (1,0) (1,1) (1,2) (2,1) (2,2).
    const Celulas c = Tab("X.O......");
    struct Caso {
        float rnd;
        int x, y;
    };
    // 0.1 x 36 = 3.6 -> 4; 0.25 x 36 = 9 -> 9 mod 7 = 2; 0.99 x 36 = 35.64 -> 36 mod 7 = 1.
    for (const Caso& caso : {Caso{0.1f, 1, 2}, Caso{0.25f, 1, 0}, Caso{0.99f, 0, 2}, Caso{0.0f, 0, 1}}) {
        plat::testing::FakeRandom aleatorio;
        aleatorio.Script({caso.rnd});
        const Jogada j = VerRND(c, aleatorio);
        EXPECT_TRUE(j.encontrou);
        EXPECT_EQ(j.x, caso.x) << caso.rnd;
        EXPECT_EQ(j.y, caso.y) << caso.rnd;
        EXPECT_EQ(j.texto, "RND");
    }
}

// X to move; X cannot win, O threatens cell 2 on the top row.
Jogo Ameacado() {
    Jogo jogo;
    jogo.Limpar();
    for (const auto& [x, y] : {std::pair{1, 1}, {0, 0}, {2, 2}, {1, 0}}) jogo.Jogar(x, y);
    return jogo;
}

TEST(ComputadorJoga, EachLevelBlocksOnlyAboveItsThreshold) {
    struct Caso {
        int nivel;
        std::vector<float> sorteios;
        int celula;
        const char* texto;
    };
    const float zeros = 0.0f;
    const Caso casos[] = {
        {1, {0.75f}, 2, "Vencer Para Direita"},
        {1, {Fracao(70), zeros}, 3, "RND"},
        {2, {0.31f}, 2, "Vencer Para Direita"},
        {2, {Fracao(30), zeros, zeros, zeros, zeros, zeros, zeros}, 3, "RND"},
        {3, {0.05f}, 2, "Vencer Para Direita"},
        // The empty tables: four moves made, so list B, all empty cells; the first is cell 3's digit.
        {3, {Fracao(4), zeros}, 2, "IA Não"},
        // Any other level plays as level 2.
        {7, {0.31f}, 2, "Vencer Para Direita"},
        {0, {Fracao(30), zeros, zeros, zeros, zeros, zeros, zeros}, 3, "RND"},
    };
    const TabelaIA tabela;
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "level " << c.nivel << " r " << c.sorteios[0] * 100.0f);
        plat::testing::FakeRandom aleatorio;
        aleatorio.Script(c.sorteios);
        const Jogada j = ComputadorJoga(Ameacado(), c.nivel, tabela, aleatorio);
        EXPECT_EQ(Celula(j), c.celula);
        EXPECT_EQ(j.texto, QString::fromUtf8(c.texto));
    }
}

TEST(ComputadorJoga, CompletesItsOwnLineFirstAtEveryLevel) {
    // O to move: both X and O have two on a line; O takes its own.
    Jogo jogo;
    jogo.Limpar();
    for (const auto& [x, y] : {std::pair{0, 0}, {0, 2}, {1, 0}, {1, 2}, {2, 1}}) jogo.Jogar(x, y);
    ASSERT_EQ(jogo.Simbolo, SimboloO);
    TabelaIA tabela;
    for (int nivel = 1; nivel <= 3; ++nivel) {
        plat::testing::FakeRandom aleatorio;
        aleatorio.Script({0.99f, 0.99f, 0.99f});
        const Jogada j = ComputadorJoga(jogo, nivel, tabela, aleatorio);
        EXPECT_EQ(Celula(j), 8) << nivel;
        EXPECT_EQ(j.texto, "Vencer Para Direita");
    }
}

}  // namespace
