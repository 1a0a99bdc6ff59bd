// Timing of the morris program's start-up to the first painted frame of its main window, with the players dialog
// answered Cancel, and of drawing the empty board.
#include <benchmark/benchmark.h>

#include <QPixmap>

#include "bench/ExecutarBench.h"
#include "boardgames/morris/Zudaro.h"
#include "testing/Fakes.h"

namespace {

void BM_InicioAtePrimeiroQuadro(benchmark::State& state) {
    for (auto _ : state) {
        plat::testing::FakeServices fakes;
        fakes.dialogs.ExpectModal([](QWidget*) { return 0; });
        zudaro::ZudaroModulo modulo;
        zudaro::frmZudaro janela(modulo);
        janela.Form_Load();
        const QPixmap quadro = janela.grab();
        benchmark::DoNotOptimize(quadro.cacheKey());
    }
}
BENCHMARK(BM_InicioAtePrimeiroQuadro)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_Tabuleiro(benchmark::State& state) {
    plat::testing::FakeServices fakes;
    fakes.dialogs.ExpectModal([](QWidget*) { return 0; });
    zudaro::ZudaroModulo modulo;
    zudaro::frmZudaro janela(modulo);
    janela.Form_Load();
    for (auto _ : state) {
        janela.Tabuleiro();
        benchmark::DoNotOptimize(janela.Picture5.constBits());
    }
}
BENCHMARK(BM_Tabuleiro)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return zzbench::ExecutarComQt(argc, argv); }
