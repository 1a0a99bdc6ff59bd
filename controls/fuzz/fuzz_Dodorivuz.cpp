// Arbitrary bytes as archives for the restore's decoder, and as sources that must come back unchanged. The restore
// on several threads must end as it does on one, and the block decoder's fast paths as the tree walk does.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "controls/DodorivuzFormato.h"

namespace {

// The first byte picks the password and the passes; the rest is the archive or the source.
const std::string kSenha = "chave";

// The bytes a decoding gave, or its error's number and text.
struct Resultado {
    std::optional<ctl::Bytes> bytes;
    long numero = 0;
    std::string texto;
    bool operator==(const Resultado&) const = default;
};

template <class Decodificar>
Resultado Rodar(Decodificar decodificar) {
    Resultado r;
    try {
        r.bytes = decodificar();
    } catch (const ctl::ErroDodorivuz& e) {
        r.numero = e.Numero();
        r.texto = e.what();
    }
    return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string senha = (data[0] & 1) ? kSenha : std::string();
    const int passes = ((data[0] >> 1) & 7) + 1;
    const ctl::Bytes corpo(data + 1, data + size);
    ctl::EstadoRC4 rc4;
    const Resultado umFio = Rodar([&] { return ctl::DescompactarBytes(corpo, senha, rc4, 1); });
    const Resultado fios = Rodar([&] { return ctl::DescompactarBytes(corpo, senha, rc4, 3); });
    if (!(umFio == fios)) std::abort();

    const Resultado rapido = Rodar([&] {
        ctl::Bytes saida;
        ctl::HuffmanDecode(corpo.data(), corpo.size(), saida);
        return std::optional<ctl::Bytes>(saida);
    });
    const Resultado arvore = Rodar([&] {
        ctl::Bytes saida;
        ctl::detalhe::HuffmanDecodeUmLeitor(corpo.data(), corpo.size(), saida);
        return std::optional<ctl::Bytes>(saida);
    });
    if (!(rapido == arvore)) std::abort();

    // Every source must survive its own archive.
    const ctl::Bytes arquivo = ctl::CompactarBytes(corpo, senha, passes, rc4);
    const std::optional<ctl::Bytes> volta = ctl::DescompactarBytes(arquivo, senha, rc4);
    if (!volta || *volta != corpo) std::abort();
    return 0;
}
