// The generator's invariants over many seeds, for every size and player mode.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "maze/Gerador.h"
#include "testing/Fakes.h"

namespace {

using namespace ravazuziv;

constexpr int DX[5] = {0, 0, 1, 0, -1};
constexpr int DY[5] = {0, -1, 0, 1, 0};
constexpr int Bit[5] = {0, Norte, Leste, Sul, Oeste};
constexpr int Oposto[5] = {0, Sul, Oeste, Norte, Leste};

struct Modo {
    int dificuldade;
    bool dupla, separar;
};

// Which component each cell belongs to, by a walk over the open sides.
std::vector<int> Componentes(const ModRavazuziv& m, int& quantas, int& arestas) {
    const int w = m.MaximoX + 1, h = m.MaximoY + 1;
    std::vector<int> comp(size_t(w * h), -1);
    quantas = 0;
    arestas = 0;
    for (int i = 0; i < w * h; ++i) {
        if (comp[size_t(i)] >= 0) continue;
        std::vector<int> pilha{i};
        comp[size_t(i)] = quantas;
        while (!pilha.empty()) {
            const int c = pilha.back();
            pilha.pop_back();
            const int x = c / h, y = c % h;
            for (int d = 1; d <= 4; ++d) {
                if (!(m.GradeRavazuziv[size_t(x)][size_t(y)] & Bit[d])) continue;
                const int j = (x + DX[d]) * h + y + DY[d];
                if (comp[size_t(j)] < 0) {
                    comp[size_t(j)] = quantas;
                    pilha.push_back(j);
                }
            }
        }
        ++quantas;
    }
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y)
            for (int d = 2; d <= 3; ++d) arestas += (m.GradeRavazuziv[size_t(x)][size_t(y)] & Bit[d]) ? 1 : 0;
    return comp;
}

void ConferirCaminho(const ModRavazuziv& m, int p) {
    const QString& c = m.CaminhoSolucao[size_t(p)];
    ASSERT_EQ(c.size() % 5, 0);
    const int n = static_cast<int>(c.size() / 5);
    const int minimo[4] = {0, 16, 42, 97};
    EXPECT_GE(n, minimo[m.Dificuldade]);
    EXPECT_EQ(ColunaDaEntrada(c, 0), m.ColunaTorneira[size_t(p)]);
    EXPECT_EQ(LinhaDaEntrada(c, 0), 0);
    EXPECT_EQ(ColunaDaEntrada(c, n - 1), m.ColunaRalo[size_t(p)]);
    EXPECT_EQ(LinhaDaEntrada(c, n - 1), m.MaximoY);
    std::set<std::pair<int, int>> vistas;
    for (int i = 0; i < n; ++i) {
        ASSERT_EQ(c[5 * i + 4], QLatin1Char('|'));
        const int x = ColunaDaEntrada(c, i), y = LinhaDaEntrada(c, i);
        EXPECT_TRUE(vistas.insert({x, y}).second) << "cell twice";
        if (i == 0) continue;
        const int px = ColunaDaEntrada(c, i - 1), py = LinhaDaEntrada(c, i - 1);
        int d = 0;
        for (int k = 1; k <= 4; ++k)
            if (px + DX[k] == x && py + DY[k] == y) d = k;
        ASSERT_NE(d, 0) << "entries " << i - 1 << " and " << i << " are not neighbours";
        EXPECT_TRUE(m.GradeRavazuziv[size_t(px)][size_t(py)] & Bit[d]) << "no passage";
    }
}

void Conferir(const ModRavazuziv& m) {
    const int w = m.MaximoX + 1, h = m.MaximoY + 1;
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) {
            const int g = m.GradeRavazuziv[size_t(x)][size_t(y)];
            ASSERT_GE(g, 1);
            ASSERT_LE(g, 15);
            for (int d = 1; d <= 4; ++d) {
                if (!(g & Bit[d])) continue;
                const int nx = x + DX[d], ny = y + DY[d];
                ASSERT_TRUE(nx >= 0 && nx < w && ny >= 0 && ny < h) << "opening across the edge at " << x << "," << y;
                ASSERT_TRUE(m.GradeRavazuziv[size_t(nx)][size_t(ny)] & Oposto[d]) << "asymmetric at " << x << "," << y;
            }
        }
    int quantas = 0, arestas = 0;
    const std::vector<int> comp = Componentes(m, quantas, arestas);
    const int arvores = m.Dupla ? 2 : 1;
    EXPECT_EQ(quantas, arvores);
    EXPECT_EQ(arestas, w * h - arvores) << "the passages are not a forest";
    auto c = [&](int x, int y) { return comp[size_t(x * h + y)]; };
    const int m2 = (m.MaximoX - 1) / 2;
    ConferirCaminho(m, 0);
    EXPECT_EQ(c(m.ColunaTorneira[0], 0), c(m.ColunaRalo[0], m.MaximoY));
    if (m.Dupla) {
        ConferirCaminho(m, 1);
        EXPECT_LT(m.ColunaTorneira[0], m2);
        EXPECT_GE(m.ColunaTorneira[1], m2 + 2);
        EXPECT_LE(m.ColunaTorneira[1], m.MaximoX);
        EXPECT_EQ(c(m.ColunaTorneira[1], 0), c(m.ColunaRalo[1], m.MaximoY));
        EXPECT_NE(c(m.ColunaTorneira[0], 0), c(m.ColunaTorneira[1], 0));
        EXPECT_GT(m.ColunaRalo[1], m.ColunaRalo[0] + 1);
        if (m.SepararTela) {
            for (int i = 0; i < m.CaminhoSolucao[0].size() / 5; ++i) EXPECT_LE(ColunaDaEntrada(m.CaminhoSolucao[0], i), m2);
            for (int i = 0; i < m.CaminhoSolucao[1].size() / 5; ++i) EXPECT_GE(ColunaDaEntrada(m.CaminhoSolucao[1], i), m2 + 1);
        }
    } else {
        EXPECT_EQ(m.CaminhoSolucao[1], QString());
        EXPECT_EQ(m.ColunaRalo[1], 0);
    }
}

