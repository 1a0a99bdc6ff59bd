// Timing of the reversi program's start-up to the first painted frame of its main window.
#include <benchmark/benchmark.h>

#include <QPixmap>

#include "bench/ExecutarBench.h"
#include "solo/reversi/frmMain.h"
#include "testing/Fakes.h"

namespace {

void BM_ReversiInicioAtePrimeiroQuadro(benchmark::State& state) {
    for (auto _ : state) {
        plat::testing::FakeServices fakes;
        reversi::ReversiModulo modulo;
        reversi::frmMain janela(modulo);
        janela.Form_Load();
        const QPixmap quadro = janela.grab();
        benchmark::DoNotOptimize(quadro.cacheKey());
    }
}
BENCHMARK(BM_ReversiInicioAtePrimeiroQuadro)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return zzbench::ExecutarComQt(argc, argv); }
