// The typing overlay's drawing.
#include "crossword/DigitarOverlay.h"

#include "crossword/Tabuleiro.h"

namespace zadorira {

plat::Rect RetanguloOverlay(const PalavraColocada& palavra, int tamanhoCelula) {
    const int t = tamanhoCelula;
    const int x = t * (palavra.Coluna - 1);
    const int y = t * (palavra.Linha - 1);
    const int w = palavra.Horizontal ? t * palavra.Tamanho : t;
    const int h = palavra.Horizontal ? t : t * palavra.Tamanho;
    return {x, y, x + w, y + h};
}

void CopiarCelulas(plat::Canvas& overlay, const QImage& tabuleiro, const plat::Rect& lugar) {
    overlay.BitBlt(0, 0, lugar.right - lugar.left, lugar.bottom - lugar.top, tabuleiro, lugar.left, lugar.top,
                   plat::SRCCOPY);
}

void TingirOverlay(plat::Canvas& overlay, int w, int h, plat::OleColor cor) {
    if (w <= 0 || h <= 0) return;
    QImage tinta(w, h, QImage::Format_RGB32);
    tinta.fill(plat::ToQColor(cor));
    overlay.AlphaBlend(0, 0, w, h, tinta, 0, 0, w, h, AlfaOverlay);
}

void DesenharCursor(plat::Canvas& overlay, int x, int y, bool mostrar) {
    const plat::OleColor cor = mostrar ? plat::RGB(0, 0, 0) : overlay.GetPixel(x, y - 1);
    if (cor == plat::CLR_INVALID) return;
    overlay.FillRect({x, y, x + 7, y + 3}, plat::Brush::SolidColor(cor));
}

void PintarGlifo(plat::Canvas& dc, const QImage& fonte, int indice, int x, int y) {
    if (indice < 0 || fonte.isNull()) return;
    dc.BitBlt(x, y, 8, 14, fonte, 8 * indice, BandaMaiusculasY, plat::SRCAND);
}

void PintarLetraSocorro(plat::Canvas& dc, const QImage& fonte, int indice, int x, int y) {
    if (indice < 0 || fonte.isNull()) return;
    dc.BitBlt(x, y, 8, 14, fonte, 8 * indice, BandaMaiusculasY, plat::SRCAND);
    dc.BitBlt(x, y, 8, 14, fonte, 8 * indice, BandaVermelhaY, plat::SRCPAINT);
}

void PintarLetrasReveladas(plat::Canvas& tabuleiro, const ZadoriraModulo& modulo, const QImage& fonte) {
    if (modulo.GradeSocorro.Vazia() || modulo.GradeSolucao.Vazia()) return;
    const int t = modulo.TamanhoCelula;
    const int m = (t - 16) / 2;
    for (int c = 1; c <= Colunas; ++c)
        for (int r = 1; r <= Linhas; ++r)
            if (modulo.GradeSocorro(c, r) == CelulaSocorro)
                PintarLetraSocorro(tabuleiro, fonte, IndiceGlifo(modulo.GradeSolucao(c, r)), m + t * (c - 1) + 4,
                                   m + t * (r - 1) + 1);
}

void DesenharQuadroSocorro(plat::Canvas& caixa, const QImage& tabuleiro, int x, int y, const QImage& fonte,
                           int indice, const QuadroZoom& quadro) {
    caixa.BitBlt(0, 0, 64, 64, tabuleiro, x, y, plat::SRCCOPY);
    if (indice < 0 || fonte.isNull()) return;
    caixa.StretchBlt(0, 0, quadro.largura, quadro.altura, fonte, 8 * indice, BandaMaiusculasY, 8, 14, plat::SRCAND);
}

}  // namespace zadorira
