// A puzzle in play for the saved-game tests: generated, with locked pieces, fixed rotation, symbols, two pieces
// of the player's on the board and the counters moved as playing them would.
#pragma once

#include <gtest/gtest.h>

#include "blockpuzzle/Gerador.h"
#include "blockpuzzle/Pecas.h"
#include "blockpuzzle/TessalyneModulo.h"
#include "testing/Fakes.h"

namespace tessalyne::teste {

// Fills m with a level-3 puzzle and puts the first two free pieces of the solution on the board.
inline void MontarPartida(ModTessalyne& m, plat::testing::FakeServices& fakes) {
    Ladrilhamento l;
    ASSERT_TRUE(BuscarLadrilhamento(3, fakes.random, fakes.clock, nullptr, l));
    m.Nivel = 3;
    m.TravarPecas = true;
    m.RotacaoLivre = false;
    m.ExibirSimbolosJogo = true;
    MontarPuzzle(m, l, fakes.random);
    int colocadas = 0;
    for (int c = 1; c <= Colunas && colocadas < 2; ++c)
        for (int r = 1; r <= Linhas && colocadas < 2; ++r) {
            const int codigo = m.Solucao[static_cast<size_t>(c)][static_cast<size_t>(r)];
            if (codigo < 1 || codigo > 7 || m.Montagem[static_cast<size_t>(c)][static_cast<size_t>(r)] != 0) continue;
            RegistrarPeca(m, codigo - 1, codigo == 6 ? c - 1 : c, r);
            const auto classe = static_cast<size_t>(ClasseDoTipo(codigo - 1));
            if (m.ClassesRestantes[classe] > 0) --m.ClassesRestantes[classe];
            ++colocadas;
        }
    // A reversed vertical domino taken back and a kind the player used up.
    m.PecasRestantes[7] = 3;
    m.PecasRestantes[4] = 0;
    m.OrdemSimbolos = {0, 3, 1, 0};
}

}  // namespace tessalyne::teste
