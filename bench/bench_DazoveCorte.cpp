// Timing of cutting a shipped hard picture into pieces: dealing, copying the squares, shaping the 36 or 81 windows.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QWidget>

#include "bench/ExecutarBench.h"
#include "jigsaw/QuadrosDazove.h"
#include "testing/Fakes.h"

namespace {

class Host : public dazove::HostDazove {
public:
    QWidget* Superficie() override { return &superficie; }
    int AlturaInterna() const override { return 453; }
    void DefinirRolagemGrande(int) override {}
    void AreaDeJogo() override {}
    void IniciarJogo() override {}
    void DefinirTitulo(const QString&) override {}
    void AtualizarJanela() override {}
    QWidget superficie;
};

void Cortar(benchmark::State& state, bool pequenas) {
    plat::testing::FakeServices fakes;
    Host host;
    dazove::QuadrosDazove quadros(&host.superficie);
    dazove::DazoveModulo m;
    m.Pequenas = pequenas;
    const QString figura = QCoreApplication::applicationDirPath() + "/../bin/Dificil/Praia.jpg";
    for (auto _ : state) {
        state.PauseTiming();
        quadros.AbrirImagem(m, host, figura);
        state.ResumeTiming();
        quadros.CriarPartes(m, host);
        quadros.ColarImagens(m);
        quadros.MontarJogo(m, host);
        benchmark::DoNotOptimize(quadros.picMask().Image().constBits());
    }
    if (m.NumeroDePartes() != (pequenas ? 81 : 36)) state.SkipWithError("the picture did not give its grid");
}

void BM_DazoveCorte6x6Grandes(benchmark::State& state) { Cortar(state, false); }
void BM_DazoveCorte9x9Pequenas(benchmark::State& state) { Cortar(state, true); }
BENCHMARK(BM_DazoveCorte6x6Grandes)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_DazoveCorte9x9Pequenas)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return zzbench::ExecutarComQt(argc, argv); }
