// The crossword board drawn through the canvas: letter cells, identifier marks, solved words and the growing board.
#pragma once

#include <QImage>

#include "crossword/ZadoriraModulo.h"
#include "platform/Canvas.h"

namespace zadorira {

// The hidden pictures the board copies from; a missing one is drawn plain.
struct FigurasTabuleiro {
    QImage fonte;  // glyph strip, 400 x 56
    QImage fundo;  // cell texture, the 19 x 19 tile at its top left
};

struct EstiloTabuleiro {
    int tamanhoCelula = 16;
    bool classico = false;
    bool flat = false;
    bool marcadorSimples = true;
    int corIdentificador = 9;
    plat::OleColor corFundo = plat::RGB(150, 200, 250);
    // The cells' border outside the classic style: the hint panel's top-left colour.
    plat::OleColor corCantoDicas = 0;
};

// Glyph strip bands.
constexpr int BandaMaiusculasY = 0;
constexpr int BandaMinusculasY = 15;
constexpr int BandaContornadasY = 26;

// The capital glyph of a grid letter code in the strip's first band, or -1 when it has none.
int IndiceGlifo(int codigo);

// Every letter cell as an empty square, then every word's mark numbered by its place in `palavras`.
void DesenharCruzada(plat::Canvas& dc, const Grade& gradeSolucao, const Vetor<PalavraColocada>& palavras,
                     const EstiloTabuleiro& estilo, const FigurasTabuleiro& figuras);

// One word as solved: each cell tinted by `tinta` (ANDed in) and lettered with its accented capital.
void DesenharPalavraResolvida(plat::Canvas& dc, const PalavraColocada& palavra, const Grade& gradeSolucao,
                              int tamanhoCelula, const QImage& tinta, const QImage& fonte);

// The letter cells placed so far as white outlines, while the crossword is being built.
void DesenharProgresso(plat::Canvas& dc, const Grade& gradeSolucao, int tamanhoCelula);

}  // namespace zadorira
