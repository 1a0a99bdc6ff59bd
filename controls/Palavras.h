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

}  // namespace ctl
