// Block heads and stored blocks of the archive, shared by the control's file loop and the in-memory codec.
#include "controls/DodorivuzFormato.h"

#include <algorithm>
#include <cstring>

namespace ctl {

namespace {

const char* const kBlocoInvalido = "Bloco inválido no arquivo compactado! Dados não compactados, ou corruptos.";
const char* const kArquivoIncompleto = "Arquivo compactado incompleto! Dados não compactados, ou corruptos.";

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

void DecodificarBloco(Bytes& dados, int passagens, EstadoRC4& rc4, const std::string& senha, Bytes& rascunho) {
    rc4.RC4Cifrar(dados.data(), dados.size(), senha);
    for (int i = 0; i < passagens; ++i) {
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

std::optional<Bytes> DescompactarBytes(const Bytes& arquivo, const std::string& senha, EstadoRC4& rc4, int) {
    const std::string cabecalho = CabecalhoArquivo(rc4, senha);
    if (arquivo.size() < cabecalho.size() || std::memcmp(arquivo.data(), cabecalho.data(), cabecalho.size()) != 0)
        return std::nullopt;
    Bytes fonte;
    Bytes rascunho;
    std::size_t pos = cabecalho.size();
    while (pos < arquivo.size()) {
        if (arquivo.size() - pos < kTamanhoCabecalhoBloco) FalhaArquivoIncompleto();
        const CabecalhoBloco cab =
            LerCabecalhoBloco(arquivo.data() + pos, arquivo.size() - pos - kTamanhoCabecalhoBloco);
        pos += kTamanhoCabecalhoBloco;
        Bytes dados(arquivo.begin() + std::ptrdiff_t(pos), arquivo.begin() + std::ptrdiff_t(pos + cab.tamanho));
        pos += cab.tamanho;
        DecodificarBloco(dados, cab.passagens, rc4, senha, rascunho);
        fonte.insert(fonte.end(), dados.begin(), dados.end());
    }
    return fonte;
}

}  // namespace ctl
