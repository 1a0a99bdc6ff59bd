// The maze generator: a random solution walk from each player's tap to the bottom row, side branches from the
// walks, then every remaining cell joined to the maze.
#pragma once

#include <QString>

#include <functional>

#include "maze/ModRavazuziv.h"

namespace plat {
class Random;
}

namespace ravazuziv {

// Builds a maze of the module's difficulty, players and separation into its grid, walks, taps and drains.
// The generator is seeded once with `semente`; its restarts go on with the same sequence. `passo` runs once per
// step of a solution walk and answers false when the user chose to end: the function then returns false at once,
// the grid half made.
bool GerarRavazuziv(ModRavazuziv& m, plat::Random& aleatorio, double semente, const std::function<bool()>& passo);

// A finished walk is long enough: its text divided by 7 (not by the entry's 5) reaches MaximoY × difficulty.
bool CaminhoAceito(const QString& caminho, int maximoY, int dificuldade);

// The cell of the walk's entry number i (from 0).
int ColunaDaEntrada(const QString& caminho, int i);
int LinhaDaEntrada(const QString& caminho, int i);

}  // namespace ravazuziv
