// Timing of a maze step at the head of the longest trail: one forward and one back, each searching the whole trail.
#include <benchmark/benchmark.h>

#include "bench/ExecutarBench.h"
#include "maze/Movimento.h"

namespace {

using namespace ravazuziv;

// The hard maze as one winding corridor, row by row, with the player walked to its last cell but one.
ModRavazuziv Serpente() {
    ModRavazuziv m;
    m.Dificuldade = 3;
    m.AplicarTamanho();
    const auto abrir = [&](int x, int y, Lado lado, int nx, int ny, Lado oposto) {
        m.GradeRavazuziv[size_t(x)][size_t(y)] |= lado;
        m.GradeRavazuziv[size_t(nx)][size_t(ny)] |= oposto;
    };
    for (int y = 0; y <= m.MaximoY; ++y) {
        for (int x = 0; x < m.MaximoX; ++x) abrir(x, y, Leste, x + 1, y, Oeste);
        if (y < m.MaximoY) {
            const int canto = y % 2 == 0 ? m.MaximoX : 0;
            abrir(canto, y, Sul, canto, y + 1, Norte);
        }
    }
    m.CaminhoJogador[0] = Entrada(0, 0);
    m.MovimentosJogador[0] = QStringLiteral("3");
    m.ColunaRalo[0] = 99;
    m.Jogando = true;
    for (int y = 0; y <= m.MaximoY; ++y) {
        const int tecla = y % 2 == 0 ? 39 : 37;
        for (int x = 0; x < m.MaximoX; ++x) Movimentar(m, tecla, 0);
        if (y < m.MaximoY) Movimentar(m, 40, 0);
    }
    Movimentar(m, m.MaximoY % 2 == 0 ? 37 : 39, 0);
    return m;
}

void BM_PassoNaTrilhaMaisLonga(benchmark::State& state) {
    ModRavazuziv m = Serpente();
    const int frente = m.MaximoY % 2 == 0 ? 39 : 37, volta = m.MaximoY % 2 == 0 ? 37 : 39;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Movimentar(m, frente, 0));
        benchmark::DoNotOptimize(Movimentar(m, volta, 0));
    }
    state.counters["celulas"] = double(m.CaminhoJogador[0].size() / 5);
}
BENCHMARK(BM_PassoNaTrilhaMaisLonga)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return zzbench::ExecutarComQt(argc, argv); }
