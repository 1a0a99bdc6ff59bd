// Fitting a picture to the board.
#include "jigsaw/AjusteFigura.h"

#include <QString>

#include <algorithm>

#include "platform/Runtime.h"

namespace dazove {

Geometria GeometriaDasPartes(bool pequenas) {
    Geometria g;
    if (pequenas) {
        g.Celula = 42;
        g.Margem = 32;
        g.LinhasVisiveis = 5;
        g.PartesPorLinha = 3;
        g.PassoHorizontal = 64;
        g.PassoVertical = 84;
    }
    g.TamanhoParte = g.Celula + g.Margem;
    g.MaiorFigura = (pequenas ? 9 : 6) * g.Celula;
    g.MargemRolagem = 12;
    const auto v = [](int x) { return static_cast<std::int16_t>(x); };
    g.LimitesParte = {0,
                      1,
                      v(g.Margem / 2 - 1),
                      v(g.Margem / 2),
                      v(g.Margem / 2 + g.Celula - 2),
                      v(g.Margem / 2 + g.Celula - 1),
                      v(g.TamanhoParte - 2)};
    return g;
}

namespace {

// One side of picResize: the picture rounded up to whole cells plus the margin, at least two cells.
int LadoDoGrid(int lado, const Geometria& g) {
    const int r = lado % g.Celula == 0 ? lado + g.Margem : (lado / g.Celula) * g.Celula + g.TamanhoParte;
    return r == g.TamanhoParte ? r + g.Celula : r;
}

int Arredondar(double x) { return static_cast<int>(plat::RoundHalfEven(x)); }

}  // namespace

Ajuste AjustarFigura(int w, int h, bool metafile, bool adaptar, const Geometria& g) {
    Ajuste a;
    const int l = g.MaiorFigura;
    w = std::max(w, 1);
    h = std::max(h, 1);
    if (!adaptar && !metafile) {
        if (w > l || h > l) a.modo = Ajuste::Modo::Recortar;
        a.figura = QSize(std::min(w, l), std::min(h, l));
    } else if (w > l || h > l) {
        // Fix(W / ratio) with ratio = larger side / L: the larger side becomes L, the other is cut down in
        // proportion, in whole numbers so that no rounding of the division loses a pixel.
        a.modo = Ajuste::Modo::Escalar;
        const long long lw = w > h ? l : static_cast<long long>(w) * l / h;
        const long long lh = w > h ? static_cast<long long>(h) * l / w : l;
        // A picture kept thinner than a pixel would leave a grid without rows.
        a.figura = QSize(std::max<int>(static_cast<int>(lw), 1), std::max<int>(static_cast<int>(lh), 1));
    } else {
        a.figura = QSize(w, h);
    }
    a.resize = QSize(LadoDoGrid(a.figura.width(), g), LadoDoGrid(a.figura.height(), g));
    a.colunas = (a.resize.width() - g.Margem) / g.Celula;
    a.linhas = (a.resize.height() - g.Margem) / g.Celula;
    a.copia = QPoint(Arredondar((a.resize.width() - a.figura.width()) / 2.0 - 1),
                     Arredondar((a.resize.height() - a.figura.height()) / 2.0 - 1));
    return a;
}

QPoint PosicaoTabuleiro(int alturaInterna, QSize resize) {
    return QPoint(Arredondar((388 - resize.width()) / 2.0 + 242), Arredondar((alturaInterna - resize.height()) / 2.0 + 2));
}

bool EhMetafile(const QString& caminho) {
    const QString fim = caminho.right(4).toLower();
    return fim == QLatin1String(".wmf") || fim == QLatin1String(".emf");
}

}  // namespace dazove
