// The fifteen-puzzle's rules: the deal, sliding a tile, the solved test, and the texts of the counter and clock.
#pragma once

#include <QString>

#include <optional>

#include "solo/fifteen/SortiloModulo.h"

namespace plat {
class Random;
}

namespace sortilo {

struct Celula {
    int x = 0;
    int y = 0;
    friend bool operator==(const Celula&, const Celula&) = default;
};

// How many draws a cell takes before the smallest unused number is taken instead.
inline constexpr int SorteiosPorCasa = 300;

// Fills the board from the generator (columns outer, rows inner, the gap at (3, 3)); an odd arrangement, which
// could never be put in order, has the tiles of the last two cells dealt, (3, 1) and (3, 2), traded.
void Distribuir(SortiloModulo& modulo, plat::Random& random);
// True when the fifteen tiles, read row by row without the gap, stand in an even permutation.
bool Par(const SortiloModulo& modulo);

// The cell holding tile k, or the gap for k = 0.
std::optional<Celula> Posicao(const SortiloModulo& modulo, int k);
// Slides tile k into the gap when it touches it (not diagonally): the board and the counter change and the tile's
// new cell is returned. Anything else changes nothing.
std::optional<Celula> Deslizar(SortiloModulo& modulo, int k);
// Every cell but (3, 3) holds x + 4y + 1.
bool Resolvido(const SortiloModulo& modulo);
// The tiles put in order at once (the arrange key); counter untouched.
void Arrumar(SortiloModulo& modulo);

// "Nenhum movimento", "1 movimento", "n movimentos".
QString TextoMovimentos(long movimentos);
// Elapsed milliseconds rounded to whole seconds, as a time of day "hh:mm:ss".
QString TextoTempo(std::int64_t milissegundos);

// The stored "Estilo" read as a number: 2 stays 2, anything else (text included) is 3.
int EstiloDoTexto(const QString& texto);

}  // namespace sortilo
