// The saved-game container: a fixed number of tagged values written one after another, behind a signature.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <variant>
#include <vector>

#include "platform/Services.h"

namespace plat {

// The runtime's variant type codes, as they stand in the file.
enum VarType : std::uint16_t {
    vbEmpty = 0,
    vbInteger = 2,
    vbSingle = 4,
    vbString = 8,
    vbBoolean = 11,
    vbByte = 17,
};

// One tagged element. Conversions follow the runtime's CInt, CByte, CSng, CBool and CStr for the kinds
// that can hold the value (Empty reads as 0, False or ""); a text where a number is wanted, or a number
// where a text is wanted, raises error 13, and a number that does not fit raises error 6.
class Variant {
public:
    Variant() = default;
    static Variant Integer(std::int16_t v) { return Variant(std::in_place_type<std::int16_t>, v); }
    static Variant Single(float v) { return Variant(std::in_place_type<float>, v); }
    static Variant Text(const QString& v) { return Variant(std::in_place_type<QString>, v); }
    static Variant Boolean(bool v) { return Variant(std::in_place_type<bool>, v); }
    static Variant Byte(std::uint8_t v) { return Variant(std::in_place_type<std::uint8_t>, v); }

    VarType Type() const;
    bool IsEmpty() const { return Type() == vbEmpty; }

    std::int16_t ToInteger() const;
    std::uint8_t ToByte() const;
    float ToSingle() const;
    bool ToBoolean() const;
    QString ToText() const;

    friend bool operator==(const Variant&, const Variant&) = default;

private:
    using Value = std::variant<std::monostate, std::int16_t, float, QString, bool, std::uint8_t>;
    template <typename T>
    Variant(std::in_place_type_t<T> type, const T& v) : value_(type, v) {}
    double Number() const;

    Value value_;
};

// A decoding failure: what was wrong, and the 0-based byte offset where it was found. Error 321.
class FileFormatError : public Error {
public:
    FileFormatError(qsizetype offset, const QString& what);
    qsizetype Offset() const { return offset_; }

private:
    qsizetype offset_;
};

// The array of a saved game, elements numbered from 1 as the games number them.
class JogoSalvo {
public:
    explicit JogoSalvo(int count) : elements_(static_cast<std::size_t>(count < 0 ? 0 : count)) {}

    int Count() const { return static_cast<int>(elements_.size()); }
    // Element i (1..Count); another number raises error 9.
    Variant& operator()(int i);
    const Variant& operator()(int i) const;
    const std::vector<Variant>& Elements() const { return elements_; }

    // The file's bytes. A text longer than 65535 bytes raises error 6.
    QByteArray Encode() const;
    // Reads exactly count elements from the start of bytes; bytes after them are ignored, as the runtime did.
    // Unknown type codes, data that ends early and text lengths past the end throw FileFormatError.
    static JogoSalvo Decode(QByteArrayView bytes, int count);

    // Whole files: reading raises error 53 for a missing file and 75 when it cannot be read, then decodes;
    // writing replaces the file atomically and raises error 75 (the old file intact) when it cannot.
    static JogoSalvo ReadFile(const QString& path, int count);
    void WriteFile(const QString& path) const;

private:
    std::vector<Variant> elements_;
};

// The signature as a reader checks it before anything else: the width bytes at byte 5 (just past the
// first element's type code and length) as a fixed-width text; bytes the data lacks read as U+0000,
// so a short file never matches.
QString ReadSignature(QByteArrayView bytes, int width);
// The same from the start of a file, reading no more than it needs; errors 53 and 75 as ReadFile.
QString ReadSignatureFromFile(const QString& path, int width);

}  // namespace plat
