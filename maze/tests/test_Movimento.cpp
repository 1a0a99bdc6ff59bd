// The rules of play without a window: pipe pieces, steps and trails, keys, the shadow's squares, the stopwatch,
// the water's advance and the end of a game.
#include <gtest/gtest.h>

#include <ostream>

#include "maze/Movimento.h"

namespace ravazuziv {

void PrintTo(const Copia& c, std::ostream* os) {
    *os << "{fonte " << int(c.fonte) << " para (" << c.x << ", " << c.y << ") de (" << c.sx << ", " << c.sy << ") "
        << c.w << "x" << c.h << " amostra " << c.amostra << "}";
}

namespace {

constexpr Fonte M = Fonte::Marcador, B = Fonte::Borracha, A = Fonte::Amostra;

// A maze of the difficulty with every inner side open, one player on the tap of column `torneira`.
ModRavazuziv Aberto(int dificuldade, int torneira = 5, bool dupla = false) {
    ModRavazuziv m;
    m.Dificuldade = std::uint8_t(dificuldade);
    m.AplicarTamanho();
    m.Dupla = dupla;
    for (int x = 0; x <= m.MaximoX; ++x)
        for (int y = 0; y <= m.MaximoY; ++y) {
            std::uint8_t v = Norte | Leste | Sul | Oeste;
            if (y == 0) v &= ~Norte;
            if (x == m.MaximoX) v &= ~Leste;
            if (y == m.MaximoY) v &= ~Sul;
            if (x == 0) v &= ~Oeste;
            m.GradeRavazuziv[size_t(x)][size_t(y)] = v;
        }
    for (size_t p = 0; p < 2; ++p) {
        m.ColunaTorneira[p] = torneira + 10 * int(p);
        m.JogadorX[p] = m.ColunaTorneira[p];
        m.JogadorY[p] = 0;
        m.CaminhoJogador[p] = Entrada(m.JogadorX[p], 0);
        m.MovimentosJogador[p] = QStringLiteral("3");
    }
    m.ColunaRalo = {2, 14};
    m.Jogando = true;
    return m;
}

constexpr int N = 38, E = 39, S = 40, W = 37;

TEST(Movimento, EveryStepAfterEveryPreviousDirectionLaysItsPieceOfTheMarker) {
    struct Caso {
        Direcao passo, anterior;
        int L, cx, cy, jogador;
        Copia esperada;
    };
    const Caso casos[] = {
        // Difficulty 1, the centre of the cell entered at (80, 80).
        {ParaSul, ParaSul, 32, 80, 80, 0, {M, 76, 48, 0, 10, 9, 32}},
        {ParaSul, ParaOeste, 32, 80, 80, 0, {M, 76, 44, 0, 0, 9, 36}},
        {ParaSul, ParaLeste, 32, 80, 80, 0, {M, 76, 44, 41, 0, 9, 36}},
        {ParaNorte, ParaNorte, 32, 80, 80, 0, {M, 76, 80, 0, 10, 9, 32}},
        // A north turn at difficulty 1 takes the marker's rows 13..49.
        {ParaNorte, ParaOeste, 32, 80, 80, 0, {M, 76, 80, 0, 13, 9, 37}},
        {ParaNorte, ParaLeste, 32, 80, 80, 0, {M, 76, 80, 41, 13, 9, 37}},
        {ParaLeste, ParaLeste, 32, 80, 80, 0, {M, 48, 76, 10, 0, 32, 9}},
        {ParaLeste, ParaNorte, 32, 80, 80, 0, {M, 44, 76, 0, 0, 36, 9}},
        {ParaLeste, ParaSul, 32, 80, 80, 0, {M, 44, 76, 0, 41, 36, 9}},
        {ParaOeste, ParaOeste, 32, 80, 80, 0, {M, 80, 76, 10, 0, 32, 9}},
        {ParaOeste, ParaNorte, 32, 80, 80, 0, {M, 80, 76, 13, 0, 37, 9}},
        {ParaOeste, ParaSul, 32, 80, 80, 0, {M, 80, 76, 13, 41, 37, 9}},
        // Player 2's marker lies 100 rows lower; the other sizes shift the turns' sources.
        {ParaNorte, ParaOeste, 16, 40, 40, 1, {M, 36, 40, 0, 129, 9, 21}},
        {ParaOeste, ParaSul, 16, 40, 40, 1, {M, 40, 36, 29, 141, 21, 9}},
        {ParaSul, ParaSul, 16, 40, 40, 1, {M, 36, 24, 0, 110, 9, 16}},
        {ParaLeste, ParaNorte, 24, 60, 60, 0, {M, 32, 56, 0, 0, 28, 9}},
        {ParaNorte, ParaLeste, 24, 60, 60, 0, {M, 56, 60, 41, 21, 9, 29}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << "passo " << c.passo << " após " << c.anterior << " L " << c.L);
        const Copia peca = PecaLigacao(c.passo, c.anterior, c.L, c.cx, c.cy, c.jogador);
        EXPECT_EQ(peca, c.esperada);
        // Every piece comes from inside its player's 50 × 50 marker.
        EXPECT_GE(peca.sx, 0);
        EXPECT_LE(peca.sx + peca.w, 50);
        EXPECT_GE(peca.sy, 100 * c.jogador);
        EXPECT_LE(peca.sy + peca.h, 100 * c.jogador + 50);
    }
}

TEST(Movimento, TheEraserAndTheHeadPiecesByDirection) {
    EXPECT_EQ(Apagador(ParaSul, 32, 80, 80), (Copia{B, 76, 48, 0, 0, 9, 37}));
    EXPECT_EQ(Apagador(ParaNorte, 32, 80, 80), (Copia{B, 76, 76, 0, 0, 9, 36}));
    EXPECT_EQ(Apagador(ParaLeste, 32, 80, 80), (Copia{B, 48, 76, 0, 0, 37, 9}));
    EXPECT_EQ(Apagador(ParaOeste, 32, 80, 80), (Copia{B, 76, 76, 0, 0, 36, 9}));
    EXPECT_EQ(Cabeca(ParaNorte, 80, 80, 0), (Copia{M, 76, 80, 0, 10, 9, 5}));
    EXPECT_EQ(Cabeca(ParaLeste, 80, 80, 0), (Copia{M, 76, 76, 10, 0, 4, 9}));
    EXPECT_EQ(Cabeca(ParaSul, 80, 80, 1), (Copia{M, 76, 76, 0, 110, 9, 4}));
    EXPECT_EQ(Cabeca(ParaOeste, 80, 80, 0), (Copia{M, 80, 76, 10, 0, 5, 9}));
}

TEST(Movimento, FirstStepsFromTheTapAndBackOntoIt) {
    // Tap (5, 0) at difficulty 1: its centre is (176, 16).
    {
        ModRavazuziv m = Aberto(1);
        const Passo p = Movimentar(m, S, 0);
        EXPECT_TRUE(p.andou);
        EXPECT_FALSE(p.voltou);
        // Straight on from the tap's "3": the plain band that joins the inlet stub.
        ASSERT_EQ(p.copias.size(), 2u);
        EXPECT_EQ(p.copias[0], (Copia{M, 172, 16, 0, 10, 9, 32}));
        EXPECT_EQ(p.copias[1], (Copia{M, 172, 44, 0, 10, 9, 4}));
        EXPECT_EQ(m.CaminhoJogador[0], QStringLiteral("0500|0501|"));
        EXPECT_EQ(m.MovimentosJogador[0], QStringLiteral("33"));
    }
    {
        ModRavazuziv m = Aberto(1);
        const Passo p = Movimentar(m, E, 0);
        // The bend of the marker's lower corner on the tap cell.
        EXPECT_EQ(p.copias[0], (Copia{M, 172, 12, 0, 41, 36, 9}));
        EXPECT_EQ(p.copias[1], (Copia{M, 204, 12, 10, 0, 4, 9}));
        EXPECT_EQ(m.CaminhoJogador[0], QStringLiteral("0500|0600|"));
        EXPECT_EQ(m.MovimentosJogador[0], QStringLiteral("32"));
        // Back onto the tap: the entry and its digit go, the piece is erased and the tap's head drawn again.
        const Passo volta = Movimentar(m, W, 0);
        EXPECT_TRUE(volta.voltou);
        ASSERT_EQ(volta.copias.size(), 2u);
        EXPECT_EQ(volta.copias[0], (Copia{B, 172, 12, 0, 0, 36, 9}));
        EXPECT_EQ(volta.copias[1], (Copia{M, 172, 12, 0, 10, 9, 4}));
        EXPECT_EQ(m.CaminhoJogador[0], QStringLiteral("0500|"));
        EXPECT_EQ(m.MovimentosJogador[0], QStringLiteral("3"));
        EXPECT_EQ(m.JogadorX[0], 5);
    }
    {
        ModRavazuziv m = Aberto(1);
        const Passo p = Movimentar(m, W, 0);
        EXPECT_EQ(p.copias[0], (Copia{M, 144, 12, 13, 41, 37, 9}));
        EXPECT_EQ(p.copias[1], (Copia{M, 144, 12, 10, 0, 5, 9}));
        EXPECT_EQ(m.CaminhoJogador[0], QStringLiteral("0500|0400|"));
    }
}

TEST(Movimento, TheTrailGrowsWithEachStepForwardAndShrinksWithEachStepBack) {
    ModRavazuziv m = Aberto(2, 3);
    const std::pair<int, const char*> passos[] = {
        {S, "0300|0301|"},           {S, "0300|0301|0302|"},      {E, "0300|0301|0302|0402|"},
        {N, "0300|0301|0302|0402|0401|"}, {S, "0300|0301|0302|0402|"}, {W, "0300|0301|0302|"},
    };
    const char* movimentos[] = {"33", "333", "3332", "33321", "3332", "333"};
    for (size_t i = 0; i < std::size(passos); ++i) {
        Movimentar(m, passos[i].first, 0);
        EXPECT_EQ(m.CaminhoJogador[0], QString::fromLatin1(passos[i].second)) << i;
        EXPECT_EQ(m.MovimentosJogador[0], QString::fromLatin1(movimentos[i])) << i;
    }
    EXPECT_EQ(m.JogadorX[0], 3);
    EXPECT_EQ(m.JogadorY[0], 2);
}

TEST(Movimento, AWallAnUnknownKeyOrAStoppedGameMoveNobody) {
    ModRavazuziv m = Aberto(1);
    const Passo norte = Movimentar(m, N, 0);  // row 0 has no north side
    EXPECT_FALSE(norte.andou);
    EXPECT_TRUE(norte.copias.empty());
    for (int tecla : {65, 96, 13, 32, 103}) {
        const Passo p = Movimentar(m, tecla, 0);
        EXPECT_FALSE(p.andou) << tecla;
        EXPECT_TRUE(p.copias.empty()) << tecla;
    }
    EXPECT_EQ(m.CaminhoJogador[0], QStringLiteral("0500|"));
    m.Jogando = false;
    EXPECT_FALSE(Movimentar(m, S, 0).andou);
    // A side opened across the outer edge, as only a hand-edited file could hold, keeps the player on the grid.
    m.Jogando = true;
    m.GradeRavazuziv[5][0] |= Norte;
    EXPECT_FALSE(Movimentar(m, N, 0).andou);
    EXPECT_EQ(m.JogadorY[0], 0);
}

TEST(Movimento, ArrowsLettersAndKeypadKeysMoveTheOnePlayer) {
    const std::pair<int, std::pair<int, int>> teclas[] = {
        {38, {0, -1}}, {82, {0, -1}}, {104, {0, -1}}, {39, {1, 0}},  {71, {1, 0}},  {102, {1, 0}},
        {40, {0, 1}},  {70, {0, 1}},  {98, {0, 1}},   {101, {0, 1}}, {37, {-1, 0}}, {68, {-1, 0}}, {100, {-1, 0}},
    };
    for (const auto& [tecla, delta] : teclas) {
        ModRavazuziv m = Aberto(1);
        m.JogadorX[0] = 8;
        m.JogadorY[0] = 5;
        m.CaminhoJogador[0] = Entrada(8, 5);
        EXPECT_TRUE(Movimentar(m, tecla, 0).andou) << tecla;
        EXPECT_EQ(m.JogadorX[0], 8 + delta.first) << tecla;
        EXPECT_EQ(m.JogadorY[0], 5 + delta.second) << tecla;
    }
    ModRavazuziv m;
    EXPECT_EQ(NumeroDaTecla(m, 38), 1);
    EXPECT_EQ(NumeroDaTecla(m, 68), 8);
    EXPECT_EQ(NumeroDaTecla(m, 104), 0);
    EXPECT_EQ(JogadorDaTecla(4), 1);
    EXPECT_EQ(JogadorDaTecla(5), 0);
}

TEST(Movimento, ReachingTheOwnDrainWinsAndTheBendFollowsTheLastStep) {
    ModRavazuziv m = Aberto(1, 2);
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(Movimentar(m, S, 0).chegou) << i;
    const Passo ultimo = Movimentar(m, S, 0);
    EXPECT_TRUE(ultimo.chegou);
    EXPECT_EQ(CurvaRalo(m, 0), std::nullopt);
    // Into drain (2, 11) sideways: the drain's centre is (80, 368).
    ModRavazuziv lado = Aberto(1, 1);
    for (int i = 0; i < 11; ++i) Movimentar(lado, S, 0);
    EXPECT_TRUE(Movimentar(lado, E, 0).chegou);
    EXPECT_EQ(CurvaRalo(lado, 0), (Copia{M, 76, 364, 41, 0, 9, 9}));
    lado.MovimentosJogador[0] = QStringLiteral("34");
    EXPECT_EQ(CurvaRalo(lado, 0), (Copia{M, 76, 364, 0, 0, 9, 9}));
    lado.Dupla = true;
    EXPECT_EQ(MensagemVitoria(lado, 1), QStringLiteral("O jogador 2 venceu!"));
    EXPECT_EQ(MensagemDerrota(lado, 0), QStringLiteral("O jogador 1 perdeu!"));
    lado.Dupla = false;
    EXPECT_EQ(MensagemVitoria(lado, 0), QStringLiteral("Você venceu!"));
    EXPECT_EQ(MensagemDerrota(lado, 0), QStringLiteral("Você perdeu!"));
    // Another player's drain is no win.
    ModRavazuziv outro = Aberto(1, 14);
    for (int i = 0; i < 11; ++i) EXPECT_FALSE(Movimentar(outro, S, 0).chegou);
}

TEST(Movimento, SteppingBackIntoTheWaterDrowns) {
    ModRavazuziv m = Aberto(1);
    Movimentar(m, S, 0);
    Movimentar(m, S, 0);
    Movimentar(m, S, 0);
    // Four entries, the water in the first three: the head is still dry.
    m.AvancoAgua = 3;
    EXPECT_FALSE(Movimentar(m, S, 0).afogou);
    EXPECT_FALSE(Movimentar(m, N, 0).afogou);
    const Passo p = Movimentar(m, N, 0);
    EXPECT_TRUE(p.afogou);
    EXPECT_FALSE(p.chegou);
    EXPECT_EQ(m.MovimentosJogador[0].size(), 3);
}

TEST(Movimento, TheShadowSquareOfABlockAndTheCellsThatUncoverNothing) {
    struct Caso {
        int dificuldade, coluna, linha;
        JanelaSombra janela;
        int bx, by;
    };
    const Caso casos[] = {
        {1, 4, 0, {85, -11, 118}, 1, 0},
        {2, 3, 3, {65, 65, 86}, 1, 1},
        {3, 35, 23, {525, 333, 54}, 11, 7},
        {3, 0, 0, {-3, -3, 54}, 0, 0},
    };
    for (const Caso& c : casos) {
        ModRavazuziv m = Aberto(c.dificuldade);
        EXPECT_EQ(Sombra(m, c.coluna, c.linha), c.janela) << c.dificuldade;
        EXPECT_TRUE(m.BlocoRevelado[size_t(c.bx)][size_t(c.by)]);
        // A second entry into the block draws nothing.
        EXPECT_EQ(Sombra(m, c.coluna, c.linha), std::nullopt);
    }
    ModRavazuziv m = Aberto(1);
    EXPECT_EQ(Sombra(m, 4, 4), std::nullopt);
    EXPECT_FALSE(m.BlocoRevelado[1][1]) << "the middle cell leaves its block to its neighbours";
    EXPECT_EQ(Sombra(m, 3, 4), (JanelaSombra{85, 85, 118}));
}

TEST(Movimento, AStopwatchSectorIsTenRedRadiiAndTwoBlackEdgeMarks) {
    const std::vector<Linha> linhas = SetorCronometro(4);
    ASSERT_EQ(linhas.size(), 28u);
    const std::uint32_t vermelho = 0x0000FF;
    // From straight up (-90°) clockwise to -45°, out and back.
    EXPECT_EQ(linhas[0], (Linha{11, 14, 11, 6, vermelho}));
    EXPECT_EQ(linhas[1], (Linha{11, 6, 11, 14, vermelho}));
    EXPECT_EQ(linhas[18], (Linha{11, 14, 17, 8, vermelho}));
    EXPECT_EQ(linhas[20], (Linha{11, 14, 11, 6, 0u}));
    EXPECT_EQ(linhas[22], (Linha{11, 14, 17, 8, 0u}));
    EXPECT_EQ(linhas[24], (Linha{11, 14, 11, 8, vermelho}));
    EXPECT_EQ(linhas[26], (Linha{11, 14, 15, 10, vermelho}));
    // The last sector ends back at twelve o'clock.
    EXPECT_EQ(SetorCronometro(11)[18], (Linha{11, 14, 11, 6, vermelho}));
}

TEST(Movimento, TheWaterCountsDownTurnsTheValveAndFillsTheTrailOneCellATick) {
    ModRavazuziv m = Aberto(3);
    for (int i = 0; i < 4; ++i) Movimentar(m, S, 0);  // a trail of five cells
    for (int tique = 1; tique <= 3; ++tique) {
        const TiqueAgua t = AvancarAgua(m);
        EXPECT_EQ(t.setor, 0);
        EXPECT_EQ(t.valvula, 0);
        EXPECT_TRUE(t.agua.empty());
    }
    for (int tique = 4; tique <= 11; ++tique) EXPECT_EQ(AvancarAgua(m).setor, tique);
    for (int tique = 12; tique <= 15; ++tique) {
        const TiqueAgua t = AvancarAgua(m);
        EXPECT_EQ(t.limparCronometro, tique == 12);
        EXPECT_EQ(t.valvula, tique - 11);
        EXPECT_EQ(m.AvancoAgua, 0);
    }
    // Tick 16 fills the tap cell (5, 0) from row 2 over 8 rows; a trail of k cells is reached at tick 15 + k.
    TiqueAgua t = AvancarAgua(m);
    ASSERT_EQ(t.agua.size(), 1u);
    EXPECT_EQ(t.agua[0], (Copia{A, 87, 2, 0, 0, 3, 8, 0}));
    EXPECT_EQ(m.AvancoAgua, 1);
    for (int tique = 17; tique <= 19; ++tique) {
        t = AvancarAgua(m);
        EXPECT_FALSE(t.perdeu) << tique;
        EXPECT_EQ(t.agua[0], (Copia{A, 87, 16 * (tique - 16) - 9, 0, 0, 3, 19, 0})) << tique;
    }
    t = AvancarAgua(m);
    EXPECT_EQ(t.perdeu, 0);
    EXPECT_EQ(m.AvancoAgua, 0);
    EXPECT_EQ(m.EtapaAgua, 16);
}

TEST(Movimento, TheWatersLineByDirection) {
    // Cell (2, 3) at difficulty 2: centre (60, 84).
    EXPECT_EQ(PecaAgua(ParaSul, 0, 24, 2, 0, 1), (Copia{A, 59, 2, 0, 0, 3, 12, 1}));
    EXPECT_EQ(PecaAgua(ParaSul, 4, 24, 2, 3, 0), (Copia{A, 59, 59, 0, 0, 3, 27, 0}));
    EXPECT_EQ(PecaAgua(ParaNorte, 4, 24, 2, 3, 0), (Copia{A, 59, 83, 0, 0, 3, 27, 0}));
    EXPECT_EQ(PecaAgua(ParaLeste, 4, 24, 2, 3, 0), (Copia{A, 35, 83, 0, 0, 27, 3, 0}));
    EXPECT_EQ(PecaAgua(ParaOeste, 4, 24, 2, 3, 0), (Copia{A, 59, 83, 0, 0, 27, 3, 0}));
    // The tap cell's water is L/2 rows high at every size.
    EXPECT_EQ(PecaAgua(ParaSul, 0, 32, 0, 0, 0).h, 16);
    EXPECT_EQ(PecaAgua(ParaSul, 0, 16, 0, 0, 0).h, 8);
}

TEST(Movimento, WithTwoPlayersTheFirstOneReachedEndsTheTickBeforeTheOtherPipeFills) {
    ModRavazuziv m = Aberto(3, 5, true);
    Movimentar(m, S, 1);  // player 2 one cell ahead; player 1 stays on the tap
    m.EtapaAgua = 16;
    const TiqueAgua t = AvancarAgua(m);
    ASSERT_EQ(t.agua.size(), 1u);
    EXPECT_EQ(t.agua[0].amostra, 0);
    EXPECT_EQ(t.perdeu, 0);
    // Had player 1 walked on, both pipes fill in the same tick and player 2 is reached next.
    ModRavazuziv n = Aberto(3, 5, true);
    Movimentar(n, S, 0);
    Movimentar(n, S, 0);
    Movimentar(n, S, 1);
    n.EtapaAgua = 16;
    EXPECT_EQ(AvancarAgua(n).agua.size(), 2u);
    const TiqueAgua segundo = AvancarAgua(n);
    EXPECT_EQ(segundo.agua.size(), 2u);
    EXPECT_EQ(segundo.perdeu, 1);
}

TEST(Movimento, TheSplashLiesOverThePlayersCellAtEverySize) {
    const std::pair<int, std::pair<int, int>> casos[] = {{1, {97, 124}}, {2, {77, 96}}, {3, {57, 68}}};
    for (const auto& [d, onde] : casos) {
        ModRavazuziv m = Aberto(d);
        m.JogadorX[1] = 2;
        m.JogadorY[1] = 3;
        EXPECT_EQ(PosicaoRespingo(m, 1), onde) << d;
    }
}

}  // namespace
}  // namespace ravazuziv
