// The saved-game container: exact bytes, checked decoding, conversions, signatures and a fuzzed reader.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <random>

#include "platform/Binary.h"
#include "platform/JogoSalvo.h"
#include "platform/Runtime.h"

namespace {

using plat::JogoSalvo;
using plat::Variant;

QByteArray Hex(const char* hex) { return QByteArray::fromHex(hex); }

JogoSalvo Sample() {
    JogoSalvo game(8);
    game(1) = Variant::Text("AB");
    game(3) = Variant::Integer(-2);
    game(4) = Variant::Single(1.5f);
    game(5) = Variant::Boolean(true);
    game(6) = Variant::Boolean(false);
    game(7) = Variant::Byte(200);
    game(8) = Variant::Text(u"Ç€"_qs);
    return game;
}

// The sample's bytes, written out by hand from the layout: code, then value, element after element.
const QByteArray kSampleBytes = Hex(
    "0800" "0200" "4142"  // text "AB"
    "0000"                // Empty
    "0200" "feff"         // Integer -2
    "0400" "0000c03f"     // Single 1.5
    "0b00" "ffff"         // True
    "0b00" "0000"         // False
    "1100" "c8"           // Byte 200
    "0800" "0200" "c780"  // text "Ç€" in the code page
);

TEST(BinaryValues, AreLittleEndianAndReadsStopAtTheEnd) {
    QByteArray bytes;
    plat::BinaryWriter w(bytes);
    w.I16(-2);
    w.U32(0x11223344);
    w.I32(-1);
    w.F32(1.5f);
    w.F64(-2.0);
    w.U8(0xC7);
    EXPECT_EQ(bytes.toHex(), "feff" "44332211" "ffffffff" "0000c03f" "00000000000000c0" "c7");

    plat::BinaryReader r(bytes);
    std::int16_t i16 = 0;
    std::uint32_t u32 = 0;
    std::int32_t i32 = 0;
    float f32 = 0;
    double f64 = 0;
    std::uint8_t u8 = 0;
    ASSERT_TRUE(r.I16(i16) && r.U32(u32) && r.I32(i32) && r.F32(f32) && r.F64(f64) && r.U8(u8));
    EXPECT_EQ(i16, -2);
    EXPECT_EQ(u32, 0x11223344u);
    EXPECT_EQ(i32, -1);
    EXPECT_EQ(f32, 1.5f);
    EXPECT_EQ(f64, -2.0);
    EXPECT_EQ(u8, 0xC7);
    EXPECT_TRUE(r.AtEnd());

    plat::BinaryReader tail(bytes, bytes.size() - 3);
    double untouched = 7;
    QByteArrayView view;
    EXPECT_FALSE(tail.F64(untouched));
    EXPECT_EQ(untouched, 7);
    EXPECT_FALSE(tail.Bytes(4, view));
    EXPECT_FALSE(tail.Bytes(-1, view));
    EXPECT_EQ(tail.Position(), bytes.size() - 3);  // a failed read does not move
    EXPECT_TRUE(tail.Bytes(3, view));
    EXPECT_EQ(view.toByteArray().toHex(), "00c0c7");
}

TEST(JogoSalvo, EncodesTheLayoutByteForByte) {
    EXPECT_EQ(Sample().Encode().toHex(), kSampleBytes.toHex());
    EXPECT_EQ(JogoSalvo(3).Encode(), Hex("000000000000"));
}

TEST(JogoSalvo, DecodesWhatItEncodes) {
    const JogoSalvo game = JogoSalvo::Decode(kSampleBytes, 8);
    EXPECT_EQ(game.Elements(), Sample().Elements());
    EXPECT_EQ(game(8).ToText(), u"Ç€"_qs);
    EXPECT_EQ(game(2).Type(), plat::vbEmpty);
    // Bytes after the last element are ignored; a smaller count reads only the first elements.
    EXPECT_EQ(JogoSalvo::Decode(kSampleBytes + "junk", 8).Elements(), Sample().Elements());
    EXPECT_EQ(JogoSalvo::Decode(kSampleBytes, 2)(1).ToText(), "AB");
}

TEST(JogoSalvo, ReadsAnyNonzeroBooleanAsTrue) {
    const JogoSalvo game = JogoSalvo::Decode(Hex("0b000100"), 1);
    EXPECT_EQ(game(1), Variant::Boolean(true));
    EXPECT_EQ(game.Encode(), Hex("0b00ffff"));
}

TEST(JogoSalvo, RejectsDamagedData) {
    const struct { const char* name; QByteArray bytes; int count; qsizetype offset; } cases[] = {
        {"unknown type code", Hex("0000" "0300" "01000000"), 2, 2},
        {"empty file", QByteArray(), 1, 0},
        {"half a type code", Hex("02"), 1, 0},
        {"fewer elements than the count", kSampleBytes, 9, kSampleBytes.size()},
        {"integer cut short", Hex("0200" "01"), 1, 2},
        {"single cut short", Hex("0400" "000080"), 1, 2},
        {"byte missing", Hex("1100"), 1, 2},
        {"text length cut short", Hex("0800" "05"), 1, 2},
        {"text past the end", Hex("0800" "0500" "41424344"), 1, 2},
        {"text length of 65535 in a short file", Hex("0800" "ffff" "41"), 1, 2},
    };
    for (const auto& c : cases) {
        try {
            JogoSalvo::Decode(c.bytes, c.count);
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const plat::FileFormatError& e) {
            EXPECT_EQ(e.Number(), plat::errInvalidFileFormat) << c.name;
            EXPECT_EQ(e.Offset(), c.offset) << c.name;
            EXPECT_FALSE(e.Description().isEmpty()) << c.name;
        }
    }
}

TEST(JogoSalvo, ConvertsElementsAsTheRuntimeDid) {
    EXPECT_EQ(Variant::Single(2.5f).ToInteger(), 2);
    EXPECT_EQ(Variant::Single(3.5f).ToByte(), 4);
    EXPECT_EQ(Variant::Byte(200).ToInteger(), 200);
    EXPECT_EQ(Variant::Integer(7).ToSingle(), 7.0f);
    EXPECT_EQ(Variant::Boolean(true).ToInteger(), -1);
    EXPECT_TRUE(Variant::Integer(-3).ToBoolean());
    EXPECT_FALSE(Variant::Byte(0).ToBoolean());
    EXPECT_EQ(Variant().ToInteger(), 0);
    EXPECT_EQ(Variant().ToText(), "");
    EXPECT_FALSE(Variant().ToBoolean());

    const struct { const char* name; Variant value; std::function<void(const Variant&)> convert; long number; } errors[] = {
        {"text as a number", Variant::Text("12"), [](const Variant& v) { v.ToInteger(); }, plat::errTypeMismatch},
        {"text as a flag", Variant::Text("True"), [](const Variant& v) { v.ToBoolean(); }, plat::errTypeMismatch},
        {"number as a text", Variant::Integer(5), [](const Variant& v) { v.ToText(); }, plat::errTypeMismatch},
        {"integer past a byte", Variant::Integer(300), [](const Variant& v) { v.ToByte(); }, plat::errOverflow},
        {"negative as a byte", Variant::Integer(-1), [](const Variant& v) { v.ToByte(); }, plat::errOverflow},
        {"single past an integer", Variant::Single(40000.0f), [](const Variant& v) { v.ToInteger(); }, plat::errOverflow},
    };
    for (const auto& c : errors) {
        try {
            c.convert(c.value);
            ADD_FAILURE() << c.name << ": converted";
        } catch (const plat::Error& e) {
            EXPECT_EQ(e.Number(), c.number) << c.name;
        }
    }
}

TEST(JogoSalvo, ElementsCountFromOne) {
    JogoSalvo game(3);
    EXPECT_NO_THROW(game(3) = Variant::Byte(1));
    EXPECT_THROW(game(0), plat::Error);
    EXPECT_THROW(game(4), plat::Error);
}

TEST(JogoSalvo, RefusesATextTooLongForItsLength) {
    JogoSalvo game(1);
    game(1) = Variant::Text(QString(65535, u'x'));
    EXPECT_EQ(game.Encode().size(), 2 + 2 + 65535);
    game(1) = Variant::Text(QString(65536, u'x'));
    EXPECT_THROW(game.Encode(), plat::Error);
}

TEST(JogoSalvo, SignatureIsReadAsAFixedWidthField) {
    const QString signature = "Orlim Quarvenich - Zedizovo-Deruvuru 8.0";
    JogoSalvo game(2);
    game(1) = Variant::Text(signature);
    game(2) = Variant::Integer(1);
    const QByteArray bytes = game.Encode();
    EXPECT_EQ(plat::ReadSignature(bytes, 40), signature);
    // A narrower field sees only its width; past the data the field holds U+0000 and matches nothing.
    EXPECT_EQ(plat::ReadSignature(bytes, 36), signature.left(36));
    const QString shortRead = plat::ReadSignature(bytes.left(30), 40);
    EXPECT_EQ(shortRead.size(), 40);
    EXPECT_EQ(shortRead.left(26), signature.left(26));
    EXPECT_EQ(shortRead[26], QChar(0));
    EXPECT_NE(shortRead, signature);
    EXPECT_EQ(plat::ReadSignature(QByteArray(), 4), QString(4, QChar(0)));
}

TEST(JogoSalvo, FilesRoundTripAndMissingFilesRaiseFileNotFound) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("jogo.kwc");

