// Archive and restore of 16 MiB of text, of random bytes and of the two mixed, beside gzip -6 and gzip -d on the
// same files.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>

#include "controls/DodorivuzCtl.h"
#include "controls/DodorivuzHuffman.h"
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

// Text and random bytes in alternating 1 MiB stretches, as a folder of documents and pictures would be.
QByteArray Misturados(int n) {
    const QByteArray texto = TextoPortugues(n);
    const QByteArray aleatorios = Aleatorios(n);
    constexpr int trecho = 1024 * 1024;
    QByteArray b;
    b.reserve(n);
    for (int pos = 0; pos < n; pos += trecho) b += ((pos / trecho) % 2 == 0 ? texto : aleatorios).mid(pos, trecho);
    return b;
}

constexpr const char* kNomes[] = {"texto.dat", "aleatorio.dat", "misturado.dat"};
constexpr const char* kRotulos[] = {"text", "random", "mixed"};

// The three source files and their archives, made once for the whole run.
struct Arquivos {
    QTemporaryDir dir;
    plat::testing::FakeServices fakes;
    QString Fonte(int tipo) const { return dir.filePath(kNomes[tipo]); }
    QString Arquivo(int tipo) const { return Fonte(tipo) + ".pcb"; }
    QString Gz(int tipo) const { return Fonte(tipo) + ".gz"; }

    Arquivos() {
        for (int tipo = 0; tipo < 3; ++tipo) {
            QFile f(Fonte(tipo));
            if (!f.open(QIODevice::WriteOnly)) std::abort();
            f.write(tipo == 0 ? TextoPortugues(kTamanho) : tipo == 1 ? Aleatorios(kTamanho) : Misturados(kTamanho));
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
    state.SetLabel(kRotulos[state.range(0)]);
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

// Restore and gzip -d of the same file taken turn about in one loop, so that both see the same machine; the counter
// is the restore's time over gzip's.
void BM_RestaurarContraGzip(benchmark::State& state) {
    const int tipo = int(state.range(0));
    Dados();  // the files are made before the clock starts
    ctl::DodorivuzCtl arquivador;
    if (!arquivador.Compactar(Dados().Fonte(tipo), Dados().Arquivo(tipo))) std::abort();
    Rodar("gzip -6 -c " + Aspas(Dados().Fonte(tipo)) + " > " + Aspas(Dados().Gz(tipo)));
    const std::string gzip = "gzip -d -c " + Aspas(Dados().Gz(tipo)) + " > " + Aspas(Dados().Fonte(tipo) + ".gzvolta");
    const QString destino = Dados().Fonte(tipo) + ".volta";
    std::chrono::duration<double> restauro{0};
    std::chrono::duration<double> descompressao{0};
    for (auto _ : state) {
        QFile::remove(destino);
        const auto t0 = std::chrono::steady_clock::now();
        if (!arquivador.Descompactar(Dados().Arquivo(tipo), destino)) state.SkipWithError("Descompactar failed");
        const auto t1 = std::chrono::steady_clock::now();
        Rodar(gzip);
        const auto t2 = std::chrono::steady_clock::now();
        restauro += t1 - t0;
        descompressao += t2 - t1;
    }
    state.counters["restore_over_gzip_d"] = restauro.count() / descompressao.count();
    state.counters["restore_ms"] = 1000 * restauro.count() / double(state.iterations());
    state.counters["gzip_d_ms"] = 1000 * descompressao.count() / double(state.iterations());
    state.SetLabel(kRotulos[tipo]);
}

// One 256 KiB block decoded in memory, without the files: text (short codes) and random bytes (codes of 8 bits).
void BM_DecodificarBloco(benchmark::State& state) {
    const QByteArray fonte = (state.range(0) == 0 ? TextoPortugues(262144) : Aleatorios(262144));
    ctl::Bytes bloco;
    ctl::HuffmanEncode(reinterpret_cast<const std::uint8_t*>(fonte.data()), std::size_t(fonte.size()), bloco);
    ctl::Bytes saida;
    for (auto _ : state) {
        ctl::HuffmanDecode(bloco.data(), bloco.size(), saida);
        benchmark::DoNotOptimize(saida.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * fonte.size());
    state.SetLabel(kRotulos[state.range(0)]);
}

}  // namespace

BENCHMARK(BM_DecodificarBloco)->Arg(0)->Arg(1);

// Real time throughout: gzip runs in a child process whose CPU time the parent does not see.
BENCHMARK(BM_Compactar)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Descompactar)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Gzip6)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GzipD)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RestaurarContraGzip)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
