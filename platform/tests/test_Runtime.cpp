// Number conversions, Val, Format and the case and trim functions.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "testing/FileHelpers.h"
#include "platform/Cp1252.h"
#include "platform/Runtime.h"

using plat::testing::ErrorNumber;
using plat::testing::FileSizeLimit;
using plat::testing::ReadBytes;
using plat::testing::WriteBytes;

namespace {

TEST(Runtime, RoundsHalvesToEven) {
    const struct { double in; double out; } cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
        {2.4999, 2}, {2.5000001, 3}, {-2.5000001, -3}, {7, 7}, {1e15 + 0.5, 1e15},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(plat::RoundHalfEven(c.in), c.out) << c.in;
        if (std::fabs(c.out) < 2e9) {
            EXPECT_EQ(plat::CLng(c.in), static_cast<long>(c.out)) << c.in;
        }
    }
    EXPECT_EQ(plat::CInt(-1.5), -2);
    EXPECT_EQ(plat::CByte(254.5), 254);
}

TEST(Runtime, ConversionsRaiseOverflowPastTheirRange) {
    EXPECT_EQ(plat::CInt(32767.49), 32767);
    EXPECT_EQ(plat::CInt(-32768.5), -32768);  // rounds to the even -32768, which fits
    EXPECT_EQ(plat::CByte(-0.5), 0);
    EXPECT_EQ(plat::CLng(-2147483648.0), std::numeric_limits<std::int32_t>::min());
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const double x : {32767.5, -32769.0, 1e10, nan, std::numeric_limits<double>::infinity()})
        EXPECT_EQ(ErrorNumber([&] { plat::CInt(x); }), plat::errOverflow) << x;
    for (const double x : {255.5, -0.6, nan}) EXPECT_EQ(ErrorNumber([&] { plat::CByte(x); }), plat::errOverflow) << x;
    EXPECT_EQ(ErrorNumber([] { plat::CLng(2147483647.5); }), plat::errOverflow);
}

