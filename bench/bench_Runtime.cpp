// Timing of the runtime helpers every game leans on in its inner loops.
#include <benchmark/benchmark.h>

#include "platform/RealServices.h"

static void BM_Rnd(benchmark::State& state) {
    plat::RuntimeRandom random;
    random.Randomize(43210.5);
    float sum = 0;
    for (auto _ : state) sum += random.Rnd();
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_Rnd);

BENCHMARK_MAIN();
