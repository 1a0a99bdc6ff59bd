// The suite's words: the letters a word may hold, the filter that keeps only them, and the Portuguese order of lists.
#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

class QCollator;

namespace ctl {

// A-Z and the accented capitals À-Å, Ç, È-Ï, Ò-Ö and Ù-Ü; not Æ, Ð, Ñ, × or Ø.
bool LetraDoAlfabeto(QChar c);
// The capital form of every character of text whose capital is a letter of the alphabet, the rest dropped.
QString FiltrarPalavra(QStringView texto);

// The one Portuguese collation: case-insensitive, accented capitals beside their base letters.
const QCollator& ColacaoPortuguesa();
// a before b (< 0), beside it (0) or after it in that collation. Words and names of letters, digits and spaces are
// ordered without opening it, which maps megabytes of collation tables.
int CompararPortugues(QStringView a, QStringView b);

}  // namespace ctl