class GeradorTest : public ::testing::TestWithParam<Modo> {};

TEST_P(GeradorTest, ManySeedsKeepEveryInvariant) {
    plat::testing::FakeServices fakes;
    const Modo modo = GetParam();
    for (int semente = 0; semente < 40; ++semente) {
        SCOPED_TRACE(semente);
        ModRavazuziv m;
        m.Dificuldade = std::uint8_t(modo.dificuldade);
        m.Dupla = modo.dupla;
        m.SepararTela = modo.separar;
        m.ColunaTorneira[1] = 5;
        int passos = 0;
        ASSERT_TRUE(GerarRavazuziv(m, fakes.random, 1000.25 * semente, [&] { return ++passos > 0; }));
        EXPECT_GT(passos, 0);
        const Tamanho t = TamanhoDaDificuldade(modo.dificuldade);
        EXPECT_EQ(m.MaximoX, t.MaximoX);
        EXPECT_EQ((m.MaximoX + 1) * m.LadoCelula, 576);
        EXPECT_EQ((m.MaximoY + 1) * m.LadoCelula, 384);
        Conferir(m);
        if (::testing::Test::HasFailure()) return;
        if (!modo.dupla) {
            EXPECT_EQ(m.ColunaTorneira[1], 5) << "player 2's tap keeps its earlier value";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Modos, GeradorTest,
                         ::testing::Values(Modo{1, false, false}, Modo{2, false, false}, Modo{3, false, false},
                                           Modo{1, true, false}, Modo{2, true, false}, Modo{3, true, false},
                                           Modo{1, true, true}, Modo{2, true, true}, Modo{3, true, true}));

TEST(GeradorTest, TheGeneratorIsSeededOncePerMaze) {
    plat::testing::FakeServices fakes;
    ModRavazuziv a, b;
    a.Dificuldade = b.Dificuldade = 3;
    ASSERT_TRUE(GerarRavazuziv(a, fakes.random, 43210.5, [] { return true; }));
    ASSERT_TRUE(GerarRavazuziv(b, fakes.random, 43210.5, [] { return true; }));
    // However often a generation restarts, the seed is taken once per maze.
    EXPECT_EQ(fakes.random.Seeds(), (std::vector<double>{43210.5, 43210.5}));
}

TEST(GeradorTest, AShortWalkIsRejectedAndTheLengthCountsCharactersBySeven) {
    QString reta;
    for (int y = 0; y <= 11; ++y) reta += Entrada(3, y);
    EXPECT_FALSE(CaminhoAceito(reta, 11, 1));
    QString dezesseis = reta;
    for (int y = 11; y >= 8; --y) dezesseis += Entrada(4, y);
    EXPECT_EQ(dezesseis.size(), 80);
    EXPECT_TRUE(CaminhoAceito(dezesseis, 11, 1));
    EXPECT_FALSE(CaminhoAceito(QString(41 * 5, QLatin1Char('0')), 15, 2));
    EXPECT_TRUE(CaminhoAceito(QString(42 * 5, QLatin1Char('0')), 15, 2));
    EXPECT_FALSE(CaminhoAceito(QString(96 * 5, QLatin1Char('0')), 23, 3));
    EXPECT_TRUE(CaminhoAceito(QString(97 * 5, QLatin1Char('0')), 23, 3));
}

TEST(GeradorTest, AStraightFirstWalkIsThrownAwayAndTheMazeStillComes) {
    plat::testing::FakeServices fakes;
    // South at every step (R(90) = 2), then P > 85 on the bottom row: a straight 12-cell walk.
    std::vector<float> roteiro{0.5f};  // the tap
    for (int i = 0; i < 11; ++i) roteiro.push_back(2.0f / 90);
    roteiro.push_back(0.9f);
    fakes.random.Script(roteiro);
    ModRavazuziv m;
    m.Dificuldade = 1;
    ASSERT_TRUE(GerarRavazuziv(m, fakes.random, 1, [] { return true; }));
    Conferir(m);
    EXPECT_GE(m.CaminhoSolucao[0].size(), 80);
}

TEST(GeradorTest, CellsBeyondTheSizeKeepTheirValuesWhenTheMazeShrinks) {
    plat::testing::FakeServices fakes;
    ModRavazuziv m;
    m.Dificuldade = 3;
    ASSERT_TRUE(GerarRavazuziv(m, fakes.random, 7, [] { return true; }));
    m.GradeRavazuziv[36][24] = 9;
    const auto antes = m.GradeRavazuziv;
    m.Dificuldade = 1;
    ASSERT_TRUE(GerarRavazuziv(m, fakes.random, 8, [] { return true; }));
    for (int x = 0; x < ColunasGrade; ++x)
        for (int y = 0; y < LinhasGrade; ++y)
            if (x > 17 || y > 11) {
                EXPECT_EQ(m.GradeRavazuziv[size_t(x)][size_t(y)], antes[size_t(x)][size_t(y)]);
            }
    Conferir(m);
}

TEST(GeradorTest, EndingAtAWalkStepStopsAtOnce) {
    plat::testing::FakeServices fakes;
    ModRavazuziv m;
    int passos = 0;
    EXPECT_FALSE(GerarRavazuziv(m, fakes.random, 3, [&] { return ++passos < 5; }));
    EXPECT_EQ(passos, 5);
}

}  // namespace
