// Archive and restore of 16 MiB of text and of random bytes, beside gzip -6 and gzip -d on the same files.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>

#include "controls/DodorivuzCtl.h"
#include "testing/Fakes.h"

namespace {

constexpr int kTamanho = 16 * 1024 * 1024;

QByteArray TextoPortugues(int n) {
    static const char* const palavras[] = {
        "a",       "o",        "de",       "que",      "e",        "do",      "da",       "em",     "um",
        "para",    "com",      "não",      "uma",      "os",       "no",      "se",       "na",     "por",
        "mais",    "as",       "dos",      "como",     "mas",      "palavra", "cruzada",  "dica",   "jogo",
        "tabuleiro", "letra",  "horizontal", "vertical", "resposta", "coração", "janela",  "caminho", "árvore",
        "pássaro", "montanha", "rio",      "cidade",   "livro",    "escola",  "amizade",  "trabalho", "música"};
    constexpr int total = sizeof palavras / sizeof palavras[0];
    std::mt19937 gen(2024);
    // Short words come up far more often, as in running text.
    std::geometric_distribution<int> escolha(0.12);
    QByteArray texto;
    texto.reserve(n + 32);
    int naLinha = 0;
    while (texto.size() < n) {
        const QByteArray w = QString::fromUtf8(palavras[escolha(gen) % total]).toLatin1();
        texto += w;
        naLinha += int(w.size()) + 1;
        if (naLinha > 70) {
            texto += ".\r\n";
            naLinha = 0;
        } else {
            texto += ' ';
        }
    }
    texto.truncate(n);
    return texto;
}

QByteArray Aleatorios(int n) {
    std::mt19937_64 gen(99);
    QByteArray b(n, '\0');
    for (int i = 0; i + 8 <= n; i += 8) {
        const std::uint64_t v = gen();
        std::memcpy(b.data() + i, &v, 8);
    }
    return b;
}

// The two source files and their archives, made once for the whole run.
struct Arquivos {
    QTemporaryDir dir;
    plat::testing::FakeServices fakes;
    QString Fonte(int tipo) const { return dir.filePath(tipo == 0 ? "texto.dat" : "aleatorio.dat"); }
    QString Arquivo(int tipo) const { return Fonte(tipo) + ".pcb"; }
    QString Gz(int tipo) const { return Fonte(tipo) + ".gz"; }

    Arquivos() {
        for (int tipo = 0; tipo < 2; ++tipo) {
            QFile f(Fonte(tipo));
            if (!f.open(QIODevice::WriteOnly)) std::abort();
            f.write(tipo == 0 ? TextoPortugues(kTamanho) : Aleatorios(kTamanho));
        }
    }
};

Arquivos& Dados() {
    static Arquivos dados;
    return dados;
}

void Rodar(const std::string& comando) {
    if (std::system(comando.c_str()) != 0) std::abort();
}

std::string Aspas(const QString& s) { return "'" + s.toStdString() + "'"; }

void Relatar(benchmark::State& state, const QString& arquivo) {
    state.SetBytesProcessed(std::int64_t(state.iterations()) * kTamanho);
    state.counters["ratio"] = double(QFile(arquivo).size()) / kTamanho;
    state.SetLabel(state.range(0) == 0 ? "text" : "random");
}

void BM_Compactar(benchmark::State& state) {
    const int tipo = int(state.range(0));
    Dados();  // the files are made before the clock starts
    ctl::DodorivuzCtl arquivador;
    for (auto _ : state)
        if (!arquivador.Compactar(Dados().Fonte(tipo), Dados().Arquivo(tipo))) state.SkipWithError("Compactar failed");
    Relatar(state, Dados().Arquivo(tipo));
}

void BM_Descompactar(benchmark::State& state) {
    const int tipo = int(state.range(0));
    Dados();  // the files are made before the clock starts
    ctl::DodorivuzCtl arquivador;
    if (!arquivador.Compactar(Dados().Fonte(tipo), Dados().Arquivo(tipo))) std::abort();
    const QString destino = Dados().Fonte(tipo) + ".volta";
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(destino);
        state.ResumeTiming();
        if (!arquivador.Descompactar(Dados().Arquivo(tipo), destino)) state.SkipWithError("Descompactar failed");
    }
    Relatar(state, Dados().Arquivo(tipo));
}

void BM_Gzip6(benchmark::State& state) {
    const int tipo = int(state.range(0));
    Dados();  // the files are made before the clock starts
    const std::string comando = "gzip -6 -c " + Aspas(Dados().Fonte(tipo)) + " > " + Aspas(Dados().Gz(tipo));
    for (auto _ : state) Rodar(comando);
    Relatar(state, Dados().Gz(tipo));
}

void BM_GzipD(benchmark::State& state) {
    const int tipo = int(state.range(0));
    Dados();  // the files are made before the clock starts
    Rodar("gzip -6 -c " + Aspas(Dados().Fonte(tipo)) + " > " + Aspas(Dados().Gz(tipo)));
    const std::string comando = "gzip -d -c " + Aspas(Dados().Gz(tipo)) + " > " + Aspas(Dados().Fonte(tipo) + ".gzvolta");
    for (auto _ : state) Rodar(comando);
    Relatar(state, Dados().Gz(tipo));
}

}  // namespace

// Real time throughout: gzip runs in a child process whose CPU time the parent does not see.
BENCHMARK(BM_Compactar)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Descompactar)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Gzip6)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GzipD)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
