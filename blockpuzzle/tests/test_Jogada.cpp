// The play's rules on the module data: pointer to window, the symbols each kind needs and the markers' colours,
// the right-press cycles, the pick-up of a placed piece and taking a piece back.
#include <gtest/gtest.h>

#include "blockpuzzle/Jogada.h"

using namespace tessalyne;

namespace {

size_t I(int v) { return static_cast<size_t>(v); }

TEST(Jogada, ThePointerMovesByTheKindAndIsClampedOnTheBoard) {
    struct Caso {
        int tipo;
        double x, y;
        bool dentro;
        int coluna, linha;
    };
    const Caso casos[] = {
        {0, 7, 7, true, 0, 0},     {0, 56, 56, true, 1, 1},   {0, 343, 391, true, 6, 7},  {0, 344, 100, false, 0, 0},
        {1, 56, 383, true, 1, 6},  {1, 56, 48, true, 1, 1},   {2, 335, 56, true, 5, 1},   {2, 100, 391, true, 2, 7},
        {3, 340, 383, true, 5, 6}, {4, 40, 8, true, 0, 0},    {4, 88, 56, true, 1, 1},    {5, 88, 88, true, 1, 1},
        {5, 39, 39, true, 0, 0},   {6, 8, 88, true, 0, 1},    {6, 400, 400, true, 5, 6},  {0, 100, 392, false, 0, 0},
    };
    for (const Caso& c : casos) {
        int coluna = -1, linha = -1;
        EXPECT_EQ(JanelaDoPonteiro(c.tipo, c.x, c.y, coluna, linha), c.dentro) << c.tipo << " " << c.x << "," << c.y;
        if (c.dentro) {
            EXPECT_EQ(coluna, c.coluna) << c.tipo << " " << c.x << "," << c.y;
            EXPECT_EQ(linha, c.linha) << c.tipo << " " << c.x << "," << c.y;
        }
    }
}

// A module with symbols and pieces of every kind to place, the shadow at window (2, 3).
ModTessalyne ComSimbolos(int nivel) {
    ModTessalyne m;
    m.Nivel = static_cast<std::uint8_t>(nivel);
    m.ExibirSimbolosJogo = true;
    m.ClassesRestantes = {0, 5, 5, 5};
    m.ColunaSombra = 2;
    m.LinhaSombra = 3;
    return m;
}

TEST(Jogada, EachKindMatchesOnlyItsSymbolsAndTheMarkersSaySoAtLevelOneOnly) {
    // The window's cells TL (3, 4), TR (4, 4), BR (4, 5), BL (3, 5).
    const int cels[4][2] = {{3, 4}, {4, 4}, {4, 5}, {3, 5}};
    struct Caso {
        int tipo;
        bool invertido;
        std::array<int, 4> simbolos;
    };
    const Caso casos[] = {
        {0, false, {1, 0, 0, 0}}, {1, false, {1, 0, 0, 2}}, {1, true, {2, 0, 0, 1}}, {2, false, {1, 2, 0, 0}},
        {2, true, {2, 1, 0, 0}},  {3, false, {2, 3, 0, 1}}, {4, false, {1, 2, 3, 0}}, {5, false, {0, 1, 2, 3}},
        {6, false, {3, 0, 1, 2}},
    };
    for (const Caso& c : casos)
        for (int nivel : {1, 2}) {
            ModTessalyne m = ComSimbolos(nivel);
            m.TipoSelecionado = static_cast<std::uint8_t>(c.tipo);
            m.SimbolosInvertidos = c.invertido;
            AplicarSelecao(m);
            for (size_t i = 0; i < 4; ++i) m.GradeSimbolos[I(cels[i][0])][I(cels[i][1])] = static_cast<std::uint8_t>(c.simbolos[i]);
            EXPECT_EQ(SimbolosExigidos(c.tipo, c.invertido), c.simbolos);
            CalcularSombra(m);
            SCOPED_TRACE(testing::Message() << "kind " << c.tipo << " reversed " << c.invertido << " level " << nivel);
            EXPECT_TRUE(m.PosicaoLivre);
            EXPECT_EQ(m.CorSombra, CorSombraCoincide);
            EXPECT_EQ(m.CorBordaSombra, nivel == 1 ? CorSombraCoincide : CorSombraLivre);
            EXPECT_EQ(m.SombraVisivel, CelulasDoTipo(c.tipo));
            // One symbol off turns both back to black.
            for (size_t i = 0; i < 4; ++i)
                if (c.simbolos[i] != 0) {
                    m.GradeSimbolos[I(cels[i][0])][I(cels[i][1])] = static_cast<std::uint8_t>(c.simbolos[i] % 3 + 1);
                    break;
                }
            CalcularSombra(m);
            EXPECT_EQ(m.CorSombra, CorSombraLivre);
            EXPECT_EQ(m.CorBordaSombra, CorSombraLivre);
        }
    // A covered cell hides the markers and takes the custom pointer away; the red markers keep their colour.
    ModTessalyne m = ComSimbolos(1);
    m.TipoSelecionado = 4;
    AplicarSelecao(m);
    m.Montagem[4][5] = 1;
    CalcularSombra(m);
    EXPECT_FALSE(m.PosicaoLivre);
    EXPECT_FALSE(m.PonteiroPersonalizado);
    EXPECT_EQ(m.SombraVisivel, (std::array<bool, 4>{}));
    m.Montagem[4][5] = 0;
    m.ClassesRestantes[3] = 0;
    AplicarSelecao(m);
    CalcularSombra(m);
    EXPECT_TRUE(m.PosicaoLivre);
    EXPECT_EQ(m.CorSombra, CorSombraEsgotada);
    EXPECT_TRUE(TipoEsgotado(m));
}

TEST(Jogada, RightPressesCycleThroughNineSelectionsWithSymbolsAndSevenWithout) {
    for (bool simbolos : {true, false}) {
        ModTessalyne m;
        m.ExibirSimbolosJogo = simbolos;
        std::vector<std::pair<int, bool>> vistos;
        for (int i = 0; i < (simbolos ? 9 : 7); ++i) {
            SelecaoDireita(m, 1, 1);
            AplicarSelecao(m);
            if (m.TipoSelecionado == 1 || m.TipoSelecionado == 2) AplicarOrientacaoDomino(m);
            vistos.emplace_back(m.TipoSelecionado, m.SimbolosInvertidos);
        }
        std::vector<std::pair<int, bool>> esperados;
        if (simbolos)
            esperados = {{1, false}, {2, false}, {1, true}, {2, true}, {3, false}, {4, false}, {5, false}, {6, false}, {0, false}};
        else
            esperados = {{1, false}, {2, false}, {3, false}, {4, false}, {5, false}, {6, false}, {0, false}};
        EXPECT_EQ(vistos, esperados) << simbolos;
    }
    // The palette follows: a reversed horizontal domino shows orientation 4, an L its corner.
    ModTessalyne m;
    m.TipoSelecionado = 1;
    m.SimbolosInvertidos = true;
    Redesenho r = SelecaoDireita(m, 1, 1);
    EXPECT_TRUE(r.domino);
    EXPECT_EQ(m.OrientacaoDomino, 4);
    m.TipoSelecionado = 4;
    r = SelecaoDireita(m, 1, 1);
    EXPECT_TRUE(r.l);
    EXPECT_EQ(m.OrientacaoL, 3);
}

TEST(Jogada, PickingUpAPlacedPieceSelectsItsKindAndOnlyADominoIsReversed) {
    ModTessalyne m;
    m.ExibirSimbolosJogo = true;
    // An L (code 5) whose parts differ from its symbols, and a reversed vertical domino below it.
    RegistrarPeca(m, 4, 2, 2);
    m.GradeSimbolos[2][2] = 1, m.GradeSimbolos[3][2] = 2, m.GradeSimbolos[3][3] = 3;
    RegistrarPeca(m, 1, 2, 4);
    m.GradeSimbolos[2][4] = 2, m.GradeSimbolos[2][5] = 1;
    m.PonteiroPersonalizado = false;
    m.SimbolosInvertidos = true;
    SelecaoDireita(m, 3, 2);
    EXPECT_EQ(m.TipoSelecionado, 4);
    EXPECT_FALSE(m.SimbolosInvertidos);
    // From the L the cycle goes on through the reversed dominoes.
    std::vector<std::pair<int, bool>> vistos;
    m.PonteiroPersonalizado = true;
    for (int i = 0; i < 7; ++i) {
        SelecaoDireita(m, 3, 2);
        AplicarSelecao(m);
        vistos.emplace_back(m.TipoSelecionado, m.SimbolosInvertidos);
    }
    const std::vector<std::pair<int, bool>> esperados = {{5, false}, {6, false}, {0, false}, {1, false},
                                                         {2, false}, {1, true},  {2, true}};
    EXPECT_EQ(vistos, esperados);
    m.PonteiroPersonalizado = false;
    SelecaoDireita(m, 2, 5);
    EXPECT_EQ(m.TipoSelecionado, 1);
    EXPECT_TRUE(m.SimbolosInvertidos);
    EXPECT_EQ(m.OrientacaoDomino, 3);
}

TEST(Jogada, TakingBackGivesTheCountersAndTheSelectionBackButNotForALockedPiece) {
    for (bool rotacaoLivre : {true, false}) {
        ModTessalyne m;
        m.ExibirSimbolosJogo = true;
        m.RotacaoLivre = rotacaoLivre;
        // A reversed horizontal domino at (4, 6), a code-6 L with origin (1, 1), a locked monomino at (7, 8).
        RegistrarPeca(m, 2, 4, 6);
        m.GradeSimbolos[4][6] = 2, m.GradeSimbolos[5][6] = 1;
        RegistrarPeca(m, 5, 1, 1);
        RegistrarPeca(m, 0, 7, 8);
        m.ColunasTravadas[1] = 7, m.LinhasTravadas[1] = 8;
        m.CorSombra = m.CorBordaSombra = CorSombraEsgotada;

        Retirada r = RetirarPeca(m, 5, 6);
        ASSERT_TRUE(r.havia);
        EXPECT_FALSE(r.travada);
        EXPECT_EQ(m.ClassesRestantes[2], 1);
        EXPECT_EQ(m.PecasRestantes[8], rotacaoLivre ? 0 : 1);
        EXPECT_EQ(m.TipoSelecionado, 2);
        EXPECT_TRUE(m.SimbolosInvertidos);
        EXPECT_EQ(m.OrientacaoDomino, 4);
        EXPECT_TRUE(r.redesenho.domino);
        EXPECT_EQ(m.CorSombra, CorSombraLivre);
        ASSERT_EQ(r.celulas.size(), 2u);
        EXPECT_EQ(m.Montagem[4][6], 3);  // emptied only by EsvaziarCelulas
        EsvaziarCelulas(m, r.celulas);
        EXPECT_EQ(m.Montagem[4][6], 0);
        EXPECT_EQ(m.GradePartes[5][6], 0);

        // The code-6 L from its bottom-left cell: origin (1, 1), anchor (2, 1).
        r = RetirarPeca(m, 1, 2);
        ASSERT_TRUE(r.havia);
        EXPECT_EQ(m.TipoSelecionado, 5);
        EXPECT_FALSE(m.SimbolosInvertidos);
        EXPECT_EQ(m.OrientacaoL, 3);
        EXPECT_EQ(m.PecasRestantes[5], rotacaoLivre ? 0 : 1);
        EXPECT_EQ(m.ClassesRestantes[3], 1);
        EXPECT_EQ(r.celulas.size(), 3u);

        // The locked monomino: nothing changes.
        const ModTessalyne antes = m;
        r = RetirarPeca(m, 7, 8);
        EXPECT_TRUE(r.travada);
        EXPECT_EQ(m.ClassesRestantes, antes.ClassesRestantes);
        EXPECT_EQ(m.TipoSelecionado, antes.TipoSelecionado);
        EXPECT_FALSE(RetirarPeca(m, 3, 3).havia);
    }
}

TEST(Jogada, PlacingCountsDownTurnsTheMarkersRedWhenUsedUpAndSaysWhenTheBoardIsFull) {
    ModTessalyne m;
    m.ExibirSimbolosJogo = true;
    m.RotacaoLivre = false;
    m.ClassesRestantes = {0, 0, 2, 0};
    m.PecasRestantes[7] = 1, m.PecasRestantes[1] = 1;
    m.TipoSelecionado = 1;
    m.SimbolosInvertidos = true;
    m.ColunaSombra = 0, m.LinhaSombra = 0;
    EXPECT_FALSE(ColocarPeca(m));
    EXPECT_EQ(m.PecasRestantes[7], 0);
    EXPECT_EQ(m.ClassesRestantes[2], 1);
    EXPECT_EQ(m.CorSombra, CorSombraEsgotada);
    EXPECT_EQ(m.Montagem[1][2], 2);
    // The last free cell.
    for (int c = 1; c <= 7; ++c)
        for (int r = 1; r <= 8; ++r)
            if (m.Montagem[I(c)][I(r)] == 0) m.Montagem[I(c)][I(r)] = 1;
    m.Montagem[7][8] = 0;
    m.TipoSelecionado = 0;
    m.ClassesRestantes[1] = 1;
    m.ColunaSombra = 6, m.LinhaSombra = 7;
    EXPECT_TRUE(ColocarPeca(m));
}

}  // namespace
