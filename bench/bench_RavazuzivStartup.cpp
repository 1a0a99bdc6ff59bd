// Timing of the maze program's start-up to the first painted frame with a maze on the board, and of drawing the
// hardest maze.
#include <benchmark/benchmark.h>

#include <QPixmap>

#include "bench/ExecutarBench.h"
#include "maze/Ravazuziv.h"
#include "platform/PictureBox.h"
#include "testing/Fakes.h"

namespace {

void BM_InicioAtePrimeiroQuadro(benchmark::State& state) {
    for (auto _ : state) {
        plat::testing::FakeServices fakes;
        ravazuziv::ModRavazuziv modulo;
        ravazuziv::Ravazuziv janela(modulo);
        janela.Form_Load();
        const QPixmap quadro = janela.grab();
        benchmark::DoNotOptimize(quadro.cacheKey());
    }
}
BENCHMARK(BM_InicioAtePrimeiroQuadro)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_DesenharDificil(benchmark::State& state) {
    plat::testing::FakeServices fakes;
    fakes.settings.SaveSetting(ravazuziv::NomeAplicativo, ravazuziv::TituloPrograma, QStringLiteral("Dificuldade"),
                               QStringLiteral("3"));
    ravazuziv::ModRavazuziv modulo;
    ravazuziv::Ravazuziv janela(modulo);
    janela.Form_Load();
    for (auto _ : state) {
        janela.DesenharRavazuziv();
        benchmark::DoNotOptimize(janela.Picture1->Image().constBits());
    }
}
BENCHMARK(BM_DesenharDificil)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return zzbench::ExecutarComQt(argc, argv); }
