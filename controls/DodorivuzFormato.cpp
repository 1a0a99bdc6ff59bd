// Block heads and stored blocks of the archive, shared by the control's file loop and the in-memory codec.
#include "controls/DodorivuzFormato.h"

#include <algorithm>
#include <cstring>

#include "controls/DodorivuzRestauro.h"

namespace ctl {

namespace {

const char* const kBlocoInvalido = "Bloco inválido no arquivo compactado! Dados não compactados, ou corruptos.";
const char* const kArquivoIncompleto = "Arquivo compactado incompleto! Dados não compactados, ou corruptos.";

// What the archive's block heads tell before the restore: how many blocks there are, and how many of them are stored
// at nearly a whole block's size (bytes that did not compress, which decode at the speed of a copy). The walk stops
// at anything odd; the restore will say what.
struct Blocos {
    std::size_t todos = 0;
    std::size_t densos = 0;
};

Blocos ContarBlocos(const Bytes& arquivo, std::size_t pos) {
    Blocos b;
    while (arquivo.size() - pos >= kTamanhoCabecalhoBloco) {
        const std::uint8_t* c = arquivo.data() + pos;
        const std::uint32_t contagem = std::uint32_t(c[0]) | std::uint32_t(c[1]) << 8 | std::uint32_t(c[2]) << 16 |
                                       std::uint32_t(c[3]) << 24;
        if (contagem >= kMaximoArmazenado || arquivo.size() - pos - kTamanhoCabecalhoBloco <= contagem) break;
        pos += kTamanhoCabecalhoBloco + contagem + 1;
        ++b.todos;
        b.densos += contagem + 1 >= kTamanhoBloco - kTamanhoBloco / 16;
    }
    return b;
}

}  // namespace

CabecalhoBloco LerCabecalhoBloco(const std::uint8_t* cabeca, std::uint64_t restante) {
    const auto contagem = static_cast<std::int32_t>(std::uint32_t(cabeca[0]) | std::uint32_t(cabeca[1]) << 8 |
                                                    std::uint32_t(cabeca[2]) << 16 | std::uint32_t(cabeca[3]) << 24);
    const int passagens = cabeca[4];
    if (contagem < 0 || std::size_t(contagem) + 1 > kMaximoArmazenado || passagens < 1 || passagens > 8)
        throw ErroDodorivuz(kErroArquivoDodorivuz, kBlocoInvalido);
    if (std::uint64_t(contagem) + 1 > restante) throw ErroDodorivuz(kErroArquivoDodorivuz, kArquivoIncompleto);
    return CabecalhoBloco{std::size_t(contagem) + 1, passagens};
}

void FalhaArquivoIncompleto() { throw ErroDodorivuz(kErroArquivoDodorivuz, kArquivoIncompleto); }

Bytes CodificarBloco(const std::uint8_t* fonte, std::size_t n, int maximoPassagens, EstadoRC4& rc4,
                     const std::string& senha) {
    Bytes dados(fonte, fonte + n);
    const int passagens = CodificarPassagens(dados, maximoPassagens);
    rc4.RC4Cifrar(dados.data(), dados.size(), senha);
    Bytes bloco(kTamanhoCabecalhoBloco + dados.size());
    const auto contagem = static_cast<std::uint32_t>(dados.size() - 1);
    bloco[0] = static_cast<std::uint8_t>(contagem);
    bloco[1] = static_cast<std::uint8_t>(contagem >> 8);
    bloco[2] = static_cast<std::uint8_t>(contagem >> 16);
    bloco[3] = static_cast<std::uint8_t>(contagem >> 24);
    bloco[4] = static_cast<std::uint8_t>(passagens);
    std::memcpy(bloco.data() + kTamanhoCabecalhoBloco, dados.data(), dados.size());
    return bloco;
}

void DecodificarBloco(const std::uint8_t* entrada, std::size_t n, int passagens, const EstadoRC4* cifra, Bytes& dados,
                      Bytes& rascunho) {
    if (cifra) {
        if (entrada != dados.data()) dados.assign(entrada, entrada + n);
        cifra->RC4CifrarAgendado(dados.data(), n);
        entrada = dados.data();
    }
    // The first pass reads the stored bytes where they are; the later ones go back and forth between the two rooms.
    HuffmanDecode(entrada, n, rascunho);
    dados.swap(rascunho);
    for (int i = 1; i < passagens; ++i) {
        HuffmanDecode(dados.data(), dados.size(), rascunho);
        dados.swap(rascunho);
    }
    // The writer never stores an empty block nor one longer than a source block.
    if (dados.empty() || dados.size() > kTamanhoBloco) throw ErroDodorivuz(kErroArquivoDodorivuz, kBlocoInvalido);
}

Bytes CompactarBytes(const Bytes& fonte, const std::string& senha, int maximoPassagens, EstadoRC4& rc4) {
    const std::string cabecalho = CabecalhoArquivo(rc4, senha);
    Bytes arquivo(cabecalho.begin(), cabecalho.end());
    for (std::size_t pos = 0; pos < fonte.size(); pos += kTamanhoBloco) {
        const std::size_t n = std::min(kTamanhoBloco, fonte.size() - pos);
        const Bytes bloco = CodificarBloco(fonte.data() + pos, n, maximoPassagens, rc4, senha);
        arquivo.insert(arquivo.end(), bloco.begin(), bloco.end());
    }
    return arquivo;
}

bool DescompactarBytes(const Bytes& arquivo, const std::string& senha, EstadoRC4& rc4, Bytes& fonte,
                       int trabalhadores) {
    const std::string cabecalho = CabecalhoArquivo(rc4, senha);
    if (arquivo.size() < cabecalho.size() || std::memcmp(arquivo.data(), cabecalho.data(), cabecalho.size()) != 0)
        return false;
    // Every block decodes to at most a source block, so the source is reserved once (a huge guess is held back).
    const Blocos blocos = ContarBlocos(arquivo, cabecalho.size());
    fonte.clear();
    fonte.reserve(std::min(blocos.todos * kTamanhoBloco, 16 * arquivo.size() + kTamanhoBloco));
    Restauro restauro;
    restauro.memoria = arquivo.data();
    restauro.tamanho = arquivo.size();
    restauro.lidos = cabecalho.size();
    restauro.progresso = [](std::uint64_t) { return false; };
    restauro.escrever = [&](const std::uint8_t* dados, std::size_t n) { fonte.insert(fonte.end(), dados, dados + n); };
    // Blocks that decode at the speed of a copy are faster on one thread: handing them between threads costs more
    // memory traffic than the decoding saves.
    if (trabalhadores <= 0) trabalhadores = blocos.densos == blocos.todos ? 1 : TrabalhadoresPara(arquivo.size());
    RestaurarBlocos(restauro, rc4, senha, trabalhadores);
    return true;
}

std::optional<Bytes> DescompactarBytes(const Bytes& arquivo, const std::string& senha, EstadoRC4& rc4,
                                       int trabalhadores) {
    Bytes fonte;
    if (!DescompactarBytes(arquivo, senha, rc4, fonte, trabalhadores)) return std::nullopt;
    return fonte;
}

}  // namespace ctl
