// Timing of the block puzzle's start-up to the first painted frame of its window, with a file on the command
// line so that no new-game dialog opens.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include <memory>

#include "blockpuzzle/Tessalyne.h"
#include "platform/Application.h"
#include "testing/Fakes.h"

namespace {

void BM_InicioAtePrimeiroQuadro(benchmark::State& state) {
    plat::testing::FakeServices fakes;
    fakes.shell.programFolder = fakes.shell.Root() + "/programa";
    QDir().mkpath(fakes.shell.programFolder);
    fakes.shell.commandLine = {fakes.shell.programFolder + "/jogo.tsy"};
    for (auto _ : state) {
        auto modulo = std::make_unique<tessalyne::ModTessalyne>();
        tessalyne::Tessalyne janela(*modulo);
        if (!janela.Form_Load()) state.SkipWithError("start-up ended");
        const QPixmap quadro = janela.grab();
        benchmark::DoNotOptimize(quadro.cacheKey());
    }
}
BENCHMARK(BM_InicioAtePrimeiroQuadro)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    plat::SetUpApplication(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
