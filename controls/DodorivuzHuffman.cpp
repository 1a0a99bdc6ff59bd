// The archiver's Huffman block coder: tree building, code tables, bit runs and the pass rule.
#include "controls/DodorivuzHuffman.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace ctl {

namespace {

constexpr std::uint8_t CR = 13;
constexpr int kNos = 512;

const char* const kSemMarca = "HE + CR não encontrado! Dados não compactados, ou corruptos.";
const char* const kSemHE3 = "HE3 não encontrado! Dados não compactados, ou corruptos.";
const char* const kHE1Invalido = "Bloco HE1 inválido! Dados não compactados, ou corruptos.";
const char* const kHE3Invalido = "Bloco HE3 inválido! Dados não compactados, ou corruptos.";
const char* const kTabelaInvalida = "Tabela de códigos HE3 inválida! Dados não compactados, ou corruptos.";
const char* const kDadosInvalidos = "Dados HE3 incompletos! Dados não compactados, ou corruptos.";

[[noreturn]] void Falha(const char* texto) { throw ErroDodorivuz(kErroHuffmanDecode, texto); }

struct No {
    std::int16_t pai = -1;
    std::int16_t filho1 = -1;
    std::int16_t filho0 = -1;
    std::int16_t valor = -1;
    std::int32_t peso = 0;
};

// A code kept packed: bit i of bits is the i-th bit from the root, which is also the order the runs store it in.
struct Codigo {
    std::uint8_t tamanho = 0;
    std::uint64_t bits = 0;
};

void PutLE32(std::uint8_t* p, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    p[0] = static_cast<std::uint8_t>(u);
    p[1] = static_cast<std::uint8_t>(u >> 8);
    p[2] = static_cast<std::uint8_t>(u >> 16);
    p[3] = static_cast<std::uint8_t>(u >> 24);
}

std::int32_t GetLE32(const std::uint8_t* p) {
    return static_cast<std::int32_t>(std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
                                     std::uint32_t(p[3]) << 24);
}

std::int16_t GetLE16(const std::uint8_t* p) { return static_cast<std::int16_t>(std::uint16_t(p[0]) | std::uint16_t(p[1]) << 8); }

// Bits fill each byte from its lowest bit; the caller sizes the output exactly.
class EscritorBits {
public:
    explicit EscritorBits(std::uint8_t* saida) : p_(saida) {}
    void Put(std::uint64_t bits, int tamanho) {
        if (tamanho > 32) {
            Put(bits & 0xFFFFFFFFu, 32);
            bits >>= 32;
            tamanho -= 32;
        }
        acc_ |= bits << n_;
        n_ += tamanho;
        // Whole 32-bit words only, so nothing is written past the exact size.
        if (n_ >= 32) {
            const auto w = static_cast<std::uint32_t>(acc_);
            p_[0] = static_cast<std::uint8_t>(w);
            p_[1] = static_cast<std::uint8_t>(w >> 8);
            p_[2] = static_cast<std::uint8_t>(w >> 16);
            p_[3] = static_cast<std::uint8_t>(w >> 24);
            p_ += 4;
            acc_ >>= 32;
            n_ -= 32;
        }
    }
    // Ends a run: the partial byte is written with its high bits 0.
    void Fechar() {
        while (n_ > 0) {
            *p_++ = static_cast<std::uint8_t>(acc_);
            acc_ >>= 8;
            n_ -= 8;
        }
        acc_ = 0;
        n_ = 0;
    }

private:
    std::uint8_t* p_;
    std::uint64_t acc_ = 0;
    int n_ = 0;
};

// Codes longer than this cannot be packed; a Huffman tree over 32-bit counts never gets near it.
constexpr int kMaximoBitsEncoder = 57;

void MontarCodigos(const std::array<No, kNos>& nos, int indice, Codigo codigo, std::array<Codigo, 256>& tabela) {
    const No& no = nos[indice];
    if (no.valor >= 0) {
        tabela[no.valor] = codigo;
        return;
    }
    if (codigo.tamanho >= kMaximoBitsEncoder) throw std::logic_error("HuffmanEncode: code too long");
    if (no.filho0 >= 0) MontarCodigos(nos, no.filho0, Codigo{std::uint8_t(codigo.tamanho + 1), codigo.bits}, tabela);
    if (no.filho1 >= 0)
        MontarCodigos(nos, no.filho1,
                      Codigo{std::uint8_t(codigo.tamanho + 1), codigo.bits | (std::uint64_t{1} << codigo.tamanho)}, tabela);
}

void Contar(const std::uint8_t* p, std::size_t n, std::array<std::uint32_t, 256>& contagem) {
    // Four tables break the store-to-load chain on runs of one value.
    std::array<std::array<std::uint32_t, 256>, 4> t{};
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        ++t[0][p[i]];
        ++t[1][p[i + 1]];
        ++t[2][p[i + 2]];
        ++t[3][p[i + 3]];
    }
    for (; i < n; ++i) ++t[0][p[i]];
    for (int v = 0; v < 256; ++v) contagem[v] = t[0][v] + t[1][v] + t[2][v] + t[3][v];
}

