// Windows-1252, the 8-bit Western code page of every text in the games' files, to Unicode and back.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace plat {

// The character a byte stands for. The five bytes the code page leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) map to the control characters of the same number, so that every byte survives a round trip.
char16_t Cp1252ToUnicode(std::uint8_t byte);

// The byte of a character, or nothing when the code page has none for it.
std::optional<std::uint8_t> UnicodeToCp1252(char16_t ch);

inline bool IsCp1252(QChar ch) { return UnicodeToCp1252(ch.unicode()).has_value(); }

QString FromCp1252(QByteArrayView bytes);

// A text file from outside: UTF-8 when it opens with the UTF-8 byte-order mark (which is dropped) or is valid
// UTF-8 with bytes above 127, Windows-1252 otherwise. `prefixo` says the bytes are the start of a longer file,
// so a character cut at their end does not count against UTF-8 (and is left out).
QString FromUtf8OrCp1252(QByteArrayView bytes, bool prefixo = false);

// Characters without a byte become '?', one per character (a surrogate pair is one character),
// as the runtime wrote them.
QByteArray ToCp1252(QStringView text);

// The runtime's Chr and Asc on the code page: Chr(199) is "Ç"; Asc of a character without a byte is 63 ('?').
// Chr of a number outside 0..255 raises error 5.
QChar Chr(int code);
int Asc(QStringView text);

}  // namespace plat
