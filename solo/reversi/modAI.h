// The computer player: one ply, the flips of each legal square plus a bonus for corners, safe edges and squares
// between two opponent discs; a coin decides which of equal best squares it takes.
#pragma once

#include <cstdint>

#include "platform/Services.h"
#include "solo/reversi/ReversiModulo.h"

namespace reversi {

// Rebuilds ListaJogadas: the squares whose entry in Potenciais is above 0, ascending.
void ListarJogadas(ReversiModulo& m);

struct Escolha {
    // The chosen square, or -1 when the side to move has no legal square: the game is then over.
    std::int16_t casa = -1;
};

// Chooses the best square for JogadorAtual (the computer's move and the hint). Leaves each legal square's score
// (flips plus bonus) in Potenciais.
Escolha EscolherJogada(ReversiModulo& m, plat::Random& aleatorio);

std::int16_t BonusPosicao(const ReversiModulo& m, std::int16_t s);
bool EhCanto(std::int16_t s);
// An edge square whose edge line, on both sides past the discs this move would flip, does not end at an
// opponent disc. Never asked for a corner.
bool BordaSegura(const ReversiModulo& m, std::int16_t s);
// A square between two opponent discs in its row or its column.
bool VizinhosAdversarios(const ReversiModulo& m, std::int16_t s);

}  // namespace reversi
