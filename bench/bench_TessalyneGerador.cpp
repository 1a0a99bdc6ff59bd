// Timing of the block puzzle's tiling search alone, at each level, with silent restarts included.
#include <benchmark/benchmark.h>

#include "blockpuzzle/Gerador.h"
#include "testing/Fakes.h"

namespace {

void Busca(benchmark::State& state) {
    const int nivel = static_cast<int>(state.range(0));
    plat::testing::FakeClock relogio;
    plat::testing::FakeRandom aleatorio;
    aleatorio.Randomize(nivel * 7.5);
    tessalyne::Ladrilhamento l;
    for (auto _ : state) {
        const bool feito = tessalyne::BuscarLadrilhamento(nivel, aleatorio, relogio, nullptr, l);
        benchmark::DoNotOptimize(feito);
        benchmark::DoNotOptimize(l.Solucao);
    }
}
BENCHMARK(Busca)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
