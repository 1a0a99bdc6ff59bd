// Timing of the word search's start-up, from creating the main window to its first painted frame.
#include <benchmark/benchmark.h>

#include <QPixmap>

#include "bench/ExecutarBench.h"
#include "testing/Fakes.h"
#include "wordsearch/CPmodulo.h"
#include "wordsearch/CacaRuvuzeze.h"

namespace {

void BM_InicioAtePrimeiroQuadro(benchmark::State& state) {
    for (auto _ : state) {
        plat::testing::FakeServices fakes;
        fakes.shell.programFolder = fakes.shell.Root();
        // A file named keeps the start-up from registering the file type on every round.
        fakes.shell.commandLine = {fakes.shell.Root() + "/partida.cpe"};
        ruvuzeze::CPmodulo modulo;
        ruvuzeze::CacaRuvuzeze janela(modulo);
        janela.ganchos.AbrirCPE = [] {};
        if (!janela.Form_Load()) state.SkipWithError("start-up ended");
        const QPixmap quadro = janela.grab();
        benchmark::DoNotOptimize(quadro.cacheKey());
    }
}
BENCHMARK(BM_InicioAtePrimeiroQuadro)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return zzbench::ExecutarComQt(argc, argv); }
