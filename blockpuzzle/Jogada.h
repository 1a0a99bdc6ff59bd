// The play's rules on the module data: where the shadow stands for a pointer position, whether the selected
// piece fits and matches there, what a right press selects, placing a piece and taking one back. The window
// draws what these rules decide.
#pragma once

#include <array>
#include <vector>

#include "blockpuzzle/Paleta.h"
#include "blockpuzzle/Pecas.h"
#include "blockpuzzle/TessalyneModulo.h"

namespace tessalyne {

// The markers' colour where the symbols match.
inline constexpr plat::OleColor CorSombraCoincide = plat::RGB(0, 0, 255);

// The pointer moved by the kind so it stands in a fixed cell of the piece, clamped so the piece stays on the
// board; false when the point is off the board. coluna and linha are the 0-based window.
bool JanelaDoPonteiro(int tipo, double x, double y, int& coluna, int& linha);
// The symbols the window cells must hold for a kind, top-left, top-right, bottom-right, bottom-left (0: any).
std::array<int, 4> SimbolosExigidos(int tipo, bool invertidos);
// Every cell the selected kind covers at the shadow window is empty.
bool JanelaLivre(const ModTessalyne& m);
// The selected kind has none left, by the counters as AlterarCursor reads them.
bool TipoEsgotado(const ModTessalyne& m);
// ExibirSombra's state: PosicaoLivre, the markers' colours and visibility, the board pointer.
void CalcularSombra(ModTessalyne& m);
// A right press over cell (c, r): the kind picked up or the next one, and the palette values that follow.
Redesenho SelecaoDireita(ModTessalyne& m, int c, int r);
// Places the selected piece at the shadow window: counters, markers turned red when the kind is used up, the
// piece recorded. True when the board is now full.
bool ColocarPeca(ModTessalyne& m);

// What taking a piece back did.
struct Retirada {
    bool havia = false;    // a piece covered the cell
    bool travada = false;  // it is locked: beep, nothing changed
    Redesenho redesenho;   // palette pictures to redraw
    std::vector<CelulaPeca> celulas;  // the cells emptied, to repaint
};
// RetirarBloco's state change for the piece over cell (c, r): counters back, selection and palette values.
// The piece stays in the grids: the window runs AlterarCursor and ExibirSombra, then EsvaziarCelulas.
Retirada RetirarPeca(ModTessalyne& m, int c, int r);
void EsvaziarCelulas(ModTessalyne& m, const std::vector<CelulaPeca>& celulas);

}  // namespace tessalyne
