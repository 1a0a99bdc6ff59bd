// The word alphabet, its filter and the Portuguese collation.
#include "controls/Palavras.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <optional>

#include "platform/Runtime.h"

namespace ctl {

bool LetraDoAlfabeto(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= 192 && u <= 197) || (u >= 199 && u <= 207) || (u >= 210 && u <= 214) ||
           (u >= 217 && u <= 220);
}

QString FiltrarPalavra(QStringView texto) {
    QString resultado;
    for (const QChar c : plat::UCase(texto))
        if (LetraDoAlfabeto(c)) resultado += c;
    return resultado;
}

const QCollator& ColacaoPortuguesa() {
    static const QCollator colacao = [] {
        QCollator c(QLocale(QLocale::Portuguese, QLocale::Brazil));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return colacao;
}

namespace {

// A character's place in the collation when it is a space, a digit, a plain letter or a Latin-1 letter with one
// accent: its first-level weight (the folded base character) and its accent's second-level rank (0 for none).
struct Peso {
    char16_t base = 0;
    int acento = 0;
};

enum Acento { Nenhum, Agudo, Grave, Circunflexo, Anel, Trema, Til, Cedilha };

std::optional<Peso> PesoDe(char16_t u) {
    if (u == u' ' || (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z')) return Peso{u, Nenhum};
    if (u >= u'A' && u <= u'Z') return Peso{char16_t(u | 0x20), Nenhum};
    if (u < 0xC0 || u > 0xFF || u == 0xD7 || u == 0xF7) return std::nullopt;
    // U+00C0 to U+00DF, then the same letters in lower case 32 places on; a blank marks those with no base letter.
    static constexpr char bases[] = "aaaaaa ceeeeiiii nooooo  uuuuy  ";
    static constexpr Acento acentos[32] = {
        Grave,  Agudo, Circunflexo, Til,         Trema, Anel,        Nenhum, Cedilha,      // À to Ç
        Grave,  Agudo, Circunflexo, Trema,       Grave, Agudo,       Circunflexo, Trema,   // È to Ï
        Nenhum, Til,   Grave,       Agudo,       Circunflexo, Til,   Trema,  Nenhum,       // Ð to ×
        Nenhum, Grave, Agudo,       Circunflexo, Trema, Agudo,       Nenhum, Nenhum,       // Ø to ß
    };
    if (u == 0xFF) return Peso{u'y', Trema};
    const int i = (u - 0xC0) & 31;
    if (bases[i] == ' ') return std::nullopt;
    return Peso{char16_t(bases[i]), acentos[i]};
}

}  // namespace

int CompararPortugues(QStringView a, QStringView b) {
    // Words and names of spaces, digits and letters with at most one accent, the common case, are ordered here as
    // the collation orders them: by their base characters first, ignoring case, then by their accents from the
    // left, each accent after the bare letter. Anything else goes to the collation itself.
    const auto pesada = [](QStringView s) {
        return std::all_of(s.begin(), s.end(), [](QChar c) { return PesoDe(c.unicode()).has_value(); });
    };
    if (!pesada(a) || !pesada(b)) return ColacaoPortuguesa().compare(a, b);
    int segundo = 0;
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i) {
        const Peso x = *PesoDe(a[i].unicode()), y = *PesoDe(b[i].unicode());
        if (x.base != y.base) return x.base < y.base ? -1 : 1;
        if (!segundo && x.acento != y.acento) segundo = x.acento < y.acento ? -1 : 1;
    }
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return segundo;
}

}  // namespace ctl
