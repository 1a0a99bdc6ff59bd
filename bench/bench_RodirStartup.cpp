// Timing of the hangman's start-up, from creating the window to its first painted frame.
#include <benchmark/benchmark.h>

#include <QPixmap>

#include "bench/ExecutarBench.h"
#include "platform/Records.h"
#include "testing/Fakes.h"
#include "wordgames/hangman/Rodir.h"

namespace {

void BM_RodirInicioAtePrimeiroQuadro(benchmark::State& state) {
    for (auto _ : state) {
        plat::testing::FakeServices fakes;
        plat::RecordFile palavras;
        palavras.PutPalavra(1, {QString::fromUtf8("CORAÇÃO"), "Bate no peito", "Bombeia sangue", "Símbolo do amor"});
        palavras.Save(fakes.shell.programFolder + "/Rodir.Dat");
        rodir::ModuloRodir modulo;
        rodir::Rodir janela(modulo);
        janela.Form_Load();
        const QPixmap quadro = janela.grab();
        benchmark::DoNotOptimize(quadro.cacheKey());
    }
}
BENCHMARK(BM_RodirInicioAtePrimeiroQuadro)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return zzbench::ExecutarComQt(argc, argv); }
