// The line test in its order, the strike line's ends and the recording of moves.
#include <gtest/gtest.h>

#include "solo/tictactoe/Tabuleiro.h"
#include "solo/tictactoe/tests/DadidTeste.h"

using namespace dadid;
using dadid::teste::Tab;

namespace {

TEST(Tabuleiro, TheLastCompleteLineInTestOrderCounts) {
    struct Caso {
        const char* celulas;
        std::optional<Linha> linha;
    };
    const Caso casos[] = {
        {".........", std::nullopt},
        {"X..X..X..", Linha::Coluna0},
        {"..O..O..O", Linha::Coluna2},
        {"...XXX...", Linha::Linha1},
        {"OOO......", Linha::Linha0},
        {"X...X...X", Linha::DiagonalBaixo},
        {"..O.O.O..", Linha::DiagonalCima},
        // A last move completing a row and a column: the row comes later in the order.
        {"XXX X  X ", Linha::Linha0},
        {"XXXXOOXOO", Linha::Linha0},
        // Both diagonals at once strike 6-4-2.
        {"X.X.X.X.X", Linha::DiagonalCima},
        // A full board without a line.
        {"XOXXOOOXX", std::nullopt},
        {"XXO......", std::nullopt},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.celulas);
        EXPECT_EQ(VerLinha(Tab(c.celulas)), c.linha);
    }
    EXPECT_TRUE(TabuleiroCheio(Tab("XOXXOOOXX")));
    EXPECT_FALSE(TabuleiroCheio(Tab("XOXXOOOX.")));
}

TEST(Tabuleiro, StrikeLinesRunFromEdgeToEdgeOfTheirCells) {
    auto igual = [](Traco a, Traco b) { return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2; };
    EXPECT_TRUE(igual(TracoDaLinha(Linha::Coluna1), {144, 24, 144, 264}));
    EXPECT_TRUE(igual(TracoDaLinha(Linha::Linha2), {24, 240, 264, 240}));
    EXPECT_TRUE(igual(TracoDaLinha(Linha::DiagonalBaixo), {24, 24, 264, 264}));
    EXPECT_TRUE(igual(TracoDaLinha(Linha::DiagonalCima), {24, 264, 264, 24}));
}

TEST(Tabuleiro, MovesAlternateAndAppendTheirDigits) {
    Jogo jogo;
    jogo.Limpar();
    EXPECT_TRUE(jogo.JogoAtivo);
    jogo.Jogar(0, 0);
    jogo.Jogar(2, 2);
    jogo.Jogar(1, 0);
    EXPECT_EQ(jogo.Partida, "192");
    EXPECT_EQ(jogo.celulas, Tab("XX......O"));
    EXPECT_EQ(jogo.Simbolo, SimboloO);
    EXPECT_TRUE(jogo.Ocupada(2, 2));
    EXPECT_FALSE(jogo.Ocupada(1, 1));
    jogo.Limpar();
    EXPECT_EQ(jogo.Partida, "");
    EXPECT_EQ(jogo.Simbolo, SimboloX);
    EXPECT_EQ(jogo.celulas, Celulas{});
}

}  // namespace
