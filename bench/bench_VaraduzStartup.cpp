// Timing of the memory game's start-up, from creating the window to its first painted frame.
#include <benchmark/benchmark.h>

#include <QPixmap>

#include "bench/ExecutarBench.h"
#include "solo/memory/Varaduz.h"
#include "testing/Fakes.h"

namespace {

void BM_VaraduzInicioAtePrimeiroQuadro(benchmark::State& state) {
    for (auto _ : state) {
        plat::testing::FakeServices fakes;
        varaduz::VaraduzModulo modulo;
        varaduz::frmVaraduz janela(modulo);
        janela.Form_Load();
        const QPixmap quadro = janela.grab();
        benchmark::DoNotOptimize(quadro.cacheKey());
    }
}
BENCHMARK(BM_VaraduzInicioAtePrimeiroQuadro)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return zzbench::ExecutarComQt(argc, argv); }
