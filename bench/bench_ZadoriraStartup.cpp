// Timing of the crossword's start-up to the first painted frame of its main window, and of a placement from
// the shipped word list.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QPixmap>

#include "bench/ExecutarBench.h"
#include "crossword/Gerador.h"
#include "crossword/Zadorira.h"
#include "platform/RealServices.h"
#include "testing/Fakes.h"

namespace {

void BM_InicioAtePrimeiroQuadro(benchmark::State& state) {
    for (auto _ : state) {
        plat::testing::FakeServices fakes;
        fakes.shell.programFolder = fakes.shell.Root();
        // A known file keeps the start-up from registering file types on every round.
        fakes.shell.commandLine = {fakes.shell.Root() + "/leia.txt"};
        zadorira::ZadoriraModulo modulo;
        zadorira::Zadorira janela(modulo);
        if (!janela.Form_Load()) state.SkipWithError("start-up ended");
        const QPixmap quadro = janela.grab();
        benchmark::DoNotOptimize(quadro.cacheKey());
    }
}
BENCHMARK(BM_InicioAtePrimeiroQuadro)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// A first start: no settings and an empty data folder, so the file types are registered, after the first frame.
void BM_PrimeiroInicioAtePrimeiroQuadro(benchmark::State& state) {
    for (auto _ : state) {
        plat::testing::FakeServices fakes;
        fakes.shell.programFolder = fakes.shell.Root();
        zadorira::ZadoriraModulo modulo;
        zadorira::Zadorira janela(modulo);
        if (!janela.Form_Load()) state.SkipWithError("start-up ended");
        const QPixmap quadro = janela.grab();
        benchmark::DoNotOptimize(quadro.cacheKey());
        state.PauseTiming();
        QCoreApplication::processEvents();
        if (!QDir(fakes.shell.DataHome() + "/mime/packages").exists()) state.SkipWithError("no file types registered");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PrimeiroInicioAtePrimeiroQuadro)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_ColocarListaDoPrograma(benchmark::State& state) {
    auto lida = zadorira::LerArquivoRuvuzeze(QCoreApplication::applicationDirPath() + "/../bin/Zadorira.dat");
    if (!lida) {
        state.SkipWithError("no Zadorira.dat beside the program");
        return;
    }
    plat::RuntimeRandom aleatorio;
    plat::testing::FakeClock relogio;
    zadorira::AcompanhamentoGerador semJanela;
    double segundos = 30000;
    for (auto _ : state) {
        relogio.SetTimeOfDay(segundos += 7.3);
        auto lista = *lida;
        benchmark::DoNotOptimize(zadorira::ColocarRuvuzeze(lista, aleatorio, relogio, semJanela));
    }
}
BENCHMARK(BM_ColocarListaDoPrograma)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return zzbench::ExecutarComQt(argc, argv); }