// Joins the two lightest parentless nodes until one root is left; ties go the way the stored archives expect.
// Only parentless nodes are visited, in index order: the same choices as a scan of the whole table.
int ConstruirArvore(std::array<No, kNos>& nos, int folhas) {
    std::array<std::int16_t, kNos> livres{};
    int quantos = folhas;
    for (int i = 0; i < folhas; ++i) livres[i] = static_cast<std::int16_t>(i);
    int total = folhas;
    while (quantos > 1) {
        int primeiro = 0;  // positions in livres
        int segundo = 1;
        for (int k = 2; k < quantos; ++k) {
            const std::int32_t e = nos[livres[k]].peso;
            const std::int32_t w1 = nos[livres[primeiro]].peso;
            const std::int32_t w2 = nos[livres[segundo]].peso;
            if (e < w1) {
                if (e < w2 && w1 < w2) segundo = k;
                else primeiro = k;
            } else if (e < w2) {
                segundo = k;
            }
        }
        const int a = livres[primeiro];
        const int b = livres[segundo];
        No& novo = nos[total];
        novo = No{};
        novo.filho0 = static_cast<std::int16_t>(a);
        novo.filho1 = static_cast<std::int16_t>(b);
        novo.peso = nos[a].peso + nos[b].peso;
        nos[a].pai = static_cast<std::int16_t>(total);
        nos[b].pai = static_cast<std::int16_t>(total);
        // Drop both from the list, keeping index order; the new node has the highest index and goes last.
        int destino = 0;
        for (int k = 0; k < quantos; ++k)
            if (k != primeiro && k != segundo) livres[destino++] = livres[k];
        livres[destino++] = static_cast<std::int16_t>(total);
        quantos = destino;
        ++total;
    }
    return total - 1;
}

void BlocoHE0(const std::uint8_t* entrada, std::size_t n, Bytes& saida) {
    saida.resize(4 + n);
    saida[0] = 'H';
    saida[1] = 'E';
    saida[2] = '0';
    saida[3] = CR;
    if (n > 0) std::memcpy(saida.data() + 4, entrada, n);
}

}  // namespace

