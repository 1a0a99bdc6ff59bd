// The maze on paper: the title, the walls with the taps' and drains' openings, and the solution upside down.
#pragma once

#include "maze/ModRavazuziv.h"

namespace plat {
class Canvas;
}

namespace ravazuziv {

// The printed side of a cell for the screen's side: 32 → 28, 24 → 21, 16 → 14 points.
int LadoImpresso(int ladoCelula);

// The page in points on a canvas that counts twips; `ponto` is one printer dot in twips, the width of every line.
void DesenharPagina(plat::Canvas& paginaTwips, const ModRavazuziv& m, int ponto);

// A4 portrait on the current printer, without a dialog. Any printer failure shows "Ocorreu um erro inesperado!"
// and abandons the document; the game is untouched either way.
void ImprimirRavazuziv(ModRavazuziv& m);

}  // namespace ravazuziv
