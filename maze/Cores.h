// The colours the maze derives from the chosen ones: the wall's light and dark tones, the pipe's shades and the
// two players' colours.
#pragma once

#include <array>
#include <cstdint>

namespace ravazuziv {

struct Rgb {
    int r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

Rgb Componentes(std::int32_t cor);
std::int32_t Cor(Rgb c);
// Each channel times the factor, rounded half to even, at most 255.
Rgb Multiplicar(Rgb c, double fator);

struct TonsLinha {
    std::int32_t claro, escuro;  // CorLinhaH, CorLinhaL
};
// The light and dark wall colours of a chosen wall colour.
TonsLinha DerivarCorLinha(std::int32_t corLinha);

// The seven pipe lines of a tap or drain, left to right: very light, light, the wall colour three times, dark,
// very dark; channels that are 0 count as 32 in the very light and very dark shades.
std::array<std::int32_t, 7> CoresTubo(std::int32_t corLinha, std::int32_t corLinhaH, std::int32_t corLinhaL);

struct CoresJogador {
    std::int32_t cor, claro, escuro;
    // The weakest channel (0 red, 1 green, 2 blue): the water's colour.
    std::uint8_t contraste;
};
// Both players' colours from the background: a light background darkens, a dark one lightens, and player 2
// takes one channel apart.
std::array<CoresJogador, 2> CoresDosJogadores(std::int32_t corFundo);
// The pure swatch colour of a contrast channel.
std::int32_t CorAmostra(std::uint8_t contraste);

}  // namespace ravazuziv
