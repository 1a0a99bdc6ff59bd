// The deal of the two fleets, shots and their outcomes, letters and the aiming cursor, without a window.
#include <gtest/gtest.h>

#include <set>

#include "boardgames/battleship/Regras.h"
#include "testing/Fakes.h"

using namespace naval;

namespace {

// A fraction that the deal turns into exactly n with the given factor.
float Fracao(int n, int fator) { return (static_cast<float>(n) + 0.25f) / static_cast<float>(fator); }

// Where a ship of a board lies: the cells of parts primeira..ultima in order.
std::vector<QPoint> Partes(const NavalModulo& m, int b, int primeira, int ultima) {
    std::vector<QPoint> celulas;
    for (int k = primeira; k <= ultima; ++k)
        for (int c = 0; c < Colunas; ++c)
            for (int r = 0; r < Linhas; ++r)
                if (m.Celula(b, c, r) == k) celulas.emplace_back(c, r);
    return celulas;
}

TEST(Frotas, EveryDealHoldsThreeShipsInPlaceWithoutOverlap) {
    plat::testing::FakeServices fakes;
    std::set<int> colunasTres, colunasDois, colunasUm, estilos, vezes;
    bool diferentes = false;
    for (int semente = 0; semente < 400; ++semente) {
        fakes.clock.SetTimeOfDay(3600.0 + semente * 17.31);
        NavalModulo m;
        m.Atingido[0][3] = true;
        m.Mar[1][7][2] = Atirado;
        DistribuirFrotas(m, fakes.random, fakes.clock);
        EXPECT_TRUE(m.JogoEmAndamento);
        for (int b = 0; b < Tabuleiros; ++b) {
            SCOPED_TRACE(semente * 10 + b);
            std::map<int, int> vistos;
            for (int c = 0; c < Colunas; ++c)
                for (int r = 0; r < Linhas; ++r) {
                    const int k = m.Celula(b, c, r);
                    ASSERT_TRUE(k >= 0 && k <= 6) << k;
                    if (k) ++vistos[k];
                }
            ASSERT_EQ(vistos.size(), 6u);
            for (auto [k, n] : vistos) EXPECT_EQ(n, 1) << k;
            const auto tres = Partes(m, b, 1, 3), dois = Partes(m, b, 4, 5);
            // Horizontal ships, left to right.
            EXPECT_EQ(tres[1], tres[0] + QPoint(1, 0));
            EXPECT_EQ(tres[2], tres[0] + QPoint(2, 0));
            EXPECT_EQ(dois[1], dois[0] + QPoint(1, 0));
            colunasTres.insert(tres[0].x());
            colunasDois.insert(dois[0].x());
            colunasUm.insert(Partes(m, b, 6, 6)[0].x());
            for (int k = 1; k <= 6; ++k) EXPECT_FALSE(m.Parte(b, k));
            estilos.insert(m.Estilo[static_cast<std::size_t>(b)]);
        }
        vezes.insert(m.TabuleiroDaVez);
        diferentes = diferentes || m.Mar[0] != m.Mar[1];
    }
    EXPECT_EQ(colunasTres, (std::set<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(colunasDois, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(colunasUm, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(estilos, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(vezes, (std::set<int>{0, 1}));
    EXPECT_TRUE(diferentes) << "the two boards are dealt alike";
}

TEST(Frotas, ScriptedFractionsGiveTheExactCellsStylesAndFirstBoard) {
    plat::testing::FakeServices fakes;
    fakes.clock.SetTimeOfDay(4321.5);
    fakes.random.Script({
        // Board 0: three-cell ship at column 5 (11 Mod 6), row 1; two-cell ship drawn on it (column 4, row
        // 4 Mod 3), then again at column 6, row 2; one-cell ship at column 0 (8 Mod 8), row 0.
        Fracao(11, 600), Fracao(1, 300), Fracao(4, 700), Fracao(4, 300), Fracao(6, 700), Fracao(2, 300),
        Fracao(8, 800), Fracao(0, 300),
        // Board 1: (0, 2), (3, 2) and (7, 0), the one-cell ship first drawn on the two-cell ship.
        Fracao(0, 600), Fracao(2, 300), Fracao(3, 700), Fracao(2, 300), Fracao(4, 800), Fracao(2, 300),
        Fracao(7, 800), Fracao(0, 300),
        // Styles 3 and 2 (6 Mod 4), the first board 1.
        Fracao(3, 400), Fracao(6, 400), Fracao(1, 100),
    });
    NavalModulo m;
    DistribuirFrotas(m, fakes.random, fakes.clock);
    ASSERT_EQ(fakes.random.Seeds().size(), 1u);
    EXPECT_FLOAT_EQ(static_cast<float>(fakes.random.Seeds()[0]), 4321.5f);

    EXPECT_EQ(Partes(m, 0, 1, 3), (std::vector<QPoint>{{5, 1}, {6, 1}, {7, 1}}));
    EXPECT_EQ(Partes(m, 0, 4, 5), (std::vector<QPoint>{{6, 2}, {7, 2}}));
    EXPECT_EQ(Partes(m, 0, 6, 6), (std::vector<QPoint>{{0, 0}}));
    EXPECT_EQ(Partes(m, 1, 1, 3), (std::vector<QPoint>{{0, 2}, {1, 2}, {2, 2}}));
    EXPECT_EQ(Partes(m, 1, 4, 5), (std::vector<QPoint>{{3, 2}, {4, 2}}));
    EXPECT_EQ(Partes(m, 1, 6, 6), (std::vector<QPoint>{{7, 0}}));
    EXPECT_EQ(m.Estilo, (std::array<int, 2>{3, 2}));
    EXPECT_EQ(m.TabuleiroDaVez, 1);
}

TEST(Frotas, NumbersRoundHalfToEven) {
    plat::testing::FakeServices fakes;
    fakes.random.Script({0.125f, 0.375f, 0.625f, 0.99999f});
    EXPECT_EQ(Numero(fakes.random, 4), 0);
    EXPECT_EQ(Numero(fakes.random, 4), 2);
    EXPECT_EQ(Numero(fakes.random, 4), 2);
    EXPECT_EQ(Numero(fakes.random, 4), 4);
}

// A known sea: board 0 with the three-cell ship at (2..4, 1), the two-cell ship at (0..1, 0), the one-cell
// ship at (7, 2); board 1 the same, one row lower for the long ship.
NavalModulo Conhecido(int vez = 0) {
    NavalModulo m;
    for (int b = 0; b < 2; ++b) {
        const int r = b == 0 ? 1 : 2;
        m.Celula(b, 2, r) = 1;
        m.Celula(b, 3, r) = 2;
        m.Celula(b, 4, r) = 3;
        m.Celula(b, 0, 0) = 4;
        m.Celula(b, 1, 0) = 5;
        m.Celula(b, 7, 2) = 6;
    }
    m.Estilo = {2, 1};
    m.TabuleiroDaVez = static_cast<std::int16_t>(vez);
    m.JogoEmAndamento = true;
    return m;
}

TEST(Tiros, OutcomesSoundsAndTurns) {
    struct Caso {
        const char* nome;
        int tabuleiro;
        double x, y;
        float fracao;
        Efeito efeito;
        const char* som;
        int coluna, linha;
        int vezDepois;
        std::int16_t celulaDepois;
    };
    const Caso casos[] = {
        {"miss, first splash", 0, 300, 10, 0.0f, Efeito::Agua, "B01", 4, 0, 1, Atirado},
        {"miss, 130 Mod 13 wraps", 0, 300, 10, 0.9999f, Efeito::Agua, "B01", 4, 0, 1, Atirado},
        {"miss, thirteenth splash", 0, 300, 10, 12.2f / 130, Efeito::Agua, "B13", 4, 0, 1, Atirado},
        {"miss, seventh", 0, 300, 10, 6.4f / 130, Efeito::Agua, "B07", 4, 0, 1, Atirado},
        {"hit, first explosion", 0, 150, 70, 0.0f, Efeito::Acerto, "OK1", 2, 1, 1, Atirado},
        {"hit, fourth", 0, 150, 70, 3.2f / 40, Efeito::Acerto, "OK4", 2, 1, 1, Atirado},
        {"margin right and below is the last cell", 0, 577, 193, 0.0f, Efeito::Acerto, "OK1", 7, 2, 1, Atirado},
        {"wrong board", 1, 300, 10, 0.0f, Efeito::ForaDaVez, "", 0, 0, 0, Agua},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        plat::testing::FakeServices fakes;
        fakes.random.Script({c.fracao});
        NavalModulo m = Conhecido();
        const NavalModulo antes = m;
        const Tiro t = Atirar(m, fakes.random, c.tabuleiro, c.x, c.y);
        EXPECT_EQ(t.efeito, c.efeito);
        EXPECT_EQ(t.som, c.som);
        EXPECT_EQ(m.TabuleiroDaVez, c.vezDepois);
        if (c.efeito == Efeito::ForaDaVez) {
            EXPECT_EQ(m.Mar, antes.Mar);
            EXPECT_EQ(m.Atingido, antes.Atingido);
            continue;
        }
        EXPECT_EQ(t.coluna, c.coluna);
        EXPECT_EQ(t.linha, c.linha);
        EXPECT_EQ(t.x0, 72 * c.coluna);
        EXPECT_EQ(t.y0, 64 * c.linha);
        EXPECT_EQ(m.Celula(0, c.coluna, c.linha), c.celulaDepois);
        EXPECT_TRUE(m.JogoEmAndamento);
    }
}

TEST(Tiros, AShotCellKeepsTheTurnAndNoGameMeansNothing) {
    plat::testing::FakeServices fakes;
    NavalModulo m = Conhecido();
    Atirar(m, fakes.random, 0, 300, 10);
    ASSERT_EQ(m.TabuleiroDaVez, 1);
    Atirar(m, fakes.random, 1, 300, 10);
    const Tiro denovo = Atirar(m, fakes.random, 0, 290, 60);
    EXPECT_EQ(denovo.efeito, Efeito::JaAtirado);
    EXPECT_TRUE(denovo.som.isEmpty());
    EXPECT_EQ(m.TabuleiroDaVez, 0);

    m.JogoEmAndamento = false;
    const NavalModulo antes = m;
    EXPECT_EQ(Atirar(m, fakes.random, 0, 10, 10).efeito, Efeito::SemJogo);
    EXPECT_EQ(m.Mar, antes.Mar);
}

TEST(Tiros, HitsTakeTheirPartFromTheBoardsStyleRowAndShipsSink) {
    plat::testing::FakeServices fakes;
    NavalModulo m = Conhecido();
    // Board 0 (style 2): the middle of the long ship, then the two-cell ship; board 1 answers with misses.
    Tiro t = Atirar(m, fakes.random, 0, 3 * 72 + 5, 64 + 5);
    EXPECT_EQ(t.parte, 2);
    EXPECT_EQ(t.origemX, 72);
    EXPECT_EQ(t.origemY, 128);
    EXPECT_FALSE(t.afundou);
    EXPECT_TRUE(m.Parte(0, 2));
    Atirar(m, fakes.random, 1, 5 * 72, 10);
    t = Atirar(m, fakes.random, 0, 72 + 1, 1);
    EXPECT_EQ(t.parte, 5);
    EXPECT_EQ(t.origemX, 288);
    EXPECT_FALSE(t.afundou);
    Atirar(m, fakes.random, 1, 6 * 72, 10);
    t = Atirar(m, fakes.random, 0, 1, 1);
    EXPECT_EQ(t.parte, 4);
    ASSERT_TRUE(t.afundou);
    EXPECT_EQ(t.inicioNavio, 0);
    EXPECT_EQ(t.afundadoOrigemX, 217);
    EXPECT_EQ(t.afundadoLargura, 140);
    Atirar(m, fakes.random, 1, 5 * 72, 70);
    Atirar(m, fakes.random, 0, 4 * 72, 70);
    Atirar(m, fakes.random, 1, 6 * 72, 70);
    t = Atirar(m, fakes.random, 0, 2 * 72 + 71, 64 + 63);
    EXPECT_EQ(t.parte, 1);
    ASSERT_TRUE(t.afundou);
    EXPECT_EQ(t.inicioNavio, 144);
    EXPECT_EQ(t.afundadoOrigemX, 1);
    EXPECT_EQ(t.afundadoLargura, 212);
    // The one-cell ship is whole at its first hit: nothing more to sink.
    Atirar(m, fakes.random, 1, 0, 70);
    t = Atirar(m, fakes.random, 0, 7 * 72, 130);
    EXPECT_EQ(t.parte, 6);
    EXPECT_FALSE(t.afundou);
    EXPECT_TRUE(t.venceu);
}

TEST(Tiros, TheSixthHitEndsTheGameWithoutMarkingOrPassing) {
    plat::testing::FakeServices fakes;
    NavalModulo m = Conhecido(1);
    const QPoint partes[] = {{2, 2}, {3, 2}, {4, 2}, {0, 0}, {1, 0}, {7, 2}};
    Tiro t;
    for (int i = 0; i < 6; ++i) {
        ASSERT_EQ(m.TabuleiroDaVez, 1);
        t = Atirar(m, fakes.random, 1, partes[i].x() * 72 + 10, partes[i].y() * 64 + 10);
        ASSERT_EQ(t.efeito, Efeito::Acerto);
        EXPECT_EQ(t.venceu, i == 5);
        if (i < 5) Atirar(m, fakes.random, 0, 72 * i, 128);  // the other player misses on row 2
    }
    EXPECT_FALSE(m.JogoEmAndamento);
    EXPECT_EQ(m.TabuleiroDaVez, 1);
    EXPECT_EQ(m.Celula(1, 7, 2), 6) << "the last hit leaves its cell";
    // The other board's ships not found are where the flags go.
    const auto restantes = PartesRestantes(m, 0);
    EXPECT_EQ(restantes, (std::vector<QPoint>{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {7, 2}}));
    EXPECT_EQ(Atirar(m, fakes.random, 1, 10, 10).efeito, Efeito::SemJogo);
}

TEST(Letras, CellsHaveTheirLettersAndOnlyAToXShoot) {
    EXPECT_EQ(LetraDaCelula(0, 0), QChar('A'));
    EXPECT_EQ(LetraDaCelula(7, 0), QChar('H'));
    EXPECT_EQ(LetraDaCelula(0, 1), QChar('I'));
    EXPECT_EQ(LetraDaCelula(7, 2), QChar('X'));
    for (int c = 0; c < 8; ++c)
        for (int r = 0; r < 3; ++r) EXPECT_EQ(CelulaDaLetra(QString(LetraDaCelula(c, r))), QPoint(c, r));
    for (const char* outra : {"Y", "Z", "a", "@", "1", "", "AB"}) EXPECT_FALSE(CelulaDaLetra(outra)) << outra;
    EXPECT_FALSE(CelulaDaLetra(QStringLiteral("Á")));
    EXPECT_FALSE(CelulaDaLetra(QStringLiteral("Ç")));
}

TEST(Mira, OnlyOverTheTargetBoardsOpenCellsWhileAGameRuns) {
    NavalModulo m = Conhecido(1);
    m.Celula(1, 3, 1) = Atirado;
    EXPECT_TRUE(MiraSobre(m, 1, 10, 10));
    EXPECT_FALSE(MiraSobre(m, 0, 10, 10));
    EXPECT_FALSE(MiraSobre(m, 1, 3 * 72 + 5, 64 + 5));
    // Past the grid the column and row are the last ones.
    m.Celula(1, 7, 2) = Atirado;
    EXPECT_FALSE(MiraSobre(m, 1, 600, 300));
    EXPECT_TRUE(MiraSobre(m, 1, -5, -5));
    m.JogoEmAndamento = false;
    EXPECT_FALSE(MiraSobre(m, 1, 10, 10));
}

}  // namespace
