// Pixels of the window: the painted grid and squares, the discs over them and the label-buttons' colours.
#include "platform/PictureBox.h"
#include "solo/reversi/tests/JanelaTeste.h"

using namespace reversi;
using namespace reversi::teste;

namespace {

const QRgb Grade = qRgb(0, 192, 0);
const QRgb Casa = qRgb(0, 128, 0);
const QRgb Preta = qRgb(0, 0, 0);

QImage Quadro(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

TEST_F(Janela, TheGridBoxAndThePaintedSquaresLieWhereTheSquaresAre) {
    Iniciar();
    const QImage fundo = janela->Tela->Image();
    // The persistent board: the grid box from square 0's corner over 327 pixels, a plain square at each place.
    EXPECT_EQ(fundo.pixel(20, 21), Preta);
    EXPECT_EQ(fundo.pixel(21, 20), Preta);
    EXPECT_EQ(fundo.pixel(348, 100), Preta);
    EXPECT_EQ(fundo.pixel(100, 348), Preta);
    for (int i = 1; i < 8; ++i) {
        const int linha = 21 + 41 * i - 1;  // the pixel between two squares
        EXPECT_EQ(fundo.pixel(linha, 30), Grade) << i;
        EXPECT_EQ(fundo.pixel(30, linha), Grade) << i;
    }
    for (int s = 0; s < 64; ++s) {
        const int x = EsquerdaCasa(s), y = TopoCasa(s);
        EXPECT_EQ(fundo.pixel(x, y), Casa) << s;
        EXPECT_EQ(fundo.pixel(x + 39, y + 39), Casa) << s;
    }
    // On the screen the discs lie over the painted squares and the grid stays between them.
    const QImage tela = Quadro(janela->Tela);
    EXPECT_EQ(tela.pixel(EsquerdaCasa(0) + 20, TopoCasa(0) + 20), Casa);
    EXPECT_EQ(tela.pixel(EsquerdaCasa(27) + 39, TopoCasa(27) + 20), Casa);
    EXPECT_EQ(tela.pixel(EsquerdaCasa(27) + 40, TopoCasa(27) + 20), Grade);
    const auto brilho = [](QRgb c) { return qRed(c) + qGreen(c) + qBlue(c); };
    EXPECT_LT(brilho(tela.pixel(EsquerdaCasa(27) + 20, TopoCasa(27) + 22)), 200);
    EXPECT_GT(brilho(tela.pixel(EsquerdaCasa(28) + 20, TopoCasa(28) + 22)), 550);
}

TEST_F(Janela, LabelButtonsTakeTheirPressedColourAndGoBackToDarkGreen) {
    Iniciar();
    ComecarJogo(2);
    struct Caso {
        Rotulo* rotulo;
        QRgb pressionado;
    };
    for (const Caso& c : {Caso{janela->lblNew, Grade}, Caso{janela->lblQuit, qRgb(255, 0, 0)},
                          Caso{janela->lblSuggest, qRgb(255, 128, 0)}}) {
        SCOPED_TRACE(c.rotulo->objectName().toStdString());
        // The left edge of the button, beside its caption and clear of the rounded corners.
        const QPoint ponto = c.rotulo->geometry().topLeft() + QPoint(5, 15);
        EXPECT_EQ(Quadro(janela->Tela).pixel(ponto), Casa);
        QTest::mousePress(c.rotulo, Qt::LeftButton, {}, QPoint(60, 15));
        EXPECT_EQ(Quadro(janela->Tela).pixel(ponto), c.pressionado);
        // Released outside the label, so the press does not become a click.
        QTest::mouseRelease(c.rotulo, Qt::LeftButton, {}, QPoint(-50, -50));
        EXPECT_EQ(Quadro(janela->Tela).pixel(ponto), Casa);
    }
    EXPECT_FALSE(janela->Descarregada());
}

}  // namespace