TEST(Runtime, FixTruncatesTowardZeroAndIntTowardMinusInfinity) {
    const struct { double in; double fix; double intPart; } cases[] = {
        {1.7, 1, 1}, {-1.5, -1, -2}, {-0.2, 0, -1}, {3, 3, 3}, {-3, -3, -3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(plat::Fix(c.in), c.fix) << c.in;
        EXPECT_EQ(plat::Int(c.in), c.intPart) << c.in;
    }
}

TEST(Runtime, ValReadsTheLeadingNumber) {
    const struct { const char16_t* in; double out; } cases[] = {
        {u"  12abc", 12}, {u"1 2 3", 123}, {u"\t7\n", 7}, {u"-1.5e2", -150}, {u"- 4", -4}, {u"+.5", 0.5},
        {u"1.2.3", 1.2}, {u"12,5", 12}, {u"1e", 1}, {u"1e+", 1}, {u"2E-1x", 0.2}, {u"1D3", 1000},
        {u"", 0}, {u"-", 0}, {u".", 0}, {u"abc", 0}, {u"--5", 0}, {u"0700", 700}, {u"1e-400", 0},
        {u"3\u00A04", 3}, {u"&HFF", 255}, {u"&hff", 255}, {u"&HFFFF", -1}, {u"&H8000", -32768},
        {u"&H10000", 65536}, {u"&HFFFFFFFF", -1}, {u"&H1Fg", 31}, {u"&Hz", 0}, {u"&", 0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(plat::Val(QString::fromUtf16(c.in)), c.out) << QString::fromUtf16(c.in).toStdString();
    EXPECT_EQ(ErrorNumber([] { plat::Val(u"1e400"); }), plat::errOverflow);
    EXPECT_EQ(ErrorNumber([] { plat::Val(u"&H100000000"); }), plat::errOverflow);
}

TEST(Runtime, FormatPadsWholeNumbers) {
    const struct { double in; const char* pattern; const char* out; } cases[] = {
        {5, "00", "05"}, {123, "00", "123"}, {-5, "00", "-05"}, {0, "00000000", "00000000"},
        {1234567.6, "00000000", "01234568"}, {2.5, "00", "03"}, {-0.4, "00", "00"}, {9999999.9, "00000000", "10000000"},
    };
    for (const auto& c : cases) EXPECT_EQ(plat::Format(c.in, QString(c.pattern)), c.out) << c.in;
    EXPECT_THROW(plat::Format(1.0, u"0.00"), std::invalid_argument);
}

TEST(Runtime, FormatWritesDatesAndTimes) {
    const QDateTime when(QDate(2024, 3, 7), QTime(9, 5, 3));
    EXPECT_EQ(plat::Format(when, u"dd/mm/yyyy"), "07/03/2024");
    EXPECT_EQ(plat::Format(when, u"hh:mm:ss"), "09:05:03");
    EXPECT_EQ(plat::Format(when, u"dd/mm/yyyy - hh:mm:ss"), "07/03/2024 - 09:05:03");
    EXPECT_EQ(plat::Format(when, u"mm:ss"), "05:03");  // minutes before seconds
    EXPECT_EQ(plat::Format(QTime(23, 59, 59), u"hh:mm:ss"), "23:59:59");
    EXPECT_EQ(plat::Format(QDate(999, 12, 31), u"dd/mm/yyyy"), "31/12/0999");
    EXPECT_THROW(plat::Format(when, u"dddd"), std::invalid_argument);
}

TEST(Runtime, CaseMappingHandlesTheAccentedLetters) {
    EXPECT_EQ(plat::UCase(u"ação é çãõ ü"), u"AÇÃO É ÇÃÕ Ü");
    EXPECT_EQ(plat::LCase(u"AÇÃO É ÇÃÕ Ü"), u"ação é çãõ ü");
    EXPECT_EQ(plat::UCase(u"šœžÿ"), u"ŠŒŽŸ");
    EXPECT_EQ(plat::LCase(u"ŠŒŽŸ"), u"šœžÿ");
    EXPECT_EQ(plat::UCase(u"straße µ"), u"STRAßE µ");  // capitals the code page lacks are not made
    EXPECT_EQ(plat::UCase(u"ω"), u"Ω");                // outside the code page Unicode rules

    // Every byte of the code page maps to one character of the code page.
    for (int b = 0; b < 256; ++b) {
        const QString one(plat::Chr(b));
        for (const QString& mapped : {plat::UCase(one), plat::LCase(one)}) {
            ASSERT_EQ(mapped.size(), 1) << b;
            EXPECT_TRUE(plat::IsCp1252(mapped[0])) << b;
        }
    }
}

TEST(Runtime, TrimRemovesBlanksOnly) {
    EXPECT_EQ(plat::Trim(u"  a b  "), u"a b");
    EXPECT_EQ(plat::LTrim(u"  a  "), u"a  ");
    EXPECT_EQ(plat::RTrim(u"  a  "), u"  a");
    EXPECT_EQ(plat::Trim(u"\ta\t"), u"\ta\t");
    EXPECT_EQ(plat::Trim(u"\u00A0x\u00A0"), u"\u00A0x\u00A0");
    EXPECT_EQ(plat::Trim(u"    "), u"");
}

TEST(Runtime, LeftRightAndMidCountFromOne) {
    EXPECT_EQ(plat::Mid(u"abcdef", 2, 3), u"bcd");
    EXPECT_EQ(plat::Mid(u"abcdef", 5), u"ef");
    EXPECT_EQ(plat::Mid(u"abc", 4), u"");
    EXPECT_EQ(plat::Mid(u"abc", 2, 0), u"");
    EXPECT_EQ(plat::Left(u"abc", 5), u"abc");
    EXPECT_EQ(plat::Right(u"abc", 2), u"bc");
    EXPECT_EQ(ErrorNumber([] { plat::Mid(u"abc", 0); }), plat::errInvalidCall);
    EXPECT_EQ(ErrorNumber([] { plat::Mid(u"abc", 1, -1); }), plat::errInvalidCall);
    EXPECT_EQ(ErrorNumber([] { plat::Left(u"abc", -1); }), plat::errInvalidCall);
}

}  // namespace
