// Board drawing on any canvas, so the screen, the printer and the metafile agree.
#include "crossword/Tabuleiro.h"

#include "platform/Font.h"

namespace zadorira {

namespace {

// A filled box with both corners included, as the runtime's Line ... BF.
void Caixa(plat::Canvas& dc, int x1, int y1, int x2, int y2, plat::OleColor cor) {
    dc.FillRect({x1, y1, x2 + 1, y2 + 1}, plat::Brush::SolidColor(cor));
}

void Contorno(plat::Canvas& dc, int x1, int y1, int x2, int y2, plat::OleColor cor) {
    dc.FrameRect({x1, y1, x2 + 1, y2 + 1}, plat::Brush::SolidColor(cor));
}

// A line that leaves out its last point.
void Linha(plat::Canvas& dc, int x1, int y1, int x2, int y2, plat::OleColor cor) {
    plat::SelectedPen caneta(dc, {plat::PenStyle::Solid, 1, cor});
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
}

void DesenharMarca(plat::Canvas& dc, const PalavraColocada& palavra, int n, const EstiloTabuleiro& estilo,
                   const FigurasTabuleiro& figuras) {
    const int t = estilo.tamanhoCelula;
    const int h = (t - 16) / 2;
    const Celula id = CelulaIdentificador(palavra);
    const int x0 = t * (id.Coluna - 1);
    const int y0 = t * (id.Linha - 1);
    // A colour outside 8..15 can only come from an edited settings store; it draws as the default, 9.
    const int cor = (estilo.corIdentificador >= 8 && estilo.corIdentificador <= 15) ? estilo.corIdentificador : 9;
    const plat::OleColor escura = estilo.classico ? plat::QBColor(cor - 8) : estilo.corFundo;
    const plat::OleColor clara = estilo.classico ? plat::QBColor(cor) : estilo.corFundo;
    const int mx = x0 + h + (palavra.Horizontal ? 3 : 5);
    if (estilo.marcadorSimples) {
        dc.TextOut(mx, y0 + h - 1, QString(QChar(96 + n)));
    } else if (!figuras.fonte.isNull()) {
        dc.BitBlt(mx, y0 + h + (palavra.Horizontal ? 3 : 2), 10, 11, figuras.fonte, 10 * (n - 1), BandaContornadasY,
                  plat::SRCCOPY);
    }
    if (palavra.Horizontal) {
        const int x = t * (palavra.Coluna - 1);
        Linha(dc, x - 1, y0 + h + 5, x - 1, y0 + h + 12, escura);
        Linha(dc, x - 3, y0 + h + 5, x - 3, y0 + h + 12, escura);
        Linha(dc, x - 2, y0 + h + 4, x - 2, y0 + h + 13, clara);
    } else {
        const int y = t * (palavra.Linha - 1);
        Linha(dc, x0 + h + 5, y - 1, x0 + h + 12, y - 1, escura);
        Linha(dc, x0 + h + 5, y - 3, x0 + h + 12, y - 3, escura);
        Linha(dc, x0 + h + 4, y - 2, x0 + h + 13, y - 2, clara);
    }
}

}  // namespace

int IndiceGlifo(int codigo) {
    if (codigo >= 65 && codigo <= 90) return codigo - 65;
    if (codigo >= 192 && codigo <= 197) return codigo - 166;
    if (codigo >= 200 && codigo <= 207) return codigo - 168;
    if (codigo >= 210 && codigo <= 214) return codigo - 170;
    if (codigo >= 217 && codigo <= 220) return codigo - 172;
    if (codigo == 199) return 49;
    return -1;
}

void DesenharCruzada(plat::Canvas& dc, const Grade& gradeSolucao, const Vetor<PalavraColocada>& palavras,
                     const EstiloTabuleiro& estilo, const FigurasTabuleiro& figuras) {
    const int t = estilo.tamanhoCelula;
    const plat::OleColor contorno = estilo.classico ? plat::QBColor(0) : estilo.corCantoDicas;
    // Column by column, top to bottom: each cell covers the shadows of the cells above and to its left.
    for (int c = 1; c <= Colunas; ++c) {
        for (int r = 1; r <= Linhas; ++r) {
            if (!EhLetra(gradeSolucao(c, r))) continue;
            if (estilo.classico)
                Caixa(dc, t * (c - 1) + 2, t * (r - 1) + 2, t * c + 2, t * r + 1, plat::QBColor(8));
            else
                Caixa(dc, t * (c - 1) + 1, t * (r - 1) + 1, t * c + 1, t * r + 1, plat::RGB(170, 170, 170));
            Caixa(dc, t * (c - 1), t * (r - 1), t * c, t * r, plat::QBColor(15));
            Contorno(dc, t * (c - 1), t * (r - 1), t * c, t * r, contorno);
            if (!estilo.flat && !figuras.fundo.isNull())
                dc.BitBlt(t * (c - 1) + 1, t * (r - 1) + 1, t - 1, t - 1, figuras.fundo, 20 - t, 20 - t, plat::SRCCOPY);
        }
    }

    const plat::Font fonte{QStringLiteral("Courier New"), 10};
    const plat::Font fonteAnterior = dc.SelectFont(fonte);
    const plat::OleColor corAnterior = dc.SetTextColor(0);
    const plat::BkMode modoAnterior = dc.SetBkMode(plat::BkMode::Transparent);
    const int quantas = std::min(palavras.Tamanho(), NumRuvuzeze);
    for (int n = 1; n <= quantas; ++n) DesenharMarca(dc, palavras(n), n, estilo, figuras);
    dc.SetBkMode(modoAnterior);
    dc.SetTextColor(corAnterior);
    dc.SelectFont(fonteAnterior);
}

void DesenharPalavraResolvida(plat::Canvas& dc, const PalavraColocada& palavra, const Grade& gradeSolucao,
                              int tamanhoCelula, const QImage& tinta, const QImage& fonte) {
    const int t = tamanhoCelula;
    const int h = (t - 16) / 2;
    for (int i = 1; i <= palavra.Tamanho; ++i) {
        const Celula celula = CelulaLetra(palavra, i);
        const int x = t * (celula.Coluna - 1);
        const int y = t * (celula.Linha - 1);
        if (!tinta.isNull()) dc.BitBlt(x + 1, y + 1, t - 1, t - 1, tinta, 0, 0, plat::SRCAND);
        const int glifo = IndiceGlifo(gradeSolucao(celula.Coluna, celula.Linha));
        if (glifo >= 0 && !fonte.isNull())
            dc.BitBlt(x + h + 4, y + h + 1, 8, 14, fonte, 8 * glifo, BandaMaiusculasY, plat::SRCAND);
    }
}

void DesenharProgresso(plat::Canvas& dc, const Grade& gradeSolucao, int tamanhoCelula) {
    const int t = tamanhoCelula;
    for (int c = 1; c <= Colunas; ++c)
        for (int r = 1; r <= Linhas; ++r)
            if (EhLetra(gradeSolucao(c, r))) Contorno(dc, t * (c - 1), t * (r - 1), t * c, t * r, plat::vb3DHighlight);
}

}  // namespace zadorira
