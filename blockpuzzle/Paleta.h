// The palette's rules on the module data: what a click, a right press, a turn button or a digit selects, and
// how the selection dresses the shadow. The window redraws what each answer asks for.
#pragma once

#include <array>

#include "blockpuzzle/TessalyneModulo.h"

namespace tessalyne {

// What the window must do after a palette rule changed the state.
struct Redesenho {
    bool domino = false;    // Selecao2
    bool l = false;         // Selecao3
    bool cursor = false;    // AlterarCursor
    bool bipe = false;      // refused with the system beep
};

// The cells of the 2 x 2 window a kind covers: top-left, top-right, bottom-right, bottom-left.
std::array<bool, 4> CelulasDoTipo(int tipo);
// The symbol number (1..3, 0 none) each cell of a palette picture shows, in the same order: picture 0, 1 or 2
// at an orientation value (ignored for the monomino).
std::array<int, 4> SimbolosDaPaleta(int figura, int orientacao);
// The kind a palette picture selects at an orientation value, and whether the domino is reversed.
int TipoDaOrientacao(int figura, int orientacao);

// The shadow back at its start position, as every turn and digit does first.
void ReiniciarSombra(ModTessalyne& m);
// AlterarCursor's state: the kind wrapped into 0..6, the markers hidden, their pattern and colour.
void AplicarSelecao(ModTessalyne& m);
// Selecao2's state: the domino's reversal follows its orientation value.
void AplicarOrientacaoDomino(ModTessalyne& m);

// Picture2_Click(Index).
Redesenho CliquePaleta(ModTessalyne& m, int indice);
// Picture2_MouseDown with the right button.
Redesenho GirarPaleta(ModTessalyne& m, int indice);
// Command1_Click(Index): 0 "<<", 1 ">>".
Redesenho GirarSelecionada(ModTessalyne& m, int indice);
// Form_KeyPress with a character code.
Redesenho TeclaPaleta(ModTessalyne& m, int tecla);
// The hidden key Shift+Ctrl+Alt+F: counters filled, the clock at 30 s. relogio is Relogio() now.
void EncherContadores(ModTessalyne& m, double relogio);

}  // namespace tessalyne
