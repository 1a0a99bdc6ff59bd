// The grid's drawing: geometry, the shades, the three styles' pixels, the letters' colours and the found marks.
#include <gtest/gtest.h>

#include <set>

#include "platform/PictureBox.h"
#include "platform/RasterCanvas.h"
#include "testing/Fakes.h"
#include "wordsearch/DesenhoCP.h"
#include "wordsearch/SelecaoCP.h"

using namespace ruvuzeze;
using plat::RGB;

namespace {

const plat::OleColor Face = plat::ResolveColor(plat::vbButtonFace);
const plat::OleColor Sombra = plat::ResolveColor(plat::vbButtonShadow);
const plat::OleColor Realce = plat::ResolveColor(plat::vb3DHighlight);
constexpr plat::OleColor FundoFigura = RGB(10, 20, 30); // the picture's own background in the custom style

struct Tamanho {
    bool gradeGrande;
    bool telaGrande;
    int t;
};
const Tamanho Tamanhos[] = {{true, false, 16}, {true, true, 19}, {false, false, 20}, {false, true, 24}};

class Desenho : public ::testing::Test {
protected:
    Desenho() : imagem(460, 520, QImage::Format_RGB32), canvas(imagem) {
        TipoTelaCP& t = m.TelaCP;
        t.Tipo = 1;
        t.Borda = true;
        t.Grade = false;
        t.CorBorda = RGB(78, 168, 222);
        t.CorFundo = RGB(248, 252, 252);
        t.CorLetra = RGB(0, 0, 0);
        t.CorSolucao = RGB(255, 0, 0);
        t.PersonalizadoCor3D = RGB(96, 96, 96);
        t.SolucaoCor3D = RGB(128, 0, 0);
        t.Cor3D = RGB(0, 64, 128);
        t.CorLetra3D = RGB(200, 200, 200);
        t.CorSolucao3D = RGB(0, 0, 0);
        imagem.fill(Qt::magenta);
    }
    void Tam(const Tamanho& s) {
        m.GradeGrande = s.gradeGrande;
        m.TelaGrande = s.telaGrande;
    }
    // Letters in every cell of the playing area.
    void Letras() {
        for (int i = 1; i <= ColunasGrande; ++i)
            for (int j = 1; j <= LinhasGrande; ++j) m.GradeCP(i, j) = static_cast<std::uint8_t>('A' + (i + j) % 26);
    }
    // A word from (c, r) in a direction, its letters written into the grid.
    void Palavra(int n, int c, int r, int direcao, int tamanho, bool achou) {
        PalavraCP& p = m.RuvuzezeCP(n);
        const PassoCP passo = PassoDaDirecao(direcao);
        p.Palavra = QString(tamanho, u'W');
        p.Tamanho = static_cast<std::uint8_t>(tamanho);
        p.Direcao = static_cast<std::uint8_t>(direcao);
        p.ColunaInicial = static_cast<std::uint8_t>(c);
        p.LinhaInicial = static_cast<std::uint8_t>(r);
        p.ColunaFinal = static_cast<std::uint8_t>(c + passo.Coluna * (tamanho - 1));
        p.LinhaFinal = static_cast<std::uint8_t>(r + passo.Linha * (tamanho - 1));
        p.Achou = achou;
        for (int k = 0; k < tamanho; ++k) m.GradeCP(c + passo.Coluna * k, r + passo.Linha * k) = 'W';
    }
    plat::OleColor Px(int x, int y) const { return plat::FromQColor(imagem.pixelColor(x, y)); }
    // The colours inside cell (c, r), its edges left out.
    std::set<plat::OleColor> CoresDaCelula(int c, int r, int margem = 1) const {
        const int t = m.TamanhoCelula;
        std::set<plat::OleColor> cores;
        for (int x = (c - 1) * t + margem; x < c * t - margem; ++x)
            for (int y = (r - 1) * t + margem; y < r * t - margem; ++y) cores.insert(Px(x, y));
        return cores;
    }
    QImage Celula(int c, int r) const {
        const int t = m.TamanhoCelula;
        return imagem.copy((c - 1) * t, (r - 1) * t, t + 1, t + 1);
    }
    const plat::Font fonte{QStringLiteral("Courier New"), 10};

