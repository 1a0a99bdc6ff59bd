// Printing the maze: one page drawn through the printer's canvas in points, 20 twips each.
#include "maze/ImpressaoRavazuziv.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/Canvas.h"
#include "platform/Printer.h"

namespace ravazuziv {

namespace {

constexpr int Twips = 20;
constexpr plat::OleColor Preto = 0;
constexpr plat::OleColor Branco = 0xFFFFFF;

// Drawing in points with the runtime's rules: strokes and boxes take both ends, lines leave out their last point.
class Pagina {
public:
    Pagina(plat::Canvas& dc, int ponto) : dc_(dc), ponto_(ponto) {}

    // A horizontal or vertical stroke, or a filled box, corners included.
    void Caixa(int x1, int y1, int x2, int y2, plat::OleColor cor) {
        if (x1 > x2) std::swap(x1, x2);
        if (y1 > y2) std::swap(y1, y2);
        dc_.FillRect({x1 * Twips, y1 * Twips, x2 * Twips + ponto_, y2 * Twips + ponto_}, plat::Brush::SolidColor(cor));
    }
    // Any stroke: axis-aligned ones as boxes, others as a line with its end dot.
    void Traco(int x1, int y1, int x2, int y2) {
        if (x1 == x2 || y1 == y2) return Caixa(x1, y1, x2, y2, Preto);
        Linha(x1, y1, x2, y2);
        Caixa(x2, y2, x2, y2, Preto);
    }
    void Linha(int x1, int y1, int x2, int y2) {
        const plat::SelectedPen caneta(dc_, {plat::PenStyle::Solid, ponto_, Preto});
        dc_.MoveTo(x1 * Twips, y1 * Twips);
        dc_.LineTo(x2 * Twips, y2 * Twips);
    }
    void Contorno(int x1, int y1, int x2, int y2) {
        Caixa(x1, y1, x2, y1, Preto);
        Caixa(x1, y2, x2, y2, Preto);
        Caixa(x1, y1, x1, y2, Preto);
        Caixa(x2, y1, x2, y2, Preto);
    }
    // Text whose cell's top left lies at (x, y) twips.
    void Texto(int x, int y, const QString& texto) {
        dc_.SetTextColor(Preto);
        dc_.SetBkMode(plat::BkMode::Transparent);
        dc_.TextOut(x, y, texto);
    }
    int LarguraTexto(const QString& texto) const { return dc_.TextExtent(texto).width(); }
    plat::Canvas& dc() { return dc_; }

private:
    plat::Canvas& dc_;
    int ponto_;
};

plat::Font Fonte(bool negrito) {
    plat::Font f;
    f.name = QStringLiteral("Courier New");
    f.size = 12;
    f.bold = negrito;
    return f;
}

int Numero(const QString& caminho, qsizetype i) { return QStringView(caminho).mid(i, 2).toInt(); }

}  // namespace

int LadoImpresso(int ladoCelula) {
    switch (ladoCelula) {
    case 32: return 28;
    case 16: return 14;
    default: return 21;
    }
}

void DesenharPagina(plat::Canvas& paginaTwips, const ModRavazuziv& m, int ponto) {
    Pagina pg(paginaTwips, ponto);
    const int s = LadoImpresso(m.LadoCelula);

    pg.dc().SelectFont(Fonte(true));
    pg.Texto((paginaTwips.Size().width() - pg.LarguraTexto(TituloPrograma)) / 2, 15 * Twips, TituloPrograma);
    pg.dc().SelectFont(Fonte(false));

    // Every wall from both of its cells, as the walls were always printed.
    for (int x = 0; x <= m.MaximoX; ++x)
        for (int y = 0; y <= m.MaximoY; ++y) {
            const std::uint8_t g = m.GradeRavazuziv[size_t(x)][size_t(y)];
            const int esq = 30 + x * s, dir = 30 + (x + 1) * s, topo = 48 + y * s, base = 48 + (y + 1) * s;
            if (!(g & Oeste)) pg.Traco(esq, topo, esq, base);
            if (!(g & Leste)) pg.Traco(dir, topo, dir, base);
            if (!(g & Norte)) pg.Traco(esq, topo, dir, topo);
            if (!(g & Sul)) pg.Traco(esq, base, dir, base);
        }

    // The openings: two posts beside each tap and drain, the wall between them taken away in white.
    for (size_t p = 0; p < (m.Dupla ? 2u : 1u); ++p) {
        const int t = 30 + m.ColunaTorneira[p] * s, r = 30 + m.ColunaRalo[p] * s;
        pg.Caixa(t, 42, t + 1, 48, Preto);
        pg.Caixa(t + s - 1, 42, t + s, 48, Preto);
        pg.Caixa(t, 48, t + s, 48, Branco);
        pg.Caixa(r, 384, r + 1, 390, Preto);
        pg.Caixa(r + s - 1, 384, r + s, 390, Preto);
        pg.Caixa(r, 384, r + s, 384, Branco);
    }

    // The solution turned by 180°: the taps along the bottom of the frame, column 0 at its right.
    pg.Contorno(30, 500, 174, 596);
    const int k = (5 - m.Dificuldade) * 2, o = k / 2;
    for (size_t p = 0; p < (m.Dupla ? 2u : 1u); ++p) {
        const QString& caminho = m.CaminhoSolucao[p];
        int px = m.ColunaTorneira[p], py = 0;
        for (qsizetype i = 0; i + 4 <= caminho.size(); i += 5) {
            const int x = Numero(caminho, i), y = Numero(caminho, i + 2);
            pg.Traco(174 - k * px - o, 596 - k * py - o, 174 - k * x - o, 596 - k * y - o);
            px = x;
            py = y;
        }
    }

    const QString solucao = QStringLiteral("Solução");
    pg.Texto((144 * Twips - pg.LarguraTexto(solucao)) / 2 + 30 * Twips, 480 * Twips, solucao);
    pg.Linha(182, 500, 178, 504);
    pg.Linha(182, 500, 186, 504);
    pg.Linha(182, 500, 182, 596);
}

void ImprimirRavazuziv(ModRavazuziv& m) {
    plat::PrinterService& impressora = plat::Printer();
    try {
        impressora.SetPaperSize(plat::vbPRPSA4);
        impressora.SetOrientation(plat::vbPRORPortrait);
        // One printer dot: the printer's own pen width.
        const int ponto = std::max(1, static_cast<int>(std::lround(impressora.TwipsPerPixelX())));
        DesenharPagina(impressora.PageTwips(), m, ponto);
        impressora.EndDoc();
    } catch (const std::exception&) {
        m.Retorno =
            plat::MsgBox(QStringLiteral("Ocorreu um erro inesperado!"), plat::vbCritical, QStringLiteral("Impressora"));
        try {
            impressora.KillDoc();
            impressora.EndDoc();
        } catch (const std::exception&) {
            // The document is gone either way; one message is enough.
        }
    }
}

}  // namespace ravazuziv
