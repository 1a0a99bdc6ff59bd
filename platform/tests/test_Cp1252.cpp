// Windows-1252 to Unicode and back.
#include <gtest/gtest.h>

#include <QSet>

#include "platform/Cp1252.h"
#include "platform/Services.h"

namespace {

TEST(Cp1252, EveryByteRoundTrips) {
    QByteArray all;
    for (int b = 0; b < 256; ++b) all.append(static_cast<char>(b));
    const QString text = plat::FromCp1252(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(plat::ToCp1252(text), all);
    QSet<QChar> distinct(text.begin(), text.end());
    EXPECT_EQ(distinct.size(), 256);
}

TEST(Cp1252, KnownCharacters) {
    const struct { int byte; char16_t ch; } cases[] = {
        {199, u'Ç'}, {0x80, u'€'}, {0x81, 0x0081}, {0x8D, 0x008D}, {0x8F, 0x008F}, {0x90, 0x0090},
        {0x9D, 0x009D}, {0x8A, u'Š'}, {0x9F, u'Ÿ'}, {0x96, u'–'}, {0xA0, 0x00A0}, {0xE3, u'ã'}, {'A', u'A'},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(plat::Cp1252ToUnicode(static_cast<std::uint8_t>(c.byte)), c.ch) << c.byte;
        EXPECT_EQ(plat::UnicodeToCp1252(c.ch), c.byte) << c.byte;
        EXPECT_EQ(plat::Chr(c.byte), QChar(c.ch));
        EXPECT_EQ(plat::Asc(QString(QChar(c.ch))), c.byte);
    }
}

TEST(Cp1252, CharactersWithoutAByteBecomeOneQuestionMarkEach) {
    EXPECT_EQ(plat::ToCp1252(u"aΩb"), "a?b");
    EXPECT_EQ(plat::ToCp1252(u"x\U0001F600y"), "x?y");  // a surrogate pair is one character
    EXPECT_EQ(plat::ToCp1252(u"\u0100\u2028"), "??");
    EXPECT_EQ(plat::ToCp1252(QString(QChar(0xD800))), "?");  // a lone surrogate too
    EXPECT_EQ(plat::Asc(u"Ω"), '?');
    EXPECT_FALSE(plat::IsCp1252(QChar(0x0080)));  // the C1 control whose byte stands for the euro sign
}

TEST(Cp1252, ChrAndAscRejectWhatTheyCannotTake) {
    EXPECT_THROW(plat::Chr(256), plat::Error);
    EXPECT_THROW(plat::Chr(-1), plat::Error);
    EXPECT_THROW(plat::Asc(u""), plat::Error);
}

}  // namespace

// Outside text files: UTF-8 when it is valid and needs it (or has the mark), the code page otherwise.
TEST(Cp1252, TextFilesFromOutsideReadAsUtf8OrTheCodePage) {
    const struct {
        QByteArray bytes;
        bool prefixo;
        QString esperado;
    } casos[] = {
        {"CASA;a;b;c", false, QStringLiteral("CASA;a;b;c")},
        {"MA\xC3\x87\xC3\x83;x", false, QStringLiteral("MAÇÃ;x")},
        {"\xEF\xBB\xBF" "CASA", false, QStringLiteral("CASA")},
        {"\xEF\xBB\xBFP\xC3\x83O", false, QStringLiteral("PÃO")},
        {"MA\xC7\xC3;x", false, QStringLiteral("MAÇÃ;x")},     // Windows-1252: not valid UTF-8
        {"\xC3\x87" "A\xC3", false, QStringLiteral("Ã‡AÃ")},   // a cut character in a whole file
        {"\xC3\x87" "A\xC3", true, QStringLiteral("ÇA")},      // ... or at the end of a file's start
        {"\xE2\x82\xAC" "1", false, QStringLiteral("€1")},
    };
    for (const auto& c : casos)
        EXPECT_EQ(plat::FromUtf8OrCp1252(c.bytes, c.prefixo), c.esperado) << c.bytes.toHex().constData();
}
