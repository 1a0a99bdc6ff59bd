// Timing of the word search's generator on the shipped lists, per level and grid size, and of the start-up that
// makes and draws the first puzzle.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QPixmap>

#include "bench/ExecutarBench.h"
#include "testing/Fakes.h"
#include "wordsearch/ArquivoCP.h"
#include "wordsearch/CPmodulo.h"
#include "wordsearch/CacaRuvuzeze.h"
#include "wordsearch/EditarRuvuzeze.h"
#include "wordsearch/GeradorCP.h"
#include "wordsearch/NovoRuvuzeze.h"

namespace {

// The program's folder, where the build puts the word lists.
QString PastaDoPrograma() { return QDir(QCoreApplication::applicationDirPath() + "/../bin").absolutePath(); }

class Pool : public ruvuzeze::AcompanhamentoCP {
public:
    explicit Pool(QStringList palavras) : palavras_(std::move(palavras)) {}
    QStringList LerPalavras() override { return palavras_; }

private:
    QStringList palavras_;
};

void BM_GerarCP(benchmark::State& state) {
    QStringList palavras;
    for (const ruvuzeze::ArquivoCP& a : ruvuzeze::ListarArquivosCP(PastaDoPrograma()))
        if (const auto lidas = ruvuzeze::LerArquivoCP(a.caminho)) palavras += *lidas;
    if (palavras.size() < ruvuzeze::NumPalavras) {
        state.SkipWithError("no word lists beside the program");
        return;
    }
    const ruvuzeze::OpcoesGeradorCP opcoes{static_cast<int>(state.range(0)), state.range(1) != 0, 0};
    plat::testing::FakeClock relogio;
    relogio.SetTimeOfDay(43201.0);  // crossing required
    plat::testing::FakeRandom aleatorio;
    Pool pool(palavras);
    for (auto _ : state) {
        const ruvuzeze::ResultadoGeradorCP r = ruvuzeze::GerarCP(opcoes, aleatorio, relogio, pool);
        if (r.fim != ruvuzeze::FimGeradorCP::Pronto) state.SkipWithError("no puzzle");
        benchmark::DoNotOptimize(r.puzzle.GradeCP(1, 1));
    }
}
BENCHMARK(BM_GerarCP)
    ->ArgsProduct({{1, 2, 3}, {0, 1}})
    ->ArgNames({"nivel", "grande"})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

void BM_InicioComPrimeiroJogo(benchmark::State& state) {
    for (auto _ : state) {
        plat::testing::FakeServices fakes;
        fakes.shell.programFolder = PastaDoPrograma();
        fakes.shell.executableName = "Ruvuzeze";
        ruvuzeze::CPmodulo modulo;
        ruvuzeze::CacaRuvuzeze janela(modulo);
        ruvuzeze::InstalarCriarNovo(janela);
        ruvuzeze::InstalarEditarRuvuzeze(janela);
        if (!janela.Form_Load() || !modulo.JogoIniciado) state.SkipWithError("no first puzzle");
        const QPixmap quadro = janela.grab();
        benchmark::DoNotOptimize(quadro.cacheKey());
    }
}
BENCHMARK(BM_InicioComPrimeiroJogo)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return zzbench::ExecutarComQt(argc, argv); }
