// Timing of the five-dice program's start-up to the first painted frame of its main window, with the players
// dialog answered Cancel, and of one roll of all five dice.
#include <benchmark/benchmark.h>

#include <QPixmap>

#include "bench/ExecutarBench.h"
#include "boardgames/fivedice/General.h"
#include "testing/Fakes.h"

namespace {

void BM_InicioAtePrimeiroQuadro(benchmark::State& state) {
    for (auto _ : state) {
        plat::testing::FakeServices fakes;
        fakes.dialogs.ExpectModal([](QWidget*) { return 0; });
        general::GeneralModulo modulo;
        general::frmGeneral janela(modulo);
        janela.Form_Load();
        const QPixmap quadro = janela.grab();
        benchmark::DoNotOptimize(quadro.cacheKey());
    }
}
BENCHMARK(BM_InicioAtePrimeiroQuadro)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_Sortear(benchmark::State& state) {
    plat::testing::FakeServices fakes;
    fakes.dialogs.ExpectModal([](QWidget*) { return 0; });
    general::GeneralModulo modulo;
    general::frmGeneral janela(modulo);
    janela.Form_Load();
    for (auto _ : state) {
        janela.AcenderLuzes();
        janela.Sortear(general::MascaraTodos);
        benchmark::DoNotOptimize(modulo.Dado.data());
    }
}
BENCHMARK(BM_Sortear)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return zzbench::ExecutarComQt(argc, argv); }
