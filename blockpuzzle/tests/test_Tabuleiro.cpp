// The board's drawing: the empty grid, each kind's bevelled body at inner and edge origins, the padlock, the
// symbols on pieces and empty cells, ExibirTela's walk and the symbol sheet of each built-in set.
#include <gtest/gtest.h>

#include "blockpuzzle/Desenho.h"
#include "blockpuzzle/TessalyneModulo.h"
#include "blockpuzzle/tests/TessalyneTeste.h"

using namespace tessalyne;
using namespace tessalyne::teste;

namespace {

class Tabuleiro : public Janela {
protected:
    void SetUp() override {
        Janela::SetUp();
        Iniciar();
    }
    // The colour a letter of the tables names for class c: G grey, K black, L light, D dark, F face.
    plat::OleColor Cor(char letra, int classe) const {
        const auto& c = modulo->CoresPecas[static_cast<size_t>(classe)];
        switch (letra) {
        case 'G': return Cinza;
        case 'K': return Preto;
        case 'L': return static_cast<plat::OleColor>(c[3]);
        case 'D': return static_cast<plat::OleColor>(c[2]);
        case 'F': return static_cast<plat::OleColor>(c[1]);
        default: return Fundo;
        }
    }
};

TEST_F(Tabuleiro, TheEmptyGridAndItsEdges) {
    EXPECT_EQ(P(337, 100), Preto);
    EXPECT_EQ(P(100, 385), Preto);
    EXPECT_EQ(P(48, 100), Cinza);
    EXPECT_EQ(P(49, 96), Cinza);
    EXPECT_EQ(P(49, 100), Branco);
    EXPECT_EQ(P(20, 20), Fundo);
    modulo->ExibirSimbolosJogo = false;
    janela->ExibirBloco(0, 7, 3);
    EXPECT_EQ(P(335, 110), Preto);
    EXPECT_EQ(P(336, 110), Cinza);
    EXPECT_EQ(P(337, 110), Preto);
    // Right after LimparTela ExibirTela draws nothing.
    janela->LimparTela();
    const QImage antes = Quadro().copy();
    janela->ExibirTela();
    EXPECT_EQ(Quadro(), antes);
}

struct Pixel {
    int dx, dy;
    char cor;
};

// The bodies of the monomino and the dominoes: frame, bevel corners and face, offsets from the origin.
std::vector<Pixel> Retangulo(int W, int H) {
    return {{0, 0, 'G'},         {W - 1, 0, 'G'},         {0, H - 1, 'G'},         {W - 1, H - 1, 'K'},
            {20, 0, 'G'},        {0, 20, 'G'},            {W - 1, 20, 'K'},        {20, H - 1, 'K'},
            {1, 1, 'L'},         {W - 2, 1, 'L'},         {1, H - 2, 'L'},         {W - 2, 20, 'D'},
            {20, H - 2, 'D'},    {W - 2, H - 2, 'D'},     {2, 2, 'L'},             {20, 2, 'L'},
            {2, 20, 'L'},        {W - 3, 2, 'L'},         {W - 3, 20, 'D'},        {20, H - 3, 'D'},
            {W - 3, H - 3, 'D'}, {3, 3, 'F'},             {W - 4, H - 4, 'F'},     {W / 2, H / 2, 'F'}};
}

// The L's chains exactly as listed: each vertex in the colour of the line that starts there, then face pixels.
struct CadeiaL {
    int tipo;
    std::vector<Pixel> pixels;
};

const std::vector<CadeiaL>& Ls() {
    static const std::vector<CadeiaL> ls = {
        {3, {{0, 0, 'G'}, {0, 95, 'K'}, {47, 95, 'K'}, {47, 47, 'K'}, {95, 47, 'K'}, {95, 0, 'G'},
             {1, 1, 'L'}, {1, 94, 'D'}, {46, 94, 'D'}, {46, 46, 'D'}, {94, 46, 'D'}, {94, 1, 'L'},
             {2, 2, 'L'}, {2, 93, 'D'}, {45, 93, 'D'}, {45, 45, 'D'}, {93, 45, 'D'}, {93, 2, 'L'},
             {10, 10, 'F'}, {70, 20, 'F'}, {20, 70, 'F'}, {0, 60, 'G'}, {20, 95, 'K'}}},
        {4, {{0, 0, 'G'}, {0, 47, 'K'}, {48, 47, 'G'}, {48, 95, 'K'}, {95, 95, 'K'}, {95, 0, 'G'},
             {1, 1, 'L'}, {1, 46, 'D'}, {49, 46, 'L'}, {49, 94, 'D'}, {94, 94, 'D'}, {94, 1, 'L'},
             {2, 2, 'L'}, {2, 45, 'D'}, {50, 45, 'L'}, {50, 93, 'D'}, {93, 93, 'D'}, {93, 2, 'L'},
             {10, 10, 'F'}, {70, 20, 'F'}, {70, 70, 'F'}}},
        {5, {{0, 48, 'G'}, {0, 95, 'K'}, {95, 95, 'K'}, {95, 0, 'G'}, {48, 0, 'G'}, {48, 48, 'G'},
             {1, 49, 'L'}, {1, 94, 'D'}, {94, 94, 'D'}, {94, 1, 'L'}, {49, 1, 'L'}, {49, 49, 'L'},
             {2, 50, 'L'}, {2, 93, 'D'}, {93, 93, 'D'}, {93, 2, 'L'}, {50, 2, 'L'}, {50, 50, 'L'},
             {20, 70, 'F'}, {70, 20, 'F'}, {70, 70, 'F'}}},
        {6, {{0, 0, 'G'}, {0, 95, 'K'}, {95, 95, 'K'}, {95, 48, 'G'}, {47, 48, 'K'}, {47, 0, 'G'},
             {1, 1, 'L'}, {1, 94, 'D'}, {94, 94, 'D'}, {94, 49, 'L'}, {46, 49, 'D'}, {46, 1, 'L'},
             {2, 2, 'L'}, {2, 93, 'D'}, {93, 93, 'D'}, {93, 50, 'L'}, {45, 50, 'D'}, {45, 2, 'L'},
             {10, 10, 'F'}, {20, 70, 'F'}, {70, 70, 'F'}}},
    };
    return ls;
}

TEST_F(Tabuleiro, EachKindsBodyAtAnInnerOriginAndAtTheEdges) {
    modulo->ExibirSimbolosJogo = false;
    struct Origem {
        int c, r;
    };
    const std::vector<std::pair<int, std::vector<Pixel>>> retangulos = {
        {0, Retangulo(48, 48)}, {1, Retangulo(48, 96)}, {2, Retangulo(96, 48)}};
    for (const auto& [tipo, pixels] : retangulos) {
        const Origem borda = tipo == 0 ? Origem{7, 8} : tipo == 1 ? Origem{7, 7} : Origem{6, 8};
        for (const Origem o : {Origem{2, 3}, borda}) {
            SCOPED_TRACE(testing::Message() << "kind " << tipo << " at " << o.c << ", " << o.r);
            janela->LimparTela();
            janela->ExibirBloco(tipo, o.c, o.r);
            for (const Pixel& p : pixels)
                EXPECT_EQ(P(48 * (o.c - 1) + p.dx, 48 * (o.r - 1) + p.dy), Cor(p.cor, ClasseDoTipo(tipo)))
                    << p.dx << ", " << p.dy;
        }
    }
    // A domino's two cells show one face with no grid line between them.
    janela->LimparTela();
    janela->ExibirBloco(1, 2, 2);
    EXPECT_EQ(P(48 + 20, 96), Cor('F', 2));
    for (const CadeiaL& l : Ls())
        for (const Origem o : {Origem{2, 3}, Origem{6, 7}}) {
            SCOPED_TRACE(testing::Message() << "kind " << l.tipo << " at " << o.c << ", " << o.r);
            janela->LimparTela();
            janela->ExibirBloco(l.tipo, o.c, o.r);
            for (const Pixel& p : l.pixels)
                EXPECT_EQ(P(48 * (o.c - 1) + p.dx, 48 * (o.r - 1) + p.dy), Cor(p.cor, 3)) << p.dx << ", " << p.dy;
        }
}

TEST_F(Tabuleiro, KindFiveLeavesItsOriginCellAndKindsSevenAndEightDrawNoPiece) {
    modulo->ExibirSimbolosJogo = false;
    const QImage vazio = Quadro().copy();
    janela->ExibirBloco(5, 3, 4);
    EXPECT_EQ(modulo->Montagem[3][4], 0);
    EXPECT_EQ(modulo->GradePartes[3][4], 0);
    EXPECT_EQ(modulo->Montagem[4][4], 6);
    // The origin cell, its grid lines included, is as the empty board had it.
    EXPECT_TRUE(MesmoQuadrado(Quadro(), 96, 144, vazio, 96, 144, 48, 48));
    EXPECT_EQ(P(96, 150), Cinza);
    EXPECT_EQ(P(97, 150), Branco);
    for (int tipo : {7, 8}) {
        const QImage antes = Quadro().copy();
        janela->ExibirBloco(tipo, 1, 1);
        EXPECT_EQ(Quadro(), antes);
        EXPECT_EQ(modulo->Montagem[1][1], 0);
    }
}

// The padlock's 15 x 18 pixels over whatever lay beneath.
void ConferirCadeado(const QImage& tabuleiro, int x0, int y0, const QImage& antes) {
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 15; ++x) {
            const char l = TabelaCadeado[static_cast<size_t>(y)][x];
            QRgb esperado = antes.pixel(x0 + x, y0 + y);
            if (l == 'K') esperado = qRgb(0, 0, 0);
            else if (l == 'W') esperado = qRgb(255, 255, 255);
            else if (l == 'G') esperado = qRgb(128, 128, 128);
            else if (l == 'S') esperado = qRgb(192, 192, 192);
            else if (l == 'O') esperado = qRgb(128, 128, 0);
            ASSERT_EQ(tabuleiro.pixel(x0 + x, y0 + y) & 0xFFFFFF, esperado & 0xFFFFFF) << x << ", " << y;
        }
}

