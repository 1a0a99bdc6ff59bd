// The rules of play without a window: the tray's order and layout, the snap test, the clock and the texts.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>
#include <vector>

#include "jigsaw/DazoveModulo.h"

namespace dazove {

inline constexpr int DistanciaEncaixe = 20;

// Closes the gap a removed piece left, counts the tray and stores the count in PartesNaRolagem.
int CompactarRolagem(DazoveModulo& m);

// The tray holds this many pieces without scrolling (8 big, 15 small).
int PartesVisiveis(const Geometria& g);
// The scroll bar's maximum for a tray of `quantas` pieces: the rows less the rows shown.
int MaximoRolagem(int quantas, const Geometria& g);

// One piece window laid out in the tray: the piece, its slot and its place.
struct LugarNaBandeja {
    int parte;
    int slot;
    QPoint posicao;
};
// The pieces shown from tray row `valor` on.
std::vector<LugarNaBandeja> LayoutRolagem(const DazoveModulo& m, int valor);

// Where piece p's window sits when it is placed.
QPoint LugarDaParte(const DazoveModulo& m, int p);
// Whether piece p dropped with its window's corner at `canto` snaps (a starting piece always does).
bool VerificarEncaixe(const DazoveModulo& m, int p, QPoint canto);

// Whole seconds from a millisecond count, rounded to the nearest, halves to even.
std::int64_t SegundosDe(std::int64_t ms);
// "hh:mm:ss", the hours with as many digits as they need.
QString SegundosParaHora(std::int32_t P_Segundos);
// The prompt that asks for the starting pieces; empty when there is nothing to ask.
QString TextoPartesIniciais(int dificuldade, int partesIniciais);
// "Médio - 24 peças - 6 x 4".
QString RotuloTabuleiro(int dificuldade, int colunas, int linhas);
// The board frame, one pixel outside the grid of cells: (x1, y1) and (x2, y2) as corners.
QRect AreaDoJogo(const DazoveModulo& m);

// The picture drawn from n files with the fraction r.
int SortearFigura(float r, int n);
// 1 or 2: which closing sound plays for the fraction r.
int SomFinal(float r);

// The preview's client area for the grid, and where its thumbnail goes in it.
QSize ClientePreview(int colunas, int linhas);
QPoint OrigemMiniatura(QSize cliente, int colunas, int linhas);
// The stored corner put back on the screen when it lies off its right or bottom edge.
QPoint PosicaoPreview(int left, int top, QSize tela);

}  // namespace dazove
