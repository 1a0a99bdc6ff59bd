// The overlay's drawing at the pixel: copied cells, the 115 blend, the cursor bar, glyphs and red help letters.
#include <QImage>

#include <gtest/gtest.h>

#include "crossword/DigitarOverlay.h"
#include "platform/RasterCanvas.h"

using namespace zadorira;

namespace {

QImage Imagem(int w, int h, QColor cor) {
    QImage imagem(w, h, QImage::Format_RGB32);
    imagem.fill(cor);
    return imagem;
}

// A strip whose glyph 2 (C) has one dark pixel at (1, 1), black on white, and its red twin at y 37.
QImage FaixaDeTeste() {
    QImage fonte = Imagem(400, 56, Qt::white);
    fonte.setPixelColor(8 * 2 + 1, 1, Qt::black);
    for (int y = BandaVermelhaY; y < BandaVermelhaY + 14; ++y)
        for (int x = 0; x < 400; ++x) fonte.setPixelColor(x, y, Qt::black);
    fonte.setPixelColor(8 * 2 + 1, BandaVermelhaY + 1, QColor(255, 0, 0));
    return fonte;
}

TEST(DigitarOverlay, PlaceCoversTheWordsCells) {
    PalavraColocada h;
    h.Coluna = 3, h.Linha = 2, h.Horizontal = true, h.Tamanho = 4;
    PalavraColocada v = h;
    v.Horizontal = false;
    EXPECT_EQ(RetanguloOverlay(h, 16), (plat::Rect{32, 16, 96, 32}));
    EXPECT_EQ(RetanguloOverlay(v, 20), (plat::Rect{40, 20, 60, 100}));
}

TEST(DigitarOverlay, CopiedCellsAreBlendedWithConstantAlpha115) {
    QImage tabuleiro = Imagem(100, 100, QColor(255, 255, 255));
    tabuleiro.setPixelColor(40, 20, QColor(200, 100, 0));
    QImage overlay = Imagem(64, 16, Qt::black);
    plat::RasterCanvas dc(overlay);
    const plat::Rect lugar{32, 16, 96, 32};
    CopiarCelulas(dc, tabuleiro, lugar);
    EXPECT_EQ(dc.Image()->pixelColor(8, 4), QColor(200, 100, 0));

    TingirOverlay(dc, 64, 16, plat::RGB(0, 60, 255));
    // round(s x 115 + d x 140) / 255 per channel.
    EXPECT_EQ(dc.Image()->pixelColor(0, 0), QColor(140, 167, 255));
    EXPECT_EQ(dc.Image()->pixelColor(8, 4), QColor(110, 82, 115));
    EXPECT_EQ(dc.Image()->pixelColor(63, 15), QColor(140, 167, 255));
}

TEST(DigitarOverlay, CursorBarIsDrawnBlackAndErasedWithTheColourAboveIt) {
    QImage overlay = Imagem(16, 16, QColor(10, 20, 30));
    plat::RasterCanvas dc(overlay);
    dc.SetPixel(5, 11, plat::RGB(90, 80, 70));
    DesenharCursor(dc, 5, 12, true);
    for (const QPoint p : {QPoint(5, 12), QPoint(11, 14), QPoint(8, 13)}) EXPECT_EQ(dc.Image()->pixelColor(p), Qt::black);
    EXPECT_EQ(dc.Image()->pixelColor(12, 12), QColor(10, 20, 30));
    EXPECT_EQ(dc.Image()->pixelColor(5, 15), QColor(10, 20, 30));
    DesenharCursor(dc, 5, 12, false);
    EXPECT_EQ(dc.Image()->pixelColor(5, 12), QColor(90, 80, 70));
    EXPECT_EQ(dc.Image()->pixelColor(11, 14), QColor(90, 80, 70));
}

TEST(DigitarOverlay, GlyphsDarkenAndHelpLettersShowRed) {
    const QImage fonte = FaixaDeTeste();
    QImage celula = Imagem(16, 16, QColor(100, 150, 200));
    plat::RasterCanvas dc(celula);
    PintarGlifo(dc, fonte, 2, 4, 1);
    EXPECT_EQ(dc.Image()->pixelColor(5, 2), Qt::black);
    EXPECT_EQ(dc.Image()->pixelColor(4, 1), QColor(100, 150, 200));
    PintarGlifo(dc, fonte, -1, 0, 0);  // a letter without a glyph draws nothing
    EXPECT_EQ(dc.Image()->pixelColor(0, 0), QColor(100, 150, 200));

    QImage outra = Imagem(16, 16, QColor(100, 150, 200));
    plat::RasterCanvas dc2(outra);
    PintarLetraSocorro(dc2, fonte, 2, 4, 1);
    EXPECT_EQ(dc2.Image()->pixelColor(5, 2), QColor(255, 0, 0));
    EXPECT_EQ(dc2.Image()->pixelColor(6, 2), QColor(100, 150, 200));
}

TEST(DigitarOverlay, HelpZoomFrameShowsTheBoardBehindAndTheStretchedGlyph) {
    const QImage fonte = FaixaDeTeste();
    QImage tabuleiro = Imagem(200, 200, QColor(0, 200, 0));
    tabuleiro.setPixelColor(70, 60, QColor(1, 2, 3));
    QImage caixa = Imagem(32, 56, Qt::white);
    plat::RasterCanvas dc(caixa);
    DesenharQuadroSocorro(dc, tabuleiro, 50, 40, fonte, 2, QuadrosSocorro[0]);
    EXPECT_EQ(dc.Image()->pixelColor(20, 20), QColor(1, 2, 3));
    // The glyph's pixel (1, 1) four times as large: (4..7, 4..7).
    EXPECT_EQ(dc.Image()->pixelColor(5, 5), Qt::black);
    EXPECT_EQ(dc.Image()->pixelColor(9, 9), QColor(0, 200, 0));
}

}  // namespace
