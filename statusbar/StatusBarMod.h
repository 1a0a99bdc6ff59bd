// The status bar's module: colour helpers, the two painting helpers and the page's file and colour choosers.
#pragma once

#include <QString>

#include "platform/Canvas.h"
#include "platform/Colors.h"

class QWidget;

namespace sb {

// Rounds to the nearest whole number, an exact half to the even neighbour.
int Arredondar(double v);

// The plain colour whose red, green and blue are each the colour's plus amount, held within 0..255.
plat::OleColor AjustarCor(plat::OleColor cor, int quantia);
// The plain value of a colour, system colours resolved; -1 (0xFFFFFFFF) when the value names no colour.
plat::OleColor TraduzirCor(plat::OleColor cor);
// Fills r with the colour, or draws its one-pixel frame when preencher is false.
void PintarRetangulo(plat::Canvas& dc, const plat::Rect& r, plat::OleColor cor, bool preencher);
// A solid line from (x1, y1) to (x2, y2), its end point left out, with a pen of the given width.
void DesenharLinha(plat::Canvas& dc, int x1, int y1, int x2, int y2, plat::OleColor cor, int largura);

// The open-file dialog; filter in "description|pattern|..." form. The chosen path, or "" when cancelled.
QString EscolherArquivo(const QString& titulo, const QString& filtro, const QString& extensaoPadrao);
// The colour dialog, starting at cor, with 16 custom colours kept for the run; cor again when cancelled.
plat::OleColor EscolherCor(plat::OleColor cor, QWidget* dono);

}  // namespace sb
