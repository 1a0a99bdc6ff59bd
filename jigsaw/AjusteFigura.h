// Fitting a picture to the board: the piece sizes, the cropped or scaled picture, the grid and the board position.
#pragma once

#include <QPoint>
#include <QSize>

#include "jigsaw/DazoveModulo.h"

namespace dazove {

struct Ajuste {
    enum class Modo { Manter, Recortar, Escalar };
    Modo modo = Modo::Manter;
    QSize figura;  // picOpen after fitting
    QSize resize;  // picResize: the grid of whole cells with half a margin on every side
    int colunas = 0;
    int linhas = 0;
    QPoint copia;  // where the picture goes in picResize
};

// The fit of a w x h picture; metafiles are scaled down even without adaptar.
Ajuste AjustarFigura(int w, int h, bool metafile, bool adaptar, const Geometria& geo);

// TopoTabuleiro and EsquerdaTabuleiro (as y and x): the board centred in the window's height and in the band of 388
// pixels right of the tray.
QPoint PosicaoTabuleiro(int alturaInterna, QSize resize);

// Metafile or not, by the last four characters of the path.
bool EhMetafile(const QString& caminho);

}  // namespace dazove
