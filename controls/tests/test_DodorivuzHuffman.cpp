// The archiver's block coder, pass rule and cipher, on bytes in memory.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "controls/DodorivuzFormato.h"

using ctl::Bytes;

namespace {

Bytes B(const std::string& s) { return Bytes(s.begin(), s.end()); }

Bytes Hex(const std::string& hex) {
    Bytes out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 3) out.push_back(std::uint8_t(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

Bytes Aleatorios(std::size_t n, unsigned semente) {
    std::mt19937 gen(semente);
    Bytes b(n);
    for (auto& x : b) x = std::uint8_t(gen());
    return b;
}

Bytes Texto(std::size_t n) {
    static const char* const palavras[] = {"casa ", "janela ", "PALAVRA ", "dica ", "cruzada\r\n", "jogo ", "ação "};
    Bytes b;
    unsigned k = 7;
    while (b.size() < n) {
        k = k * 1103515245u + 12345u;
        const std::string w = palavras[(k >> 16) % 7];
        b.insert(b.end(), w.begin(), w.end());
    }
    b.resize(n);
    return b;
}

std::string ErroDe(const Bytes& bloco) {
    Bytes copia = bloco;
    try {
        ctl::HuffmanDecode(copia);
    } catch (const ctl::ErroDodorivuz& e) {
        EXPECT_EQ(e.Numero(), ctl::kErroHuffmanDecode);
        return e.what();
    }
    return "no error";
}

}  // namespace

TEST(DodorivuzHuffman, AbcGivesTheNineteenByteBlockAndOnePass) {
    Bytes dados = B("abc");
    ctl::HuffmanEncode(dados);
    EXPECT_EQ(dados, Hex("48 45 33 0D 00 03 00 00 00 03 00 61 02 62 02 63 01 0D 0D "));

    Bytes passes = B("abc");
    EXPECT_EQ(ctl::CodificarPassagens(passes, 8), 1);
    EXPECT_EQ(passes, dados);
    ctl::HuffmanDecode(passes);
    EXPECT_EQ(passes, B("abc"));
}

TEST(DodorivuzHuffman, SpecialBlockForms) {
    // One repeated value, of one byte or a whole block, is a 9-byte HE1 block kept after one pass.
    for (std::size_t n : {std::size_t(1), std::size_t(262144)}) {
        Bytes dados(n, 0x5A);
        EXPECT_EQ(ctl::CodificarPassagens(dados, 8), 1);
        Bytes esperado = {'H', 'E', '1', 13, 0, 0, 0, 0, 0x5A};
        esperado[4] = std::uint8_t(n);
        esperado[5] = std::uint8_t(n >> 8);
        esperado[6] = std::uint8_t(n >> 16);
        EXPECT_EQ(dados, esperado) << n;
        ctl::HuffmanDecode(dados);
        EXPECT_EQ(dados, Bytes(n, 0x5A));
    }
    // The 256 values once each take 8 bits each: D equals n, so HE3 is chosen even though it grows the block.
    Bytes todos(256);
    for (int i = 0; i < 256; ++i) todos[i] = std::uint8_t(i);
    Bytes coded = todos;
    EXPECT_EQ(ctl::CodificarPassagens(coded, 8), 1);
    EXPECT_EQ(coded.size(), 1035u);
    EXPECT_EQ(coded[2], '3');
    ctl::HuffmanDecode(coded);
    EXPECT_EQ(coded, todos);

    Bytes vazio;
    ctl::HuffmanEncode(vazio);
    EXPECT_EQ(vazio, B("HE0\r"));
}

TEST(DodorivuzHuffman, PassCountIsClampedAndRoundTrips) {
    const Bytes texto = Texto(100000);
    for (int maximo : {-3, 0, 1, 2, 8, 9, 100}) {
        Bytes dados = texto;
        const int k = ctl::CodificarPassagens(dados, maximo);
        EXPECT_GE(k, 1);
        EXPECT_LE(k, std::clamp(maximo, 1, 8)) << maximo;
        EXPECT_LT(dados.size(), texto.size());
        for (int i = 0; i < k; ++i) ctl::HuffmanDecode(dados);
        EXPECT_EQ(dados, texto) << maximo;
    }
    // Random bytes do not shrink: stored as they are, or a Huffman block at most as long as its input plus its table.
    Bytes ruido = ctl::Bytes(Aleatorios(50000, 3));
    const Bytes original = ruido;
    const int k = ctl::CodificarPassagens(ruido, 8);
    for (int i = 0; i < k; ++i) ctl::HuffmanDecode(ruido);
    EXPECT_EQ(ruido, original);
}

TEST(DodorivuzHuffman, LongCodesFromSkewedCountsRoundTrip) {
    // Counts in a Fibonacci run give the deepest tree a block can have.
    Bytes dados;
    std::size_t a = 1, b = 1;
    for (int v = 0; v < 25; ++v) {
        dados.insert(dados.end(), a, std::uint8_t(v));
        const std::size_t c = a + b;
        a = b;
        b = c;
    }
    std::shuffle(dados.begin(), dados.end(), std::mt19937(5));
    const Bytes original = dados;
    ctl::HuffmanEncode(dados);
    ASSERT_EQ(dados[2], '3');
    int maior = 0;
    for (int i = 0; i < dados[9]; ++i) maior = std::max<int>(maior, dados[12 + 2 * i]);
    EXPECT_GT(maior, 20);
    ctl::HuffmanDecode(dados);
    EXPECT_EQ(dados, original);
}

TEST(DodorivuzHuffman, DamagedBlocksRaiseTheirErrors) {
    const std::string semMarca = "HE + CR não encontrado! Dados não compactados, ou corruptos.";
    const std::string semHE3 = "HE3 não encontrado! Dados não compactados, ou corruptos.";
    EXPECT_EQ(ErroDe(B("")), semMarca);
    EXPECT_EQ(ErroDe(B("HE")), semMarca);
    EXPECT_EQ(ErroDe(B("XE0\rabc")), semMarca);
    EXPECT_EQ(ErroDe(B("HE0\nabc")), semMarca);
    EXPECT_EQ(ErroDe(B("HE2\rabc")), semHE3);

    Bytes abc = B("abc");
    ctl::HuffmanEncode(abc);
    struct Caso {
        const char* nome;
        std::function<void(Bytes&)> estragar;
    };
    const Caso casos[] = {
        {"head cut short", [](Bytes& b) { b.resize(10); }},
        {"count zero", [](Bytes& b) { b[5] = 0; }},
        {"count negative", [](Bytes& b) { b[8] = 0x80; }},
        {"count huge", [](Bytes& b) { b[7] = 0x7F; }},
        {"count beyond the data", [](Bytes& b) { b[5] = 40; }},
        {"one value listed", [](Bytes& b) { b[9] = 1; }},
        {"too many values", [](Bytes& b) { b[9] = 1; b[10] = 1; }},
        {"table past the end", [](Bytes& b) { b[9] = 200; }},
        {"code length zero", [](Bytes& b) { b[16] = 0; }},
        {"value listed twice", [](Bytes& b) { b[13] = 0x61; }},
        {"code run past the end", [](Bytes& b) { b[12] = 200; }},
        {"codes not a prefix code", [](Bytes& b) { b[17] = 0x0C; }},  // c = 0 and a = 00
        {"data run missing", [](Bytes& b) { b.resize(18); }},
        {"data takes a missing branch", [](Bytes& b) { b[16] = 2; b[18] = 0x02; }},  // codes 10, 11, 00; data 01
    };
    for (const Caso& caso : casos) {
        Bytes b = abc;
        caso.estragar(b);
        EXPECT_NE(ErroDe(b), "no error") << caso.nome;
    }

    Bytes he1 = {'H', 'E', '1', 13, 0, 0, 0, 0, 7};
    EXPECT_NE(ErroDe(he1), "no error");
    he1[7] = 0x40;
    EXPECT_NE(ErroDe(he1), "no error");
    he1.resize(8);
    EXPECT_NE(ErroDe(he1), "no error");
}

TEST(DodorivuzHuffman, TableThatOverflowsTheTreeIsRejected) {
    // Three codes of 255 bits that part at the root and at the next bit need 765 nodes of the 512 there are.
    Bytes b = {'H', 'E', '3', 13, 0, 1, 0, 0, 0, 3, 0, 'a', 255, 'b', 255, 'c', 255};
    Bytes run(96, 0);
    run[31] = 0x80;  // bit 255: the first bit of b's code
    run[63] = 0x80;  // bit 511: the second bit of c's code
    b.insert(b.end(), run.begin(), run.end());
    b.push_back(0);
    EXPECT_EQ(ErroDe(b), "Tabela de códigos HE3 inválida! Dados não compactados, ou corruptos.");
}

TEST(DodorivuzRC4, PublishedVectorsAndTheCache) {
    ctl::EstadoRC4 rc4;
    EXPECT_EQ(Bytes(B(rc4.CifrarTexto("Plaintext", "Key"))), Hex("BB F3 16 E8 D9 40 AF 0A D3 "));
    EXPECT_EQ(Bytes(B(rc4.CifrarTexto("pedia", "Wiki"))), Hex("10 21 BF 04 20 "));
    // Back to an earlier key: the cache must follow the password, and each call restarts the keystream.
    EXPECT_EQ(Bytes(B(rc4.CifrarTexto("Plaintext", "Key"))), Hex("BB F3 16 E8 D9 40 AF 0A D3 "));
    EXPECT_EQ(Bytes(B(rc4.CifrarTexto("Plaintext", "Key"))), Hex("BB F3 16 E8 D9 40 AF 0A D3 "));
    EXPECT_EQ(rc4.CifrarTexto("Plaintext", "key") == rc4.CifrarTexto("Plaintext", "Key"), false);
    EXPECT_EQ(rc4.CifrarTexto("Attack at dawn", ""), "Attack at dawn");
    EXPECT_EQ(rc4.CifrarTexto("", "Key"), "");

    EXPECT_EQ(ctl::CabecalhoArquivo(rc4, ""), "Dodorivuz 1.0");
    EXPECT_EQ(ctl::CabecalhoArquivo(rc4, "Key"), rc4.CifrarTexto("Key", "Key"));
    EXPECT_EQ(ctl::CabecalhoArquivo(rc4, "Key").size(), 3u);
}

TEST(DodorivuzFormato, ArchivesRoundTripAcrossBlockBoundaries) {
    ctl::EstadoRC4 rc4;
    const Bytes fontes[] = {Bytes{}, Texto(262144 * 2 + 17), Aleatorios(262145, 9), Bytes(300000, 'z')};
    for (const Bytes& fonte : fontes) {
        for (const std::string& senha : {std::string(), std::string("Senha secreta 16")}) {
            const Bytes arquivo = ctl::CompactarBytes(fonte, senha, 8, rc4);
            const auto volta = ctl::DescompactarBytes(arquivo, senha, rc4);
            ASSERT_TRUE(volta.has_value());
            EXPECT_EQ(*volta, fonte) << fonte.size() << " '" << senha << "'";
            // Wrong password, or one where there was none, fails at the header.
            EXPECT_FALSE(ctl::DescompactarBytes(arquivo, senha.empty() ? "x" : "", rc4).has_value());
        }
    }
}

TEST(DodorivuzFormato, BlockHeadsAreBoundedByTheArchive) {
    const auto cab = [](std::int32_t contagem, int passes) {
        const auto u = static_cast<std::uint32_t>(contagem);
        return Bytes{std::uint8_t(u), std::uint8_t(u >> 8), std::uint8_t(u >> 16), std::uint8_t(u >> 24), std::uint8_t(passes)};
    };
    const auto rejeita = [](const Bytes& c, std::uint64_t restante) {
        try {
            ctl::LerCabecalhoBloco(c.data(), restante);
        } catch (const ctl::ErroDodorivuz& e) {
            return e.Numero() == ctl::kErroArquivoDodorivuz;
        }
        return false;
    };
    EXPECT_EQ(ctl::LerCabecalhoBloco(cab(8, 1).data(), 9).tamanho, 9u);
    EXPECT_TRUE(rejeita(cab(8, 1), 8));
    EXPECT_TRUE(rejeita(cab(-1, 1), 100));
    EXPECT_TRUE(rejeita(cab(-2000000, 1), 100));
    EXPECT_TRUE(rejeita(cab(0x7FFFFFFF, 1), ~0ull));
    EXPECT_TRUE(rejeita(cab(8, 0), 9));
    EXPECT_TRUE(rejeita(cab(8, 9), 9));
    EXPECT_FALSE(rejeita(cab(8, 8), 9));
}

namespace {

// What a decoder made of a block: its bytes, or the error it raised.
struct Resultado {
    Bytes bytes;
    long erro = 0;
    bool operator==(const Resultado&) const = default;
};

template <class Decodificar>
Resultado Rodar(const Bytes& bloco, Decodificar decodificar) {
    Resultado r;
    try {
        decodificar(bloco.data(), bloco.size(), r.bytes);
    } catch (const ctl::ErroDodorivuz& e) {
        r.erro = e.Numero();
        r.bytes.clear();
    }
    return r;
}

void DuasTrilhas(const std::uint8_t* p, std::size_t n, Bytes& saida) { ctl::HuffmanDecode(p, n, saida); }

}  // namespace

// Large blocks of long codes are read from both halves at once; whatever the block, sound or damaged, the result
// is the single reader's to the byte and to the error.
TEST(HuffmanDuasTrilhas, AgreesWithOneReaderOnSoundAndDamagedBlocks) {
    std::mt19937 gen(2024);
    int danificados = 0;
    for (int caso = 0; caso < 60; ++caso) {
        SCOPED_TRACE(caso);
        // Uniform blocks are made large enough for every value to get a code of 8 bits.
        const std::size_t n = (caso % 3 == 0 ? 131072 : 8192) + gen() % (262144 - 131072);
        // From uniform bytes (all 256 codes of 8 bits, read a byte at a time) to a few skewed values (short codes).
        std::geometric_distribution<int> geo(0.004 + 0.02 * (caso % 6));
        Bytes fonte(n);
        for (auto& x : fonte) x = std::uint8_t(caso % 3 == 0 ? gen() : geo(gen));
        Bytes bloco;
        ctl::HuffmanEncode(fonte.data(), fonte.size(), bloco);
        if (bloco[2] != '3') continue;
        if (caso % 3 == 0) {
            ASSERT_EQ(ctl::Bytes(bloco.begin() + 9, bloco.begin() + 11), (ctl::Bytes{0, 1}));
            for (int i = 0; i < 256; ++i) ASSERT_EQ(bloco[std::size_t(12 + 2 * i)], 8);
        }
        const Resultado certo = Rodar(bloco, DuasTrilhas);
        ASSERT_EQ(certo.erro, 0);
        EXPECT_EQ(certo.bytes, fonte);
        EXPECT_EQ(Rodar(bloco, ctl::detalhe::HuffmanDecodeUmLeitor), certo);
        // Flipped bits, a cut end and a lying count, anywhere in the run.
        for (int d = 0; d < 6; ++d) {
            Bytes estragado = bloco;
            const std::size_t pos = 11 + 600 + gen() % (estragado.size() - 611);
            if (d < 3) estragado[pos] ^= std::uint8_t(1u << (gen() % 8));
            else if (d == 3) estragado.resize(pos);
            else if (d == 4) estragado[5] = std::uint8_t(estragado[5] + 1);
            else std::fill(estragado.begin() + std::ptrdiff_t(pos), estragado.end(), std::uint8_t(0xFF));
            const Resultado a = Rodar(estragado, DuasTrilhas);
            const Resultado b = Rodar(estragado, ctl::detalhe::HuffmanDecodeUmLeitor);
            EXPECT_EQ(a, b) << "damage " << d << " at " << pos;
            danificados += a.erro != 0;
        }
    }
    EXPECT_GT(danificados, 0) << "some damage must be caught";
}

// Blocks whose codes are very short, reach the second table (13 to 20 bits) or go past it, each read by the fast
// paths and by the tree walk; sound and damaged, the two agree to the byte and to the error.
TEST(HuffmanDuasTrilhas, EveryCodeLengthAgreesWithTheTreeWalk) {
    const auto geometrica = [](double p, unsigned semente) {
        std::mt19937 gen(semente);
        std::geometric_distribution<int> geo(p);
        Bytes b(200000);
        for (auto& x : b) x = std::uint8_t(std::min(geo(gen), 255));
        return b;
    };
    // Fibonacci counts give codes past both tables; a few rare values among common ones give codes of 13 to 20 bits.
    const auto fibonacci = [] {
        Bytes b;
        std::size_t a = 1, c = 1;
        for (int v = 0; v < 26; ++v) {
            b.insert(b.end(), a, std::uint8_t(v));
            const std::size_t d = a + c;
            a = c;
            c = d;
        }
        std::shuffle(b.begin(), b.end(), std::mt19937(3));
        return b;
    };
    const auto raros = [] {
        Bytes b = Texto(150000);
        std::mt19937 gen(4);
        for (int v = 0; v < 40; ++v)
            for (int k = 0; k <= v / 8; ++k) b[gen() % b.size()] = std::uint8_t(200 + v);
        return b;
    };
    const struct {
        const char* nome;
        Bytes fonte;
        int menorMaximo;  // the longest code must reach this
    } casos[] = {
        {"one to three bits", geometrica(0.7, 1), 1},
        {"a text's second pass", [] {
             Bytes b = Texto(262144);
             ctl::HuffmanEncode(b);
             return b;
         }(), 9},
        {"rare values among text", raros(), 13},
        {"Fibonacci counts", fibonacci(), 21},
    };
    std::mt19937 gen(77);
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Bytes bloco;
        ctl::HuffmanEncode(caso.fonte.data(), caso.fonte.size(), bloco);
        ASSERT_EQ(bloco[2], '3');
        int maior = 0;
        const int s = bloco[9] | bloco[10] << 8;
        for (int i = 0; i < s; ++i) maior = std::max<int>(maior, bloco[std::size_t(12 + 2 * i)]);
        EXPECT_GE(maior, caso.menorMaximo);
        const Resultado certo = Rodar(bloco, ctl::detalhe::HuffmanDecodeUmLeitor);
        ASSERT_EQ(certo.erro, 0);
        EXPECT_EQ(certo.bytes, caso.fonte);
        EXPECT_EQ(Rodar(bloco, DuasTrilhas), certo);
        const std::size_t inicioDados = 11 + 2 * std::size_t(s) + 64;
        for (int d = 0; d < 12; ++d) {
            Bytes estragado = bloco;
            const std::size_t pos = inicioDados + gen() % (estragado.size() - inicioDados);
            if (d < 8) estragado[pos] ^= std::uint8_t(1u << (gen() % 8));
            else if (d < 10) estragado.resize(pos);
            else std::fill(estragado.begin() + std::ptrdiff_t(pos), estragado.end(), std::uint8_t(d == 10 ? 0xFF : 0));
            EXPECT_EQ(Rodar(estragado, DuasTrilhas), Rodar(estragado, ctl::detalhe::HuffmanDecodeUmLeitor))
                << "damage " << d << " at " << pos;
        }
    }
}
