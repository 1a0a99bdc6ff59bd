// Timing of the tic-tac-toe learning tables: a choice over two full tables, storing into a nearly full one,
// and reading plus writing the learning file.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <algorithm>
#include <numeric>
#include <random>

#include "solo/tictactoe/ArquivoIA.h"
#include "solo/tictactoe/TabelaIA.h"
#include "testing/Fakes.h"

namespace {

using namespace dadid;

// A table of n distinct games of the table's parity, random but the same on every run.
void Encher(TabelaIA& tabela, int t, int n, std::mt19937& gerador) {
    std::array<int, 9> celulas{};
    std::iota(celulas.begin(), celulas.end(), 1);
    while (tabela.Quantidade(t) < n) {
        std::shuffle(celulas.begin(), celulas.end(), gerador);
        int movimentos = 5 + static_cast<int>(gerador() % 5);
        if ((movimentos % 2 == 1) != (t == 1)) --movimentos;
        std::int32_t codigo = 0;
        for (int i = 0; i < movimentos; ++i) codigo = codigo * 10 + celulas[static_cast<size_t>(i)];
        bool repetido = false;
        for (int i = 1; i <= tabela.Quantidade(t) && !repetido; ++i) repetido = tabela.Registro(t, i).codigo == codigo;
        if (repetido) continue;
        RegistroIA& cabecalho = tabela.Registro(t, 0);
        ++cabecalho.contagem;
        tabela.Registro(t, cabecalho.contagem) = {codigo, static_cast<std::int16_t>(1 + gerador() % 50)};
    }
}

const TabelaIA& Cheias() {
    static const TabelaIA tabela = [] {
        TabelaIA t;
        std::mt19937 gerador(2024);
        Encher(t, 1, MaxEntradas, gerador);
        Encher(t, 2, MaxEntradas, gerador);
        return t;
    }();
    return tabela;
}

void BM_UsarIAComTabelasCheias(benchmark::State& state) {
    const TabelaIA& tabela = Cheias();
    plat::testing::FakeRandom aleatorio;
    for (auto _ : state) benchmark::DoNotOptimize(UsarIA(tabela, "52", SimboloX, aleatorio));
}
BENCHMARK(BM_UsarIAComTabelasCheias)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_JogoSalvarEmTabelaDe4999(benchmark::State& state) {
    static const TabelaIA quase = [] {
        TabelaIA t;
        std::mt19937 gerador(7);
        Encher(t, 1, MaxEntradas - 1, gerador);
        return t;
    }();
    auto tabela = std::make_unique<TabelaIA>();
    for (auto _ : state) {
        *tabela = quase;
        JogoSalvar(*tabela, "14253");
        benchmark::DoNotOptimize(tabela->Quantidade(1));
    }
}
BENCHMARK(BM_JogoSalvarEmTabelaDe4999)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_LerESalvarIA(benchmark::State& state) {
    QTemporaryDir pasta;
    const QString caminho = pasta.path() + "/" + NomeArquivoIA;
    if (!SalvarIA(caminho, Cheias())) {
        state.SkipWithError("cannot write the learning file");
        return;
    }
    auto tabela = std::make_unique<TabelaIA>();
    for (auto _ : state) {
        if (LerIA(caminho, *tabela) != LeituraIA::Lida) state.SkipWithError("the learning file did not read");
        if (!SalvarIA(caminho, *tabela)) state.SkipWithError("the learning file did not write");
    }
}
BENCHMARK(BM_LerESalvarIA)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
