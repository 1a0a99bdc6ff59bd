// The colour derivations of the maze, as whole-number channel arithmetic.
#include "maze/Cores.h"

#include <algorithm>

#include "platform/Runtime.h"

namespace ravazuziv {

Rgb Componentes(std::int32_t cor) { return {cor % 256, (cor % 65536) / 256, cor / 65536}; }

std::int32_t Cor(Rgb c) { return c.r + 256 * c.g + 65536 * c.b; }

namespace {
int Canal(double v) { return std::min(255, static_cast<int>(plat::RoundHalfEven(v))); }
}  // namespace

Rgb Multiplicar(Rgb c, double fator) { return {Canal(c.r * fator), Canal(c.g * fator), Canal(c.b * fator)}; }

TonsLinha DerivarCorLinha(std::int32_t corLinha) {
    const Rgb c = Componentes(corLinha);
    return {Cor(Multiplicar(c, 1.1667)), Cor(Multiplicar(c, 0.6667))};
}

std::array<std::int32_t, 7> CoresTubo(std::int32_t corLinha, std::int32_t corLinhaH, std::int32_t corLinhaL) {
    Rgb c = Componentes(corLinha);
    for (int* canal : {&c.r, &c.g, &c.b})
        if (*canal == 0) *canal = 32;
    const std::int32_t muitoClaro = Cor(Multiplicar(c, 1.5880990779630002));
    const std::int32_t muitoEscuro = Cor(Multiplicar(c, 0.29634074296299995));
    return {muitoClaro, corLinhaH, corLinha, corLinha, corLinha, corLinhaL, muitoEscuro};
}

namespace {

std::uint8_t Contraste(Rgb c) {
    if (c.r <= c.g && c.r <= c.b) return 0;
    return c.g < c.b ? 1 : 2;
}

CoresJogador Jogador(Rgb c) {
    return {Cor(c), Cor(Multiplicar(c, 1.1667)), Cor(Multiplicar(c, 0.6667)), Contraste(c)};
}

}  // namespace

std::array<CoresJogador, 2> CoresDosJogadores(std::int32_t corFundo) {
    const Rgb f = Componentes(corFundo);
    const bool claro = f.r > 190 || f.g > 190 || f.b > 190;
    auto ajustar = [claro](int v) { return claro ? std::max(0, v - 64) : v + 64; };
    const Rgb base{ajustar(f.r), ajustar(f.g), ajustar(f.b)};
    Rgb c2 = base;
    auto [r, g, b] = base;
    if (claro) {
        if (r >= g) (g >= b ? c2.b : c2.g) = 255;
        else (r < b ? c2.r : c2.b) = 255;
    } else {
        auto corte = [](int v) { return static_cast<int>(0.15 * v); };
        if (r <= g) {
            if (g > b) c2.g = corte(g);
            else c2.b = corte(b);
        } else {
            if (r > b) c2.r = corte(r);
            else c2.b = corte(b);
        }
    }
    return {Jogador(base), Jogador(c2)};
}

std::int32_t CorAmostra(std::uint8_t contraste) {
    switch (contraste) {
    case 0: return Cor({255, 0, 0});
    case 1: return Cor({0, 255, 0});
    default: return Cor({0, 0, 255});
    }
}

}  // namespace ravazuziv
