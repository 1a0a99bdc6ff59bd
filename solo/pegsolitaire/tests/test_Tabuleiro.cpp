// The board without a window: the layouts, the random gap, clicks and jumps, the end test and its message.
#include <gtest/gtest.h>

#include <set>

#include "solo/pegsolitaire/Tabuleiro.h"
#include "solo/pegsolitaire/tests/PinoloTeste.h"
#include "testing/Fakes.h"

using namespace pinolo;
using pinolo::teste::Tab;

namespace {

int Furos(const Casas& casas) {
    int n = 0;
    for (int i = 0; i < TamanhoCasas; ++i) n += casas.bytes[static_cast<size_t>(i)] != SemFuro;
    return n;
}

TEST(Layouts, FixedLayoutsHaveTheirPegsOnTheCross) {
    Casas padrao, diamante, piramide;
    JogoPadrao(padrao);
    JogoDiamante(diamante);
    JogoPiramide(piramide);
    EXPECT_EQ(ContarPedras(padrao), 32);
    EXPECT_EQ(padrao(4, 4), FuroVazio);
    EXPECT_EQ(diamante, Tab({"..oxo..", "..xxx..", "oxxxxxo", "xxxxxxx", "oxxxxxo", "..xxx..", "..oxo.."}));
    EXPECT_EQ(ContarPedras(diamante), 25);
    EXPECT_EQ(piramide, Tab({"..ooo..", "..oxo..", "ooxxxoo", "oxxxxxo", "xxxxxxx", "..ooo..", "..ooo.."}));
    EXPECT_EQ(ContarPedras(piramide), 16);
    for (const Casas* casas : {&padrao, &diamante, &piramide}) EXPECT_EQ(Furos(*casas), 33);
}

TEST(Layouts, TheRandomLayoutLeavesOneGapInsideTheCrossForEverySeed) {
    plat::testing::FakeServices fakes;
    std::set<int> lacunas;
    for (int semente = 0; semente < 300; ++semente) {
        fakes.random.Randomize(semente * 97.5);
        Casas casas;
        JogoAleatorio(casas, fakes.random);
        ASSERT_EQ(ContarPedras(casas), 32) << semente;
        ASSERT_EQ(Furos(casas), 33) << semente;
        for (int c = 1; c <= 7; ++c)
            for (int r = 1; r <= 7; ++r)
                if (casas(c, r) == FuroVazio) lacunas.insert(c * 10 + r);
    }
    // Every hole of the cross is reachable.
    EXPECT_EQ(lacunas.size(), 33u);
}

TEST(Layouts, TheRandomPickRoundsSeventyTimesTheFractionHalvesToEven) {
    plat::testing::FakeServices fakes;
    // 0.05 x 70 = 3.5 rounds to 4 (column 5); 0.0 gives 0 (column 1, row 1, no hole: drawn again);
    // 0.15 x 70 = 10.5 rounds to 10 (10 mod 7 + 1 = 4).
    fakes.random.Script({0.0f, 0.0f, 0.05f, 0.15f});
    Casas casas;
    JogoAleatorio(casas, fakes.random);
    EXPECT_EQ(casas(5, 4), FuroVazio);
}

struct CasoClique {
    const char* nome;
    int sc, sr;   // selection before the click, -1 for none
    int c, r;     // the cell clicked
    Clique::Tipo tipo;
    bool mudou;   // the board changed
    int nc, nr;   // selection after the click
};

class Cliques : public ::testing::TestWithParam<CasoClique> {};

// Around the centre: pegs at (4, 3), (4, 2), (5, 4), (3, 4), (3, 3), (2, 4); empty holes elsewhere.
Casas Posicao() {
    return Tab({"..ooo..", "..oxo..", "ooxxooo", "oxxoxoo", "ooooooo", "..ooo..", "..ooo.."});
}

TEST_P(Cliques, ClickOnTheCell) {
    const CasoClique& caso = GetParam();
    Jogo jogo;
    jogo.casas = Posicao();
    jogo.ColunaSelecionada = caso.sc;
    jogo.LinhaSelecionada = caso.sr;
    const Clique k = Clicar(jogo, 32 * caso.c + 10, 32 * caso.r + 20);
    EXPECT_EQ(k.tipo, caso.tipo);
    EXPECT_EQ(jogo.casas != Posicao(), caso.mudou);
    EXPECT_EQ(jogo.ColunaSelecionada, caso.nc);
    EXPECT_EQ(jogo.LinhaSelecionada, caso.nr);
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, Cliques,
    ::testing::Values(CasoClique{"SelectAPeg", -1, -1, 4, 3, Clique::Selecionar, false, 4, 3},
                      CasoClique{"EmptyHoleWithoutSelection", -1, -1, 4, 4, Clique::Nada, false, -1, -1},
                      CasoClique{"NoHole", 4, 3, 1, 1, Clique::Soltar, false, -1, -1},
                      CasoClique{"SelectedPegAgainDeselects", 4, 3, 4, 3, Clique::Soltar, false, -1, -1},
                      CasoClique{"AnotherPegReselects", 4, 3, 3, 3, Clique::Selecionar, false, 3, 3},
                      CasoClique{"JumpDown", 4, 2, 4, 4, Clique::Pular, true, 4, 4},
                      CasoClique{"JumpLeft", 4, 3, 2, 3, Clique::Pular, true, 2, 3},
                      CasoClique{"JumpRightOverPeg", 2, 4, 4, 4, Clique::Pular, true, 4, 4},
                      CasoClique{"JumpUp", 3, 4, 3, 2, Clique::Pular, true, 3, 2},
                      CasoClique{"OverAnEmptyHoleLeft", 3, 3, 1, 3, Clique::Soltar, false, -1, -1},
                      CasoClique{"Diagonal", 3, 3, 5, 5, Clique::Soltar, false, -1, -1},
                      CasoClique{"OverAnEmptyHole", 5, 4, 5, 6, Clique::Soltar, false, -1, -1},
                      CasoClique{"OverNoHoleOutOfTheCross", 3, 4, 1, 2, Clique::Soltar, false, -1, -1}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(Cliques, EachOfTheFourDirectionsJumpsOverItsNeighbour) {
    // A peg in the centre with a peg and an empty hole beyond in every direction.
    const Casas inicio = Tab({"..ooo..", "..ooo..", "oooxooo", "ooxxxoo", "oooxooo", "..ooo..", "..ooo.."});
    for (const auto& [c, r, pc, pr] : {std::array{6, 4, 5, 4}, {2, 4, 3, 4}, {4, 2, 4, 3}, {4, 6, 4, 5}}) {
        Jogo jogo;
        jogo.casas = inicio;
        jogo.ColunaSelecionada = 4;
        jogo.LinhaSelecionada = 4;
        const Clique k = Clicar(jogo, 32 * c, 32 * r);
        ASSERT_EQ(k.tipo, Clique::Pular) << c << "," << r;
        EXPECT_EQ(k.pc, pc);
        EXPECT_EQ(k.pr, pr);
        EXPECT_EQ(jogo.casas(c, r), Pedra);
        EXPECT_EQ(jogo.casas(pc, pr), FuroVazio);
        EXPECT_EQ(jogo.casas(4, 4), FuroVazio);
        EXPECT_EQ(ContarPedras(jogo.casas), ContarPedras(inicio) - 1);
    }
}

TEST(Cliques, AChainOfTwoJumpsTakesTwoClicksAfterTheFirstSelection) {
    Jogo jogo;
    jogo.casas = Tab({"..ooo..", "..ooo..", "ooooooo", "xxoxooo", "ooooooo", "..ooo..", "..ooo.."});
    EXPECT_EQ(Clicar(jogo, 40, 140).tipo, Clique::Selecionar);  // (1, 4)
    EXPECT_EQ(Clicar(jogo, 100, 140).tipo, Clique::Pular);      // to (3, 4)
    EXPECT_EQ(Clicar(jogo, 164, 140).tipo, Clique::Pular);      // on to (5, 4)
    EXPECT_EQ(ContarPedras(jogo.casas), 1);
    EXPECT_EQ(jogo.casas(5, 4), Pedra);
    EXPECT_FALSE(ExisteJogada(jogo.casas));
}

TEST(Cliques, OutsideTheBoardOnlyClearsTheSelection) {
    for (const auto& [x, y] : {std::pair{31, 100}, {100, 31}, {256, 100}, {100, 256}, {0, 0}, {280, 273}}) {
        Jogo jogo;
        jogo.casas = Posicao();
        jogo.ColunaSelecionada = 4;
        jogo.LinhaSelecionada = 2;
        EXPECT_EQ(Clicar(jogo, x, y).tipo, Clique::Soltar);
        EXPECT_FALSE(jogo.TemSelecao());
        EXPECT_EQ(jogo.casas, Posicao());
    }
    int c = 0, r = 0;
    EXPECT_TRUE(CelulaSob(32, 255, c, r));
    EXPECT_EQ(c, 1);
    EXPECT_EQ(r, 7);
}

TEST(Fim, MessagesForThePegsLeft) {
    const std::pair<int, const char*> casos[] = {
        {1, "Meus Parabéns!\r\rSobrou apenas uma pedra."}, {2, "Ótimo!\r\rSobraram 2 pedras."},
        {3, "Muito Bom!\r\rSobraram 3 pedras."},           {4, "Bom!\r\rSobraram 4 pedras."},
        {5, "Bom!\r\rSobraram 5 pedras."},                 {6, "Regular!\r\rSobraram 6 pedras."},
        {8, "Regular!\r\rSobraram 8 pedras."},             {9, "Você precisa melhorar!\r\rSobraram 9 pedras."},
        {0, "Você precisa melhorar!\r\rSobraram 0 pedras."}, {25, "Você precisa melhorar!\r\rSobraram 25 pedras."},
    };
    for (const auto& [n, texto] : casos) EXPECT_EQ(MensagemFim(n), QString::fromUtf8(texto)) << n;
}

TEST(Fim, AJumpIsLookedForInEveryDirectionAndOnlyOverAPegIntoAHole) {
    Casas padrao;
    JogoPadrao(padrao);
    EXPECT_TRUE(ExisteJogada(padrao));
    EXPECT_FALSE(ExisteJogada(Cruz(Pedra)));
    EXPECT_FALSE(ExisteJogada(Cruz(FuroVazio)));
    // Three pegs down the left edge: every hole beyond a neighbour is a peg or outside the cross.
    EXPECT_FALSE(ExisteJogada(Tab({"..ooo..", "..ooo..", "xoooooo", "xoooooo", "xoooooo", "..ooo..", "..ooo.."})));
    EXPECT_TRUE(ExisteJogada(Tab({"..ooo..", "..ooo..", "oxxoooo", "ooooooo", "ooooooo", "..ooo..", "..ooo.."})));
    // Diagonal neighbours.
    EXPECT_FALSE(ExisteJogada(Tab({"..ooo..", "..ooo..", "ooooooo", "ooooooo", "ooooxoo", "..oxo..", "..ooo.."})));
    EXPECT_TRUE(ExisteJogada(Tab({"..oxo..", "..oxo..", "ooooooo", "ooooooo", "ooooooo", "..ooo..", "..ooo.."})));
}

}  // namespace