TEST_F(Tabuleiro, ThePadlockSitsOnTheAnchorCellOverTwoBackgrounds) {
    modulo->ExibirSimbolosJogo = false;
    // A monomino's face: what it leaves without the lock, then with it.
    janela->ExibirBloco(0, 2, 3);
    const QImage esperado = Quadro().copy();
    modulo->ColunasTravadas[2] = 2;
    modulo->LinhasTravadas[2] = 3;
    janela->ExibirBloco(0, 2, 3);
    ConferirCadeado(Quadro(), 48 + 16, 96 + 16, esperado);
    // Kind 8 over the empty board draws only the lock; kind 5 puts it on the cell right of its origin.
    modulo->ColunasTravadas[5] = 6;
    modulo->LinhasTravadas[5] = 1;
    const QImage vazio = Quadro().copy();
    janela->ExibirBloco(8, 6, 1);
    ConferirCadeado(Quadro(), 5 * 48 + 16, 16, vazio);
    modulo->ColunasTravadas[5] = 4;
    modulo->LinhasTravadas[5] = 7;
    janela->ExibirBloco(5, 3, 7);
    EXPECT_NE(P(3 * 48 + 16 + 4, 6 * 48 + 16), Cor('F', 3));  // the lock's black top edge
    EXPECT_EQ(P(3 * 48 + 16 + 4, 6 * 48 + 16), Preto);
}

