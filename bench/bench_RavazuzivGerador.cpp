// Timing of the maze generator alone: one player at difficulty 1 and 2, two separated players at difficulty 3.
#include <benchmark/benchmark.h>

#include "bench/ExecutarBench.h"
#include "maze/Gerador.h"
#include "testing/Fakes.h"

namespace {

void Gerar(benchmark::State& state, int dificuldade, bool dupla, bool separar) {
    plat::testing::FakeServices fakes;
    ravazuziv::ModRavazuziv m;
    m.Dificuldade = static_cast<std::uint8_t>(dificuldade);
    m.Dupla = dupla;
    m.SepararTela = separar;
    double semente = 0;
    for (auto _ : state) {
        ravazuziv::GerarRavazuziv(m, fakes.random, semente += 0.37, [] { return true; });
        benchmark::DoNotOptimize(m.GradeRavazuziv.data());
    }
}

void BM_GeradorFacil(benchmark::State& state) { Gerar(state, 1, false, false); }
void BM_GeradorMedio(benchmark::State& state) { Gerar(state, 2, false, false); }
void BM_GeradorDificilDoisSeparados(benchmark::State& state) { Gerar(state, 3, true, true); }
BENCHMARK(BM_GeradorFacil)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_GeradorMedio)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_GeradorDificilDoisSeparados)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return zzbench::ExecutarComQt(argc, argv); }
