// Arbitrary bytes as maze files: the reader never fails unchecked, and what it accepts is a maze the play can trust
// that writes back the same.
#include <cstdint>
#include <cstdlib>

#include <QDateTime>

#include "maze/ArquivoKWL.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ravazuziv;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<RavazuzivKWL> lido = DecodificarKWL(bytes);
    if (!lido) return 0;
    if (!RavazuzivConsistente(*lido)) std::abort();
    const QByteArray denovo = MontarKWL(*lido, QStringLiteral("/p"), QDateTime(QDate(2000, 1, 1), QTime(0, 0))).Encode();
    const std::optional<RavazuzivKWL> relido = DecodificarKWL(denovo);
    if (!relido || !(*relido == *lido)) std::abort();
    return 0;
}
