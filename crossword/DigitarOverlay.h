// The typing overlay's drawing: the word's cells copied from the board, the tint, the cursor bar, the typed
// glyphs, and the help command's red letters and zoom frames.
#pragma once

#include <QImage>

#include "crossword/ZadoriraModulo.h"
#include "platform/Canvas.h"

namespace zadorira {

// The overlay's constant source alpha (out of 255) over the copied cells.
constexpr int AlfaOverlay = 115;
// The y of the red capitals in the glyph strip.
constexpr int BandaVermelhaY = 37;

// The overlay's place on the board: over the word's cells, one cell across.
plat::Rect RetanguloOverlay(const PalavraColocada& palavra, int tamanhoCelula);

// The board's pixels under the overlay, copied into `overlay` (already of the overlay's size).
void CopiarCelulas(plat::Canvas& overlay, const QImage& tabuleiro, const plat::Rect& lugar);
// Blends a surface of `cor` over the whole w x h overlay with the constant alpha.
void TingirOverlay(plat::Canvas& overlay, int w, int h, plat::OleColor cor);

// The cursor bar, 7 x 3 pixels from (x, y): black when shown; erased with the colour just above it.
void DesenharCursor(plat::Canvas& overlay, int x, int y, bool mostrar);

// A capital glyph of the strip's first band ANDed in at (x, y).
void PintarGlifo(plat::Canvas& dc, const QImage& fonte, int indice, int x, int y);
// A revealed letter: the dark glyph ANDed, then the red one ORed in, so it shows red over the cell.
void PintarLetraSocorro(plat::Canvas& dc, const QImage& fonte, int indice, int x, int y);

// Every cell marked in GradeSocorro, its letter painted red with its accent over whatever the board shows.
void PintarLetrasReveladas(plat::Canvas& tabuleiro, const ZadoriraModulo& modulo, const QImage& fonte);

// The help animation's sizes and waits, largest first.
struct QuadroZoom {
    int largura;
    int altura;
    int esperaMs;
};
inline constexpr QuadroZoom QuadrosSocorro[] = {{32, 56, 40}, {24, 42, 60}, {16, 28, 90}, {8, 14, 130}};
// One zoom frame: the board behind the box at (x, y), and the glyph stretched over it.
void DesenharQuadroSocorro(plat::Canvas& caixa, const QImage& tabuleiro, int x, int y, const QImage& fonte,
                           int indice, const QuadroZoom& quadro);

}  // namespace zadorira
