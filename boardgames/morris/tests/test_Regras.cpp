// The morris rules without a window: hit test, placing, moving, mills, removals and the turn check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardgames/morris/Regras.h"

using namespace zudaro;

namespace {

// A game in progress with player 0 to move, both still placing; board written as three rows of text per ring.
// 'a' = player 0, 'b' = player 1, '.' = empty; the centre character is ignored.
Jogo Posicao(const std::vector<std::string>& aneis, int vez = 0, std::array<int, 2> colocadas = {0, 0}) {
    Jogo j;
    j.JogoEmAndamento = true;
    j.Vez = vez;
    j.PecasColocadas = colocadas;
    for (int r = 0; r < 3; ++r)
        for (int w = 0; w < 3; ++w)
            for (int c = 0; c < 3; ++c) {
                if (w == 1 && c == 1) continue;
                const char ch = aneis[static_cast<size_t>(r * 3 + w)][static_cast<size_t>(c)];
                j.Casas[r][w][c] = ch == 'a' ? 0 : ch == 'b' ? 1 : Vazio;
            }
    j.selecao = j.Colocando(vez) ? Selecao::Reserva : Selecao::Nenhuma;
    return j;
}

const std::vector<std::string> Vazias(9, "...");

// Clicks the centre of a point.
Lance Em(Jogo& j, Ponto p) { return Clicar(j, CentroX(p), CentroY(p)); }

TEST(RegrasPontos, HitTestCoversA57SquareAroundEachCentreOnly) {
    struct Caso { int x, y; std::optional<Ponto> esperado; };
    const Caso casos[] = {
        {137, 32, Ponto{1, 1, 1}},   {109, 4, Ponto{1, 1, 1}},   {165, 60, Ponto{1, 1, 1}},
        {108, 32, std::nullopt},     {166, 32, std::nullopt},    {137, 3, std::nullopt}, {137, 61, std::nullopt},
        {503, 398, Ponto{1, 3, 3}},  {320, 215 - 123, Ponto{2, 1, 2}}, {383, 278, Ponto{3, 3, 3}},
        {320, 215, std::nullopt},    // the centres of the three squares are one spot
        {228, 32, std::nullopt},     // between two outer points
        {227, 62, std::nullopt},     // between rings
        {0, 0, std::nullopt},        {600, 200, std::nullopt},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(PontoEm(c.x, c.y), c.esperado);
    }
    // The 24 squares do not overlap: every point's own centre finds it.
    for (int r = 1; r <= 3; ++r)
        for (int w = 1; w <= 3; ++w)
            for (int c = 1; c <= 3; ++c)
                if (w != 2 || c != 2) {
                    EXPECT_EQ(PontoEm(CentroX({r, w, c}), CentroY({r, w, c})), (Ponto{r, w, c}));
                }
}

TEST(RegrasPontos, CellsReservesAndMillCorner) {
    EXPECT_EQ(CelulaPeca({1, 1, 1}), (Canto{110, 4}));
    EXPECT_EQ(CelulaReserva(0, 0), (Canto{1, 38}));
    EXPECT_EQ(CelulaReserva(0, 1), (Canto{46, 87}));
    EXPECT_EQ(CelulaReserva(1, 6), (Canto{539, 332}));
    EXPECT_EQ(CelulaReserva(1, 7), (Canto{584, 381}));
    EXPECT_EQ(CantoMoinho({1, 1, 1}), (Canto{105, 0}));    // clamped at the top left
    EXPECT_EQ(CantoMoinho({1, 3, 3}), (Canto{399, 334}));  // and at the bottom right
    EXPECT_EQ(CantoMoinho({2, 2, 1}), (Canto{129, 167}));  // inside: no clamp
}

TEST(RegrasJogo, NewGameEmptiesTheBoardAndDrawsTheFirstPlayer) {
    struct Caso { float r; int vez; };
    // 20·r rounded half to even, modulo 2.
    const Caso casos[] = {{0.0f, 0}, {0.0625f, 1}, {0.125f, 0}, {0.375f, 0}, {0.4375f, 1}, {0.974f, 1}, {0.99f, 0}};
    for (const Caso& c : casos) {
        Jogo j = Posicao({"aab", "...", "...", "...", "...", "...", "...", "...", "..."});
        j.RetirarPeca = true;
        j.PecasColocadas = {255, 3};
        IniciarJogo(j, c.r);
        EXPECT_EQ(j.Vez, c.vez) << c.r;
        EXPECT_EQ(j.PecasColocadas, (std::array<int, 2>{0, 0}));
        EXPECT_FALSE(j.RetirarPeca);
        EXPECT_EQ(j.selecao, Selecao::Reserva);
        EXPECT_EQ(PecasNoTabuleiro(j, 0) + PecasNoTabuleiro(j, 1), 0);
        for (int r = 1; r <= 3; ++r) EXPECT_EQ(j.Casa(r, 2, 2), NaoPonto);
    }
}

TEST(RegrasJogo, NothingHappensWithoutAGameOrOffThePoints) {
    Jogo j = Posicao(Vazias);
    EXPECT_EQ(Clicar(j, 320, 215).tipo, Lance::Tipo::Nada);
    EXPECT_EQ(Clicar(j, 228, 32).tipo, Lance::Tipo::Nada);
    j.JogoEmAndamento = false;
    EXPECT_EQ(Em(j, {1, 1, 1}).tipo, Lance::Tipo::Nada);
    EXPECT_EQ(j.Casa(1, 1, 1), Vazio);
}

TEST(RegrasJogo, PlacingAlternatesAndTheEighthPieceEndsPlacing) {
    Jogo j = Posicao({"...", "...", "...", "a.a", "...", "a..", "b.b", "...", ".b."}, 0, {7, 6});
    Lance l = Em(j, {1, 1, 1});
    EXPECT_EQ(l.tipo, Lance::Tipo::Colocado);
    EXPECT_EQ(j.Casa(1, 1, 1), 0);
    EXPECT_EQ(j.PecasColocadas[0], ColocacaoEncerrada);
    EXPECT_TRUE(l.vezPassou);
    EXPECT_TRUE(l.selecionarReserva);
    EXPECT_EQ(j.Vez, 1);
    // An occupied point is refused without a word.
    EXPECT_EQ(Em(j, {1, 1, 1}).tipo, Lance::Tipo::Nada);
    l = Em(j, {1, 1, 3});
    EXPECT_EQ(j.PecasColocadas[1], 7);
    EXPECT_EQ(j.Vez, 0);
    // Player 0 now moves: nothing is selected at the start of the turn.
    EXPECT_FALSE(l.selecionarReserva);
    EXPECT_EQ(j.selecao, Selecao::Nenhuma);
    EXPECT_EQ(Em(j, {2, 2, 1}).tipo, Lance::Tipo::Nada);
    EXPECT_EQ(j.Casa(2, 2, 1), Vazio);
}

TEST(RegrasJogo, MovesAlongLinesOnly) {
    // Player 0 moving with a piece on an outer corner and one on the middle of a side.
    const std::vector<std::string> b = {"a..", "a.b", "..b", "...", "...", ".b.", "...", "...", ".b."};
    struct Caso { Ponto de, para; bool move; };
    const Caso casos[] = {
        {{1, 1, 1}, {1, 1, 2}, true},   // along a side
        {{1, 2, 1}, {2, 2, 1}, true},   // along the connecting line to the next ring
        {{1, 1, 1}, {2, 1, 1}, false},  // corner to corner across rings
        {{1, 1, 1}, {1, 1, 3}, false},  // two steps
        {{1, 2, 1}, {3, 2, 1}, false},  // two rings at once
        {{1, 1, 1}, {2, 1, 2}, false},  // diagonal
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.para.anel) + std::to_string(c.para.linha) + std::to_string(c.para.coluna));
        Jogo j = Posicao(b, 0, {255, 255});
        EXPECT_EQ(Em(j, c.de).tipo, Lance::Tipo::Escolhido);
        const Lance l = Em(j, c.para);
        if (c.move) {
            EXPECT_EQ(l.tipo, Lance::Tipo::Movido);
            EXPECT_EQ(l.origem, c.de);
            EXPECT_EQ(j.Casa(c.de), Vazio);
            EXPECT_EQ(j.Casa(c.para), 0);
            EXPECT_EQ(j.Vez, 1);
        } else {
            EXPECT_EQ(l.tipo, Lance::Tipo::Nada);
            EXPECT_EQ(j.Casa(c.de), 0);
            EXPECT_EQ(j.selecao, Selecao::Peca);  // the piece stays selected
            EXPECT_EQ(j.origem, c.de);
            EXPECT_EQ(j.Vez, 0);
        }
    }
}

