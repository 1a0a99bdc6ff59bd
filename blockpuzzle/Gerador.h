// The puzzle generator: a random tiling of the board by level quotas, then the locked pieces, the symbol order,
// the symbol grid and the counters of the new puzzle. No window: the dialog's bar and cancel come through a
// callback.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "blockpuzzle/TessalyneModulo.h"

namespace plat {
class Clock;
class Random;
}

namespace tessalyne {

// The pieces of each class an attempt may place before that class is refused (it may reach the quota plus one).
std::array<int, 4> CotasDoNivel(int nivel);

// One finished tiling: the solution grid, the pieces of each kind (0..6) and of each class (1..3).
struct Ladrilhamento {
    Grade Solucao{};
    std::array<std::uint8_t, 9> Pecas{};
    std::array<int, 4> Classes{};
};

// The fitting origins of a piece code on the grid, in scan order (down each column), at most 20.
int Candidatos(const Grade& solucao, int codigo, std::array<std::array<int, 2>, 20>& lista);
// Writes code into the anchor cell and 70 into the piece's other cells.
void GravarNaSolucao(Grade& solucao, int codigo, int c, int r);

// Called at most every 0.3 s of search with the bar's value (0..99); true asks to stop.
using ProgressoBusca = std::function<bool(int valor)>;

// Searches a complete tiling, restarting silently whenever an attempt gets stuck. False when cancelled. The
// first progress step comes after primeiroProgressoMs on the monotonic clock (-1: 0.3 s from now).
bool BuscarLadrilhamento(int nivel, plat::Random& aleatorio, const plat::Clock& relogio, const ProgressoBusca& progresso,
                         Ladrilhamento& saida, std::int64_t primeiroProgressoMs = -1);

// Fills the puzzle from a tiling (steps after the search): Solucao, the locked pieces recorded in Montagem and
// GradePartes, OrdemSimbolos, GradeSimbolos, the counters and their start values.
void MontarPuzzle(ModTessalyne& m, const Ladrilhamento& l, plat::Random& aleatorio);

}  // namespace tessalyne
