// The puzzle on paper: title, the letter grid with its row letters and column numbers, the numbered words and a
// one-line solution, in fixed fonts at fixed places whatever the screen shows.
#pragma once

#include <QString>

#include "platform/Canvas.h"
#include "wordsearch/CPmodulo.h"

class QWidget;

namespace ruvuzeze {

// " (Fácil)" for 1, " (Médio)" for 2, " (Difícil)" for any other value.
QString TextoDificuldade(int dificuldade);
// "KW - ", the program's title and the difficulty text.
QString TituloImpresso(int dificuldade);
// A column number as the runtime printed a number: a blank in the place of its sign, then its digits.
QString NumeroColuna(int coluna);
// The lower-case letter of a row: "a" for row 1.
QString LetraLinha(int linha);
// Every word's first cell, as its row letter and column, in table order joined by ", ".
QString LinhaSolucao(const CPmodulo& modulo);

// The page, in points, on a canvas that counts twips (20 to the point).
void DesenharPagina(plat::Canvas& paginaTwips, const CPmodulo& modulo);

// The File menu's "&Imprimir": nothing without a game or while the window is busy, then the printer checks
// (silent), the printer dialog, and one page on the chosen printer; a failure says so and abandons the document.
void ImprimirRuvuzeze(CPmodulo& modulo, QWidget* dono);

}  // namespace ruvuzeze
