// The palette's rules without a window: the orientation table, clicks, right presses, turn buttons, digit keys,
// the markers' colour, the hidden key that fills the counters, classes, variants and the colour rules.
#include <gtest/gtest.h>

#include "blockpuzzle/Paleta.h"
#include "blockpuzzle/Pecas.h"

using namespace tessalyne;

namespace {

constexpr int TL = 0, TR = 1, BR = 2, BL = 3;

std::array<bool, 4> Celulas(std::initializer_list<int> quais) {
    std::array<bool, 4> c{};
    for (int i : quais) c[static_cast<size_t>(i)] = true;
    return c;
}

struct CasoPaleta {
    int figura, orientacao, tipo;
    bool invertido;
    std::array<bool, 4> celulas;
    std::array<int, 4> simbolos;  // TL, TR, BR, BL
};

TEST(Paleta, EachPictureAndOrientationSelectsItsKindCellsAndSymbols) {
    const CasoPaleta casos[] = {
        {0, 1, 0, false, Celulas({TL}), {1, 0, 0, 0}},
        {1, 1, 1, false, Celulas({TL, BL}), {1, 0, 0, 2}},
        {1, 2, 2, false, Celulas({TL, TR}), {1, 2, 0, 0}},
        {1, 3, 1, true, Celulas({TL, BL}), {2, 0, 0, 1}},
        {1, 4, 2, true, Celulas({TL, TR}), {2, 1, 0, 0}},
        {2, 1, 3, false, Celulas({TL, TR, BL}), {2, 3, 0, 1}},
        {2, 2, 4, false, Celulas({TL, TR, BR}), {1, 2, 3, 0}},
        {2, 3, 5, false, Celulas({TR, BR, BL}), {0, 1, 2, 3}},
        {2, 4, 6, false, Celulas({TL, BR, BL}), {3, 0, 1, 2}},
    };
    for (const CasoPaleta& c : casos) {
        SCOPED_TRACE(testing::Message() << "picture " << c.figura << " orientation " << c.orientacao);
        ModTessalyne m;
        m.SimbolosInvertidos = true;  // the monomino and the L leave it as it was
        if (c.figura == 1) m.OrientacaoDomino = c.orientacao;
        if (c.figura == 2) m.OrientacaoL = c.orientacao;
        const Redesenho r = CliquePaleta(m, c.figura);
        EXPECT_TRUE(r.cursor);
        AplicarSelecao(m);
        EXPECT_EQ(m.TipoSelecionado, c.tipo);
        EXPECT_EQ(m.SimbolosInvertidos, c.figura == 1 ? c.invertido : true);
        EXPECT_EQ(m.MascaraPeca, c.celulas);
        EXPECT_EQ(SimbolosDaPaleta(c.figura, c.orientacao), c.simbolos);
        EXPECT_EQ(TipoDaOrientacao(c.figura, c.orientacao), c.tipo);
    }
}

TEST(Paleta, RightPressesCycleTheDominoAndTheL) {
    ModTessalyne m;
    // With symbols: 2, 3, 4, 1 selecting 2, 1, 2, 1, reversed False, True, True, False.
    const int orientacoes[] = {2, 3, 4, 1};
    const int tipos[] = {2, 1, 2, 1};
    const bool invertidos[] = {false, true, true, false};
    for (int i = 0; i < 4; ++i) {
        const Redesenho r = GirarPaleta(m, 1);
        EXPECT_TRUE(r.domino);
        EXPECT_FALSE(r.cursor);  // the press alone selects nothing
        AplicarOrientacaoDomino(m);
        CliquePaleta(m, 1);
        EXPECT_EQ(m.OrientacaoDomino, orientacoes[i]);
        EXPECT_EQ(m.TipoSelecionado, tipos[i]);
        EXPECT_EQ(m.SimbolosInvertidos, invertidos[i]);
    }
    // Without symbols the domino alternates vertical and horizontal.
    m.ExibirSimbolosJogo = false;
    m.OrientacaoDomino = 1;
    GirarPaleta(m, 1);
    EXPECT_EQ(m.OrientacaoDomino, 2);
    GirarPaleta(m, 1);
    EXPECT_EQ(m.OrientacaoDomino, 1);
    // The L wraps from 4 to 1; the monomino does nothing.
    m.OrientacaoL = 4;
    EXPECT_TRUE(GirarPaleta(m, 2).l);
    EXPECT_EQ(m.OrientacaoL, 1);
    const Redesenho nada = GirarPaleta(m, 0);
    EXPECT_FALSE(nada.domino || nada.l || nada.cursor);
}

TEST(Paleta, TurnButtonsResetTheShadowAndSelectWhatTheyTurn) {
    ModTessalyne m;
    m.TipoSelecionado = 3;
    m.OrientacaoL = 1;
    m.ColunaSombra = 4;
    m.LinhaSombra = 5;
    m.PosicaoLivre = true;
    Redesenho r = GirarSelecionada(m, 0);  // "<<" at 1 gives 4
    EXPECT_EQ(m.OrientacaoL, 4);
    EXPECT_EQ(m.TipoSelecionado, 6);
    EXPECT_TRUE(r.l && r.cursor);
    EXPECT_EQ(m.ColunaSombra, 1);
    EXPECT_EQ(m.LinhaSombra, 1);
    EXPECT_FALSE(m.PosicaoLivre);
    GirarSelecionada(m, 1);  // ">>" at 4 gives 1
    EXPECT_EQ(m.OrientacaoL, 1);
    EXPECT_EQ(m.TipoSelecionado, 3);

    // The domino with symbols wraps 4 -> 1 and 1 -> 4; without symbols 2 -> 1 and 1 -> 2.
    m.TipoSelecionado = 2;
    m.OrientacaoDomino = 4;
    GirarSelecionada(m, 1);
    EXPECT_EQ(m.OrientacaoDomino, 1);
    EXPECT_EQ(m.TipoSelecionado, 1);
    GirarSelecionada(m, 0);
    EXPECT_EQ(m.OrientacaoDomino, 4);
    EXPECT_EQ(m.TipoSelecionado, 2);
    m.ExibirSimbolosJogo = false;
    m.OrientacaoDomino = 1;
    GirarSelecionada(m, 0);
    EXPECT_EQ(m.OrientacaoDomino, 2);

    // The monomino only resets the shadow.
    m.TipoSelecionado = 0;
    m.ColunaSombra = 3;
    r = GirarSelecionada(m, 1);
    EXPECT_FALSE(r.domino || r.l || r.cursor);
    EXPECT_EQ(m.ColunaSombra, 1);
    EXPECT_EQ(m.OrientacaoDomino, 2);
}

TEST(Paleta, DigitKeysSelectKinds) {
    struct Caso {
        int tecla, tipo, orientacaoDomino, orientacaoL;
        bool invertido;
    };
    const Caso casos[] = {
        {'1', 0, 3, 2, true},   // the monomino keeps the reversal and both orientations
        {'2', 1, 1, 2, false},  {'3', 2, 2, 2, false}, {'4', 3, 3, 1, true},
        {'7', 6, 3, 4, true},   {'8', 1, 3, 2, true},  {'9', 2, 4, 2, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(static_cast<char>(c.tecla));
        ModTessalyne m;
        m.OrientacaoDomino = 3;
        m.OrientacaoL = 2;
        m.SimbolosInvertidos = true;
        m.ColunaSombra = 5;
        const Redesenho r = TeclaPaleta(m, c.tecla);
        EXPECT_TRUE(r.cursor);
        EXPECT_FALSE(r.bipe);
        // Selecao2 makes the reversal follow the domino's value.
        if (r.domino) AplicarOrientacaoDomino(m);
        EXPECT_EQ(m.TipoSelecionado, c.tipo);
        EXPECT_EQ(m.OrientacaoDomino, c.orientacaoDomino);
        EXPECT_EQ(m.OrientacaoL, c.orientacaoL);
        EXPECT_EQ(m.SimbolosInvertidos, c.invertido);
        EXPECT_EQ(m.ColunaSombra, 1);
    }
    // Without symbols 8 and 9 only beep; other keys do nothing.
    ModTessalyne m;
    m.ExibirSimbolosJogo = false;
    m.ColunaSombra = 5;
    for (int tecla : {'8', '9'}) {
        const Redesenho r = TeclaPaleta(m, tecla);
        EXPECT_TRUE(r.bipe);
        EXPECT_FALSE(r.cursor || r.domino);
        EXPECT_EQ(m.TipoSelecionado, 0);
        EXPECT_EQ(m.ColunaSombra, 5);
    }
    const Redesenho r = TeclaPaleta(m, '0');
    EXPECT_FALSE(r.bipe || r.cursor);
}

TEST(Paleta, MarkersTurnRedWhenNoPieceOfTheKindIsLeft) {
    ModTessalyne m;
    m.ClassesRestantes = {0, 1, 4, 3};
    m.PecasRestantes = {1, 0, 4, 1, 1, 1, 0, 0, 2};
    m.SombraVisivel = {true, true, true, true};
    m.TipoSelecionado = 1;
    // Rotation free: only the class count matters.
    AplicarSelecao(m);
    EXPECT_EQ(m.CorSombra, CorSombraLivre);
    EXPECT_EQ(m.SombraVisivel, (std::array<bool, 4>{}));
    // Rotation fixed: the kind's own count, a reversed domino by kind 7 or 8.
    m.RotacaoLivre = false;
    AplicarSelecao(m);
    EXPECT_EQ(m.CorSombra, CorSombraEsgotada);
    m.TipoSelecionado = 2;
    AplicarSelecao(m);
    EXPECT_EQ(m.CorSombra, CorSombraLivre);
    m.SimbolosInvertidos = true;
    AplicarSelecao(m);
    EXPECT_EQ(m.CorSombra, CorSombraLivre);  // kind 8 has 2
    m.TipoSelecionado = 1;
    AplicarSelecao(m);
    EXPECT_EQ(m.CorSombra, CorSombraEsgotada);  // kind 7 has none
    m.ExibirSimbolosJogo = false;
    m.PecasRestantes[1] = 3;
    AplicarSelecao(m);
    EXPECT_EQ(m.CorSombra, CorSombraLivre);  // without symbols the reversal is not read
    m.TipoSelecionado = 6;
    AplicarSelecao(m);
    EXPECT_EQ(m.CorSombra, CorSombraEsgotada);
    // A class with nothing left is red whatever the rotation.
    m.RotacaoLivre = true;
    m.ClassesRestantes[1] = 0;
    m.TipoSelecionado = 0;
    AplicarSelecao(m);
    EXPECT_EQ(m.CorSombra, CorSombraEsgotada);
    // Kind 7 on entry (the board's right-click cycle) selects the monomino.
    m.TipoSelecionado = 7;
    AplicarSelecao(m);
    EXPECT_EQ(m.TipoSelecionado, 0);
    EXPECT_EQ(m.MascaraPeca, Celulas({TL}));
}

TEST(Paleta, TheHiddenKeyFillsTheCounters) {
    for (bool simbolos : {true, false}) {
        ModTessalyne m;
        m.ExibirSimbolosJogo = simbolos;
        m.ColunaSombra = 4;
        m.PosicaoLivre = true;
        EncherContadores(m, 1000.0f);
        EXPECT_EQ(m.ClassesRestantes[1], 12);
        EXPECT_EQ(m.ClassesRestantes[2], simbolos ? 48 : 24);
        EXPECT_EQ(m.ClassesRestantes[3], 48);
        for (size_t k = 0; k <= 6; ++k) EXPECT_EQ(m.PecasRestantes[k], 12);
        EXPECT_EQ(m.PecasRestantes[7], simbolos ? 12 : 0);
        EXPECT_EQ(m.PecasRestantes[8], simbolos ? 12 : 0);
        EXPECT_DOUBLE_EQ(m.TempoInicial, 970.0);
        EXPECT_EQ(m.ColunaSombra, 1);
        EXPECT_FALSE(m.PosicaoLivre);
    }
}

TEST(Modulo, ClassesVariantsAndTheGameInProgress) {
    const int classes[] = {1, 2, 2, 3, 3, 3, 3, 2, 2};
    for (int k = 0; k <= 8; ++k) EXPECT_EQ(ClasseDoTipo(k), classes[k]) << k;
    ModTessalyne m;
    m.RotacaoLivre = true;
    m.ExibirSimbolosJogo = false;
    EXPECT_EQ(Variante(m), 1);
    m.TravarPecas = true;
    m.RotacaoLivre = false;
    m.ExibirSimbolosJogo = true;
    EXPECT_EQ(Variante(m), 8);
    m.TravarPecas = false;
    EXPECT_EQ(Variante(m), 7);
    EXPECT_FALSE(JogoEmAndamento(m));
    m.ClassesRestantes[3] = 1;
    EXPECT_TRUE(JogoEmAndamento(m));
}

TEST(Modulo, StartsWithThePartsDefaults) {
    const ModTessalyne m;
    EXPECT_EQ(m.Nivel, 2);
    EXPECT_TRUE(m.RotacaoLivre);
    EXPECT_TRUE(m.ExibirSimbolosJogo);
    EXPECT_FALSE(m.TravarPecas);
    EXPECT_EQ(m.OrientacaoDomino, 1);
    EXPECT_EQ(m.OrientacaoL, 1);
    EXPECT_EQ(m.Figura, 1);
    EXPECT_EQ(m.PersonalFiguraMascara[1], static_cast<std::int32_t>(0x8000000F));
}

TEST(Cores, BevelsFollowTheFaceColour) {
    struct Caso {
        plat::OleColor face, clara, escura;
    };
    const Caso casos[] = {
        {plat::RGB(255, 255, 255), plat::RGB(255, 255, 255), plat::RGB(191, 191, 191)},
        {plat::RGB(0, 0, 0), plat::RGB(64, 64, 64), plat::RGB(32, 32, 32)},
        {plat::RGB(200, 90, 200), plat::RGB(255, 154, 255), plat::RGB(136, 32, 136)},
        {plat::RGB(0, 128, 192), plat::RGB(64, 192, 255), plat::RGB(32, 64, 128)},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(static_cast<plat::OleColor>(CorClara(static_cast<std::int32_t>(c.face))), c.clara);
        EXPECT_EQ(static_cast<plat::OleColor>(CorEscura(static_cast<std::int32_t>(c.face))), c.escura);
    }
    const auto p = CoresPadrao();
    const std::int32_t esperado[4][4] = {{}, {0, 0xC08000, 0x804020, 0xFFC040}, {0, 0x408000, 0x204020, 0x80C040},
                                         {0, 0x808000, 0x404020, 0xC0C040}};
    for (size_t i = 1; i <= 3; ++i)
        for (size_t j = 1; j <= 3; ++j) EXPECT_EQ(p[i][j], esperado[i][j]) << i << ", " << j;
}

TEST(Pecas, CellsPartsAndSymbolCellsFromTheOrigin) {
    ModTessalyne m;
    RegistrarPeca(m, 5, 3, 2);
    EXPECT_EQ(m.Montagem[3][2], 0);  // kind 5 leaves its origin free
    EXPECT_EQ(m.GradePartes[3][2], 0);
    EXPECT_EQ(m.Montagem[4][2], 6);
    EXPECT_EQ(m.GradePartes[4][2], 2);
    EXPECT_EQ(m.GradePartes[4][3], 3);
    EXPECT_EQ(m.GradePartes[3][3], 4);
    // A vertical domino whose origin holds symbol 2 shows symbol 1 below.
    m.GradeSimbolos[3][2] = 2;
    const auto s = CelulasDosSimbolos(m, 1, 3, 2);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].c, 3);
    EXPECT_EQ(s[0].r, 3);
    EXPECT_EQ(s[1].r, 2);
    // Symbol 2 of an L sits in its corner.
    EXPECT_EQ(CelulasDosSimbolos(m, 6, 1, 1)[1].c, 1);
    EXPECT_EQ(CelulasDosSimbolos(m, 6, 1, 1)[1].r, 2);
    EXPECT_TRUE(CelulasDaPeca(7, 1, 1).empty());
}

}  // namespace
