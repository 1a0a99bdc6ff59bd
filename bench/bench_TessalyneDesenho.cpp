// Timing of a full redraw of the block puzzle's board: the symbol sheet rebuilt, then every piece of a full
// board with symbols drawn again, as a change of colours or symbol set does.
#include <benchmark/benchmark.h>

#include <QDir>

#include <memory>
#include <vector>

#include "bench/ExecutarBench.h"
#include "blockpuzzle/Pecas.h"
#include "blockpuzzle/Tessalyne.h"
#include "platform/PictureBox.h"
#include "testing/Fakes.h"

namespace {

struct Peca {
    int tipo, c, r;
};

// A tiling of the whole board.
const std::vector<Peca> Ladrilhos = {
    {3, 1, 1}, {2, 3, 1}, {0, 5, 1}, {4, 6, 1}, {6, 2, 2}, {2, 3, 2}, {2, 5, 2}, {1, 1, 3}, {4, 4, 3},
    {2, 6, 3}, {3, 2, 4}, {1, 4, 4}, {4, 6, 4}, {1, 1, 5}, {0, 3, 5}, {3, 5, 5}, {2, 2, 6}, {1, 4, 6},
    {2, 6, 6}, {3, 1, 7}, {1, 3, 7}, {4, 5, 7}, {1, 7, 7}, {0, 2, 8}, {2, 4, 8},
};

void Tabuleiro(benchmark::State& state, int figura) {
    plat::testing::FakeServices fakes;
    fakes.shell.programFolder = fakes.shell.Root() + "/programa";
    QDir().mkpath(fakes.shell.programFolder);
    fakes.shell.commandLine = {fakes.shell.programFolder + "/jogo.tsy"};
    auto modulo = std::make_unique<tessalyne::ModTessalyne>();
    tessalyne::Tessalyne janela(*modulo);
    if (!janela.Form_Load()) state.SkipWithError("start-up ended");
    modulo->Figura = static_cast<std::uint8_t>(figura);
    for (const Peca& p : Ladrilhos) {
        for (const tessalyne::CelulaPeca& s : tessalyne::CelulasDosSimbolos(*modulo, p.tipo, p.c, p.r))
            modulo->GradeSimbolos[static_cast<size_t>(s.c)][static_cast<size_t>(s.r)] =
                static_cast<std::uint8_t>(s.parte);
        janela.ExibirBloco(p.tipo, p.c, p.r);
    }
    for (auto _ : state) {
        janela.DesenharSimbolos();
        janela.ExibirTela();
        benchmark::DoNotOptimize(janela.Picture1->Image().constBits());
    }
}

void BM_RedesenharTabuleiroPadrao(benchmark::State& state) { Tabuleiro(state, 1); }
void BM_RedesenharTabuleiroAnimais(benchmark::State& state) { Tabuleiro(state, 2); }
BENCHMARK(BM_RedesenharTabuleiroPadrao)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_RedesenharTabuleiroAnimais)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return zzbench::ExecutarComQt(argc, argv); }