TEST_F(Tabuleiro, SymbolsComeFromTheSheetByOrderAndKind) {
    modulo->OrdemSimbolos = {0, 3, 0, 2};
    auto simbolo = [&](int classe, int n, int c, int r) {
        return MesmoQuadrado(Quadro(), 48 * (c - 1) + 3, 48 * (r - 1) + 3, Folha(), 48 * classe + 3,
                             48 * modulo->OrdemSimbolos[static_cast<size_t>(n)] + 3);
    };
    // The monomino always shows symbol 1.
    modulo->GradeSimbolos[2][2] = 3;
    janela->ExibirBloco(0, 2, 2);
    EXPECT_TRUE(simbolo(1, 1, 2, 2));
    // A vertical domino whose origin holds 2 shows 1 below and 2 above; a horizontal one with 1 at its origin.
    modulo->GradeSimbolos[3][2] = 2;
    janela->ExibirBloco(1, 3, 2);
    EXPECT_TRUE(simbolo(2, 1, 3, 3));
    EXPECT_TRUE(simbolo(2, 2, 3, 2));
    EXPECT_EQ(P(2 * 48 + 20, 48 + 46), modulo->CoresPecas[2][1]);  // the face band between the two
    modulo->GradeSimbolos[4][1] = 1;
    janela->ExibirBloco(2, 4, 1);
    EXPECT_TRUE(simbolo(2, 1, 4, 1));
    EXPECT_TRUE(simbolo(2, 2, 5, 1));
    // The Ls: symbol 2 in the corner.
    struct Caso {
        int tipo;
        std::array<std::pair<int, int>, 3> celulas;  // of symbols 1, 2, 3, from the origin
    };
    const Caso ls[] = {{3, {{{0, 1}, {0, 0}, {1, 0}}}},
                       {4, {{{0, 0}, {1, 0}, {1, 1}}}},
                       {5, {{{1, 0}, {1, 1}, {0, 1}}}},
                       {6, {{{1, 1}, {0, 1}, {0, 0}}}}};
    for (const Caso& l : ls) {
        janela->LimparTela();
        modulo->OrdemSimbolos = {0, 3, 0, 2};
        janela->ExibirBloco(l.tipo, 3, 5);
        for (int n = 1; n <= 3; ++n) {
            const auto [dc, dr] = l.celulas[static_cast<size_t>(n - 1)];
            EXPECT_TRUE(simbolo(3, n, 3 + dc, 5 + dr)) << "kind " << l.tipo << " symbol " << n;
        }
    }
    // Without symbols the faces stay plain.
    janela->LimparTela();
    modulo->ExibirSimbolosJogo = false;
    janela->ExibirBloco(0, 2, 2);
    EXPECT_EQ(P(48 + 24, 48 + 10), modulo->CoresPecas[1][1]);
}

