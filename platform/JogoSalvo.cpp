// Encoding and checked decoding of the saved-game container.
#include "platform/JogoSalvo.h"

#include <QFile>

#include "platform/ArquivoPequeno.h"
#include "platform/AtomicFile.h"
#include "platform/Binary.h"
#include "platform/Cp1252.h"
#include "platform/Runtime.h"

namespace plat {

namespace {

constexpr std::uint16_t kBooleanTrue = 0xFFFF;

template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// No saved game of the suite comes near this; anything larger is not one.
constexpr qint64 kLimiteJogoSalvo = 16 * 1024 * 1024;

}  // namespace

VarType Variant::Type() const {
    static constexpr VarType kTypes[] = {vbEmpty, vbInteger, vbSingle, vbString, vbBoolean, vbByte};
    return kTypes[value_.index()];
}

double Variant::Number() const {
    return std::visit(Overloaded{
                          [](std::monostate) { return 0.0; },
                          [](const QString&) -> double { throw RuntimeError(errTypeMismatch); },
                          [](bool b) { return b ? -1.0 : 0.0; },
                          [](auto v) { return static_cast<double>(v); },
                      },
                      value_);
}

std::int16_t Variant::ToInteger() const { return CInt(Number()); }
std::uint8_t Variant::ToByte() const { return CByte(Number()); }

float Variant::ToSingle() const {
    if (const auto* f = std::get_if<float>(&value_)) return *f;
    return static_cast<float>(Number());
}

bool Variant::ToBoolean() const {
    if (const auto* b = std::get_if<bool>(&value_)) return *b;
    return Number() != 0;
}

QString Variant::ToText() const {
    if (IsEmpty()) return QString();
    if (const auto* s = std::get_if<QString>(&value_)) return *s;
    throw RuntimeError(errTypeMismatch);
}

FileFormatError::FileFormatError(qsizetype offset, const QString& what)
    : Error(errInvalidFileFormat, QStringLiteral("%1 (byte %2)").arg(what).arg(offset)), offset_(offset) {}

Variant& JogoSalvo::operator()(int i) {
    if (i < 1 || i > Count()) throw RuntimeError(errSubscript);
    return elements_[static_cast<std::size_t>(i - 1)];
}

const Variant& JogoSalvo::operator()(int i) const { return const_cast<JogoSalvo&>(*this)(i); }

QByteArray JogoSalvo::Encode() const {
    QByteArray out;
    BinaryWriter w(out);
    for (const Variant& e : elements_) {
        w.U16(e.Type());
        switch (e.Type()) {
        case vbEmpty: break;
        case vbInteger: w.I16(e.ToInteger()); break;
        case vbSingle: w.F32(e.ToSingle()); break;
        case vbBoolean: w.U16(e.ToBoolean() ? kBooleanTrue : 0); break;
        case vbByte: w.U8(e.ToByte()); break;
        case vbString: {
            const QByteArray text = ToCp1252(e.ToText());
            if (text.size() > 0xFFFF) throw RuntimeError(errOverflow, QStringLiteral("texto longo demais"));
            w.U16(static_cast<std::uint16_t>(text.size()));
            w.Bytes(text);
            break;
        }
        }
    }
    return out;
}

JogoSalvo JogoSalvo::Decode(QByteArrayView bytes, int count) {
    JogoSalvo game(count);
    BinaryReader r(bytes);
    for (int i = 1; i <= game.Count(); ++i) {
        const qsizetype start = r.Position();
        const auto shortFile = [&] {
            return FileFormatError(r.Position(), QStringLiteral("O arquivo termina no elemento %1").arg(i));
        };
        std::uint16_t code = 0;
        if (!r.U16(code)) throw shortFile();
        Variant& e = game(i);
        switch (code) {
        case vbEmpty: break;
        case vbInteger: {
            std::int16_t v = 0;
            if (!r.I16(v)) throw shortFile();
            e = Variant::Integer(v);
            break;
        }
        case vbSingle: {
            float v = 0;
            if (!r.F32(v)) throw shortFile();
            e = Variant::Single(v);
            break;
        }
        case vbBoolean: {
            // Any nonzero word is True: the runtime tested Booleans against zero.
            std::uint16_t v = 0;
            if (!r.U16(v)) throw shortFile();
            e = Variant::Boolean(v != 0);
            break;
        }
        case vbByte: {
            std::uint8_t v = 0;
            if (!r.U8(v)) throw shortFile();
            e = Variant::Byte(v);
            break;
        }
        case vbString: {
            std::uint16_t length = 0;
            if (!r.U16(length)) throw shortFile();
            QByteArrayView text;
            if (!r.Bytes(length, text))
                throw FileFormatError(r.Position() - 2, QStringLiteral("O texto do elemento %1 (%2 bytes) passa do fim do arquivo")
                                                            .arg(i)
                                                            .arg(length));
            e = Variant::Text(FromCp1252(text));
            break;
        }
        default:
            throw FileFormatError(start, QStringLiteral("Tipo de valor desconhecido (%1) no elemento %2").arg(code).arg(i));
        }
    }
    return game;
}

JogoSalvo JogoSalvo::ReadFile(const QString& path, int count) { return Decode(LerArquivoPequenoOuErro(path, kLimiteJogoSalvo), count); }

void JogoSalvo::WriteFile(const QString& path) const {
    const QByteArray bytes = Encode();
    QString error;
    if (!ReplaceFile(path, bytes, &error)) throw RuntimeError(errPathFileAccess, error);
}

QString ReadSignature(QByteArrayView bytes, int width) {
    constexpr qsizetype kStart = 4;
    QString text(width < 0 ? 0 : width, QChar(0));
    for (qsizetype k = 0; k < text.size() && kStart + k < bytes.size(); ++k)
        text[k] = QChar(Cp1252ToUnicode(static_cast<std::uint8_t>(bytes[kStart + k])));
    return text;
}

QString ReadSignatureFromFile(const QString& path, int width) {
    const ArquivoLido lido = LerInicioDeArquivo(path, 4 + (width < 0 ? 0 : width));
    if (lido.falha == ArquivoLido::Falha::NaoExiste) throw RuntimeError(errFileNotFound, path);
    if (!lido.Ok()) throw RuntimeError(errPathFileAccess, path + QStringLiteral(": ") + lido.erro);
    return ReadSignature(lido.bytes, width);
}

}  // namespace plat
