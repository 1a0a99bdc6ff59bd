// The runtime's conversions, Val, Format and string helpers.
#include "platform/Runtime.h"

#include "platform/Cp1252.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace plat {

namespace {

QString Description(long number) {
    switch (number) {
    case errInvalidCall: return QStringLiteral("Chamada de procedimento ou argumento inválido");
    case errOverflow: return QStringLiteral("Estouro");
    case errSubscript: return QStringLiteral("Subscrito fora do intervalo");
    case errTypeMismatch: return QStringLiteral("Tipos incompatíveis");
    case errFileNotFound: return QStringLiteral("Arquivo não encontrado");
    case errPastEndOfFile: return QStringLiteral("Entrada após o final do arquivo");
    case errBadRecordNumber: return QStringLiteral("Número de registro incorreto");
    case errPathFileAccess: return QStringLiteral("Erro de acesso ao caminho/arquivo");
    case errInvalidFileFormat: return QStringLiteral("Formato de arquivo inválido");
    default: return QStringLiteral("Erro %1").arg(number);
    }
}

// The rounded value when it lies in [lo, hi]; error 6 otherwise.
double RoundedInRange(double x, double lo, double hi) {
    const double r = RoundHalfEven(x);
    if (!(r >= lo && r <= hi)) throw RuntimeError(errOverflow);
    return r;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

double HexVal(const std::string& s, std::size_t i) {
    std::uint64_t value = 0;
    for (; i < s.size() && HexDigit(s[i]) >= 0; ++i) {
        value = value * 16 + static_cast<std::uint64_t>(HexDigit(s[i]));
        if (value > 0xFFFFFFFFull) throw RuntimeError(errOverflow);
    }
    if (value <= 0xFFFF) return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

// Does what each character of a case mapping is allowed to do: change only within the code page.
template <typename Map>
QString MapCase(QStringView text, Map map) {
    QString out = text.toString();
    for (QChar& c : out) {
        const QChar mapped = map(c);
        if (mapped != c && (IsCp1252(mapped) || !IsCp1252(c))) c = mapped;
    }
    return out;
}

QString TwoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

}  // namespace

Error RuntimeError(long number, const QString& detail) {
    const QString text = Description(number);
    return Error(number, detail.isEmpty() ? text : text + QStringLiteral(": ") + detail);
}

double RoundHalfEven(double x) {
    if (!std::isfinite(x)) return x;
    const double floor = std::floor(x);
    const double diff = x - floor;
    if (diff < 0.5) return floor;
    if (diff > 0.5) return floor + 1;
    return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

std::int16_t CInt(double x) { return static_cast<std::int16_t>(RoundedInRange(x, -32768, 32767)); }
std::int32_t CLng(double x) { return static_cast<std::int32_t>(RoundedInRange(x, -2147483648.0, 2147483647.0)); }
std::uint8_t CByte(double x) { return static_cast<std::uint8_t>(RoundedInRange(x, 0, 255)); }

double Fix(double x) { return std::trunc(x); }
double Int(double x) { return std::floor(x); }

double Val(QStringView text) {
    std::string s;
    s.reserve(text.size());
    for (const QChar c : text) {
        if (c == u' ' || c == u'\t' || c == u'\n') continue;
        if (c.unicode() >= 0x80) break;
        s.push_back(static_cast<char>(c.unicode()));
    }
    if (s.size() >= 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h')) return HexVal(s, 2);

    // The number in the one form from_chars reads, which no locale can change.
    std::string number;
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    int digits = 0;
    // The decimal magnitude, roughly, tells an overflow from an underflow when from_chars gives up.
    long long magnitude = 0;
    bool significant = false;
    for (; i < s.size() && IsDigit(s[i]); ++i, ++digits) {
        significant = significant || s[i] != '0';
        if (significant) ++magnitude;
        number.push_back(s[i]);
    }
    if (i < s.size() && s[i] == '.') {
        number.push_back('.');
        for (++i; i < s.size() && IsDigit(s[i]); ++i, ++digits) {
            if (!significant && s[i] == '0') --magnitude;
            significant = significant || s[i] != '0';
            number.push_back(s[i]);
        }
    }
    if (digits == 0) return 0;
    long long exponent = 0;
    if (i + 1 < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (s[j] == '+' || s[j] == '-') expNegative = s[j++] == '-';
        if (j < s.size() && IsDigit(s[j])) {
            number.push_back('e');
            if (expNegative) number.push_back('-');
            for (; j < s.size() && IsDigit(s[j]); ++j) {
                number.push_back(s[j]);
                if (exponent < 100000) exponent = exponent * 10 + (s[j] - '0');
            }
            if (expNegative) exponent = -exponent;
        }
    }
    double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        if (magnitude + exponent > 0) throw RuntimeError(errOverflow);
        value = 0;
    }
    return negative ? -value : value;
}

QString Format(double value, QStringView pattern) {
    if (pattern.isEmpty() || pattern.count(u'0') != pattern.size())
        throw std::invalid_argument("Format: only patterns of zeros are supported");
    if (!std::isfinite(value)) throw RuntimeError(errOverflow);
    const double rounded = std::round(value);
    QString digits = QString::number(std::fabs(rounded), 'f', 0);
    if (digits.size() < pattern.size()) digits.prepend(QString(pattern.size() - digits.size(), u'0'));
    return rounded < 0 ? QStringLiteral("-") + digits : digits;
}

QString Format(const QDateTime& when, QStringView pattern) {
    const QDate date = when.date();
    const QTime time = when.time();
    QString out;
    bool afterHours = false;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        if (!c.isLetter()) {
            if (QStringView(u":/-. ").contains(c)) {
                out += c;
                ++i;
                continue;
            }
            throw std::invalid_argument("Format: unsupported character in a date pattern");
        }
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern[i + run].toLower() == c.toLower()) ++run;
        const QString token = pattern.mid(i, run).toString().toLower();
        i += run;
        if (token == u"dd") {
            out += TwoDigits(date.day());
        } else if (token == u"yyyy") {
            out += QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
        } else if (token == u"hh") {
            out += TwoDigits(time.hour());
        } else if (token == u"nn") {
            out += TwoDigits(time.minute());
        } else if (token == u"ss") {
            out += TwoDigits(time.second());
        } else if (token == u"mm") {
            // Minutes right after hours or right before seconds, the month anywhere else.
            const QStringView rest = pattern.mid(i);
            qsizetype next = 0;
            while (next < rest.size() && !rest[next].isLetter()) ++next;
            const bool beforeSeconds = rest.mid(next).startsWith(u"ss", Qt::CaseInsensitive);
            out += TwoDigits(afterHours || beforeSeconds ? time.minute() : date.month());
        } else {
            throw std::invalid_argument("Format: unsupported date or time token");
        }
        afterHours = token == u"hh";
    }
    return out;
}

QString Format(const QDate& date, QStringView pattern) { return Format(QDateTime(date, QTime(0, 0)), pattern); }
QString Format(const QTime& time, QStringView pattern) {
    return Format(QDateTime(QDate(1899, 12, 30), time), pattern);
}

QString UCase(QStringView text) { return MapCase(text, [](QChar c) { return c.toUpper(); }); }
QString LCase(QStringView text) { return MapCase(text, [](QChar c) { return c.toLower(); }); }

QString LTrim(QStringView text) {
    qsizetype start = 0;
    while (start < text.size() && text[start] == u' ') ++start;
    return text.mid(start).toString();
}

QString RTrim(QStringView text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ') --end;
    return text.left(end).toString();
}

QString Trim(QStringView text) { return LTrim(RTrim(text)); }

QString Left(QStringView text, qsizetype length) {
    if (length < 0) throw RuntimeError(errInvalidCall);
    return text.left(length).toString();
}

QString Right(QStringView text, qsizetype length) {
    if (length < 0) throw RuntimeError(errInvalidCall);
    return text.right(length).toString();
}

QString Mid(QStringView text, qsizetype start) {
    if (start < 1) throw RuntimeError(errInvalidCall);
    return start > text.size() ? QString() : text.mid(start - 1).toString();
}

QString Mid(QStringView text, qsizetype start, qsizetype length) {
    if (start < 1 || length < 0) throw RuntimeError(errInvalidCall);
    return start > text.size() ? QString() : text.mid(start - 1, length).toString();
}

}  // namespace plat
