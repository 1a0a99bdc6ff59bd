// Where the status bar's panels go: the width and spring passes, each panel's hit and caption rectangles and
// the gripper, as a function of the panels and the bar's size alone.
#pragma once

#include <vector>

#include "platform/Region.h"

namespace sb {

// What the layout needs of one panel.
struct PainelMedidas {
    bool visivel = false;
    int tipo = 0;
    int largura = 0;        // ClientWidth as configured
    int larguraMinima = 0;  // pMinWidth
    int larguraTexto = 0;   // the caption's width in the font, for size-to-contents panels
    int larguraFigura = 0;  // pw, 0 without a picture
    int alinhamentoFigura = 0;
    int bordaExterna = 0;
    int bordaInterna = 0;
    int espacamento = 0;
};

// Where one visible panel was placed.
struct PainelPosicao {
    bool desenhado = false;  // invisible panels are skipped and keep their old rectangles
    int xi = 0;              // the panel's left edge
    int x = 0;               // the left edge its gradient, caption and picture start from (xi + 2 in style 2)
    int largura = 0;         // w: the configured, spring or size-to-contents width
    plat::Rect painel;       // PanelRects: the panel band less 2 pixels each side
    plat::Rect legenda;      // T before it moves down to the caption line: top 0, bottom the line height
    plat::Rect conteudo;     // ContentsLeft .. ContentsBottom
};

struct BarraMedidas {
    int largura = 0;        // SW
    int altura = 0;         // SH
    int apperance = 1;
    bool gripper = false;
    int alturaLinha = 0;    // one line of text in the bar's font
    int larguraMedida = 0;  // "DummyText" in that font, the caption's width for an unknown picture alignment
};

struct BarraLayout {
    int topo = 0;   // the panel band
    int fundo = 0;
    int v = 0;      // SH / 7, rounded
    std::vector<PainelPosicao> paineis;  // one per panel, in order
    plat::Rect gripper;
};

BarraLayout CalcularLayout(const BarraMedidas& barra, const std::vector<PainelMedidas>& paineis);

}  // namespace sb
