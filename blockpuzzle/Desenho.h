// The board's drawing primitives: the grid, the bevelled pieces, the padlock, the symbol sheet and the copies
// out of it, on the persistent images of the picture boxes.
#pragma once

#include <QImage>
#include <QString>

#include <array>
#include <cstdint>

#include "blockpuzzle/TessalyneModulo.h"

namespace plat {
class Error;
class Picture;
class PictureBox;
}

namespace tessalyne {

// The three colours of a piece class.
struct CoresClasse {
    plat::OleColor face, escura, clara;
};
CoresClasse CoresDaClasse(const ModTessalyne& m, int classe);

// Step 1 of ExibirBloco: the body of kind 0..6 with its origin's top-left pixel at (x0, y0). Without face the
// monomino's inner square is left for its symbol.
void DesenharCorpo(plat::PictureBox& pic, int tipo, int x0, int y0, const CoresClasse& cores, bool comFace = true);
// The empty board: button face, the grid of shadow-grey and white lines, the black right and bottom edges.
void DesenharGrade(plat::PictureBox& pic);
// The padlock's image, row by row: K black, W white, G grey, S silver, O olive, '.' outside the padlock.
extern const std::array<const char*, 18> TabelaCadeado;
// Picture6: the 15 x 18 image (black outside) and, from x 15, its mask (black on the padlock, white elsewhere).
QImage ImagemCadeado();
// The sheet of the symbol set for Figura (any value but 2, 3 and 4 draws Padrão): four columns of backgrounds,
// four pictures each; the custom set only gets its backgrounds here, its figures through CombinarFigura. The
// masks and colour pictures are Picture10 and Picture11.
void DesenharFolha(plat::PictureBox& folha, const ModTessalyne& m, const QImage& mascaras, const QImage& figuras);
// A custom figure file as the sheet and the dialog show it: a bitmap as it is, an icon with its transparency, a
// metafile played over fundo. Throws plat::Error as the platform's picture loader does.
plat::Picture CarregarFigura(const QString& caminho, plat::OleColor fundo);
// The loader refused the file as no picture it can show: missing, unreadable, damaged or beyond its limits.
bool FiguraNaoCarregavel(const plat::Error& e);
// Custom figure s from its 42 x 42 box into row s of every column of the sheet: the pixels of colour mascara
// (never a system colour) stay the column's background. trabalho is the 84 x 42 figure and mask image.
void CombinarFigura(plat::PictureBox& folha, const plat::PictureBox& caixa, std::int32_t mascara, int s, QImage& trabalho);
// The 42 x 42 symbol image on the background of column (0 board, 1..3 the classes) to (x, y).
void CopiarSimbolo(plat::PictureBox& destino, const plat::PictureBox& folha, int coluna, int imagem, int x, int y);

}  // namespace tessalyne
