// Timing of the peg-solitaire program: start-up to the first painted frame, and a new game with its tinting,
// edge softening and the 49 cells drawn.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QPixmap>

#include <memory>

#include "bench/ExecutarBench.h"
#include "solo/pegsolitaire/Pinolo.h"
#include "testing/Fakes.h"

namespace {

void Pasta(plat::testing::FakeServices& fakes) {
    fakes.shell.programFolder = fakes.shell.Root() + "/programa";
    QDir().mkpath(fakes.shell.programFolder);
}

void BM_InicioAtePrimeiroQuadro(benchmark::State& state) {
    plat::testing::FakeServices fakes;
    Pasta(fakes);
    for (auto _ : state) {
        pinolo::PinoloModulo modulo;
        pinolo::Pinolo janela(modulo);
        if (!janela.Form_Load()) state.SkipWithError("start-up ended");
        const QPixmap quadro = janela.grab();
        benchmark::DoNotOptimize(quadro.cacheKey());
    }
}
BENCHMARK(BM_InicioAtePrimeiroQuadro)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_NovoJogo(benchmark::State& state) {
    plat::testing::FakeServices fakes;
    Pasta(fakes);
    pinolo::PinoloModulo modulo;
    pinolo::Pinolo janela(modulo);
    if (!janela.Form_Load()) state.SkipWithError("start-up ended");
    for (auto _ : state) {
        janela.NovoJogo();
        benchmark::DoNotOptimize(modulo.jogo.casas.bytes.data());
    }
}
BENCHMARK(BM_NovoJogo)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return zzbench::ExecutarComQt(argc, argv); }
