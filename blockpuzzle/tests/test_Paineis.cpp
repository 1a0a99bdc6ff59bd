// The palette pictures, the arrow and turn buttons, the counters, and the two colour buttons on the window.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include "blockpuzzle/tests/TessalyneTeste.h"
#include "platform/Shape.h"

using namespace tessalyne;
using namespace tessalyne::teste;

namespace {

class Paineis : public Janela {
protected:
    void SetUp() override {
        Janela::SetUp();
        Iniciar();
    }
    const QImage& Figura(int i) const { return janela->Picture2[static_cast<size_t>(i)]->Image(); }
    plat::OleColor PontoFigura(int i, int x, int y) const {
        return static_cast<plat::OleColor>(janela->Picture2[static_cast<size_t>(i)]->Point(x, y));
    }
    // The symbol of number n of class c in the picture's cell corner (x, y).
    bool Simbolo(int figura, int classe, int n, int x, int y) const {
        return MesmoQuadrado(Figura(figura), x + 3, y + 3, Folha(), 48 * classe + 3,
                             48 * modulo->OrdemSimbolos[static_cast<size_t>(n)] + 3);
    }
};

TEST_F(Paineis, ThePalettePicturesFollowTheOrientationValues) {
    modulo->OrdemSimbolos = {0, 2, 3, 1};
    janela->Selecao1();
    EXPECT_TRUE(Simbolo(0, 1, 1, 0, 0));
    EXPECT_EQ(PontoFigura(0, 47, 47), Preto);
    struct Caso {
        int figura, orientacao;
        std::vector<std::pair<int, QPoint>> simbolos;  // symbol number, cell corner
        QPoint fora;                                   // a pixel outside the piece
    };
    const Caso casos[] = {
        {1, 1, {{1, {0, 0}}, {2, {0, 48}}}, {70, 20}},
        {1, 2, {{1, {0, 0}}, {2, {48, 0}}}, {20, 70}},
        {1, 3, {{2, {0, 0}}, {1, {0, 48}}}, {70, 70}},
        {1, 4, {{2, {0, 0}}, {1, {48, 0}}}, {20, 70}},
        {2, 1, {{1, {0, 48}}, {2, {0, 0}}, {3, {48, 0}}}, {70, 70}},
        {2, 2, {{1, {0, 0}}, {2, {48, 0}}, {3, {48, 48}}}, {20, 70}},
        {2, 3, {{1, {48, 0}}, {2, {48, 48}}, {3, {0, 48}}}, {20, 20}},
        {2, 4, {{1, {48, 48}}, {2, {0, 48}}, {3, {0, 0}}}, {70, 20}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "picture " << c.figura << " value " << c.orientacao);
        if (c.figura == 1) {
            modulo->OrientacaoDomino = c.orientacao;
            janela->Selecao2();
            EXPECT_EQ(modulo->SimbolosInvertidos, c.orientacao > 2);
        } else {
            modulo->OrientacaoL = c.orientacao;
            janela->Selecao3();
        }
        for (const auto& [n, canto] : c.simbolos) EXPECT_TRUE(Simbolo(c.figura, c.figura + 1, n, canto.x(), canto.y())) << n;
        EXPECT_EQ(PontoFigura(c.figura, c.fora.x(), c.fora.y()), Fundo);
        // The outer frame's grey top-left corner, where the piece has one.
        const bool temCanto = !(c.figura == 2 && c.orientacao == 3);
        EXPECT_EQ(PontoFigura(c.figura, 0, 0), temCanto ? Cinza : Fundo);
    }
    // Without symbols the faces are plain, the monomino's included.
    modulo->ExibirSimbolosJogo = false;
    janela->Selecao1();
    EXPECT_EQ(PontoFigura(0, 24, 24), static_cast<plat::OleColor>(modulo->CoresPecas[1][1]));
}

TEST_F(Paineis, SelectionMovesTheArrowAndEnablesTheTurnButtons) {
    EXPECT_EQ(modulo->TipoSelecionado, 0);
    EXPECT_EQ(janela->Image2->geometry(), QRect(432, 16, 27, 32));
    EXPECT_FALSE(janela->Command1[0]->isEnabled());
    EXPECT_FALSE(janela->Command1[1]->isEnabled());
    // The palette's pointer is the suite's hand, its fingertip the hot spot.
    EXPECT_EQ(janela->Picture2[1]->cursor().hotSpot(), QPoint(5, 0));
    janela->Picture2_Click(1);
    EXPECT_EQ(janela->Image2->y(), 72);
    EXPECT_TRUE(janela->Command1[0]->isEnabled());
    janela->Picture2_Click(2);
    EXPECT_EQ(janela->Image2->y(), 176);
    EXPECT_EQ(modulo->TipoSelecionado, 3);
    // ">>" turns and selects; the board pointer follows the kind.
    QTest::mouseClick(janela->Command1[1], Qt::LeftButton);
    EXPECT_EQ(modulo->OrientacaoL, 2);
    EXPECT_EQ(modulo->TipoSelecionado, 4);
    EXPECT_EQ(janela->Picture1->cursor().pixmap().toImage(), janela->CursorDoTipo(4).pixmap().toImage());
    EXPECT_EQ(janela->Picture1->cursor().hotSpot(), QPoint(24, 8));
    // A right press on the domino turns it, then the click selects it.
    QTest::mouseClick(janela->Picture2[1], Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_EQ(modulo->OrientacaoDomino, 2);
    EXPECT_EQ(modulo->TipoSelecionado, 2);
    EXPECT_EQ(PontoFigura(1, 95, 47), Preto);
    janela->Picture2_Click(0);
    EXPECT_FALSE(janela->Command1[1]->isEnabled());
}

TEST_F(Paineis, DigitKeysReachThePaletteWhateverHasTheFocus) {
    QTest::keyClick(janela->Command2, Qt::Key_8);
    EXPECT_EQ(modulo->TipoSelecionado, 1);
    EXPECT_TRUE(modulo->SimbolosInvertidos);
    EXPECT_EQ(modulo->OrientacaoDomino, 3);
    EXPECT_EQ(janela->Image2->y(), 72);
    QTest::keyClick(janela->Option1[2], Qt::Key_7);
    EXPECT_EQ(modulo->TipoSelecionado, 6);
    EXPECT_EQ(modulo->OrientacaoL, 4);
    EXPECT_EQ(fakes.sound.beeps, 0);
    modulo->ExibirSimbolosJogo = false;
    QTest::keyClick(janela->Picture1, Qt::Key_9);
    EXPECT_EQ(fakes.sound.beeps, 1);
    EXPECT_EQ(modulo->TipoSelecionado, 6);
}

TEST_F(Paineis, MarkersTakeTheSelectionsColour) {
    modulo->ClassesRestantes = {0, 1, 1, 1};
    modulo->RotacaoLivre = false;
    modulo->PecasRestantes = {1, 0, 1, 1, 1, 1, 1, 1, 1};
    janela->Picture2_Click(1);  // kind 1, none left
    for (plat::Shape* s : janela->Shape1) {
        EXPECT_EQ(s->BorderColor(), CorSombraEsgotada);
        EXPECT_EQ(s->FillColor(), CorSombraEsgotada);
        EXPECT_FALSE(s->isVisible());
    }
    janela->Picture2_Click(0);
    EXPECT_EQ(janela->Shape1[0]->BorderColor(), CorSombraLivre);
    EXPECT_EQ(janela->Shape1[0]->FillStyle(), plat::Shape::vbDiagonalCross);
    EXPECT_EQ(janela->Shape1[0]->Figure(), plat::Shape::vbShapeRoundedSquare);
}

// The large counter shows a count: nothing or the tens' glyph at x 0, the units' glyph at x 19.
void ConferirContador(const QImage& img, const QImage& faixa, int valor, int largura, int altura, int passo) {
    const int dezenas = valor / 10, unidades = valor % 10;
    QImage vazio(largura, altura, QImage::Format_RGB32);
    vazio.fill(plat::ToQColor(plat::vbButtonFace));
    const QImage esperadoDezena = dezenas == 0 ? vazio : faixa.copy(largura * dezenas, 0, largura, altura);
    EXPECT_EQ(img.copy(0, 0, largura, altura).convertToFormat(QImage::Format_RGB32),
              esperadoDezena.convertToFormat(QImage::Format_RGB32))
        << valor;
    EXPECT_EQ(img.copy(passo, 0, largura, altura).convertToFormat(QImage::Format_RGB32),
              faixa.copy(largura * unidades, 0, largura, altura).convertToFormat(QImage::Format_RGB32))
        << valor;
}

TEST_F(Paineis, CountersShowTwoDigitsWithoutALeadingZero) {
    for (int valor : {0, 5, 10, 99, 120}) {
        modulo->ClassesRestantes = {0, static_cast<std::uint8_t>(valor), 3, 4};
        janela->ExibirQuantidade();
        const int mostrado = std::min(valor, 99);
        EXPECT_EQ(modulo->ClassesRestantes[1], mostrado);
        ConferirContador(janela->Picture3[0]->Image(), janela->Picture4, mostrado, 17, 32, 19);
        ConferirContador(janela->Picture3[2]->Image(), janela->Picture4, 4, 17, 32, 19);
    }
    // The digits are black on button face.
    EXPECT_EQ(janela->Picture4.pixel(17 * 8 + 8, 2) & 0xFFFFFF, 0u);
    EXPECT_EQ(janela->Picture4.pixel(0, 0) & 0xFFFFFF, plat::ToQRgb(plat::vbButtonFace) & 0xFFFFFF);
    modulo->RotacaoLivre = false;
    for (int valor : {0, 5, 10, 99, 120}) {
        modulo->PecasRestantes[4] = static_cast<std::uint8_t>(valor);
        modulo->OrientacaoL = 2;
        janela->ExibirQuantidadeBlocos();
        EXPECT_EQ(modulo->PecasRestantes[4], std::min(valor, 99));
        ConferirContador(janela->Picture8[1]->Image(), janela->Picture7, std::min(valor, 99), 10, 15, 10);
    }
}

TEST_F(Paineis, KindCountersFollowTheShownOrientation) {
    modulo->RotacaoLivre = false;
    modulo->PecasRestantes = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    for (int n = 1; n <= 4; ++n) {
        modulo->OrientacaoDomino = n;
        janela->Selecao2();
        const int esperado = n <= 2 ? n : n + 4;  // 3 and 4 count the reversed kinds 7 and 8
        ConferirContador(janela->Picture8[0]->Image(), janela->Picture7, esperado, 10, 15, 10);
    }
    // Turning the L updates its counter before the L is drawn.
    janela->Picture2_Click(2);
    QTest::mouseClick(janela->Command1[1], Qt::LeftButton);
    ConferirContador(janela->Picture8[1]->Image(), janela->Picture7, 4, 10, 15, 10);
    // With rotation free the kind counters stay empty.
    janela->LimparTela();
    modulo->RotacaoLivre = true;
    modulo->PecasRestantes[1] = 7;
    janela->Selecao2();
    QImage vazio(20, 15, QImage::Format_RGB32);
    vazio.fill(plat::ToQColor(plat::vbButtonFace));
    EXPECT_EQ(janela->Picture8[0]->Image().convertToFormat(QImage::Format_RGB32), vazio);
}

TEST_F(Paineis, AlterarChangesOnlyTheSelectedClassAndPadraoRestoresAll) {
    janela->Picture2_Click(2);
    const auto antes = modulo->CoresPecas;
    fakes.dialogs.ExpectColor(plat::RGB(200, 90, 200));
    janela->Command2_Click();
    EXPECT_EQ(modulo->CoresPecas[3][1], static_cast<std::int32_t>(plat::RGB(200, 90, 200)));
    EXPECT_EQ(modulo->CoresPecas[3][3], static_cast<std::int32_t>(plat::RGB(255, 154, 255)));
    EXPECT_EQ(modulo->CoresPecas[3][2], static_cast<std::int32_t>(plat::RGB(136, 32, 136)));
    EXPECT_EQ(modulo->CoresPecas[1], antes[1]);
    EXPECT_EQ(modulo->CoresPecas[2], antes[2]);
    EXPECT_EQ(fakes.dialogs.colorRequests.back().initial, static_cast<plat::OleColor>(antes[3][1]));
    // The sheet, the L picture and the board take it at once.
    EXPECT_EQ(static_cast<plat::OleColor>(janela->Picture9->Point(48 * 3 + 1, 1)), plat::RGB(200, 90, 200));
    EXPECT_EQ(PontoFigura(2, 47, 20), plat::RGB(200, 90, 200));
    // Cancelled: nothing changes.
    janela->Picture2_Click(0);
    fakes.dialogs.ExpectColor(std::nullopt);
    janela->Command2_Click();
    EXPECT_EQ(modulo->CoresPecas[1], antes[1]);
    janela->Command3_Click();
    EXPECT_EQ(modulo->CoresPecas, CoresPadrao());
    EXPECT_EQ(PontoFigura(2, 47, 20), static_cast<plat::OleColor>(modulo->CoresPecas[3][1]));
}

}  // namespace
