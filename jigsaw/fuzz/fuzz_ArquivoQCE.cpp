// Arbitrary bytes as saved games: what the reader accepts writes back as a file that reads the same, and its
// stored extension never names a temporary file outside its folder.
#include <cstdint>
#include <cstdlib>

#include "jigsaw/ArquivoQCE.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace dazove;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto jogo = DecodificarQCE(bytes);
    if (!jogo) return 0;
    const QByteArray escrito = CodificarQCE(*jogo);
    if (escrito.size() != bytes.size()) std::abort();
    const auto relido = DecodificarQCE(escrito);
    if (!relido || !(*relido == *jogo)) std::abort();
    const int n = jogo->Colunas * jogo->Linhas;
    for (int s = 0; s < jogo->PartesNaRolagem; ++s) {
        const int p = jogo->ListaRolagem[size_t(s)];
        if (p < 0 || p >= n || jogo->Partes[size_t(p)].Encaixada != 0) std::abort();
    }
    const QString nome = NomeTemporario(-1, jogo->ExtensaoImagem);
    if (nome.contains(u'/') || nome.contains(QStringLiteral("..")) || nome.contains(u'\0')) std::abort();
    return 0;
}