TEST_F(Tabuleiro, ExibirTelaDrawsPiecesFromTheirPartOneCellsAndSymbolsOfEmptyCells) {
    modulo->ExibirSimbolosJogo = false;
    // Codes without parts: only monominoes are drawn; 70 never.
    modulo->Montagem[1][1] = 1;
    modulo->Montagem[2][1] = 2;
    modulo->Montagem[3][1] = 70;
    modulo->Montagem[4][1] = 4;
    modulo->Montagem[5][2] = 6;
    janela->ExibirTela();
    EXPECT_EQ(P(24, 24), modulo->CoresPecas[1][1]);
    for (int c : {2, 3, 4}) EXPECT_EQ(P(48 * (c - 1) + 24, 24), Fundo) << c;
    EXPECT_EQ(P(4 * 48 + 24, 48 + 24), Fundo);
    // A code 6 is found from its part-2 cell, one column right of its origin.
    modulo->GradePartes[5][2] = 2;
    janela->ExibirTela();
    EXPECT_EQ(P(4 * 48 + 24, 48 + 24), modulo->CoresPecas[3][1]);
    EXPECT_EQ(P(3 * 48 + 24, 2 * 48 + 24), modulo->CoresPecas[3][1]);
    // An empty cell with a symbol shows it on the board background.
    modulo->ExibirSimbolosJogo = true;
    modulo->OrdemSimbolos = {0, 2, 1, 3};
    modulo->GradeSimbolos[7][8] = 3;
    janela->ExibirTela();
    EXPECT_TRUE(MesmoQuadrado(Quadro(), 6 * 48 + 3, 7 * 48 + 3, Folha(), 3, 48 * 3 + 3));
}

