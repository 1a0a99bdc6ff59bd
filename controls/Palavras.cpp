// The word alphabet, its filter and the Portuguese collation.
#include "controls/Palavras.h"

#include <QCollator>
#include <QLocale>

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

}  // namespace ctl
