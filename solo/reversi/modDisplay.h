// What the 64 square images show: a disc, a marker or nothing, worked out from the module data.
#pragma once

#include <array>
#include <cstdint>

#include "solo/reversi/ReversiModulo.h"

namespace reversi {

// The picture number each square image shows (imgJogo 1 to 7); 0 shows nothing, so the painted board shows through.
using FigurasCasas = std::array<std::int16_t, NumCasas>;

// The legal-move marker on every empty legal square, when ExibirPotenciais is on; other squares keep their picture.
void MostrarPotenciais(const ReversiModulo& m, FigurasCasas& figuras);
// Every square shows what Casas holds, which also takes away every marker.
void DesenharPedras(const ReversiModulo& m, FigurasCasas& figuras);

}  // namespace reversi
