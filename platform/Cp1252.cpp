// Windows-1252 conversion with a table of our own for the bytes 0x80..0x9F; the rest is Latin-1.
#include "platform/Cp1252.h"

#include "platform/Runtime.h"

#include <QStringDecoder>

#include <array>

namespace plat {

namespace {

// Bytes 0x80..0x9F; the undefined ones keep their own number as a C1 control character.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// How many bytes at the end of `bytes` begin a UTF-8 sequence that runs past them.
qsizetype SequenciaCortada(QByteArrayView bytes) {
    for (qsizetype atras = 1; atras <= 3 && atras <= bytes.size(); ++atras) {
        const auto b = static_cast<std::uint8_t>(bytes[bytes.size() - atras]);
        if ((b & 0xC0) == 0x80) continue;
        const qsizetype comprimento = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        return comprimento > atras ? atras : 0;
    }
    return 0;
}

}  // namespace

QString FromUtf8OrCp1252(QByteArrayView bytes, bool prefixo) {
    const bool marca = bytes.startsWith("\xEF\xBB\xBF");
    bool alto = false;
    for (const char c : bytes) alto = alto || static_cast<std::uint8_t>(c) > 127;
    if (!alto) return FromCp1252(bytes);
    const QByteArrayView inteiros = prefixo ? bytes.first(bytes.size() - SequenciaCortada(bytes)) : bytes;
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString texto = utf8.decode(inteiros.sliced(marca ? 3 : 0));
    if (!utf8.hasError()) return texto;
    return FromCp1252(bytes);
}

char16_t Cp1252ToUnicode(std::uint8_t byte) {
    if (byte >= 0x80 && byte <= 0x9F) return kHigh[byte - 0x80];
    return byte;
}

std::optional<std::uint8_t> UnicodeToCp1252(char16_t ch) {
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) return static_cast<std::uint8_t>(ch);
    for (std::size_t i = 0; i < kHigh.size(); ++i) {
        if (kHigh[i] == ch) return static_cast<std::uint8_t>(0x80 + i);
    }
    return std::nullopt;
}

QString FromCp1252(QByteArrayView bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) out[i] = QChar(Cp1252ToUnicode(static_cast<std::uint8_t>(bytes[i])));
    return text;
}

QByteArray ToCp1252(QStringView text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
        const auto byte = UnicodeToCp1252(ch.unicode());
        bytes.append(byte ? static_cast<char>(*byte) : '?');
    }
    return bytes;
}

QChar Chr(int code) {
    if (code < 0 || code > 255) throw RuntimeError(errInvalidCall);
    return QChar(Cp1252ToUnicode(static_cast<std::uint8_t>(code)));
}

int Asc(QStringView text) {
    if (text.isEmpty()) throw RuntimeError(errInvalidCall);
    const auto byte = UnicodeToCp1252(text[0].unicode());
    return byte ? *byte : '?';
}

}  // namespace plat
