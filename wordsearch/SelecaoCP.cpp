// The drag's rules in pixels: cells, centres, the clamp and the outline's rectangle.
#include "wordsearch/SelecaoCP.h"

#include <algorithm>
#include <cmath>

namespace ruvuzeze {

namespace {

// Nearest whole number, an exact half to the even neighbour (the default rounding mode).
long Arredondar(double v) { return std::lrint(v); }

int CelulaNoEixo(double v, int celulas, int t) {
    const double celula = std::floor(v / t) + 1;
    return static_cast<int>(std::clamp(celula, 1.0, static_cast<double>(std::max(celulas, 1))));
}

double PrenderNoEixo(double v, int limite) {
    if (v > limite) return limite;
    if (v < 1) return 1;
    return v;
}

double CentroNoEixo(double v, int t) { return static_cast<double>(Arredondar(v) / t * t) + t / 2.0; }

}  // namespace

CelulaSelecao CelulaNoPonto(double x, double y, int colunas, int linhas, int tamanhoCelula) {
    if (tamanhoCelula <= 0) return {1, 1};
    return {CelulaNoEixo(x, colunas, tamanhoCelula), CelulaNoEixo(y, linhas, tamanhoCelula)};
}

PontoCP CentroNoPonto(double x, double y, int tamanhoCelula) {
    if (tamanhoCelula <= 0) return {};
    return {CentroNoEixo(x, tamanhoCelula), CentroNoEixo(y, tamanhoCelula)};
}

bool IniciaSelecao(double x, double y, int colunas, int linhas, int tamanhoCelula) {
    // Before the first drawing the geometry is 0 and nothing lies inside.
    if (tamanhoCelula <= 0 || colunas <= 0 || linhas <= 0) return false;
    return x < colunas * tamanhoCelula - 1 && y < linhas * tamanhoCelula - 1;
}

PontoCP PrenderNaGrade(double x, double y, int colunas, int linhas, int tamanhoCelula) {
    return {PrenderNoEixo(x, colunas * tamanhoCelula - 1), PrenderNoEixo(y, linhas * tamanhoCelula - 1)};
}

int RaioDoContorno(int tamanhoCelula) { return static_cast<int>(Arredondar(tamanhoCelula / 2.0 - 1)); }

RetanguloContorno ContornoEntre(PontoCP centro, PontoCP atual, int raio) {
    const double r = raio;
    const double cx = centro.X, cy = centro.Y, px = atual.X, py = atual.Y;
    double esquerda = 0, topo = 0, largura = 0, altura = 0;
    bool leftDown = false;
    if (px >= cx && py >= cy) {
        esquerda = cx - r, topo = cy - r, largura = px - cx + 2 * r, altura = py - cy + 2 * r, leftDown = true;
    } else if (px >= cx) {
        esquerda = cx - r, topo = py - r, largura = px - cx + 2 * r, altura = cy - py + 2 * r, leftDown = false;
    } else if (py < cy) {
        esquerda = px - r, topo = py - r, largura = cx - px + 2 * r, altura = cy - py + 2 * r, leftDown = true;
    } else {
        esquerda = px - r, topo = cy - r, largura = cx - px + 2 * r, altura = py - cy + 2 * r, leftDown = false;
    }
    auto inteiro = [](double v) { return static_cast<int>(std::clamp<long>(Arredondar(v), -32768, 32767)); };
    return {inteiro(esquerda), inteiro(topo), inteiro(largura), inteiro(altura), leftDown};
}

int CantoDoDisco(double centro, int raio) { return static_cast<int>(Arredondar(centro - raio)); }

int NumeroSomAchou(double segundos) { return static_cast<int>(Arredondar(segundos) % 3) + 1; }

}  // namespace ruvuzeze
