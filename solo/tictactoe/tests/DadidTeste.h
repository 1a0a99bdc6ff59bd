// Helpers of the tic-tac-toe tests: boards from text and fractions that give an exact draw.
#pragma once

#include <cmath>

#include "solo/tictactoe/Tabuleiro.h"

namespace dadid::teste {

// Nine characters, row by row from the top left: 'X', 'O', anything else empty.
inline Celulas Tab(const char* nove) {
    Celulas c{};
    for (size_t i = 0; i < 9; ++i) c[i] = nove[i] == 'X' ? SimboloX : nove[i] == 'O' ? SimboloO : Vazio;
    return c;
}

// The largest fraction whose single-precision product with 100 is at most alvo: a draw at a threshold
// (30 itself is no product of a fraction and 100 in single precision).
inline float Fracao(float alvo) {
    float f = alvo / 100.0f;
    while (f * 100.0f <= alvo) f = std::nextafter(f, 1.0f);
    while (f * 100.0f > alvo) f = std::nextafter(f, 0.0f);
    return f;
}

}  // namespace dadid::teste
