// The computer player: the line completer, the positional rules, the random cell and the order of each level.
#pragma once

#include "solo/tictactoe/Tabuleiro.h"

namespace plat {
class Random;
}

namespace dadid {

class TabelaIA;

// A cell that completes a line of three for symbol s: columns, then rows, then the diagonal patterns.
Jogada VerVencer(const Celulas& celulas, int s);
// The positional rules for symbol s, each tried only when a fresh random number exceeds its threshold.
Jogada VerComum(const Celulas& celulas, int s, plat::Random& aleatorio);
// A random empty cell; call it only while one exists.
Jogada VerRND(const Celulas& celulas, plat::Random& aleatorio);

// Level 1 easy, 2 medium, 3 hard; any other level plays as 2.
int NivelEfetivo(int dificuldade);

// The computer's move for the symbol to play: its searches in the order of the level.
Jogada ComputadorJoga(const Jogo& jogo, int dificuldade, const TabelaIA& tabela, plat::Random& aleatorio);

}  // namespace dadid
