// Timing of the jigsaw's start-up to its first painted frame (the first puzzle cut from the Médio folder), of one
// drag step and of one snap.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QPixmap>

#include "bench/ExecutarBench.h"
#include "jigsaw/Bandeja.h"
#include "jigsaw/Dazove.h"
#include "jigsaw/QuadrosDazove.h"
#include "platform/PictureBox.h"
#include "testing/Fakes.h"

namespace {

void Programa(plat::testing::FakeServices& fakes) {
    fakes.shell.programFolder = QCoreApplication::applicationDirPath() + "/../bin";
}

void BM_DazoveInicioAtePrimeiroQuadro(benchmark::State& state) {
    for (auto _ : state) {
        plat::testing::FakeServices fakes;
        Programa(fakes);
        dazove::DazoveModulo modulo;
        dazove::frmDazove janela(modulo);
        janela.Form_Load();
        const QPixmap quadro = janela.grab();
        benchmark::DoNotOptimize(quadro.cacheKey());
        janela.tmrHora.SetEnabled(false);
    }
}
BENCHMARK(BM_DazoveInicioAtePrimeiroQuadro)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_DazovePassoDeArrasto(benchmark::State& state) {
    plat::testing::FakeServices fakes;
    Programa(fakes);
    dazove::DazoveModulo modulo;
    dazove::frmDazove janela(modulo);
    janela.Form_Load();
    while (modulo.PartesIniciais > 0) janela.picParte_MouseDown(modulo.ListaRolagem[0], 1, 0, 5, 5);
    janela.picParte_MouseDown(modulo.ListaRolagem[0], 1, 0, 30, 30);
    int x = 0;
    for (auto _ : state) {
        x = (x + 7) % 300;
        janela.Form_MouseMove(1, 0, 250 + x, 100 + x / 2);
        const QPixmap quadro = janela.grab();
        benchmark::DoNotOptimize(quadro.cacheKey());
    }
    janela.tmrHora.SetEnabled(false);
}
BENCHMARK(BM_DazovePassoDeArrasto)->Unit(benchmark::kMillisecond);

void BM_DazoveEncaixe(benchmark::State& state) {
    plat::testing::FakeServices fakes;
    Programa(fakes);
    dazove::DazoveModulo modulo;
    dazove::frmDazove janela(modulo);
    janela.Form_Load();
    const int p = modulo.ListaRolagem[0];
    for (auto _ : state) {
        janela.ParteOk(p);
        janela.AtualizarRolagem();
        const QPixmap quadro = janela.grab();
        benchmark::DoNotOptimize(quadro.cacheKey());
    }
    janela.tmrHora.SetEnabled(false);
}
BENCHMARK(BM_DazoveEncaixe)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return zzbench::ExecutarComQt(argc, argv); }
