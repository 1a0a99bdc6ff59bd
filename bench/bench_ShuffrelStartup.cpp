// Timing of the unscrambler's start-up, from creating the window to its first painted frame (aim: under 60 ms).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QPixmap>

#include "bench/ExecutarBench.h"
#include "platform/Records.h"
#include "testing/Fakes.h"
#include "wordgames/unscrambler/Shuffrel.h"

namespace {

void BM_ShuffrelInicioAtePrimeiroQuadro(benchmark::State& state) {
    for (auto _ : state) {
        plat::testing::FakeServices fakes;
        QDir().mkpath(fakes.shell.programFolder);
        QFile f(fakes.shell.programFolder + "/Shuffrel.Dat");
        if (f.open(QIODevice::WriteOnly)) f.write(plat::PalavraComDicas{"CASA", "um", "dois", "tres"}.Encode());
        f.close();
        shuffrel::ModuleShuffrel modulo;
        shuffrel::frmShuffrel janela(modulo);
        janela.Form_Load();
        const QPixmap quadro = janela.grab();
        benchmark::DoNotOptimize(quadro.cacheKey());
        janela.close();
    }
}
BENCHMARK(BM_ShuffrelInicioAtePrimeiroQuadro)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return zzbench::ExecutarComQt(argc, argv); }
