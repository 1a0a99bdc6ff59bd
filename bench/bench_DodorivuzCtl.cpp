// Archive and restore of 16 MiB of text, of random bytes and of the two mixed, beside gzip -6 and gzip -d on the
// same files, and the archive decoded in memory beside zlib's inflate (when zlib is there to build with).
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#ifdef ZZ_BENCH_ZLIB
#include <zlib.h>
#endif

#include "controls/DodorivuzCtl.h"
#include "controls/DodorivuzFormato.h"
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

// Runs gzip with its output to a new file, then makes that file durable as the restore makes its own.
double GzipDuravel(const QString& gz, const QString& saida) {
    const QByteArray entrada = QFile::encodeName(gz);
    const QByteArray destino = QFile::encodeName(saida);
    const auto t0 = std::chrono::steady_clock::now();
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_addopen(&acoes, 1, destino.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    char* const argv[] = {const_cast<char*>("gzip"), const_cast<char*>("-d"), const_cast<char*>("-c"),
                          const_cast<char*>(entrada.constData()), nullptr};
    pid_t pid = 0;
    int estado = 0;
    if (posix_spawnp(&pid, "gzip", &acoes, nullptr, argv, environ) != 0 || waitpid(pid, &estado, 0) != pid ||
        !WIFEXITED(estado) || WEXITSTATUS(estado) != 0)
        std::abort();
    posix_spawn_file_actions_destroy(&acoes);
    const int fd = ::open(destino.constData(), O_WRONLY);
    if (fd < 0 || ::fdatasync(fd) != 0) std::abort();
    ::close(fd);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

QByteArray LerTudo(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) std::abort();
    return f.readAll();
}

double Mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

#ifdef ZZ_BENCH_ZLIB
// zlib's inflate of a whole gzip stream into room made once, as the decoder below gets.
double Inflar(const QByteArray& gz, std::vector<std::uint8_t>& saida) {
    const auto t0 = std::chrono::steady_clock::now();
    z_stream z{};
    if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK) std::abort();
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gz.constData()));
    z.avail_in = uInt(gz.size());
    z.next_out = saida.data();
    z.avail_out = uInt(saida.size());
    const int r = inflate(&z, Z_FINISH);
    const auto fim = z.total_out;
    inflateEnd(&z);
    if (r != Z_STREAM_END || fim != uLong(kTamanho)) std::abort();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}
#endif

// One round per iteration, the two sides taken in turn about (which goes first alternates), so that both see the same
// machine: (a) the restore to a file as the program does it, durable; (b) gzip -d of the -6 stream to a file, then
// fdatasync; (c) the whole archive decoded in memory against zlib's inflate of the gzip stream. The counters are the
// medians over the rounds of each round's ratio and times.
void BM_RestaurarContraGzip(benchmark::State& state) {
    const int tipo = int(state.range(0));
    Dados();  // the files are made before the clock starts
    ctl::DodorivuzCtl arquivador;
    if (!arquivador.Compactar(Dados().Fonte(tipo), Dados().Arquivo(tipo))) std::abort();
    Rodar("gzip -6 -c " + Aspas(Dados().Fonte(tipo)) + " > " + Aspas(Dados().Gz(tipo)));
    const QString destino = Dados().Fonte(tipo) + ".volta";
    const QString destinoGzip = Dados().Fonte(tipo) + ".gzvolta";
    const QByteArray arquivoBytes = LerTudo(Dados().Arquivo(tipo));
    const ctl::Bytes arquivo(arquivoBytes.begin(), arquivoBytes.end());
    ctl::EstadoRC4 rc4;
    std::vector<double> a, b, razaoAB, emMemoria, umNucleo;
#ifdef ZZ_BENCH_ZLIB
    const QByteArray gz = LerTudo(Dados().Gz(tipo));
    std::vector<std::uint8_t> inflado(kTamanho);
    std::vector<double> z, razaoMemoria, razaoUmNucleo;
#endif
    const auto restaurar = [&] {
        const auto t0 = std::chrono::steady_clock::now();
        if (!arquivador.Descompactar(Dados().Arquivo(tipo), destino)) std::abort();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    };
    // Into room kept from round to round, as inflate gets its own.
    ctl::Bytes volta;
    const auto decodificar = [&](int trabalhadores) {
        const auto t0 = std::chrono::steady_clock::now();
        const bool ok = ctl::DescompactarBytes(arquivo, std::string(), rc4, volta, trabalhadores);
        const double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (!ok || volta.size() != std::size_t(kTamanho)) std::abort();
        return t;
    };
    int rodada = 0;
    for (auto _ : state) {
        QFile::remove(destino);
        QFile::remove(destinoGzip);
        const bool nossoPrimeiro = rodada++ % 2 == 0;
        double ta = 0;
        double tb = 0;
        if (nossoPrimeiro) ta = restaurar();
        tb = GzipDuravel(Dados().Gz(tipo), destinoGzip);
        if (!nossoPrimeiro) ta = restaurar();
        a.push_back(ta);
        b.push_back(tb);
        razaoAB.push_back(ta / tb);
        // The three in-memory decodings take turns at going first, so that none always finds the caches the way
        // another left them.
        double tm = 0;
        double t1 = 0;
        double tz = 0;
        for (int vez = 0; vez < 3; ++vez) {
            switch ((rodada + vez) % 3) {
            case 0: tm = decodificar(0); break;
            case 1: t1 = decodificar(1); break;
#ifdef ZZ_BENCH_ZLIB
            case 2: tz = Inflar(gz, inflado); break;
#endif
            default: break;
            }
        }
#ifdef ZZ_BENCH_ZLIB
        z.push_back(tz);
        razaoMemoria.push_back(tm / tz);
        razaoUmNucleo.push_back(t1 / tz);
#else
        (void)tz;
#endif
        emMemoria.push_back(tm);
        umNucleo.push_back(t1);
    }
    state.counters["a_over_b"] = Mediana(razaoAB);
    state.counters["restore_ms"] = 1000 * Mediana(a);
    state.counters["gzip_d_sync_ms"] = 1000 * Mediana(b);
    state.counters["decode_ms"] = 1000 * Mediana(emMemoria);
    state.counters["decode_1core_ms"] = 1000 * Mediana(umNucleo);
#ifdef ZZ_BENCH_ZLIB
    state.counters["c_decode_over_inflate"] = Mediana(razaoMemoria);
    state.counters["c_1core_over_inflate"] = Mediana(razaoUmNucleo);
    state.counters["inflate_ms"] = 1000 * Mediana(z);
#endif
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
// Fifteen rounds per file: the medians need at least nine, and the machine may be shared.
BENCHMARK(BM_RestaurarContraGzip)->Arg(0)->Arg(1)->Arg(2)->Iterations(15)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
