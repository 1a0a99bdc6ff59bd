// Board pixels of a known placement: cells in each style and size, identifier marks and a solved word.
#include <QImage>

#include <gtest/gtest.h>

#include "crossword/Tabuleiro.h"
#include "platform/RasterCanvas.h"

using namespace zadorira;

namespace {

// Two words: "CASA" across from (4, 3), "ASA" down from (5, 3) sharing its "A".
struct Placement {
    Grade grade = NovaGradeSolucao();
    Vetor<PalavraColocada> palavras{2};
    Placement() {
        PalavraColocada& casa = palavras(1);
        casa.PalavraOriginal = casa.RuvuzezEemAcentos = "CASA";
        casa.Coluna = 4, casa.Linha = 3, casa.Horizontal = true, casa.Tamanho = 4;
        PalavraColocada& asa = palavras(2);
        asa.PalavraOriginal = asa.RuvuzezEemAcentos = "ÁSA";
        asa.Coluna = 5, asa.Linha = 3, asa.Horizontal = false, asa.Tamanho = 3;
        grade(3, 3) = grade(8, 3) = 1;
        grade(5, 2) = grade(5, 6) = 2;
        for (int i = 0; i < 4; ++i) grade(4 + i, 3) = static_cast<std::uint8_t>(QString("CASA").at(i).unicode());
        grade(5, 4) = 'S';
        grade(5, 5) = 'A';
    }
};

QImage Quadro(int t) {
    QImage img(t * Colunas + 8, t * Linhas + 8, QImage::Format_RGB32);
    img.fill(plat::ToQColor(plat::vbButtonFace));
    return img;
}

// A tile shading from white, with a dark rim, to tell the texture apart.
QImage Ladrilho() {
    QImage img(19, 19, QImage::Format_RGB32);
    img.fill(QColor(223, 223, 236));
    img.setPixelColor(18, 18, QColor(200, 199, 212));
    return img;
}

QColor Em(const QImage& img, int x, int y) { return img.pixelColor(x, y); }

TEST(Tabuleiro, CellsInEachStyleAndSize) {
    const Placement p;
    const QColor face = plat::ToQColor(plat::vbButtonFace);
    for (int t : {16, 18, 20}) {
        SCOPED_TRACE(t);
        const int x = t * 5, y = t * 3;  // cell (6, 4): a letter cell with none to its right or below
        EstiloTabuleiro normal;
        normal.tamanhoCelula = t;
        normal.corCantoDicas = plat::RGB(10, 20, 30);
        QImage img = Quadro(t);
        plat::RasterCanvas dc(img);
        DesenharCruzada(dc, p.grade, p.palavras, normal, FigurasTabuleiro{QImage(), Ladrilho()});
        // Cell (6, 3) of "CASA": border in the panel's corner colour, texture inside, grey shadow right and below.
        const int cx = t * 5, cy = t * 2;
        EXPECT_EQ(Em(img, cx, cy), QColor(10, 20, 30));
        EXPECT_EQ(Em(img, cx + t, cy + t), QColor(10, 20, 30));
        EXPECT_EQ(Em(img, cx + t - 1, cy + t - 1), QColor(200, 199, 212)) << "the tile's bottom-right corner";
        EXPECT_EQ(Em(img, cx + 1, cy + 1), QColor(223, 223, 236));
        // Cell (7, 3) is the word's last letter: its shadow shows below it and right of it.
        EXPECT_EQ(Em(img, t * 7 + 1, t * 2 + 5), QColor(170, 170, 170));
        EXPECT_EQ(Em(img, t * 6 + 5, t * 3 + 1), QColor(170, 170, 170));
        // Not a letter cell: untouched.
        EXPECT_EQ(Em(img, x + t / 2, y + t / 2), face);

        // Flat and classic: no texture, black border, dark-grey shadow two pixels to the right.
        EstiloTabuleiro classico = normal;
        classico.classico = true;
        classico.flat = true;
        QImage img2 = Quadro(t);
        plat::RasterCanvas dc2(img2);
        DesenharCruzada(dc2, p.grade, p.palavras, classico, FigurasTabuleiro{QImage(), Ladrilho()});
        EXPECT_EQ(Em(img2, cx, cy), QColor(0, 0, 0));
        EXPECT_EQ(Em(img2, cx + 1, cy + 1), QColor(255, 255, 255));
        EXPECT_EQ(Em(img2, t * 7 + 1, t * 2 + 5), QColor(128, 128, 128));
        EXPECT_EQ(Em(img2, t * 7 + 2, t * 2 + 5), QColor(128, 128, 128));
    }
}

TEST(Tabuleiro, IdentifierBarsSitOnTheMarkedEdge) {
    const Placement p;
    // A colour outside 8..15 (an edited store) draws as the default 9.
    for (const auto& [classico, cor] : {std::pair{false, 9}, std::pair{true, 9}, std::pair{true, 3}}) {
        SCOPED_TRACE(classico);
        SCOPED_TRACE(cor);
        EstiloTabuleiro estilo;
        estilo.classico = classico;
        estilo.corIdentificador = cor;
        estilo.corFundo = plat::RGB(150, 200, 250);
        QImage img = Quadro(16);
        plat::RasterCanvas dc(img);
        DesenharCruzada(dc, p.grade, p.palavras, estilo, {});
        const QColor escura = classico ? QColor(0, 0, 128) : QColor(150, 200, 250);
        const QColor clara = classico ? QColor(0, 0, 255) : QColor(150, 200, 250);
        // Horizontal word 1, identifier cell (3, 3): bars at x = 16 * 3 - 1 .. - 3, rows 32 + 5 .. 32 + 11.
        EXPECT_EQ(Em(img, 47, 37), escura);
        EXPECT_EQ(Em(img, 45, 43), escura);
        EXPECT_EQ(Em(img, 46, 36), clara);
        EXPECT_EQ(Em(img, 46, 44), clara);
        EXPECT_NE(Em(img, 47, 44), escura) << "the line leaves out its last point";
        // Vertical word 2, identifier cell (5, 2): bars at y = 16 * 2 - 1 .. - 3, columns 64 + 5 .. 64 + 11.
        EXPECT_EQ(Em(img, 69, 31), escura);
        EXPECT_EQ(Em(img, 75, 29), escura);
        EXPECT_EQ(Em(img, 68, 30), clara);
    }
}

TEST(Tabuleiro, SolvedWordIsTintedAndLettered) {
    const Placement p;
    QImage img = Quadro(16);
    plat::RasterCanvas dc(img);
    DesenharCruzada(dc, p.grade, p.palavras, EstiloTabuleiro{}, {});
    QImage tinta(20, 20, QImage::Format_RGB32);
    tinta.fill(QColor(150, 200, 250));
    // A glyph strip whose "C" is one black pixel at its top-left, every other glyph blank.
    QImage fonte(400, 56, QImage::Format_RGB32);
    fonte.fill(Qt::white);
    fonte.setPixelColor(8 * 2, 0, Qt::black);
    DesenharPalavraResolvida(dc, p.palavras(1), p.grade, 16, tinta, fonte);
    // Cell (4, 3): tinted inside, the glyph's pixel at (x + 4, y + 1).
    EXPECT_EQ(Em(img, 48 + 2, 32 + 10), QColor(150, 200, 250));
    EXPECT_EQ(Em(img, 48 + 4, 32 + 1), QColor(0, 0, 0));
    EXPECT_EQ(Em(img, 48, 32), QColor(0, 0, 0)) << "the border stays";
    // The unsolved crossing word's own cell below stays white.
    EXPECT_EQ(Em(img, 64 + 2, 64 + 10), QColor(255, 255, 255));
}

TEST(Tabuleiro, GlyphIndexCoversTheAccentedCapitals) {
    struct Caso {
        int codigo;
        int indice;
    };
    for (const Caso c : {Caso{'A', 0}, Caso{'Z', 25}, Caso{192, 26}, Caso{197, 31}, Caso{200, 32}, Caso{207, 39},
                         Caso{210, 40}, Caso{214, 44}, Caso{217, 45}, Caso{220, 48}, Caso{199, 49}, Caso{209, -1},
                         Caso{'5', -1}}) {
        EXPECT_EQ(IndiceGlifo(c.codigo), c.indice) << c.codigo;
    }
}

}  // namespace
