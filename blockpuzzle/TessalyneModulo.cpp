// The block puzzle's module data: start values, classes, the variant number and the colour rules.
#include "blockpuzzle/TessalyneModulo.h"

#include <algorithm>
#include <cmath>

#include "platform/Services.h"

namespace tessalyne {

ModTessalyne::ModTessalyne() : CoresPecas(CoresPadrao()) {}

double Relogio() { return static_cast<double>(plat::Current().clock->MonotonicMs()) / 1000.0; }

void AnularTempo(ModTessalyne& m) { m.TempoInicial = Relogio() - SegundosAnulados - 1; }

std::int64_t SegundosDecorridos(const ModTessalyne& m) {
    const double ms = std::round((Relogio() - m.TempoInicial) * 1000.0);
    return static_cast<std::int64_t>(std::fabs(ms) / 1000.0);
}

int ClasseDoTipo(int tipo) {
    if (tipo == 0) return 1;
    if (tipo == 1 || tipo == 2 || tipo == 7 || tipo == 8) return 2;
    return 3;
}

int Variante(const ModTessalyne& m) {
    return 1 + (m.TravarPecas ? 1 : 0) + (m.RotacaoLivre ? 0 : 2) + (m.ExibirSimbolosJogo ? 4 : 0);
}

bool JogoEmAndamento(const ModTessalyne& m) {
    return m.ClassesRestantes[1] > 0 || m.ClassesRestantes[2] > 0 || m.ClassesRestantes[3] > 0;
}

namespace {

struct Componentes {
    int r, g, b;
};

Componentes Separar(std::int32_t cor) {
    // The colour's own arithmetic: blue from the division, then green and red from the remainder.
    const std::int64_t v = cor;
    const std::int64_t resto = v % 65536;
    return {static_cast<int>(resto % 256), static_cast<int>(resto / 256), static_cast<int>(v / 65536)};
}

}  // namespace

std::int32_t CorClara(std::int32_t face) {
    const Componentes c = Separar(face);
    return static_cast<std::int32_t>(plat::RGB(std::min(c.r + 64, 255), std::min(c.g + 64, 255), std::min(c.b + 64, 255)));
}

std::int32_t CorEscura(std::int32_t face) {
    const Componentes c = Separar(face);
    return static_cast<std::int32_t>(plat::RGB(std::max(c.r - 64, 32), std::max(c.g - 64, 32), std::max(c.b - 64, 32)));
}

std::array<std::array<std::int32_t, 4>, 4> CoresPadrao() {
    std::array<std::array<std::int32_t, 4>, 4> cores{};
    const std::int32_t faces[4] = {0, 0xC08000, 0x408000, 0x808000};
    for (int c = 1; c <= 3; ++c) {
        const auto i = static_cast<size_t>(c);
        cores[i][1] = faces[c];
        cores[i][2] = CorEscura(faces[c]);
        cores[i][3] = CorClara(faces[c]);
    }
    return cores;
}

}  // namespace tessalyne
