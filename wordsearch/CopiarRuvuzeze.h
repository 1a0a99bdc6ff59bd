// The Edit menu's copies: the letter grid as a metafile picture and the hidden words as text.
#pragma once

#include <QSizeF>
#include <QString>

#include <functional>

#include "platform/Canvas.h"
#include "wordsearch/CPmodulo.h"

namespace ctl {
class WMFctl;
}

namespace ruvuzeze {

// A letter's width and height in the screen grid's font, in pixels.
using MedidaLetra = std::function<QSizeF(const QString& letra)>;

// The place of a cell's letter in the copy: centred in its 18-unit cell by the screen font's measure, one unit
// low, 17 units each way.
plat::Rect RetanguloLetra(int coluna, int linha, QSizeF medida);

// Records the grid's letters, black on a transparent background in the grid font, into a recording of
// Colunas x 18 by Linhas x 18 units; empty cells draw nothing.
void DesenharGradeWMF(plat::Canvas& dc, ctl::WMFctl& wmf, const CPmodulo& modulo, const MedidaLetra& medir);

// The 30 words, one a line, joined by CR LF with none after the last.
QString TextoRuvuzeze(const CPmodulo& modulo);

}  // namespace ruvuzeze
