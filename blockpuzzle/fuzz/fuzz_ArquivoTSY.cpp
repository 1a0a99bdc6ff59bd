// Arbitrary bytes as block-puzzle saved games: the reader never fails unchecked, and what it accepts writes back the same.
#include <cstdint>
#include <cstdlib>

#include <QDateTime>

#include "blockpuzzle/ArquivoTSY.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tessalyne;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const LeituraTSY leitura = DecodificarTSY(bytes);
    if (leitura.jogo.has_value() != (leitura.resultado == ResultadoLeituraTSY::Carregado)) std::abort();
    if (!leitura.jogo) return 0;
    const QByteArray denovo = MontarTSY(*leitura.jogo, QString(), QDateTime(QDate(2000, 1, 1), QTime(0, 0))).Encode();
    const LeituraTSY relida = DecodificarTSY(denovo);
    if (!relida.jogo || !(*relida.jogo == *leitura.jogo)) std::abort();
    return 0;
}
