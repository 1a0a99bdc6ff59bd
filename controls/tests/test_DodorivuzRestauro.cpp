// The restore's block loop on several threads against the same loop on one: every event, every byte handed over
// and the error or cancellation that ends it, on sound and damaged archives.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "controls/DodorivuzFormato.h"
#include "controls/DodorivuzRestauro.h"

using ctl::Bytes;

namespace {

Bytes Amostra(std::size_t n, unsigned semente) {
    std::mt19937 gen(semente);
    static const char* const palavras[] = {"PALAVRA ", "dica ", "cruzada ", "casa ", "\r\n", "ação "};
    std::string s;
    while (s.size() < n) s += palavras[gen() % 6];
    s.resize(n);
    for (std::size_t i = 0; i < n / 3; i += 1 + gen() % 4000) s[i] = char(gen());
    return Bytes(s.begin(), s.end());
}

// Text, random bytes, one repeated value and a short tail: every block form, several blocks each.
Bytes Fonte() {
    Bytes fonte = Amostra(262144 * 2 + 1000, 3);
    std::mt19937 gen(8);
    for (int i = 0; i < 262144 + 5; ++i) fonte.push_back(std::uint8_t(gen()));
    fonte.insert(fonte.end(), 262144, 'z');
    const Bytes cauda = Amostra(70000, 4);
    fonte.insert(fonte.end(), cauda.begin(), cauda.end());
    return fonte;
}

// What the caller saw: each event and block in order, and how the restore ended.
struct Rastro {
    std::vector<std::string> passos;
    bool operator==(const Rastro&) const = default;
};

// cancelarEm / falharEscritaEm / falharLeituraEm count events, blocks written and reads (from 0; -1 for never).
struct Roteiro {
    int cancelarEm = -1;
    int falharEscritaEm = -1;
    int falharLeituraEm = -1;
    bool naMemoria = false;
};

struct FalhaDeTeste {
    std::string qual;
};

Rastro Restaurar(const Bytes& arquivo, const std::string& senha, int trabalhadores, const Roteiro& roteiro) {
    ctl::EstadoRC4 rc4;
    const std::string cabecalho = ctl::CabecalhoArquivo(rc4, senha);
    Rastro rastro;
    std::size_t pos = cabecalho.size();
    int eventos = 0;
    int escritas = 0;
    int leituras = 0;
    ctl::Restauro r;
    r.tamanho = arquivo.size();
    r.lidos = pos;
    if (roteiro.naMemoria) {
        r.memoria = arquivo.data();
    } else {
        r.ler = [&](std::uint8_t* destino, std::size_t n) {
            if (leituras++ == roteiro.falharLeituraEm) throw FalhaDeTeste{"leitura"};
            n = std::min(n, arquivo.size() - pos);
            std::copy_n(arquivo.begin() + std::ptrdiff_t(pos), n, destino);
            pos += n;
            return n;
        };
    }
    r.progresso = [&](std::uint64_t posicao) {
        rastro.passos.push_back("progresso " + std::to_string(posicao));
        return eventos++ == roteiro.cancelarEm;
    };
    r.escrever = [&](const std::uint8_t* dados, std::size_t n) {
        if (escritas++ == roteiro.falharEscritaEm) throw FalhaDeTeste{"escrita"};
        rastro.passos.push_back("bloco " + std::string(dados, dados + n));
    };
    try {
        rastro.passos.push_back(ctl::RestaurarBlocos(r, rc4, senha, trabalhadores) ? "completo" : "cancelado");
    } catch (const ctl::ErroDodorivuz& e) {
        rastro.passos.push_back("erro " + std::to_string(e.Numero()) + " " + e.what());
    } catch (const FalhaDeTeste& f) {
        rastro.passos.push_back("falha " + f.qual);
    }
    return rastro;
}

}  // namespace

TEST(DodorivuzRestauro, ThreadsReplayTheOneThreadSequence) {
    ctl::EstadoRC4 rc4;
    const Bytes fonte = Fonte();
    for (const std::string& senha : {std::string(), std::string("chave")}) {
        const Bytes arquivo = ctl::CompactarBytes(fonte, senha, 8, rc4);
        const std::size_t h = ctl::CabecalhoArquivo(rc4, senha).size();
        const std::size_t segundo = h + 5 + (std::size_t(arquivo[h]) | std::size_t(arquivo[h + 1]) << 8 |
                                             std::size_t(arquivo[h + 2]) << 16) + 1;
        const auto mudado = [&](std::size_t onde, std::uint8_t valor) {
            Bytes b = arquivo;
            b[onde] = valor;
            return b;
        };
        const struct {
            const char* nome;
            Bytes arquivo;
            Roteiro roteiro;
        } casos[] = {
            {"sound", arquivo, {}},
            {"sound, in memory", arquivo, {.naMemoria = true}},
            {"cancelled at the first event", arquivo, {.cancelarEm = 0}},
            {"cancelled at the fourth event", arquivo, {.cancelarEm = 3}},
            {"second block written fails", arquivo, {.falharEscritaEm = 1}},
            {"fifth read fails", arquivo, {.falharLeituraEm = 4}},
            {"second block's data damaged", mudado(segundo + 5 + 20, 0x5A), {}},
            {"second block's data damaged, cancelled there", mudado(segundo + 5 + 20, 0x5A), {.cancelarEm = 1}},
            {"second block's passes byte", mudado(segundo + 4, 9), {}},
            {"second block's count past the end", mudado(segundo + 3, 0x40), {}},
            {"cut inside the last block", Bytes(arquivo.begin(), arquivo.end() - 10), {}},
            {"cut inside the last block, in memory", Bytes(arquivo.begin(), arquivo.end() - 10), {.naMemoria = true}},
            {"trailing partial head", [&] {
                 Bytes b = arquivo;
                 b.insert(b.end(), {1, 0, 0});
                 return b;
             }(), {}},
            {"first write fails before a damaged block", mudado(segundo + 4, 0), {.falharEscritaEm = 0}},
        };
        for (const auto& caso : casos) {
            SCOPED_TRACE(std::string(caso.nome) + (senha.empty() ? "" : ", enciphered"));
            const Rastro um = Restaurar(caso.arquivo, senha, 1, caso.roteiro);
            for (const int trabalhadores : {2, 5}) EXPECT_EQ(Restaurar(caso.arquivo, senha, trabalhadores, caso.roteiro), um);
            const bool semFalha = caso.roteiro.cancelarEm < 0 && caso.roteiro.falharEscritaEm < 0 &&
                                  caso.roteiro.falharLeituraEm < 0 && caso.arquivo == arquivo;
            EXPECT_EQ(um.passos.back() == "completo", semFalha);
        }
    }
}

// Random damage anywhere, through the threads and the one thread alike.
TEST(DodorivuzRestauro, DamagedArchivesEndAlikeOnAnyNumberOfThreads) {
    ctl::EstadoRC4 rc4;
    const Bytes fonte = Amostra(262144 * 3 + 99, 11);
    const Bytes arquivo = ctl::CompactarBytes(fonte, "", 8, rc4);
    std::mt19937 gen(31);
    for (int caso = 0; caso < 40; ++caso) {
        Bytes mau = arquivo;
        for (int m = 0; m < 1 + caso % 3; ++m) mau[13 + gen() % (mau.size() - 13)] ^= std::uint8_t(1u << (gen() % 8));
        SCOPED_TRACE(caso);
        EXPECT_EQ(Restaurar(mau, "", 4, {}), Restaurar(mau, "", 1, {}));
    }
}