TEST_F(Tabuleiro, TheSheetOfEachBuiltInSet) {
    // Padrão: white and shadow grey on the board column, the class's light and dark on the others.
    for (int k = 0; k <= 3; ++k) {
        SCOPED_TRACE(k);
        const auto& c = modulo->CoresPecas[static_cast<size_t>(k)];
        const plat::OleColor clara = k == 0 ? Branco : static_cast<plat::OleColor>(c[3]);
        const plat::OleColor escura = k == 0 ? Cinza : static_cast<plat::OleColor>(c[2]);
        const plat::OleColor fundo = k == 0 ? Fundo : static_cast<plat::OleColor>(c[1]);
        auto F = [&](int x, int y) { return static_cast<plat::OleColor>(janela->Picture9->Point(48 * k + x, y)); };
        EXPECT_EQ(F(2, 2), fundo);
        EXPECT_EQ(F(24, 8), clara);        // star, top vertex
        EXPECT_EQ(F(24, 9), escura);       // its dark copy a pixel lower
        EXPECT_EQ(F(5, 19), clara);
        EXPECT_EQ(F(23, 144 + 5), clara);  // sun, top ray
        EXPECT_EQ(F(24, 144 + 5), escura);
        EXPECT_EQ(F(15, 144 + 24), clara);      // sun circle, left (its dark copy starts a pixel right)
        EXPECT_EQ(F(12, 96 + 24), clara);       // planet, left
        EXPECT_EQ(F(35, 96 + 24), escura);      // planet, right: the dark copy
    }
    // Animais and Frutas: the column's background wherever the mask is white, the picture elsewhere.
    for (int figura : {2, 3}) {
        janela->Option1_Click(figura - 1);
        ASSERT_EQ(modulo->Figura, figura);
        const int y0 = figura == 2 ? 0 : 48;
        for (int k : {0, 2}) {
            const plat::OleColor fundo = k == 0 ? Fundo : static_cast<plat::OleColor>(modulo->CoresPecas[2][1]);
            int vistos = 0;
            for (int s = 0; s < 4; ++s)
                for (int y = 3; y < 45; ++y)
                    for (int x = 3; x < 45; ++x) {
                        const bool transparente = (janela->Picture10.pixel(48 * s + x, y0 + y) & 0xFFFFFF) == 0xFFFFFF;
                        const auto folha = static_cast<plat::OleColor>(janela->Picture9->Point(48 * k + x, 48 * s + y));
                        const QRgb cor = janela->Picture11.pixel(48 * s + x, y0 + y);
                        const plat::OleColor esperado =
                            transparente ? fundo : plat::RGB(qRed(cor), qGreen(cor), qBlue(cor));
                        if (folha != esperado) {
                            ADD_FAILURE() << "set " << figura << " column " << k << " picture " << s << " at " << x
                                          << ", " << y;
                            return;
                        }
                        vistos += transparente ? 0 : 1;
                    }
            EXPECT_GT(vistos, 4 * 300);  // each picture fills a good part of its square
        }
    }
    // Choosing the set already chosen redraws nothing.
    const QImage antes = Folha().copy();
    modulo->CoresPecas[2][1] = 0x123456;
    janela->Option1_Click(2);
    EXPECT_EQ(Folha(), antes);
}

TEST_F(Tabuleiro, AFiguraOutsideTheBuiltInSetsDrawsPadrao) {
    const QImage padrao = Folha().copy();
    for (int figura : {0, 5, 255}) {
        modulo->Figura = static_cast<std::uint8_t>(figura);
        janela->DesenharSimbolos();
        EXPECT_EQ(Folha(), padrao) << figura;
    }
}

}  // namespace
