// Timing of one fifteen-puzzle deal with its parity fix, on the runtime's generator.
#include <benchmark/benchmark.h>

#include "solo/fifteen/Regras.h"
#include "testing/Fakes.h"

namespace {

void BM_SortiloDistribuir(benchmark::State& state) {
    plat::testing::FakeRandom random;
    random.Randomize(12345.5);
    sortilo::SortiloModulo modulo;
    for (auto _ : state) {
        sortilo::Distribuir(modulo, random);
        benchmark::DoNotOptimize(modulo.Casas.data());
    }
}
BENCHMARK(BM_SortiloDistribuir)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
