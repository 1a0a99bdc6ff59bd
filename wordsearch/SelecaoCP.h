// The rules of selecting a word by dragging: the cell under a point, a cell's centre, the clamp to the grid and
// the outline's rectangle by quadrant, in the grid picture's pixels.
#pragma once

#include <cstdint>

#include "wordsearch/CPmodulo.h"

namespace ruvuzeze {


// The cell under (x, y): the whole part of x / T plus 1, held within 1..colunas (and rows likewise).
struct CelulaSelecao {
    int Coluna = 0;
    int Linha = 0;
    friend bool operator==(const CelulaSelecao&, const CelulaSelecao&) = default;
};
CelulaSelecao CelulaNoPonto(double x, double y, int colunas, int linhas, int tamanhoCelula);

// The centre of the cell under a point: (x rounded) \ T × T + T / 2, likewise for y; T / 2 is exact.
struct PontoCP {
    double X = 0;
    double Y = 0;
    friend bool operator==(const PontoCP&, const PontoCP&) = default;
};
PontoCP CentroNoPonto(double x, double y, int tamanhoCelula);

// A press starts a drag only inside the grid, short of its last pixel column and row.
bool IniciaSelecao(double x, double y, int colunas, int linhas, int tamanhoCelula);

// A drag's point held within 1..C·T − 1 across and 1..R·T − 1 down.
PontoCP PrenderNaGrade(double x, double y, int colunas, int linhas, int tamanhoCelula);

// The outline's half thickness for a cell size: T / 2 − 1, rounded (7, 8, 9, 11 for 16, 19, 20, 24).
int RaioDoContorno(int tamanhoCelula);

// Where the outline lies from the start cell's centre to the current cell's centre with radius r, rounded to
// whole pixels, and which way its axis runs.
struct RetanguloContorno {
    int Esquerda = 0;
    int Topo = 0;
    int Largura = 0;
    int Altura = 0;
    bool LeftDown = false;
    friend bool operator==(const RetanguloContorno&, const RetanguloContorno&) = default;
};
RetanguloContorno ContornoEntre(PontoCP centro, PontoCP atual, int raio);

// The disc over a pressed cell: its top-left is the centre less the radius, rounded (halves to even).
int CantoDoDisco(double centro, int raio);

// The sound of a found word by the clock: "OK" and (round(seconds) mod 3) + 1.
int NumeroSomAchou(double segundos);

}  // namespace ruvuzeze
