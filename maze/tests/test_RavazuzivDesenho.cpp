// The drawing of hand-built mazes: walls and their flanks, caps, shadow, frame, taps, drains, stubs and markers.
#include "maze/Cores.h"
#include "maze/tests/RavazuzivTeste.h"

namespace ravazuziv::teste {
namespace {

class Desenho : public JanelaRavazuziv {
protected:
    void SetUp() override { Iniciar(); }
    // Draws the grid as it stands, taps in the columns given.
    void Desenhar(int torneira = 0, int ralo = 0) {
        modulo.ColunaTorneira[0] = torneira;
        modulo.ColunaRalo[0] = ralo;
        janela->LimparRavazuziv();
        janela->DesenharRavazuziv();
    }
    QRgb T(int x, int y) const { return Pixel(Tabuleiro(), x, y); }
    QRgb S(int x, int y) const { return Pixel(Superficie(), x, y); }
    QRgb Claro() const { return Cor(modulo.CorLinhaH); }
    QRgb Escuro() const { return Cor(modulo.CorLinhaL); }
    QRgb Linha() const { return Cor(modulo.CorLinha); }
    QRgb Fundo() const { return Cor(modulo.CorFundo); }
};

TEST_F(Desenho, EverySizeHasItsOuterWallOnTheBoardsEdges) {
    for (int d = 1; d <= 3; ++d) {
        SCOPED_TRACE(d);
        Grade(d, 0);
        Desenhar();
        for (int i = 0; i <= 384; i += 4) {
            EXPECT_EQ(T(0, i), Linha());
            EXPECT_EQ(T(576, i), Linha());
        }
        for (int i = 0; i <= 576; i += 4) {
            EXPECT_EQ(T(i, 0), Linha());
            EXPECT_EQ(T(i, 384), Linha());
        }
        // Just inside: the dark flank at the top and left, the light one at the bottom and right.
        EXPECT_EQ(T(1, 200), Escuro());
        EXPECT_EQ(T(300, 1), Escuro());
        EXPECT_EQ(T(575, 200), Claro());
        EXPECT_EQ(T(300, 383), Claro());
    }
}

TEST_F(Desenho, AClosedSideIsAWallWithALightFlankAboveOrLeftAndADarkOneBelowOrRight) {
    Grade(1, 0);
    Desenhar();
    // The west wall of cell (2, 2) at x = 64, the north wall at y = 64.
    EXPECT_EQ(T(63, 80), Claro());
    EXPECT_EQ(T(64, 80), Linha());
    EXPECT_EQ(T(65, 80), Escuro());
    EXPECT_EQ(T(80, 63), Claro());
    EXPECT_EQ(T(80, 64), Linha());
    EXPECT_EQ(T(80, 65), Escuro());
    EXPECT_EQ(T(80, 80), Fundo());
}

TEST_F(Desenho, TheDarkFlanksReachIntoAnOpenCornerByTheTAndSRules) {
    Grade(1, 0);
    Abrir(1, 0, Leste);
    Abrir(2, 0, Sul);
    Abrir(0, 1, Sul);
    Abrir(0, 2, Leste);
    Desenhar();
    // East side of (1, 1) with (2, 0)'s south open: the dark stroke starts one row higher.
    EXPECT_EQ(T(65, 31), Escuro());
    EXPECT_EQ(T(65, 30), Fundo());
    // South side of (1, 1) with (1, 2)'s west open: the dark stroke starts one column further left.
    EXPECT_EQ(T(31, 65), Escuro());
    EXPECT_EQ(T(30, 65), Fundo());
}

TEST_F(Desenho, EachSingleWallEndGetsOneLightCapPixel) {
    // Vertical corridors joined along the bottom row: every wall between them ends at the top of that row.
    Grade(1, 0);
    for (int x = 0; x <= 17; ++x)
        for (int y = 0; y < 11; ++y) Abrir(x, y, Sul);
    for (int x = 0; x < 17; ++x) Abrir(x, 11, Leste);
    Desenhar();
    for (int x = 1; x <= 17; ++x) {
        SCOPED_TRACE(x);
        EXPECT_EQ(T(32 * x - 1, 353), Claro());
        EXPECT_EQ(T(32 * x, 353), Claro()) << "the cap";
        EXPECT_EQ(T(32 * x + 1, 353), Escuro());
        EXPECT_EQ(T(32 * x, 354), Fundo());
        // Where the wall runs on, the corner has no cap: the wall itself passes.
        EXPECT_EQ(T(32 * x, 321), Linha());
    }
}

TEST_F(Desenho, TheShadowCoversTheBoardButTheBlocksOfTheTapAndTheDrain) {
    Gravar("M_UsarSombra", "True");
    modulo.M_UsarSombra = true;
    modulo.M_CorSombra = int(plat::RGB(40, 40, 40));
    Grade(1, 0);
    Desenhar(4, 16);
    const QImage& descoberto = janela->Picture10;
    EXPECT_EQ(T(300, 200), CorRgb(40, 40, 40));
    EXPECT_EQ(T(1, 1), CorRgb(40, 40, 40));
    EXPECT_EQ(T(0, 200), Linha()) << "the outer wall stays";
    // Tap (4, 0) is in block (1, 0): x 96..191, y 0..95, with a margin of 11 pixels; the drain (16, 11) in block (5, 3).
    for (auto [x, y] : {std::pair{144, 48}, {100, 20}, {185, 90}, {528, 340}, {550, 300}})
        EXPECT_EQ(T(x, y), Pixel(descoberto, x, y)) << x << "," << y;
    EXPECT_EQ(T(144, 48), Fundo());
    EXPECT_EQ(T(144, 140), CorRgb(40, 40, 40));
    EXPECT_EQ(T(60, 48), CorRgb(40, 40, 40));
    EXPECT_TRUE(modulo.BlocoRevelado[1][0]);
    EXPECT_TRUE(modulo.BlocoRevelado[5][3]);
    EXPECT_FALSE(modulo.BlocoRevelado[0][0]);
}

TEST_F(Desenho, TheRaisedFrameSitsJustOutsideTheBoard) {
    Grade(2, 0);
    Desenhar();
    EXPECT_EQ(S(31, 26), Claro());
    EXPECT_EQ(S(31, 300), Claro());
    EXPECT_EQ(S(31, 412), Claro());
    EXPECT_EQ(S(300, 26), Claro());
    EXPECT_EQ(S(609, 26), Claro());
    EXPECT_EQ(S(609, 300), Escuro());
    EXPECT_EQ(S(300, 412), Escuro());
    EXPECT_EQ(S(609, 412), Escuro());
    EXPECT_EQ(janela->Picture1->geometry(), QRect(32, 27, 577, 385));
    EXPECT_EQ(janela->Picture6->geometry(), QRect(610, 0, 23, 25));
}

TEST_F(Desenho, TheTapAndDrainArePipesOfSevenShadesWithTheValveAndTheGrateMasked) {
    for (int d = 1; d <= 3; ++d) {
        SCOPED_TRACE(d);
        Grade(d, 0);
        Desenhar(3, 5);
        const int L = modulo.LadoCelula;
        const auto tubo = CoresTubo(modulo.CorLinha, modulo.CorLinhaH, modulo.CorLinhaL);
        const int c = 3 * L + 32 + L / 2, r = 5 * L + 32 + L / 2;
        for (int i = -3; i <= 3; ++i) {
            EXPECT_EQ(S(c + i, 24), Cor(tubo[size_t(i + 3)]));
            EXPECT_EQ(S(r + i, 413), Cor(tubo[size_t(i + 3)]));
        }
        const QImage& folha = janela->Picture2;
        // Where the mask is black the sprite shows; elsewhere what lay under it.
        for (int y = 0; y < 17; ++y)
            for (int x = 0; x < 17; ++x)
                if (Pixel(folha, x, 21 + y) == 0) {
                    EXPECT_EQ(S(c - 8 + x, 6 + y), Pixel(folha, x, y));
                }
        EXPECT_EQ(S(c - 8, 6), Cor(int(plat::ResolveColor(plat::vbButtonFace))));
        for (int y = 0; y < 21; ++y)
            for (int x = 0; x < 21; ++x)
                if (Pixel(folha, 86 + x, 21 + y) == 0) {
                    EXPECT_EQ(S(r - 10 + x, 415 + y), Pixel(folha, 86 + x, y));
                }
        EXPECT_EQ(S(r - 10, 415), Cor(int(plat::ResolveColor(plat::vbButtonFace))));
    }
}

TEST_F(Desenho, TheValveImagesComeFromTheirColumnOfTheSheet) {
    Grade(1, 0);
    Desenhar(2, 2);
    const int c = 2 * 32 + 32 + 16;
    const QImage& folha = janela->Picture2;
    for (int quadro = 0; quadro <= 4; ++quadro) {
        janela->DesenharTorneira(quadro);
        for (int y = 0; y < 17; ++y)
            for (int x = 0; x < 17; ++x)
                if (Pixel(folha, 17 * quadro + x, 21 + y) == 0) {
                    ASSERT_EQ(S(c - 8 + x, 6 + y), Pixel(folha, 17 * quadro + x, y)) << quadro;
                }
    }
}

TEST_F(Desenho, TheStubsRunFromBelowTheTopWallAndDownToRow382) {
    Grade(3, 0);
    Desenhar(7, 20);
    const QImage& marcador = janela->Picture3;
    const int xi = 7 * 16 + 4, xo = 20 * 16 + 4;
    for (int i = 0; i < 9; ++i) {
        for (int y = 2; y <= 7; ++y) EXPECT_EQ(T(xi + i, y), Pixel(marcador, i, 10));
        for (int y = 376; y <= 382; ++y) EXPECT_EQ(T(xo + i, y), Pixel(marcador, i, 10));
        EXPECT_EQ(T(xi + i, 8), Fundo());
        EXPECT_EQ(T(xo + i, 375), Fundo());
        EXPECT_EQ(T(xo + i, 383), Claro());
    }
}

TEST_F(Desenho, BlackAndWhiteWallsGiveTheVeryLightAndVeryDarkPipeShades) {
    for (auto [cor, claro, escuro] : {std::tuple{0, CorRgb(51, 51, 51), CorRgb(9, 9, 9)},
                                      std::tuple{0xFFFFFF, CorRgb(255, 255, 255), CorRgb(76, 76, 76)}}) {
        modulo.CorLinha = cor;
        Grade(2, 0);
        Desenhar(1, 1);
        const int c = 24 + 32 + 12;
        EXPECT_EQ(S(c - 3, 24), claro);
        EXPECT_EQ(S(c + 3, 24), escuro);
    }
}

TEST_F(Desenho, TheMarkersEraserAndSwatchesFollowTheBackground) {
    struct Caso {
        Rgb fundo, claro1, cor1, escuro1, cor2;
        Rgb amostra1, amostra2;
    };
    const Caso casos[] = {
        {{255, 255, 255}, {223, 223, 223}, {191, 191, 191}, {127, 127, 127}, {191, 191, 255}, {255, 0, 0}, {255, 0, 0}},
        {{0, 0, 0}, {75, 75, 75}, {64, 64, 64}, {43, 43, 43}, {64, 64, 9}, {255, 0, 0}, {0, 0, 255}},
        {{255, 128, 0}, {223, 75, 0}, {191, 64, 0}, {127, 43, 0}, {191, 64, 255}, {0, 0, 255}, {0, 255, 0}},
    };
    for (const Caso& c : casos) {
        modulo.CorFundo = ravazuziv::Cor(c.fundo);
        janela->PintarCaminho();
        const QImage& m = janela->Picture3;
        auto rgb = [](Rgb v) { return CorRgb(v.r, v.g, v.b); };
        // Ring 0 light on the top, ring 1 the colour, ring 2 dark; the black centre stays.
        EXPECT_EQ(Pixel(m, 20, 0), rgb(c.claro1));
        EXPECT_EQ(Pixel(m, 20, 1), rgb(c.cor1));
        EXPECT_EQ(Pixel(m, 20, 2), rgb(c.escuro1));
        EXPECT_EQ(Pixel(m, 20, 49), rgb(c.escuro1));
        EXPECT_EQ(Pixel(m, 20, 101), rgb(c.cor2));
        EXPECT_EQ(Pixel(m, 25, 25), 0u);
        EXPECT_EQ(Pixel(m, 25, 125), 0u);
        EXPECT_EQ(Pixel(m, 20, 51), CorRgb(192, 192, 192)) << "the template stays grey";
        EXPECT_EQ(Pixel(janela->Picture4, 20, 20), rgb(c.fundo));
        EXPECT_EQ(Pixel(janela->Picture5[0], 5, 5), rgb(c.amostra1));
        EXPECT_EQ(Pixel(janela->Picture5[1], 5, 5), rgb(c.amostra2));
    }
}

TEST_F(Desenho, ANewGameSetsBothPlayersOnTheirTapsAndStartsTheTimers) {
    modulo.Dupla = true;
    modulo.ColunaTorneira[1] = 14;
    Grade(3, 0);
    Desenhar(2, 3);
    EXPECT_EQ(modulo.JogadorX[0], 2);
    EXPECT_EQ(modulo.JogadorX[1], 14);
    EXPECT_EQ(modulo.JogadorY[1], 0);
    EXPECT_EQ(modulo.CaminhoJogador[1], QStringLiteral("1400|"));
    EXPECT_EQ(modulo.MovimentosJogador[1], QStringLiteral("3"));
    EXPECT_TRUE(janela->Timer1->Enabled());
    EXPECT_EQ(janela->Timer2->Interval(), 1000);
    EXPECT_EQ(janela->Picture6->Image().copy(0, 0, 23, 25), janela->Image1);
    modulo.ComTempo = false;
    modulo.Dificuldade = 1;
    modulo.AplicarTamanho();
    Desenhar();
    EXPECT_FALSE(janela->Timer2->Enabled());
    EXPECT_EQ(janela->Picture6->Image().copy(0, 0, 23, 25), janela->Image2);
    janela->LimparRavazuziv();
    EXPECT_FALSE(janela->Timer1->Enabled());
}

}  // namespace
}  // namespace ravazuziv::teste
