// Timing of the crossword's placement of 26 words, without the window's pauses and animation.
#include <benchmark/benchmark.h>

#include <QStringList>

#include "crossword/Gerador.h"
#include "platform/RealServices.h"
#include "testing/Fakes.h"

namespace {

zadorira::Vetor<zadorira::PalavraComDicas> ListaDeTeste() {
    const QStringList palavras = {
        "CASA", "JANELA", "CADEIRA", "MESA", "LIVRO", "ESCOLA", "CANETA", "PAPEL", "ÁRVORE", "FLORESTA",
        "MONTANHA", "RIO", "OCEANO", "PRAIA", "AREIA", "SOL", "LUA", "ESTRELA", "PLANETA", "CORAÇÃO",
        "CANÇÃO", "AVIÃO", "TREM", "NAVIO", "BICICLETA", "CAVALO", "GATO", "CACHORRO", "PÁSSARO", "PEIXE",
        "BANANA", "LARANJA", "MAÇÃ", "ABACAXI", "MELANCIA", "TOMATE", "CEBOLA", "BATATA", "FEIJÃO", "ARROZ",
        "CAFÉ", "AÇÚCAR", "CHOCOLATE", "MÚSICA", "PINTURA", "TEATRO", "CINEMA", "JANEIRO", "PRIMAVERA",
        "INVERNO", "VERÃO", "OUTONO", "TELEFONE", "COMPUTADOR", "TECLADO", "JARDIM", "PORTA", "TELHADO",
    };
    zadorira::Vetor<zadorira::PalavraComDicas> lista(static_cast<int>(palavras.size()));
    for (int j = 1; j <= lista.Tamanho(); ++j) {
        const QString palavra = palavras[j - 1];
        lista(j) = {palavra.leftJustified(32), ("Dica de " + palavra).leftJustified(32),
                    ("Outra de " + palavra).leftJustified(32), ("Mais uma de " + palavra).leftJustified(32)};
    }
    return lista;
}

void BM_ColocarRuvuzeze(benchmark::State& state) {
    const auto original = ListaDeTeste();
    plat::RuntimeRandom aleatorio;
    plat::testing::FakeClock relogio;
    zadorira::AcompanhamentoGerador semJanela;
    double segundos = 30000;
    for (auto _ : state) {
        relogio.SetTimeOfDay(segundos += 7.3);
        auto lista = original;
        auto cruzada = zadorira::ColocarRuvuzeze(lista, aleatorio, relogio, semJanela);
        benchmark::DoNotOptimize(cruzada);
    }
}
BENCHMARK(BM_ColocarRuvuzeze)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
