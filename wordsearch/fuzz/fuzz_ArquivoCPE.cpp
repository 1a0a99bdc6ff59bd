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
    // An accepted game goes into the module and out again unchanged, its words walkable cell by cell.
    CPmodulo modulo;
    InstalarJogoCPE(modulo, *leitura.jogo, 50000);
    for (const PalavraCP& p : modulo.RuvuzezeCP) {
        const auto passo = PassoDaDirecao(p.Direcao);
        if (!passo) std::abort();
        for (int i = 0; i < p.Tamanho; ++i) (void)modulo.GradeCP(p.ColunaInicial + i * passo->coluna, p.LinhaInicial + i * passo->linha);
    }
    const QByteArray denovo = MontarCPE(*leitura.jogo, QString(), QDateTime(QDate(2000, 1, 1), QTime(0, 0))).Encode();
    const LeituraCPE relida = DecodificarCPE(denovo);
    if (!relida.jogo || !(*relida.jogo == *leitura.jogo)) std::abort();
    return 0;
}
