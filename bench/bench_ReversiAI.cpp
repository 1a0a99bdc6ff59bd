// Timing of the reversi computer's choice on a mid-game position and of a whole game of it against itself.
#include <benchmark/benchmark.h>

#include "platform/RealServices.h"
#include "solo/reversi/modAI.h"
#include "solo/reversi/modChecks.h"

namespace {

using namespace reversi;

ReversiModulo MeioDeJogo() {
    static const char* const linhas =
        "..BBB..."
        "...WB..."
        "..WWWB.."
        ".BBWWWB."
        "..BWBW.."
        "..WBB..."
        "...W...."
        "........";
    ReversiModulo m;
    for (std::size_t s = 0; s < 64; ++s) m.Casas[s] = linhas[s] == 'W' ? Branco : linhas[s] == 'B' ? Preto : Vazia;
    m.JogadorAtual = Preto;
    return m;
}

void BM_EscolherJogadaMeioDeJogo(benchmark::State& state) {
    plat::RuntimeRandom aleatorio;
    const ReversiModulo inicio = MeioDeJogo();
    for (auto _ : state) {
        ReversiModulo m = inicio;
        benchmark::DoNotOptimize(EscolherJogada(m, aleatorio).casa);
    }
}
BENCHMARK(BM_EscolherJogadaMeioDeJogo)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The window's flow without its pauses: a side without a move passes, two stuck sides end the game.
void BM_PartidaComputadorContraSi(benchmark::State& state) {
    plat::RuntimeRandom aleatorio;
    for (auto _ : state) {
        ReversiModulo m;
        PosicaoInicial(m);
        int passes = 0;
        while (passes < 2) {
            const std::int16_t casa = EscolherJogada(m, aleatorio).casa;
            if (casa == -1) {
                ++passes;
            } else {
                passes = 0;
                ExecutarJogada(m, casa);
            }
            m.JogadorAtual = static_cast<std::int16_t>(-m.JogadorAtual);
        }
        benchmark::DoNotOptimize(ContarPedras(m, Branco));
    }
}
BENCHMARK(BM_PartidaComputadorContraSi)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
