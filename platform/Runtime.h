// The runtime's number conversions, Val, Format and string functions, with the code page's accented letters.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QTime>

#include <cstdint>

#include "platform/Services.h"

namespace plat {

// Error numbers the runtime raised, used the same way here.
enum RuntimeErrorNumber : long {
    errInvalidCall = 5,
    errOverflow = 6,
    errSubscript = 9,
    errTypeMismatch = 13,
    errFileNotFound = 53,
    errPastEndOfFile = 62,
    errBadRecordNumber = 63,
    errPathFileAccess = 75,
    errInvalidFileFormat = 321,
};

// An Error with the runtime's description of the number; detail, when given, follows it.
Error RuntimeError(long number, const QString& detail = QString());

// ---- Numbers ----

// Nearest whole number, a half going to the even neighbour: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -1.5 -> -2.
double RoundHalfEven(double x);

// Conversions that round half to even and raise error 6 when the result does not fit (or x is NaN).
std::int16_t CInt(double x);
std::int32_t CLng(double x);
std::uint8_t CByte(double x);

// Truncation: Fix toward zero, Int toward minus infinity (Fix(-1.5) = -1, Int(-1.5) = -2).
double Fix(double x);
double Int(double x);

// The runtime's Val: blanks, tabs and line feeds anywhere are ignored; then an optional sign, digits with
// at most one '.', an optional exponent (E or D), stopping at the first other character; "&H" reads
// hexadecimal, four digits or fewer as a 16-bit and up to eight as a 32-bit signed value. Nothing readable
// gives 0. A value too large for a double, or hexadecimal past 32 bits, raises error 6.
double Val(QStringView text);

// ---- Format ----

// pattern of '0's only ("00", "00000000"): the value rounded to a whole number (halves away from zero)
// with at least as many digits as the pattern has; a negative value keeps its sign ("-05").
QString Format(double value, QStringView pattern);

// Date and time patterns of "dd", "mm", "yyyy", "hh", "nn" and "ss" with ':', '/', '-', '.' and blanks
// between: "dd/mm/yyyy", "hh:mm:ss". "mm" after "hh" or before "ss" is minutes, otherwise the month.
QString Format(const QDateTime& when, QStringView pattern);
QString Format(const QDate& date, QStringView pattern);
QString Format(const QTime& time, QStringView pattern);

// ---- Strings ----

// Upper and lower case that never leave the code page: "ç" <-> "Ç", "ÿ" <-> "Ÿ", while "ß" and "µ",
// whose capitals it lacks, stay as they are; one character in, one character out.
QString UCase(QStringView text);
QString LCase(QStringView text);

// Only the blank (32) is trimmed, as the runtime did: tabs and no-break spaces stay.
QString Trim(QStringView text);
QString LTrim(QStringView text);
QString RTrim(QStringView text);

// Left, Right and Mid with 1-based start; a negative length or a start below 1 raises error 5.
QString Left(QStringView text, qsizetype length);
QString Right(QStringView text, qsizetype length);
QString Mid(QStringView text, qsizetype start);
QString Mid(QStringView text, qsizetype start, qsizetype length);

}  // namespace plat
