// Arbitrary bytes as the program's INI file: the lock setting and any other key read within the profile's limits.
#include <cstdint>
#include <cstdlib>

#include "controls/ModINI.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // The crossword's own key, a key that is never there, and names taken from the input's first line.
    const QString padrao = QStringLiteral("S");
    const QString bloqueio = ModINI::LerINIDeConteudo(bytes, QStringLiteral("Segurança"), QStringLiteral("Bloqueio"), padrao);
    if (bloqueio.size() > 1023 || bloqueio.contains(u'\n') || bloqueio.contains(u'\r')) std::abort();
    if (ModINI::LerINIDeConteudo(bytes, QStringLiteral("Segurança"), QStringLiteral("Nenhuma"), QStringLiteral("x  ")) !=
        QStringLiteral("x"))
        std::abort();
    const qsizetype corte = bytes.indexOf('\n');
    const QString primeira = QString::fromLatin1(bytes.first(corte < 0 ? bytes.size() : corte));
    const QString valor = ModINI::LerINIDeConteudo(bytes, primeira.left(8), primeira.mid(8), QString(2000, u'a'));
    if (valor.size() > 1023) std::abort();
    return 0;
}