    plat::testing::FakeServices fakes;
    CPmodulo m;
    QImage imagem;
    plat::RasterCanvas canvas;
};

}  // namespace

TEST(GeometriaCP, CellSizeByGridAndWindow) {
    EXPECT_EQ(GeometriaDaGrade(true, true), (GeometriaCP{22, 25, 19}));
    EXPECT_EQ(GeometriaDaGrade(true, false), (GeometriaCP{22, 25, 16}));
    EXPECT_EQ(GeometriaDaGrade(false, true), (GeometriaCP{18, 20, 24}));
    EXPECT_EQ(GeometriaDaGrade(false, false), (GeometriaCP{18, 20, 20}));
}

TEST(TonsCor3D, LightCapsAt255AndDarkStopsAt32) {
    const struct {
        plat::OleColor cor;
        plat::OleColor claro;
        plat::OleColor escuro;
    } casos[] = {
        {RGB(0, 64, 128), RGB(64, 128, 192), RGB(32, 32, 64)},
        {RGB(95, 96, 97), RGB(159, 160, 161), RGB(32, 32, 33)},
        {RGB(191, 192, 255), RGB(255, 255, 255), RGB(127, 128, 191)},
        {RGB(255, 255, 255), RGB(255, 255, 255), RGB(191, 191, 191)},
        {RGB(0, 0, 0), RGB(64, 64, 64), RGB(32, 32, 32)},
        // A system colour counts with its plain value: button face, (212, 208, 200).
        {plat::vbButtonFace, RGB(255, 255, 255), RGB(148, 144, 136)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cor);
        EXPECT_EQ(CalcularTons(static_cast<std::int32_t>(c.cor)), (TonsCor3D{c.claro, c.escuro}));
    }
}

TEST(CelulasDaPalavra, TakesTamanhoStepsAndStaysInsideTheGridArray) {
    PalavraCP p;
    p.Tamanho = 3, p.Direcao = 5, p.ColunaInicial = 9, p.LinhaInicial = 7, p.ColunaFinal = 7, p.LinhaFinal = 5;
    EXPECT_EQ(CelulasDaPalavra(p), (std::vector<CelulaCP>{{9, 7}, {8, 6}, {7, 5}}));
    // A damaged record whose last cell is off its line still ends after Tamanho cells, inside the grid.
    p.Tamanho = 30, p.Direcao = 8, p.ColunaFinal = 200;
    EXPECT_EQ(CelulasDaPalavra(p).size(), 9u);
    p.Direcao = 0;
    EXPECT_EQ(CelulasDaPalavra(p).size(), 30u) << "an unknown direction stays on its first cell, still bounded";
}

TEST_F(Desenho, ButtonsDrawRaisedCellsOnTheFaceColour) {
    for (const Tamanho& s : Tamanhos) {
        SCOPED_TRACE(s.t);
        Tam(s);
        imagem.fill(Qt::magenta);
        ExibirCPBotoes(canvas, m, fonte);
        ASSERT_EQ(m.TamanhoCelula, s.t);
        const int t = s.t, x0 = t, y0 = 2 * t, x1 = 2 * t, y1 = 3 * t;  // cell (2, 3), no letters
        EXPECT_EQ(Px(x0, y0 + 3), RGB(32, 32, 32)) << "frame";
        EXPECT_EQ(Px(x1, y0 + 3), RGB(32, 32, 32)) << "frame shared with the next cell";
        EXPECT_EQ(Px(x0 + 1, y0 + 3), RGB(64, 128, 192)) << "light left edge";
        EXPECT_EQ(Px(x0 + 3, y0 + 1), RGB(64, 128, 192)) << "light top edge";
        EXPECT_EQ(Px(x0 + 3, y1 - 1), RGB(32, 32, 64)) << "dark bottom edge";
        EXPECT_EQ(Px(x1 - 1, y0 + 3), RGB(32, 32, 64)) << "dark right edge";
        EXPECT_EQ(Px(x1 - 1, y1 - 1), RGB(32, 32, 64)) << "corner point";
        EXPECT_EQ(Px(x0 + 1, y1 - 1), RGB(32, 32, 64)) << "the bottom line starts at the left edge";
        EXPECT_EQ(Px(x0 + 3, y0 + 3), RGB(0, 64, 128)) << "face";
        const int w = m.Colunas * t, h = m.Linhas * t;
        EXPECT_EQ(Px(w, h), RGB(32, 32, 32));
        EXPECT_EQ(Px(w + 1, 5), Face);
        EXPECT_EQ(Px(5, h + 1), Face);
    }
}