TEST(RegrasJogo, PickingAnotherOwnPieceReplacesTheChoiceAndOthersAreIgnored) {
    Jogo j = Posicao({"a..", "a.b", "..b", "...", "...", "...", "...", "...", "..."}, 0, {255, 255});
    EXPECT_EQ(Em(j, {1, 1, 1}).tipo, Lance::Tipo::Escolhido);
    EXPECT_EQ(Em(j, {1, 2, 1}).tipo, Lance::Tipo::Escolhido);
    EXPECT_EQ(j.origem, (Ponto{1, 2, 1}));
    EXPECT_EQ(Em(j, {1, 2, 3}).tipo, Lance::Tipo::Nada);  // an opposing piece outside a removal
    EXPECT_EQ(j.origem, (Ponto{1, 2, 1}));
    EXPECT_EQ(Em(j, {1, 1, 2}).tipo, Lance::Tipo::Nada);  // not adjacent to the new choice
    EXPECT_EQ(Em(j, {2, 2, 1}).tipo, Lance::Tipo::Movido);
}

TEST(RegrasMoinho, MillsOnSidesAcrossRingsAndTwoAtOnce) {
    struct Caso { const char* nome; std::vector<std::string> b; Ponto p; bool moinho; };
    const Caso casos[] = {
        {"row of a side", {"aa.", "...", "...", "...", "...", "...", "...", "...", "..."}, {1, 1, 3}, true},
        {"column of a side", {"...", "..a", "..a", "...", "...", "...", "...", "...", "..."}, {1, 1, 3}, true},
        {"across the rings", {"...", "a..", "...", "...", "...", "...", "...", "a..", "..."}, {2, 2, 1}, true},
        {"two at once", {".aa", "a..", "a..", "...", "...", "...", "...", "...", "..."}, {1, 1, 1}, true},
        {"corners of rings are no line", {"...", "...", "...", "a..", "...", "...", "a..", "...", "..."}, {1, 1, 1}, false},
        {"through the centre is no line", {"...", "a..", "...", "...", "...", "...", "...", "...", "..."}, {1, 2, 3}, false},
        {"an opponent's piece breaks it", {"ab.", "...", "...", "...", "...", "...", "...", "...", "..."}, {1, 1, 3}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Jogo j = Posicao(c.b, 0, {3, 3});
        const Lance l = Em(j, c.p);
        EXPECT_EQ(l.tipo, Lance::Tipo::Colocado);
        EXPECT_EQ(l.moinho, c.moinho);
        EXPECT_EQ(j.RetirarPeca, c.moinho);
        EXPECT_EQ(l.vezPassou, !c.moinho);
        EXPECT_EQ(j.Vez, c.moinho ? 0 : 1);
    }
    // Two mills closed by one piece still give one removal: the next click removes and the turn passes.
    Jogo j = Posicao({".aa", "a..", "a..", "...", "b..", "...", "...", "...", "..."}, 0, {4, 4});
    ASSERT_TRUE(Em(j, {1, 1, 1}).moinho);
    EXPECT_TRUE(Em(j, {2, 2, 1}).vezPassou);
    EXPECT_FALSE(j.RetirarPeca);
    EXPECT_EQ(j.Vez, 1);
}

TEST(RegrasMoinho, MovingOutOfAMillAndBackClosesItAgain) {
    Jogo j = Posicao({"aaa", "..b", "...", "...", "...", "b..", "...", "...", "..b"}, 0, {255, 255});
    Em(j, {1, 1, 2});
    EXPECT_EQ(Em(j, {2, 1, 2}).tipo, Lance::Tipo::Movido);
    EXPECT_FALSE(j.RetirarPeca);
    Em(j, {3, 3, 3});
    EXPECT_EQ(Em(j, {3, 3, 2}).tipo, Lance::Tipo::Movido);
    Em(j, {2, 1, 2});
    const Lance l = Em(j, {1, 1, 2});
    EXPECT_TRUE(l.moinho);
    EXPECT_TRUE(j.RetirarPeca);
    EXPECT_EQ(j.Vez, 0);
}

TEST(RegrasRetirada, RefusesOwnPiecesAndEmptyPointsAndTakesAnyOpposingPiece) {
    // Player 0 has just closed a mill; player 1 has a mill of its own on the inner ring.
    Jogo j = Posicao({"aaa", "...", "...", "...", "...", "...", "bbb", "...", "..."}, 0, {3, 3});
    j.RetirarPeca = true;
    j.selecao = Selecao::Nenhuma;
    for (Ponto p : {Ponto{1, 1, 1}, Ponto{2, 2, 1}}) {
        const Lance l = Em(j, p);
        EXPECT_EQ(l.tipo, Lance::Tipo::Recusado);
        EXPECT_TRUE(j.RetirarPeca);
        EXPECT_EQ(j.Vez, 0);
    }
    const Lance l = Em(j, {3, 1, 2});  // a piece standing in a mill
    EXPECT_EQ(l.tipo, Lance::Tipo::Retirado);
    EXPECT_EQ(j.Casa(3, 1, 2), Vazio);
    EXPECT_FALSE(j.RetirarPeca);
    EXPECT_TRUE(l.vezPassou);
    EXPECT_TRUE(l.selecionarReserva);
    EXPECT_EQ(j.selecao, Selecao::Reserva);
    EXPECT_EQ(j.Vez, 1);
}

TEST(RegrasVez, TheStartOfTurnCheck) {
    struct Caso { const char* nome; std::vector<std::string> b; std::array<int, 2> colocadas; bool perdeu; };
    const Caso casos[] = {
        // Placing: two on the board and none left to place is fewer than three.
        {"placing, two on the board and six to come", {"a..", "a..", "...", "...", "...", "...", "...", "...", "..."},
         {2, 2}, false},
        {"placing, surrounded", {"ab.", "b..", "...", "...", "...", "...", "...", "...", "..."}, {1, 2}, false},
        {"moving, no move", {"ab.", "b..", "...", "...", "...", "...", "...", "...", "..."}, {255, 255}, true},
        {"moving, two pieces", {"aa.", "...", "...", "...", "...", "...", "...", "...", "..."}, {255, 255}, true},
        {"moving, three pieces with a move", {"aaa", "...", "...", "...", "...", "...", "...", "...", "..."},
         {255, 255}, false},
        {"moving, blocked middle-of-side piece",
         {"bab", "...", "...", ".b.", "...", "...", "...", "...", "..."}, {255, 255}, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const Jogo j = Posicao(c.b, 0, c.colocadas);
        EXPECT_EQ(PerdeuAVez(j), c.perdeu);
    }
    // A placing player with 7 placed, one on the board (six removed) and one to come has two: lost.
    EXPECT_TRUE(PerdeuAVez(Posicao({"a..", "...", "...", "...", "...", "...", "...", "...", "..."}, 0, {7, 7})));
    EXPECT_FALSE(PerdeuAVez(Posicao({"a..", "a..", "...", "...", "...", "...", "...", "...", "..."}, 0, {7, 7})));
}

TEST(RegrasVez, ARemovalLeavingTwoPiecesEndsTheGameForTheRemover) {
    // Player 1 has three pieces and nothing more to place; player 0 closes a mill with its last piece.
    Jogo j = Posicao({"aa.", "b..", "b..", "...", "...", "...", "...", "...", "..b"}, 0, {7, 255});
    Lance l = Em(j, {1, 1, 3});
    ASSERT_TRUE(l.moinho);
    l = Em(j, {1, 2, 1});
    EXPECT_EQ(l.tipo, Lance::Tipo::Retirado);
    EXPECT_TRUE(l.vezPassou);
    ASSERT_TRUE(l.vencedor.has_value());
    EXPECT_EQ(*l.vencedor, 0);
    EXPECT_FALSE(j.JogoEmAndamento);
    EXPECT_FALSE(l.selecionarReserva);
    EXPECT_EQ(j.selecao, Selecao::Nenhuma);
    // The finished game ignores clicks.
    EXPECT_EQ(Em(j, {1, 3, 1}).tipo, Lance::Tipo::Nada);
}

TEST(RegrasVez, APlayerWithoutAMoveAtTheStartOfMovingLosesAtOnce) {
    // Player 1 places its eighth piece; player 0 (all placed) is then walled in.
    Jogo j = Posicao({"ab.", "b..", "...", "...", "...", "...", "...", "...", "..."}, 1, {255, 7});
    const Lance l = Em(j, {3, 3, 3});
    EXPECT_TRUE(l.vezPassou);
    ASSERT_TRUE(l.vencedor.has_value());
    EXPECT_EQ(*l.vencedor, 1);
}

TEST(RegrasCursor, HandWhereAClickWouldAct) {
    const std::vector<std::string> b = {"ab.", "...", "...", "...", "...", "...", "...", "...", "..."};
    struct Caso { const char* nome; std::array<int, 2> colocadas; bool retirar; Selecao sel; Ponto p; bool mao; };
    const Caso casos[] = {
        {"removal, opposing piece", {3, 3}, true, Selecao::Nenhuma, {1, 1, 2}, true},
        {"removal, own piece", {3, 3}, true, Selecao::Nenhuma, {1, 1, 1}, false},
        {"removal, empty point", {3, 3}, true, Selecao::Nenhuma, {1, 1, 3}, false},
        {"placing, empty point", {3, 3}, false, Selecao::Reserva, {3, 3, 3}, true},
        {"placing, own piece", {3, 3}, false, Selecao::Reserva, {1, 1, 1}, false},
        {"placing, opposing piece", {3, 3}, false, Selecao::Reserva, {1, 1, 2}, false},
        {"moving, own piece", {255, 255}, false, Selecao::Nenhuma, {1, 1, 1}, true},
        {"moving, empty point, nothing picked", {255, 255}, false, Selecao::Nenhuma, {1, 1, 3}, false},
        {"moving, far empty point, piece picked", {255, 255}, false, Selecao::Peca, {3, 3, 3}, true},
        {"moving, opposing piece", {255, 255}, false, Selecao::Peca, {1, 1, 2}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Jogo j = Posicao(b, 0, c.colocadas);
        j.RetirarPeca = c.retirar;
        j.selecao = c.sel;
        EXPECT_EQ(ClicavelEm(j, CentroX(c.p), CentroY(c.p)), c.mao);
        EXPECT_FALSE(ClicavelEm(j, 320, 215));
        j.JogoEmAndamento = false;
        EXPECT_FALSE(ClicavelEm(j, CentroX(c.p), CentroY(c.p)));
    }
}

TEST(RegrasCores, StepsSkipTheOtherPlayersColour) {
    struct Caso { int cor, outra, proxima, anterior; };
    const Caso casos[] = {
        {0, 1, 2, 11}, {1, 0, 2, 11}, {11, 0, 1, 10}, {11, 5, 0, 10}, {5, 6, 7, 4}, {5, 4, 6, 3}, {0, 11, 1, 10},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(ProximaCor(c.cor, c.outra), c.proxima) << c.cor << " " << c.outra;
        EXPECT_EQ(CorAnterior(c.cor, c.outra), c.anterior) << c.cor << " " << c.outra;
    }
}

}  // namespace
