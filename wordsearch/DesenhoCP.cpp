// The grid's drawing over a canvas: geometry, shades, the cell looks, the three styles and the found marks.
#include "wordsearch/DesenhoCP.h"

#include <algorithm>
#include <cmath>

#include "platform/Cp1252.h"
#include "platform/PictureBox.h"
#include "wordsearch/SelecaoCP.h"

namespace ruvuzeze {

namespace {

int Componente(int v) { return std::clamp(v, 0, 255); }

}  // namespace

GeometriaCP GeometriaDaGrade(bool gradeGrande, bool telaGrande) {
    if (gradeGrande) return {ColunasGrande, LinhasGrande, static_cast<std::int16_t>(telaGrande ? 19 : 16)};
    return {ColunasPequena, LinhasPequena, static_cast<std::int16_t>(telaGrande ? 24 : 20)};
}

void DefinirGeometria(CPmodulo& modulo) {
    const GeometriaCP g = GeometriaDaGrade(modulo.GradeGrande, modulo.TelaGrande);
    modulo.Colunas = g.Colunas;
    modulo.Linhas = g.Linhas;
    modulo.TamanhoCelula = g.TamanhoCelula;
}

TonsCor3D CalcularTons(std::int32_t cor3D) {
    const plat::OleColor cor = plat::ResolveColor(static_cast<plat::OleColor>(cor3D));
    const int vermelho = static_cast<int>(cor & 0xFF);
    const int verde = static_cast<int>((cor >> 8) & 0xFF);
    const int azul = static_cast<int>((cor >> 16) & 0xFF);
    auto claro = [](int v) { return Componente(std::min(v + 64, 255)); };
    // The dark shade stops at 32, never black.
    auto escuro = [](int v) { return Componente(std::max(v - 64, 32)); };
    return {plat::RGB(claro(vermelho), claro(verde), claro(azul)), plat::RGB(escuro(vermelho), escuro(verde), escuro(azul))};
}

EstiloCP EstiloDoTipo(int tipo) {
    if (tipo == 1) return EstiloCP::Botoes;
    if (tipo == 2) return EstiloCP::Relevo;
    return EstiloCP::Comum;
}

QString LetraDaCelula(std::uint8_t codigo) {
    if (codigo == 0) return {};
    return QString(QChar(plat::Cp1252ToUnicode(codigo)));
}

plat::Font FonteDoEstilo(const plat::Font& fonte, EstiloCP estilo, const TipoTelaCP& tela) {
    plat::Font f = fonte;
    f.bold = estilo == EstiloCP::Comum && tela.Negrito;
    return f;
}

std::vector<CelulaCP> CelulasDaPalavra(const PalavraCP& palavra) {
    // Tamanho steps from the first letter: a damaged record can neither loop nor leave the grid array.
    const PassoCP passo = PassoDaDirecao(palavra.Direcao);
    std::vector<CelulaCP> celulas;
    celulas.reserve(palavra.Tamanho);
    int c = palavra.ColunaInicial, r = palavra.LinhaInicial;
    for (int k = 0; k < palavra.Tamanho; ++k, c += passo.Coluna, r += passo.Linha)
        if (c >= 1 && c <= ColunasGrande && r >= 1 && r <= LinhasGrande) celulas.push_back({c, r});
    return celulas;
}

// ---- DesenhoCP ----

DesenhoCP::DesenhoCP(plat::Canvas& canvas, const CPmodulo& modulo, const plat::Font& fonte)
    : DesenhoCP(canvas, modulo, fonte, modulo.TelaCP) {}

DesenhoCP::DesenhoCP(plat::Canvas& canvas, const CPmodulo& modulo, const plat::Font& fonte, const TipoTelaCP& tela)
    : canvas_(canvas), modulo_(modulo), tela_(tela), tons_(CalcularTons(tela.Cor3D)) {
    canvas_.SelectFont(fonte);
    canvas_.SetBkMode(plat::BkMode::Transparent);
}

void DesenhoCP::CaixaCheia(int x1, int y1, int x2, int y2, plat::OleColor cor) {
    canvas_.FillRect({std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1},
                     plat::Brush::SolidColor(cor));
}

void DesenhoCP::Caixa(int x1, int y1, int x2, int y2, plat::OleColor cor) {
    const int l = std::min(x1, x2), r = std::max(x1, x2), t = std::min(y1, y2), b = std::max(y1, y2);
    const plat::Brush pincel = plat::Brush::SolidColor(cor);
    canvas_.FillRect({l, t, r + 1, t + 1}, pincel);
    canvas_.FillRect({l, b, r + 1, b + 1}, pincel);
    canvas_.FillRect({l, t + 1, l + 1, b}, pincel);
    canvas_.FillRect({r, t + 1, r + 1, b}, pincel);
}

void DesenhoCP::Linha(int x1, int y1, int x2, int y2, plat::OleColor cor) {
    const plat::Brush pincel = plat::Brush::SolidColor(cor);
    if (y1 == y2) {
        if (x2 >= x1)
            canvas_.FillRect({x1, y1, x2, y1 + 1}, pincel);
        else
            canvas_.FillRect({x2 + 1, y1, x1 + 1, y1 + 1}, pincel);
    } else if (x1 == x2) {
        if (y2 >= y1)
            canvas_.FillRect({x1, y1, x1 + 1, y2}, pincel);
        else
            canvas_.FillRect({x1, y2 + 1, x1 + 1, y1 + 1}, pincel);
    } else {
        const plat::SelectedPen caneta(canvas_, plat::Pen{plat::PenStyle::Solid, 1, cor});
        canvas_.MoveTo(x1, y1);
        canvas_.LineTo(x2, y2);
    }
}

void DesenhoCP::Ponto(int x, int y, plat::OleColor cor) { canvas_.SetPixel(x, y, cor); }

const DesenhoCP::Medida& DesenhoCP::Medir(std::uint8_t codigo) {
    Medida& m = medidas_[codigo];
    if (!m.medida) {
        const QSize tamanho = canvas_.TextExtent(LetraDaCelula(codigo).isEmpty() ? QStringLiteral(" ") : LetraDaCelula(codigo));
        m = {true, static_cast<double>(tamanho.width()), static_cast<double>(tamanho.height())};
    }
    return m;
}

double DesenhoCP::LetraX(int coluna, std::uint8_t codigo, double dx) {
    const double t = TamanhoCelula();
    return (t - Medir(codigo).w) / 2 + (coluna - 1) * t + dx;
}

double DesenhoCP::LetraY(int linha, std::uint8_t codigo, double dy) {
    const double t = TamanhoCelula();
    return (t - Medir(codigo).h) / 2 + (linha - 1) * t + dy;
}

void DesenhoCP::Letra(int coluna, int linha, double dx, double dy, plat::OleColor cor) {
    if (coluna < 0 || coluna >= ColunasGradeCP || linha < 0 || linha >= LinhasGradeCP) return;
    const std::uint8_t codigo = modulo_.GradeCP(coluna, linha);
    if (codigo == 0) return;
    // Rounded once, where the text goes out, as the picture box's Print rounds its current position.
    const int x = static_cast<int>(std::lround(LetraX(coluna, codigo, dx)));
    const int y = static_cast<int>(std::lround(LetraY(linha, codigo, dy)));
    canvas_.SetTextColor(cor);
    canvas_.TextOut(x, y, LetraDaCelula(codigo));
}

// ---- Cell looks ----

void DesenhoCP::Celula(EstiloCP estilo, AspectoCelula aspecto, int coluna, int linha) {
    switch (estilo) {
    case EstiloCP::Botoes: CelulaBotoes(aspecto, coluna, linha); break;
    case EstiloCP::Relevo: CelulaRelevo(aspecto, coluna, linha); break;
    case EstiloCP::Comum: CelulaComum(aspecto, coluna, linha); break;
    }
}

void DesenhoCP::CelulaComum(AspectoCelula aspecto, int coluna, int linha) {
    const TipoTelaCP& tela = tela_;
    const int t = TamanhoCelula();
    const bool achada = aspecto == AspectoCelula::Achada;
    if (tela.Personalizado3D) {
        const plat::OleColor sombra = static_cast<plat::OleColor>(achada ? tela.SolucaoCor3D : tela.PersonalizadoCor3D);
        Letra(coluna, linha, 1, 0, sombra);
        Letra(coluna, linha, 0, 0, sombra);
    }
    if (aspecto == AspectoCelula::Normal && tela.Grade && tela.Borda)
        Caixa((coluna - 1) * t, (linha - 1) * t, coluna * t, linha * t, static_cast<plat::OleColor>(tela.CorBorda));
    Letra(coluna, linha, 0, 1, static_cast<plat::OleColor>(achada ? tela.CorSolucao : tela.CorLetra));
}

void DesenhoCP::CelulaBotoes(AspectoCelula aspecto, int coluna, int linha) {
    const TipoTelaCP& tela = tela_;
    const int t = TamanhoCelula();
    const int x0 = (coluna - 1) * t, y0 = (linha - 1) * t, x1 = coluna * t, y1 = linha * t;
    const bool achada = aspecto == AspectoCelula::Achada;
    // Raised: light above and left, dark below and right; pressed swaps them.
    const plat::OleColor alto = achada ? tons_.Escuro : tons_.Claro;
    const plat::OleColor baixo = achada ? tons_.Claro : tons_.Escuro;
    if (aspecto == AspectoCelula::Normal) Caixa(x0, y0, x1, y1, CinzaEscuroBotoes);
    Caixa(x0 + 1, y0 + 1, x1 - 1, y1 - 1, alto);
    Linha(x0 + 1, y1 - 1, x1 - 1, y1 - 1, baixo);
    Linha(x1 - 1, y0 + 1, x1 - 1, y1 - 1, baixo);
    Ponto(x1 - 1, y1 - 1, baixo);
    Letra(coluna, linha, 0, 1, static_cast<plat::OleColor>(achada ? tela.CorSolucao3D : tela.CorLetra3D));
}

void DesenhoCP::CelulaRelevo(AspectoCelula aspecto, int coluna, int linha) {
    const int t = TamanhoCelula();
    switch (aspecto) {
    case AspectoCelula::Normal:
        Caixa((coluna - 1) * t + 1, (linha - 1) * t + 1, coluna * t + 1, linha * t + 1, plat::vb3DHighlight);
        Caixa((coluna - 1) * t, (linha - 1) * t, coluna * t, linha * t, plat::vbButtonShadow);
        Letra(coluna, linha, 0, 1, plat::RGB(0, 0, 0));
        break;
    case AspectoCelula::Achada:
        Letra(coluna, linha, 1, 2, plat::vb3DHighlight);
        Letra(coluna, linha, 0, 1, plat::vbButtonShadow);
        break;
    case AspectoCelula::Apagada:
        Letra(coluna, linha, 1, 2, plat::vbButtonFace);
        Letra(coluna, linha, 0, 1, plat::vbButtonText);
        break;
    }
}

// ---- Found words ----

void DesenhoCP::MarcarPalavra(EstiloCP estilo, int n) {
    if (n < 1 || n > NumPalavras) return;
    for (const CelulaCP& c : CelulasDaPalavra(modulo_.RuvuzezeCP(n))) Celula(estilo, AspectoCelula::Achada, c.Coluna, c.Linha);
}

void DesenhoCP::MarcarPalavras(EstiloCP estilo, int primeira, int ultima) {
    for (int n = std::max(primeira, 1); n <= std::min(ultima, NumPalavras); ++n)
        if (modulo_.RuvuzezeCP(n).Achou) MarcarPalavra(estilo, n);
}

// ---- Full drawings ----

void DesenhoCP::DesenharComum(plat::OleColor fundo) {
    const TipoTelaCP& tela = tela_;
    const int c = modulo_.Colunas, r = modulo_.Linhas, t = TamanhoCelula();
    const QSize tamanho = canvas_.Size();
    canvas_.FillRect({0, 0, tamanho.width(), tamanho.height()}, plat::Brush::SolidColor(fundo));
    if (tela.Borda) {
        CaixaCheia(3, 3, c * t + 2, r * t + 2, plat::vbButtonShadow);
        CaixaCheia(0, 0, c * t, r * t, static_cast<plat::OleColor>(tela.CorFundo));
        Caixa(0, 0, c * t, r * t, static_cast<plat::OleColor>(tela.CorBorda));
    }
    // Every shade first, so that no cell's outline or letter lies under a neighbour's shade.
    if (tela.Personalizado3D)
        for (int i = 1; i <= c; ++i)
            for (int j = 1; j <= r; ++j) {
                Letra(i, j, 1, 0, static_cast<plat::OleColor>(tela.PersonalizadoCor3D));
                Letra(i, j, 0, 0, static_cast<plat::OleColor>(tela.PersonalizadoCor3D));
            }
    const bool linhas = tela.Grade && tela.Borda;
    for (int i = 1; i <= c; ++i)
        for (int j = 1; j <= r; ++j) {
            if (linhas) Caixa((i - 1) * t, (j - 1) * t, i * t, j * t, static_cast<plat::OleColor>(tela.CorBorda));
            Letra(i, j, 0, 1, static_cast<plat::OleColor>(tela.CorLetra));
        }
    if (modulo_.JogoIniciado) MarcarPalavras(EstiloCP::Comum, 1, NumPalavras);
}

void DesenhoCP::DesenharBotoes() {
    const int c = modulo_.Colunas, r = modulo_.Linhas, t = TamanhoCelula();
    const QSize tamanho = canvas_.Size();
    canvas_.FillRect({0, 0, tamanho.width(), tamanho.height()}, plat::Brush::SolidColor(plat::vbButtonFace));
    CaixaCheia(0, 0, c * t, r * t, static_cast<plat::OleColor>(tela_.Cor3D));
    for (int i = 1; i <= c; ++i)
        for (int j = 1; j <= r; ++j) CelulaBotoes(AspectoCelula::Normal, i, j);
    if (modulo_.JogoIniciado) MarcarPalavras(EstiloCP::Botoes, 1, NumPalavras);
}

void DesenhoCP::DesenharRelevo() {
    const int c = modulo_.Colunas, r = modulo_.Linhas;
    const QSize tamanho = canvas_.Size();
    canvas_.FillRect({0, 0, tamanho.width(), tamanho.height()}, plat::Brush::SolidColor(plat::vbButtonFace));
    for (int i = 1; i <= c; ++i)
        for (int j = 1; j <= r; ++j) CelulaRelevo(AspectoCelula::Normal, i, j);
    if (modulo_.JogoIniciado) MarcarPalavras(EstiloCP::Relevo, 1, NumPalavras);
}

// ---- Full drawings over a canvas ----

plat::Font ExibirCPComum(plat::Canvas& canvas, CPmodulo& modulo, const plat::Font& fonte, plat::OleColor fundo) {
    DefinirGeometria(modulo);
    const plat::Font f = FonteDoEstilo(fonte, EstiloCP::Comum, modulo.TelaCP);
    DesenhoCP(canvas, modulo, f).DesenharComum(fundo);
    return f;
}

plat::Font ExibirCPBotoes(plat::Canvas& canvas, CPmodulo& modulo, const plat::Font& fonte) {
    DefinirGeometria(modulo);
    const plat::Font f = FonteDoEstilo(fonte, EstiloCP::Botoes, modulo.TelaCP);
    DesenhoCP(canvas, modulo, f).DesenharBotoes();
    return f;
}

plat::Font ExibirCPRelevo(plat::Canvas& canvas, CPmodulo& modulo, const plat::Font& fonte) {
    DefinirGeometria(modulo);
    const plat::Font f = FonteDoEstilo(fonte, EstiloCP::Relevo, modulo.TelaCP);
    DesenhoCP(canvas, modulo, f).DesenharRelevo();
    return f;
}

plat::Font ExibirCP(plat::Canvas& canvas, CPmodulo& modulo, const plat::Font& fonte, plat::OleColor fundo) {
    switch (EstiloDoTipo(modulo.TelaCP.Tipo)) {
    case EstiloCP::Botoes: return ExibirCPBotoes(canvas, modulo, fonte);
    case EstiloCP::Relevo: return ExibirCPRelevo(canvas, modulo, fonte);
    case EstiloCP::Comum: break;
    }
    return ExibirCPComum(canvas, modulo, fonte, fundo);
}

// ---- The grid picture ----

void ExibirCPComum(plat::PictureBox& picture, CPmodulo& modulo) {
    if (!picture.Picture().IsNull()) picture.SetPicture(plat::Picture());
    picture.SetFont(ExibirCPComum(picture.hDC(), modulo, picture.Font(), picture.BackColor()));
    picture.update();
}

void ExibirCPBotoes(plat::PictureBox& picture, CPmodulo& modulo) {
    if (!picture.Picture().IsNull()) picture.SetPicture(plat::Picture());
    picture.SetForeColor(static_cast<plat::OleColor>(modulo.TelaCP.CorLetra3D));
    picture.SetBackColor(plat::vbButtonFace);
    picture.SetFont(ExibirCPBotoes(picture.hDC(), modulo, picture.Font()));
    picture.update();
}

void ExibirCPRelevo(plat::PictureBox& picture, CPmodulo& modulo) {
    if (!picture.Picture().IsNull()) picture.SetPicture(plat::Picture());
    picture.SetForeColor(plat::RGB(0, 0, 0));
    picture.SetBackColor(plat::vbButtonFace);
    picture.SetFont(ExibirCPRelevo(picture.hDC(), modulo, picture.Font()));
    picture.update();
}

void ExibirCP(plat::PictureBox& picture, CPmodulo& modulo) {
    switch (EstiloDoTipo(modulo.TelaCP.Tipo)) {
    case EstiloCP::Botoes: ExibirCPBotoes(picture, modulo); return;
    case EstiloCP::Relevo: ExibirCPRelevo(picture, modulo); return;
    case EstiloCP::Comum: ExibirCPComum(picture, modulo); return;
    }
}

namespace {

void Marcar(plat::PictureBox& picture, const CPmodulo& modulo, EstiloCP estilo, int primeira, int ultima) {
    DesenhoCP(picture.hDC(), modulo, picture.Font()).MarcarPalavras(estilo, primeira, ultima);
    picture.update();
}

}  // namespace

void CPokComum(plat::PictureBox& picture, const CPmodulo& modulo, int primeira, int ultima) {
    Marcar(picture, modulo, EstiloCP::Comum, primeira, ultima);
}

void CPokBotoes(plat::PictureBox& picture, const CPmodulo& modulo, int primeira, int ultima) {
    picture.SetForeColor(static_cast<plat::OleColor>(modulo.TelaCP.CorSolucao3D));
    Marcar(picture, modulo, EstiloCP::Botoes, primeira, ultima);
}

void CPokRelevo(plat::PictureBox& picture, const CPmodulo& modulo, int primeira, int ultima) {
    Marcar(picture, modulo, EstiloCP::Relevo, primeira, ultima);
}

void CPok(plat::PictureBox& picture, const CPmodulo& modulo, int primeira, int ultima) {
    switch (EstiloDoTipo(modulo.TelaCP.Tipo)) {
    case EstiloCP::Botoes: CPokBotoes(picture, modulo, primeira, ultima); return;
    case EstiloCP::Relevo: CPokRelevo(picture, modulo, primeira, ultima); return;
    case EstiloCP::Comum: CPokComum(picture, modulo, primeira, ultima); return;
    }
}

void DesenharCelula(plat::PictureBox& picture, const CPmodulo& modulo, EstiloCP estilo, AspectoCelula aspecto,
                    int coluna, int linha) {
    DesenhoCP(picture.hDC(), modulo, picture.Font()).Celula(estilo, aspecto, coluna, linha);
    picture.update();
}

}  // namespace ruvuzeze
