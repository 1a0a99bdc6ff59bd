// The pieces: dealing the edges and the tray, the edge curves and the outline of every piece.
#pragma once

#include <QPoint>

#include <vector>

#include "jigsaw/DazoveModulo.h"
#include "platform/Region.h"
#include "platform/Services.h"

namespace dazove {

// Shapes 1 to 40 are dealt; each type and size holds 52 curves.
inline constexpr int FormatosSorteados = 40;
inline constexpr int CurvasPorTipo = 52;

// A random edge shape, 1 to 40.
int SortearFormato(plat::Random& aleatorio);

// Builds Partes for Colunas x Linhas pieces and deals the tray, after seeding the generator from the time of day;
// clears the saved-game path, the elapsed time and the kept picture bytes. The window resets its title.
void CriarPartes(DazoveModulo& m, plat::Random& aleatorio, float horaDoDia);

// The resource of an edge curve: its type ("H" or "V") and number.
struct RecursoCurva {
    const char* tipo;
    int numero;
};
RecursoCurva RecursoDaCurva(int formato, bool horizontal, bool pequenas);

// The points of a side (indices from 0 here): the curve, or a straight side for shape 0, then three points the
// caller fills in. Throws plat::Error 326 when a curve resource is missing.
std::vector<QPoint> PoligonoLado(int formato, bool horizontal, bool pequenas, const Geometria& g);

// The 21 points of the body: the largest shape a piece can take.
std::vector<QPoint> PoligonoParte(const Geometria& g);

// The outline of a piece in its own window: the body with each side cut back to its curve.
plat::Region RegiaoParte(const Parte& parte, bool pequenas, const Geometria& g);

}  // namespace dazove