void HuffmanEncode(const std::uint8_t* entrada, std::size_t n, Bytes& saida) {
    if (n == 0) return BlocoHE0(entrada, 0, saida);
    if (n > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw std::length_error("HuffmanEncode: block too large");

    std::array<std::uint32_t, 256> contagem{};
    Contar(entrada, n, contagem);

    std::array<No, kNos> nos{};
    int folhas = 0;
    for (int v = 0; v < 256; ++v) {
        if (contagem[v] == 0) continue;
        nos[folhas].valor = static_cast<std::int16_t>(v);
        nos[folhas].peso = static_cast<std::int32_t>(contagem[v]);
        ++folhas;
    }

    if (folhas == 1) {
        saida.assign({'H', 'E', '1', CR, 0, 0, 0, 0, static_cast<std::uint8_t>(nos[0].valor)});
        PutLE32(saida.data() + 4, static_cast<std::int32_t>(n));
        return;
    }

    const int raiz = ConstruirArvore(nos, folhas);
    std::array<Codigo, 256> codigos{};
    MontarCodigos(nos, raiz, Codigo{}, codigos);

    std::uint64_t bitsDados = 0;
    std::uint64_t bitsCodigos = 0;
    for (int v = 0; v < 256; ++v) {
        bitsDados += std::uint64_t(contagem[v]) * codigos[v].tamanho;
        bitsCodigos += codigos[v].tamanho;
    }
    const std::uint64_t d = (bitsDados + 7) / 8;
    if (d > n || d == 0) return BlocoHE0(entrada, n, saida);

    const std::size_t c = static_cast<std::size_t>((bitsCodigos + 7) / 8);
    saida.assign(11 + 2 * std::size_t(folhas) + c + d, 0);
    std::uint8_t* p = saida.data();
    p[0] = 'H';
    p[1] = 'E';
    p[2] = '3';
    p[3] = CR;
    p[4] = 0;
    PutLE32(p + 5, static_cast<std::int32_t>(n));
    p[9] = static_cast<std::uint8_t>(folhas);
    p[10] = static_cast<std::uint8_t>(folhas >> 8);
    std::uint8_t* par = p + 11;
    for (int v = 0; v < 256; ++v) {
        if (codigos[v].tamanho == 0) continue;
        *par++ = static_cast<std::uint8_t>(v);
        *par++ = codigos[v].tamanho;
    }
    EscritorBits escritor(par);
    for (int v = 0; v < 256; ++v)
        if (codigos[v].tamanho > 0) escritor.Put(codigos[v].bits, codigos[v].tamanho);
    escritor.Fechar();
    for (std::size_t i = 0; i < n; ++i) {
        const Codigo& k = codigos[entrada[i]];
        escritor.Put(k.bits, k.tamanho);
    }
    escritor.Fechar();
}

void HuffmanEncode(Bytes& dados) {
    Bytes saida;
    HuffmanEncode(dados.data(), dados.size(), saida);
    dados.swap(saida);
}

namespace {

// The decoding tree with the checks that keep a damaged table inside its 512 nodes.
struct ArvoreDecodificacao {
    std::array<No, kNos> nos{};
    int proximo = 1;

    // Adds one code (bits read from the code run); rejects anything that is not a prefix code.
    void InserirCodigo(int valor, const std::uint8_t* bits, int tamanho) {
        int atual = 0;
        for (int i = 0; i < tamanho; ++i) {
            if (nos[atual].valor >= 0) Falha(kTabelaInvalida);
            std::int16_t& filho = bits[i] ? nos[atual].filho1 : nos[atual].filho0;
            if (filho < 0) {
                if (proximo >= kNos) Falha(kTabelaInvalida);
                nos[proximo] = No{};
                nos[proximo].pai = static_cast<std::int16_t>(atual);
                filho = static_cast<std::int16_t>(proximo++);
            }
            atual = filho;
        }
        No& fim = nos[atual];
        if (fim.valor >= 0 || fim.filho0 >= 0 || fim.filho1 >= 0) Falha(kTabelaInvalida);
        fim.valor = static_cast<std::int16_t>(valor);
    }
};

// Reads the code run bit by bit, from the lowest bit of each byte.
class LeitorBits {
public:
    explicit LeitorBits(const std::uint8_t* p) : p_(p) {}
    int Bit(std::uint64_t pos) const { return (p_[pos >> 3] >> (pos & 7)) & 1; }

private:
    const std::uint8_t* p_;
};

// The data run as a stream: a 64-bit buffer refilled a word at a time; past the end it reads zeros,
// and the caller compares Consumidos() with the run's length.
class FluxoBits {
public:
    FluxoBits(const std::uint8_t* p, std::size_t n) : p_(p), n_(n) {}
    // Leaves at least 56 bits in the buffer.
    [[gnu::always_inline]] void Encher() {
        if (indice_ + 8 <= n_) {
            std::uint64_t w;
            std::memcpy(&w, p_ + indice_, 8);
            if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap64(w);
            acc_ |= w << bits_;
            indice_ += std::size_t(63 - bits_) >> 3;
            bits_ |= 56;
        } else {
            while (bits_ <= 56) {
                const std::uint64_t byte = indice_ < n_ ? p_[indice_] : 0;
                acc_ |= byte << bits_;
                ++indice_;
                bits_ += 8;
            }
        }
    }
    std::uint64_t Espiar() const { return acc_; }
    void Consumir(int n) {
        acc_ >>= n;
        bits_ -= n;
    }
    int Disponiveis() const { return bits_; }
    std::uint64_t Consumidos() const { return std::uint64_t(indice_) * 8 - std::uint64_t(bits_); }

private:
    const std::uint8_t* p_;
    std::size_t n_;
    std::size_t indice_ = 0;
    std::uint64_t acc_ = 0;
    int bits_ = 0;
};

constexpr int kBitsTabela = 12;
constexpr std::uint64_t kMascaraTabela = (std::uint64_t{1} << kBitsTabela) - 1;

constexpr std::int16_t kFaltaRamo = -1;
constexpr std::int16_t kFolha = -2;
constexpr std::int16_t kSegundaTabela = -3;

// Codes longer than the first table go on in a second table of the node they reached, as wide as the longest code
// below it needs, up to this; a longer code is walked bit by bit from the node the second table reached. The first
// table's bits and this many more fit in what a refill leaves after three lookups of the first table.
constexpr int kBitsSegunda = 8;

// One entry per run of bits: the leaf reached and its code length, the second table to go on in, or the inner node to
// go on from.
struct Atalho {
    std::uint8_t tamanho = 0;
    std::uint8_t valor = 0;  // the leaf's value
    std::int16_t no = kFaltaRamo;  // the inner node to go on from, or one of the marks
    std::uint16_t base = 0;  // the second table's start (kSegundaTabela)
    std::uint8_t bits = 0;  // the second table's width (kSegundaTabela)
};

// The same run read as up to three whole codes, so that short codes come out several at a time; quantos 0 sends
// the decoder to the single-code table.
struct AtalhoMultiplo {
    std::uint8_t valores[4] = {0, 0, 0, 0};
    std::uint8_t tamanho = 0;
    std::uint8_t quantos = 0;
};
constexpr int kMaximoPorAtalho = 3;

// Fills a table of 2^limite entries from the tree below indice: a leaf at depth L owns every run whose low L bits are
// its code; an inner node at depth limite is where a longer code goes on.
void PreencherAtalhos(const std::array<No, kNos>& nos, int indice, int profundidade, std::uint32_t codigo, int limite,
                      Atalho* atalhos) {
    const std::uint32_t tamanhoTabela = std::uint32_t{1} << limite;
    const No& no = nos[indice];
    Atalho a;
    a.tamanho = static_cast<std::uint8_t>(profundidade);
    if (no.valor >= 0) {
        a.valor = static_cast<std::uint8_t>(no.valor);
        a.no = kFolha;
    } else if (profundidade == limite) {
        a.no = static_cast<std::int16_t>(indice);
    } else {
        for (int bit = 0; bit < 2; ++bit) {
            const int filho = bit ? no.filho1 : no.filho0;
            const std::uint32_t codigoFilho = codigo | (std::uint32_t(bit) << profundidade);
            if (filho >= 0) {
                PreencherAtalhos(nos, filho, profundidade + 1, codigoFilho, limite, atalhos);
                continue;
            }
            Atalho falta;
            falta.tamanho = static_cast<std::uint8_t>(profundidade + 1);
            for (std::uint32_t i = codigoFilho; i < tamanhoTabela; i += std::uint32_t{1} << (profundidade + 1))
                atalhos[i] = falta;
        }
        return;
    }
    for (std::uint32_t i = codigo; i < tamanhoTabela; i += std::uint32_t{1} << profundidade) atalhos[i] = a;
}

// How deep the tree goes below indice, counted up to limite.
int Profundidade(const std::array<No, kNos>& nos, int indice, int limite) {
    const No& no = nos[indice];
    if (no.valor >= 0 || limite == 0) return 0;
    int maior = 0;
    for (const int filho : {int(no.filho0), int(no.filho1)})
        if (filho >= 0) maior = std::max(maior, 1 + Profundidade(nos, filho, limite - 1));
    return std::max(maior, 1);
}

// Gives every inner node the first table ends on a second table of its own, laid out one after the other.
void PreencherSegundas(const std::array<No, kNos>& nos, std::array<Atalho, 1 << kBitsTabela>& atalhos,
                       std::vector<Atalho>& segundas) {
    segundas.clear();
    for (Atalho& a : atalhos) {
        if (a.no < 0) continue;
        const int bits = Profundidade(nos, a.no, kBitsSegunda);
        const std::size_t base = segundas.size();
        segundas.resize(base + (std::size_t{1} << bits));
        PreencherAtalhos(nos, a.no, 0, 0, bits, segundas.data() + base);
        a.no = kSegundaTabela;
        a.base = static_cast<std::uint16_t>(base);
        a.bits = static_cast<std::uint8_t>(bits);
    }
}

// One reader of the data run: its bit stream, where its values go, and how many bits it may read.
struct Trilha {
    FluxoBits fluxo;
    std::uint8_t* out;
    std::uint8_t* fim;
    std::uint64_t total;
};

// Large blocks are read from both ends of the run at once: a second reader starts halfway, and since a prefix code
// falls back into step with itself after a few values, the first reader soon meets one of the second's value
// boundaries; from there the second's values are the ones a single reader would give. The two dependency chains
// run side by side in the processor.
constexpr std::int32_t kMinimoDuasTrilhas = 8192;
// How many value boundaries of the second reader are kept for the first to meet.
constexpr std::size_t kFronteiras = 2048;

// Short codes gain from the second reader as much as long ones: each lookup waits on the one before it either way.
bool DuasTrilhas(std::int32_t n, std::size_t tamanhoDados) { return n >= kMinimoDuasTrilhas && tamanhoDados >= 4096; }

struct Decodificador {
    const std::array<No, kNos>& nos;
    const std::array<Atalho, 1 << kBitsTabela>& atalhos;
    const std::array<AtalhoMultiplo, 1 << kBitsTabela>& multiplos;
    const std::vector<Atalho>& segundas;

    // A code longer than both tables, walked bit by bit from the node the second reached; false on a code that
    // cannot be or that runs past the reader's bits.
    [[gnu::noinline]] bool Longo(Trilha& t, int atual) const {
        do {
            if (t.fluxo.Disponiveis() == 0) t.fluxo.Encher();
            if (t.fluxo.Consumidos() >= t.total) return false;
            const int filho = (t.fluxo.Espiar() & 1) ? nos[atual].filho1 : nos[atual].filho0;
            t.fluxo.Consumir(1);
            if (filho < 0) return false;
            atual = filho;
        } while (nos[atual].valor < 0);
        *t.out++ = static_cast<std::uint8_t>(nos[atual].valor);
        return true;
    }

    // The value the first table's entry a starts, with at least kBitsTabela + kBitsSegunda bits in the buffer; false
    // on a code that cannot be.
    [[gnu::always_inline]] bool Seguir(Trilha& t, const Atalho& a) const {
        t.fluxo.Consumir(a.tamanho);
        if (a.no == kFolha) {
            *t.out++ = a.valor;
            return true;
        }
        if (a.no != kSegundaTabela) return false;
        const Atalho& b = segundas[a.base + (t.fluxo.Espiar() & ((std::uint64_t{1} << a.bits) - 1))];
        t.fluxo.Consumir(b.tamanho);
        if (b.no == kFolha) {
            *t.out++ = b.valor;
            return true;
        }
        return b.no >= 0 && Longo(t, b.no);
    }

    // One value; false on a code that cannot be.
    bool Um(Trilha& t) const {
        t.fluxo.Encher();
        return Seguir(t, atalhos[t.fluxo.Espiar() & kMascaraTabela]);
    }

    // One refill and up to four lookups of up to three values each, written without a bounds check: the caller
    // leaves sixteen bytes of room.
    [[gnu::always_inline]] bool Rodada(Trilha& t) const {
        t.fluxo.Encher();
        for (int k = 0; k < 4; ++k) {
            const AtalhoMultiplo& d = multiplos[t.fluxo.Espiar() & kMascaraTabela];
            if (d.quantos == 0) [[unlikely]]
                return Seguir(t, atalhos[t.fluxo.Espiar() & kMascaraTabela]);
            std::memcpy(t.out, d.valores, 4);
            t.out += d.quantos;
            t.fluxo.Consumir(d.tamanho);
        }
        return true;
    }

    static bool TemEspaco(const Trilha& t) { return t.fim - t.out >= 16; }

    // The rest of the run by one reader, as far as its values go; throws on anything that does not decode.
    void Terminar(Trilha& t) const {
        while (TemEspaco(t))
            if (!Rodada(t)) Falha(kDadosInvalidos);
        while (t.out < t.fim)
            if (!Um(t)) Falha(kDadosInvalidos);
        if (t.fluxo.Consumidos() > t.total) Falha(kDadosInvalidos);
    }

    void Decodificar(const std::uint8_t* dados, std::size_t tamanhoDados, std::uint8_t* saida, std::size_t n,
                     bool duas) const {
        const std::uint64_t total = std::uint64_t(tamanhoDados) * 8;
        Trilha a{FluxoBits(dados, tamanhoDados), saida, saida + n, total};
        if (!duas) return Terminar(a);

        const std::size_t meioBytes = tamanhoDados / 2;
        const std::uint64_t meio = std::uint64_t(meioBytes) * 8;
        // The second reader may run past what is needed by the boundaries it keeps.
        thread_local Bytes segunda;
        segunda.resize(n + kFronteiras + 64);
        Trilha b{FluxoBits(dados + meioBytes, tamanhoDados - meioBytes), segunda.data(), segunda.data() + segunda.size(),
                 total - meio};
        std::vector<std::uint32_t> fronteiras;
        fronteiras.reserve(kFronteiras);
        bool bSegue = true;
        while (bSegue && fronteiras.size() < kFronteiras && b.fluxo.Consumidos() < b.total) {
            fronteiras.push_back(static_cast<std::uint32_t>(b.fluxo.Consumidos()));
            bSegue = Um(b);
        }
        const auto aSegue = [&] { return a.fluxo.Consumidos() + 64 <= meio && TemEspaco(a); };
        const auto bRapida = [&] { return bSegue && b.fluxo.Consumidos() + 64 <= b.total && TemEspaco(b); };
        {
            // Local copies, so that both readers' state stays in registers through the hot loop.
            Trilha la = a;
            Trilha lb = b;
            const std::uint64_t limiteA = meio - std::min<std::uint64_t>(meio, 64);
            const std::uint64_t limiteB = lb.total - std::min<std::uint64_t>(lb.total, 64);
            while (la.fluxo.Consumidos() <= limiteA && TemEspaco(la) && lb.fluxo.Consumidos() <= limiteB &&
                   TemEspaco(lb)) {
                const bool okA = Rodada(la);
                const bool okB = Rodada(lb);
                if (!okA) Falha(kDadosInvalidos);
                if (!okB) {
                    bSegue = false;
                    break;
                }
            }
            a = la;
            b = lb;
        }
        while (aSegue())
            if (!Rodada(a)) Falha(kDadosInvalidos);
        while (bRapida()) bSegue = Rodada(b);
        // Where the second reader's last whole value ends: a value's bits past the run are its error, and a value
        // that failed to decode past the needed ones does not count.
        std::uint64_t fimUltimo = b.fluxo.Consumidos();
        while (bSegue && b.fluxo.Consumidos() < b.total && b.out < b.fim) {
            bSegue = Um(b);
            if (bSegue) fimUltimo = b.fluxo.Consumidos();
        }
        const bool bPassou = fimUltimo > b.total;

        // The first reader goes on value by value until it stands on one of the second's boundaries.
        std::size_t k = 0;
        while (a.out < a.fim) {
            const std::uint64_t p = a.fluxo.Consumidos();
            if (p >= meio) {
                while (k < fronteiras.size() && fronteiras[k] + meio < p) ++k;
                if (k == fronteiras.size()) break;
                if (fronteiras[k] + meio == p) {
                    const std::size_t feitos = std::size_t(a.out - saida);
                    const std::size_t faltam = n - feitos;
                    const std::size_t daSegunda = std::size_t(b.out - segunda.data());
                    if (daSegunda < k + faltam) Falha(kDadosInvalidos);
                    if (daSegunda == k + faltam && bPassou) Falha(kDadosInvalidos);
                    std::memcpy(a.out, segunda.data() + k, faltam);
                    return;
                }
            }
            if (!Um(a)) Falha(kDadosInvalidos);
        }
        // Done by itself, or never in step: the first reader finishes alone.
        Terminar(a);
    }
};

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// 64 bytes a step through the 256-entry map, with byte permutes over four 64-byte quarters of it; the processors
// that have them do this some ten times faster than one byte a lookup. Returns how many bytes it did.
[[gnu::target("avx512f,avx512bw,avx512vbmi")]] std::size_t TrocarBytesVbmi(const std::uint8_t* mapa,
                                                                           const std::uint8_t* dados,
                                                                           std::uint8_t* out, std::size_t n) {
    const __m512i q0 = _mm512_load_si512(mapa);
    const __m512i q1 = _mm512_load_si512(mapa + 64);
    const __m512i q2 = _mm512_load_si512(mapa + 128);
    const __m512i q3 = _mm512_load_si512(mapa + 192);
    std::size_t i = 0;
    for (; i + 64 <= n; i += 64) {
        const __m512i x = _mm512_loadu_si512(dados + i);
        const __m512i baixo = _mm512_permutex2var_epi8(q0, x, q1);
        const __m512i alto = _mm512_permutex2var_epi8(q2, x, q3);
        _mm512_storeu_si512(out + i, _mm512_mask_blend_epi8(_mm512_movepi8_mask(x), baixo, alto));
    }
    return i;
}

std::size_t TrocarBytesVetorial(const std::uint8_t* mapa, const std::uint8_t* dados, std::uint8_t* out, std::size_t n) {
    static const bool temVbmi = __builtin_cpu_supports("avx512vbmi") && __builtin_cpu_supports("avx512bw");
    return temVbmi ? TrocarBytesVbmi(mapa, dados, out, n) : 0;
}
#else
std::size_t TrocarBytesVetorial(const std::uint8_t*, const std::uint8_t*, std::uint8_t*, std::size_t) { return 0; }
#endif

// The data run walked down the tree a bit at a time, as the format describes it: the reference every faster path
// must agree with, value for value and error for error.
void DecodificarPelaArvore(const std::array<No, kNos>& nos, const std::uint8_t* dados, std::uint64_t total,
                           std::uint8_t* saida, std::size_t n) {
    const LeitorBits run(dados);
    std::uint64_t pos = 0;
    for (std::size_t i = 0; i < n; ++i) {
        int atual = 0;
        do {
            if (pos >= total) Falha(kDadosInvalidos);
            const int filho = run.Bit(pos++) ? nos[atual].filho1 : nos[atual].filho0;
            if (filho < 0) Falha(kDadosInvalidos);
            atual = filho;
        } while (nos[atual].valor < 0);
        saida[i] = static_cast<std::uint8_t>(nos[atual].valor);
    }
}

void DecodificarHE3(const std::uint8_t* p, std::size_t tamanho, Bytes& saida, bool rapido) {
    if (tamanho < 11) Falha(kHE3Invalido);
    const std::int32_t n = GetLE32(p + 5);
    const std::int16_t s = GetLE16(p + 9);
    if (n <= 0 || std::size_t(n) > kMaximoDecodificado || s < 2 || s > 256) Falha(kHE3Invalido);
    const std::size_t fimPares = 11 + 2 * std::size_t(s);
    if (fimPares > tamanho) Falha(kHE3Invalido);

    std::array<int, 256> comprimento{};
    std::uint64_t somaBits = 0;
    int menor = 256;
    for (int i = 0; i < s; ++i) {
        const int valor = p[11 + 2 * i];
        const int bits = p[12 + 2 * i];
        if (bits == 0 || comprimento[valor] != 0) Falha(kTabelaInvalida);
        comprimento[valor] = bits;
        somaBits += std::uint64_t(bits);
        menor = std::min(menor, bits);
    }
    const std::size_t c = static_cast<std::size_t>((somaBits + 7) / 8);
    if (fimPares + c > tamanho) Falha(kHE3Invalido);

    const std::uint8_t* dados = p + fimPares + c;
    const std::size_t tamanhoDados = tamanho - fimPares - c;
    const std::uint64_t total = std::uint64_t(tamanhoDados) * 8;

    // All 256 values with codes of 8 bits (what nearly uniform bytes give): each code is a whole byte of the code
    // run and of the data run, and the table is a prefix code exactly when no two codes are the same, so no tree is
    // needed. The count check holds the run to n bytes, and such a table leaves no code unmatched.
    if (rapido && s == 256 && menor == 8 && somaBits == 256 * 8) {
        alignas(64) std::array<std::uint8_t, 256> valorDoByte{};
        std::array<bool, 256> visto{};
        for (int v = 0; v < 256; ++v) {
            const std::uint8_t codigo = p[fimPares + std::size_t(v)];
            if (visto[codigo]) Falha(kTabelaInvalida);
            visto[codigo] = true;
            valorDoByte[codigo] = static_cast<std::uint8_t>(v);
        }
        if (std::uint64_t(n) * 8 > total) Falha(kDadosInvalidos);
        saida.resize(std::size_t(n));
        std::uint8_t* out = saida.data();
        const std::size_t total8 = std::size_t(n);
        std::size_t i = TrocarBytesVetorial(valorDoByte.data(), dados, out, total8);
        // Eight at a time through a register: byte stores through out could alias the table and stall every step.
        for (; i + 8 <= total8; i += 8) {
            std::uint64_t w;
            std::memcpy(&w, dados + i, 8);
            std::uint64_t v = 0;
            for (int k = 0; k < 8; ++k) v |= std::uint64_t(valorDoByte[(w >> (8 * k)) & 255]) << (8 * k);
            std::memcpy(out + i, &v, 8);
        }
        for (; i < total8; ++i) out[i] = valorDoByte[dados[i]];
        return;
    }

    ArvoreDecodificacao arvore;
    const LeitorBits run(p + fimPares);
    std::uint64_t pos = 0;
    std::array<std::uint8_t, 256> bits{};
    for (int valor = 0; valor < 256; ++valor) {
        const int k = comprimento[valor];
        if (k == 0) continue;
        for (int i = 0; i < k; ++i) bits[i] = static_cast<std::uint8_t>(run.Bit(pos++));
        arvore.InserirCodigo(valor, bits.data(), k);
    }
    // Every value takes at least the shortest code, so a lying count is caught before anything is reserved.
    if (std::uint64_t(n) * std::uint64_t(menor) > total) Falha(kDadosInvalidos);

    saida.resize(std::size_t(n));
    const auto& nos = arvore.nos;
    if (!rapido) return DecodificarPelaArvore(nos, dados, total, saida.data(), std::size_t(n));

    std::array<Atalho, 1 << kBitsTabela> atalhos{};
    PreencherAtalhos(nos, 0, 0, 0, kBitsTabela, atalhos.data());
    // A further code fits when it ends inside the run; the run's bits above the codes before it name it alone.
    std::array<AtalhoMultiplo, 1 << kBitsTabela> multiplos{};
    for (std::uint32_t indice = 0; indice < multiplos.size(); ++indice) {
        AtalhoMultiplo& m = multiplos[indice];
        while (m.quantos < kMaximoPorAtalho) {
            const Atalho& a = atalhos[indice >> m.tamanho];
            if (a.no != kFolha || m.tamanho + a.tamanho > kBitsTabela) break;
            m.valores[m.quantos++] = a.valor;
            m.tamanho = static_cast<std::uint8_t>(m.tamanho + a.tamanho);
        }
    }
    thread_local std::vector<Atalho> segundas;
    PreencherSegundas(nos, atalhos, segundas);
    const Decodificador decodificador{nos, atalhos, multiplos, segundas};
    decodificador.Decodificar(dados, tamanhoDados, saida.data(), std::size_t(n), DuasTrilhas(n, tamanhoDados));
}

}  // namespace

namespace {

void Decodificar(const std::uint8_t* entrada, std::size_t n, Bytes& saida, bool rapido) {
    if (n < 4 || entrada[0] != 'H' || entrada[1] != 'E' || entrada[3] != CR) Falha(kSemMarca);
    switch (entrada[2]) {
    case '0':
        saida.assign(entrada + 4, entrada + n);
        return;
    case '1': {
        if (n < 9) Falha(kHE1Invalido);
        const std::int32_t quantos = GetLE32(entrada + 4);
        if (quantos <= 0 || std::size_t(quantos) > kMaximoDecodificado) Falha(kHE1Invalido);
        saida.assign(std::size_t(quantos), entrada[8]);
        return;
    }
    case '3':
        return DecodificarHE3(entrada, n, saida, rapido);
    default:
        Falha(kSemHE3);
    }
}

}  // namespace

void HuffmanDecode(const std::uint8_t* entrada, std::size_t n, Bytes& saida) { Decodificar(entrada, n, saida, true); }

namespace detalhe {
void HuffmanDecodeUmLeitor(const std::uint8_t* entrada, std::size_t n, Bytes& saida) {
    Decodificar(entrada, n, saida, false);
}
}  // namespace detalhe

void HuffmanDecode(Bytes& dados) {
    Bytes saida;
    HuffmanDecode(dados.data(), dados.size(), saida);
    dados.swap(saida);
}

int CodificarPassagens(Bytes& dados, int maximoPassagens) {
    const int maximo = std::clamp(maximoPassagens, 1, 8);
    Bytes anterior;
    HuffmanEncode(dados.data(), dados.size(), anterior);
    int passagens = 1;
    Bytes novo;
    // A later pass stays only while it is no longer than the one before; the first always stays.
    while (passagens < maximo) {
        HuffmanEncode(anterior.data(), anterior.size(), novo);
        if (novo.size() > anterior.size()) break;
        anterior.swap(novo);
        ++passagens;
    }
    dados.swap(anterior);
    return passagens;
}

}  // namespace ctl
