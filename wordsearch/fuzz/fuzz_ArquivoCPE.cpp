// Arbitrary bytes as word-search saved games: the reader never fails unchecked, and what it accepts writes back the same.
#include <cstdint>
#include <cstdlib>

#include <QDateTime>

#include "wordsearch/ArquivoCPE.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ruvuzeze;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const LeituraCPE leitura = DecodificarCPE(bytes);
    if (leitura.jogo.has_value() != (leitura.resultado == ResultadoLeituraCPE::Carregado)) std::abort();
    if (!leitura.jogo) return 0;
    // An accepted game's words lie on the grid cell by cell, ending on their last cells.
    CPmodulo modulo;
    InstalarJogoCPE(modulo, *leitura.jogo, 50000);
    for (const PalavraCP& p : modulo.RuvuzezeCP) {
        const PassoCP passo = PassoDaDirecao(p.Direcao);
        if (passo == PassoCP{}) std::abort();
        for (int i = 0; i < p.Tamanho; ++i) (void)modulo.GradeCP(p.ColunaInicial + i * passo.Coluna, p.LinhaInicial + i * passo.Linha);
    }
    const QByteArray denovo = MontarCPE(*leitura.jogo, QString(), QDateTime(QDate(2000, 1, 1), QTime(0, 0))).Encode();
    const LeituraCPE relida = DecodificarCPE(denovo);
    if (!relida.jogo || !(*relida.jogo == *leitura.jogo)) std::abort();
    return 0;
}