    JogoSalvo game(2000);
    game(1) = Variant::Text("Orlim Quarvenich - Zedizovo-Deruvuru 8.0");
    for (int i = 270; i <= 867; ++i) game(i) = Variant::Byte(static_cast<std::uint8_t>(i % 256));
    game(1418) = Variant::Single(123.25f);
    game(1422) = Variant::Boolean(true);
    game.WriteFile(path);

    EXPECT_EQ(JogoSalvo::ReadFile(path, 2000).Elements(), game.Elements());
    EXPECT_EQ(plat::ReadSignatureFromFile(path, 40), game(1).ToText());
    try {
        JogoSalvo::ReadFile(dir.filePath("nenhum.kwc"), 2000);
        ADD_FAILURE() << "a missing file was read";
    } catch (const plat::Error& e) {
        EXPECT_EQ(e.Number(), plat::errFileNotFound);
    }
    EXPECT_THROW(plat::ReadSignatureFromFile(dir.filePath("nenhum.kwc"), 40), plat::Error);
}

// Random damage to a valid sample: every result is either a clean FileFormatError or a list of values
// that encodes and decodes to itself.
TEST(JogoSalvo, FuzzedFilesNeverCrashTheReader) {
    JogoSalvo sample(40);
    sample(1) = Variant::Text("Orlim Quarvenich - Zedizovo-Deruvuru 8.0");
    for (int i = 2; i <= 40; ++i) {
        switch (i % 6) {
        case 0: sample(i) = Variant::Integer(static_cast<std::int16_t>(i * 311)); break;
        case 1: sample(i) = Variant::Single(i / 3.0f); break;
        case 2: sample(i) = Variant::Text(QString("palavra %1 ção").arg(i)); break;
        case 3: sample(i) = Variant::Boolean(i % 4 == 1); break;
        case 4: sample(i) = Variant::Byte(static_cast<std::uint8_t>(i)); break;
        default: break;
        }
    }
    const QByteArray original = sample.Encode();

    std::mt19937 rng(20240307);
    const auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    int accepted = 0;
    for (int iteration = 0; iteration < 20000; ++iteration) {
        QByteArray bytes = original;
        for (int m = 1 + pick(4); m > 0 && !bytes.isEmpty(); --m) {
            switch (pick(5)) {
            case 0: bytes[pick(bytes.size())] = static_cast<char>(rng()); break;
            case 1: bytes.truncate(pick(bytes.size())); break;
            case 2: bytes.insert(pick(bytes.size()), static_cast<char>(rng())); break;
            case 3: bytes.remove(pick(bytes.size()), 1 + pick(8)); break;
            default: bytes[pick(bytes.size())] = "\x00\x02\x04\x08\x0b\x11\xff"[pick(7)]; break;
            }
        }
        try {
            const JogoSalvo game = JogoSalvo::Decode(bytes, sample.Count());
            ++accepted;
            const QByteArray again = game.Encode();
            ASSERT_LE(again.size(), bytes.size());
            ASSERT_EQ(JogoSalvo::Decode(again, sample.Count()).Encode(), again);
        } catch (const plat::FileFormatError& e) {
            ASSERT_GE(e.Offset(), 0);
            ASSERT_LE(e.Offset(), bytes.size());
        }
    }
    EXPECT_GT(accepted, 0);  // some damage leaves a readable file, so both outcomes were exercised
}

}  // namespace