TEST_F(Desenho, ReliefDrawsShadowLinesWithAHighlightOnePixelRightAndDown) {
    for (const Tamanho& s : Tamanhos) {
        SCOPED_TRACE(s.t);
        Tam(s);
        ExibirCPRelevo(canvas, m, fonte);
        const int t = s.t, x0 = t, y0 = 2 * t;
        EXPECT_EQ(Px(x0, y0 + 3), Sombra);
        EXPECT_EQ(Px(x0 + 1, y0 + 3), Realce);
        EXPECT_EQ(Px(x0 + 3, y0), Sombra);
        EXPECT_EQ(Px(x0 + 3, y0 + 1), Realce);
        EXPECT_EQ(Px(x0 + 3, y0 + 3), Face);
        const int w = m.Colunas * t, h = m.Linhas * t;
        EXPECT_EQ(Px(w, 5), Sombra);
        EXPECT_EQ(Px(w + 1, 5), Realce);
        EXPECT_EQ(Px(w + 1, h + 1), Realce);
        EXPECT_EQ(Px(w + 2, 5), Face);
        EXPECT_EQ(Px(5, h + 2), Face);
    }
}

TEST_F(Desenho, CustomDrawsShadowBackgroundFrameAndGridLinesOnlyWithBorder) {
    m.TelaCP.Tipo = 3;
    const struct {
        bool borda, grade;
    } casos[] = {{true, false}, {true, true}, {false, true}, {false, false}};
    for (const Tamanho& s : Tamanhos)
        for (const auto& c : casos) {
            SCOPED_TRACE(testing::Message() << s.t << " borda " << c.borda << " grade " << c.grade);
            Tam(s);
            m.TelaCP.Borda = c.borda;
            m.TelaCP.Grade = c.grade;
            ExibirCPComum(canvas, m, fonte, FundoFigura);
            const int t = s.t, w = m.Colunas * t, h = m.Linhas * t;
            const plat::OleColor borda = static_cast<plat::OleColor>(m.TelaCP.CorBorda);
            const plat::OleColor fundo = static_cast<plat::OleColor>(m.TelaCP.CorFundo);
            if (c.borda) {
                EXPECT_EQ(Px(0, 5), borda);
                EXPECT_EQ(Px(w, h), borda);
                EXPECT_EQ(Px(2, 2), fundo);
                EXPECT_EQ(Px(w + 1, h + 1), Sombra);
                EXPECT_EQ(Px(w + 2, h + 2), Sombra) << "the shadow reaches (C·T + 2, R·T + 2)";
                EXPECT_EQ(Px(w + 2, 2), FundoFigura) << "the shadow starts at row 3";
                EXPECT_EQ(Px(w + 3, h + 3), FundoFigura);
                EXPECT_EQ(Px(t, 5), c.grade ? borda : fundo) << "grid line between columns 1 and 2";
            } else {
                for (const QPoint p : {QPoint(0, 5), QPoint(2, 2), QPoint(w + 1, h + 1), QPoint(t, 5)})
                    EXPECT_EQ(Px(p.x(), p.y()), FundoFigura) << p.x() << "," << p.y();
            }
        }
}

TEST_F(Desenho, TheBigGridAt19IsDrawnTo418By475WithTheShadowTo420By477) {
    m.TelaCP.Tipo = 3;
    Tam(Tamanhos[1]);
    ExibirCPComum(canvas, m, fonte, FundoFigura);
    EXPECT_EQ(Px(418, 475), static_cast<plat::OleColor>(m.TelaCP.CorBorda));
    EXPECT_EQ(Px(420, 477), Sombra);
    EXPECT_EQ(Px(421, 477), FundoFigura);
    EXPECT_EQ(Px(420, 478), FundoFigura);
}

