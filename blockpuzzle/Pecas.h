// The pieces on the board: which cells a kind covers from its origin, with their part numbers, and which cell
// shows each symbol.
#pragma once

#include <array>
#include <vector>

#include "blockpuzzle/TessalyneModulo.h"

namespace tessalyne {

struct CelulaPeca {
    int c, r, parte;
};

// The cells of kind 0..6 with origin (c, r), in the order the board records them; none for another kind.
std::vector<CelulaPeca> CelulasDaPeca(int tipo, int c, int r);
// Montagem and GradePartes of every cell of the piece (step 2 of ExibirBloco).
void RegistrarPeca(ModTessalyne& m, int tipo, int c, int r);
// The cells that show symbol 1, 2 and 3 (index 0..2; a monomino one, a domino two); a domino reads only the
// symbol grid of its origin.
std::vector<CelulaPeca> CelulasDosSimbolos(const ModTessalyne& m, int tipo, int c, int r);

}  // namespace tessalyne