TEST_F(Desenho, LettersTakeTheirStyleColoursAndTheFoundColours) {
    Tam(Tamanhos[3]);
    Palavra(1, 2, 2, 1, 1, false);
    const plat::OleColor letra = static_cast<plat::OleColor>(m.TelaCP.CorLetra);
    const plat::OleColor solucao = static_cast<plat::OleColor>(m.TelaCP.CorSolucao);
    const plat::OleColor fundo = static_cast<plat::OleColor>(m.TelaCP.CorFundo);
    const plat::OleColor sombra3D = static_cast<plat::OleColor>(m.TelaCP.PersonalizadoCor3D);
    const plat::OleColor solucao3D = static_cast<plat::OleColor>(m.TelaCP.SolucaoCor3D);

    m.TelaCP.Personalizado3D = false;
    ExibirCPComum(canvas, m, fonte, FundoFigura);
    EXPECT_EQ(CoresDaCelula(2, 2), (std::set<plat::OleColor>{fundo, letra}));

    m.TelaCP.Personalizado3D = true;
    ExibirCPComum(canvas, m, fonte, FundoFigura);
    EXPECT_EQ(CoresDaCelula(2, 2), (std::set<plat::OleColor>{fundo, letra, sombra3D})) << "two shaded copies";
    m.RuvuzezeCP(1).Achou = true;
    m.JogoIniciado = true;
    ExibirCPComum(canvas, m, fonte, FundoFigura);
    EXPECT_EQ(CoresDaCelula(2, 2), (std::set<plat::OleColor>{fundo, solucao, solucao3D})) << "found";

    ExibirCPBotoes(canvas, m, fonte);
    EXPECT_EQ(CoresDaCelula(2, 2, 2),
              (std::set<plat::OleColor>{RGB(0, 64, 128), static_cast<plat::OleColor>(m.TelaCP.CorSolucao3D)}));
    m.RuvuzezeCP(1).Achou = false;
    ExibirCPBotoes(canvas, m, fonte);
    EXPECT_EQ(CoresDaCelula(2, 2, 2),
              (std::set<plat::OleColor>{RGB(0, 64, 128), static_cast<plat::OleColor>(m.TelaCP.CorLetra3D)}));

    ExibirCPRelevo(canvas, m, fonte);
    EXPECT_EQ(CoresDaCelula(2, 2, 2), (std::set<plat::OleColor>{Face, RGB(0, 0, 0)}));
    m.RuvuzezeCP(1).Achou = true;
    ExibirCPRelevo(canvas, m, fonte);
    EXPECT_EQ(CoresDaCelula(2, 2, 2), (std::set<plat::OleColor>{Face, Sombra, Realce})) << "engraved";
}

TEST_F(Desenho, CPokBotoesPressesTheCellLeavingFaceAndFrame) {
    Tam(Tamanhos[1]);
    Palavra(1, 2, 3, 1, 1, true);
    m.GradeCP(2, 3) = 0;  // no letter over the edges
    ExibirCPBotoes(canvas, m, fonte);
    DesenhoCP(canvas, m, fonte).MarcarPalavras(EstiloCP::Botoes, 1, 1);
    const int t = 19, x0 = t, y0 = 2 * t, x1 = 2 * t, y1 = 3 * t;
    EXPECT_EQ(Px(x0, y0 + 3), RGB(32, 32, 32));
    EXPECT_EQ(Px(x0 + 1, y0 + 3), RGB(32, 32, 64)) << "left edge dark";
    EXPECT_EQ(Px(x0 + 3, y0 + 1), RGB(32, 32, 64)) << "top edge dark";
    EXPECT_EQ(Px(x0 + 3, y1 - 1), RGB(64, 128, 192)) << "bottom edge light";
    EXPECT_EQ(Px(x1 - 1, y0 + 3), RGB(64, 128, 192)) << "right edge light";
    EXPECT_EQ(Px(x1 - 1, y1 - 1), RGB(64, 128, 192)) << "corner light";
    EXPECT_EQ(Px(x0 + 3, y0 + 3), RGB(0, 64, 128)) << "face untouched";
}

TEST_F(Desenho, ARedrawMarksExactlyTheFoundWordsInEveryStyle) {
    Tam(Tamanhos[0]);
    Letras();
    // Word 2 lies between words 1 and 3; words 1 and 3 share their cell (6, 4).
    Palavra(1, 2, 4, 1, 5, true);
    Palavra(2, 2, 5, 1, 5, false);
    Palavra(3, 6, 2, 2, 3, true);
    m.JogoIniciado = true;
    for (const int tipo : {1, 2, 3}) {
        SCOPED_TRACE(tipo);
        m.TelaCP.Tipo = static_cast<std::uint8_t>(tipo);
        m.JogoIniciado = false;
        ExibirCP(canvas, m, fonte, FundoFigura);
        const QImage semMarcas = imagem.copy();
        m.JogoIniciado = true;
        ExibirCP(canvas, m, fonte, FundoFigura);
        auto igualSemMarcas = [&](int c, int r) {
            const int t = m.TamanhoCelula;
            return imagem.copy((c - 1) * t, (r - 1) * t, t + 1, t + 1) ==
                   semMarcas.copy((c - 1) * t, (r - 1) * t, t + 1, t + 1);
        };
        for (int c = 2; c <= 6; ++c) {
            EXPECT_FALSE(igualSemMarcas(c, 4)) << "word 1, column " << c;
            EXPECT_TRUE(igualSemMarcas(c, 5)) << "word 2 is not found, column " << c;
        }
        for (int r = 2; r <= 4; ++r) EXPECT_FALSE(igualSemMarcas(6, r)) << "word 3, row " << r;
        EXPECT_TRUE(igualSemMarcas(8, 8)) << "a cell of no word";
        // The shared cell looks as marked once: redraw with word 3 alone found.
        const QImage compartilhada = Celula(6, 4);
        m.RuvuzezeCP(3).Achou = false;
        ExibirCP(canvas, m, fonte, FundoFigura);
        EXPECT_EQ(Celula(6, 4), compartilhada);
        m.RuvuzezeCP(3).Achou = true;
    }
}

TEST_F(Desenho, TheCustomStyleLeavesBoldOnThePictureAndTheOthersClearIt) {
    plat::PictureBox figura;
    figura.SetScaleMode(plat::PictureBox::vbPixels);
    figura.SetBorderStyle(plat::PictureBox::vbBSNone);
    figura.resize(444, 502);
    figura.SetFont(fonte);
    m.TelaCP.Negrito = true;
    Tam(Tamanhos[1]);
    m.TelaCP.Tipo = 3;
    ExibirCP(figura, m);
    EXPECT_TRUE(figura.Font().bold);
    m.TelaCP.Tipo = 1;
    ExibirCP(figura, m);
    EXPECT_FALSE(figura.Font().bold);
    EXPECT_EQ(figura.BackColor(), plat::vbButtonFace);
    m.TelaCP.Tipo = 7;  // any other value is the custom look
    ExibirCP(figura, m);
    EXPECT_TRUE(figura.Font().bold);
    EXPECT_EQ(m.Colunas, 22);
    EXPECT_EQ(m.TamanhoCelula, 19);
}

TEST_F(Desenho, TheHintsOffLookPutsALitCellBackInEachStyle) {
    Tam(Tamanhos[2]);
    Letras();
    m.TelaCP.Personalizado3D = true;
    for (const int tipo : {1, 2, 3}) {
        SCOPED_TRACE(tipo);
        m.TelaCP.Tipo = static_cast<std::uint8_t>(tipo);
        const EstiloCP estilo = EstiloDoTipo(tipo);
        ExibirCP(canvas, m, fonte, FundoFigura);
        const QImage antes = Celula(3, 3);
        DesenhoCP d(canvas, m, FonteDoEstilo(fonte, estilo, m.TelaCP));
        d.Celula(estilo, AspectoCelula::Achada, 3, 3);
        EXPECT_NE(Celula(3, 3), antes);
        d.Celula(estilo, AspectoCelula::Apagada, 3, 3);
        EXPECT_EQ(Celula(3, 3), antes);
    }
}

TEST_F(Desenho, ADrawingWithSettingsOfItsOwnLeavesTheModulesAside) {
    Tam(Tamanhos[1]);
    DefinirGeometria(m);
    TipoTelaCP copia = m.TelaCP;
    copia.Cor3D = static_cast<std::int32_t>(RGB(200, 10, 10));
    DesenhoCP(canvas, m, fonte, copia).DesenharBotoes();
    EXPECT_EQ(Px(22, 22), RGB(200, 10, 10)) << "face";
    EXPECT_EQ(Px(20, 22), RGB(255, 74, 74)) << "light edge of the copy's shade";
    EXPECT_EQ(m.TelaCP.Cor3D, static_cast<std::int32_t>(RGB(0, 64, 128)));
}
