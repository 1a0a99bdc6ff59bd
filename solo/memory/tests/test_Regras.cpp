// The memory game's rules without a window: deals, the board's hit test, turning cards, sounds and the score.
#include <gtest/gtest.h>

#include "solo/memory/Regras.h"
#include "testing/Fakes.h"

using namespace varaduz;

namespace {

TEST(VaraduzDeal, EveryPictureLiesOnExactlyTwoCardsOverManySeeds) {
    plat::testing::FakeRandom random;
    int segundo = 0;
    for (int semente = 0; semente < 500; ++semente) {
        random.Randomize(semente * 3.5);
        VaraduzModulo m;
        m.Jogadas = 17;
        m.PrimeiraColuna = m.PrimeiraLinha = 3;
        Distribuir(m, random);
        std::array<int, 25> usos{};
        for (std::int16_t v : m.Casas) {
            ASSERT_GE(v, 1);
            ASSERT_LE(v, 24);
            ++usos[static_cast<std::size_t>(v)];
        }
        for (int p = 1; p <= 24; ++p) ASSERT_EQ(usos[static_cast<std::size_t>(p)], 2) << semente << " " << p;
        ASSERT_TRUE(m.Conjunto == 100 || m.Conjunto == 200);
        segundo += m.Conjunto == 200;
        EXPECT_EQ(m.Jogadas, 0);
        EXPECT_FALSE(m.Esperando());
    }
    EXPECT_GT(segundo, 150) << "both sets come up";
    EXPECT_LT(segundo, 350);
}

TEST(VaraduzDeal, TheFirstFractionChoosesTheSetAndTheNextOnesThePictures) {
    plat::testing::FakeRandom random;
    VaraduzModulo m;
    // round(1000 r) mod 2: 0 and an exact half (0.5 to even 0) give 100, 1 gives 200, 1.5 goes to 2 and 100.
    const std::pair<float, int> casos[] = {{0.0f, 100}, {0.001f, 200}, {0.0005f, 100}, {0.0015f, 100}, {0.003f, 200},
                                           {0.0045f, 100}};
    for (const auto& [fracao, conjunto] : casos) {
        random.Script({fracao});
        Distribuir(m, random);
        EXPECT_EQ(m.Conjunto, conjunto) << fracao;
    }
    // Pictures: round(240 r) mod 24 + 1; a picture already on two cards is drawn again.
    std::vector<float> r = {0.0f, 0.0f, 0.0f, 0.0f, 1.0f / 240.0f, 23.0f / 240.0f};
    random.Script(r);
    Distribuir(m, random);
    EXPECT_EQ(m.Casa(0, 0), 1);
    EXPECT_EQ(m.Casa(0, 1), 1);
    EXPECT_EQ(m.Casa(0, 2), 2) << "a third 1 was drawn again";
    EXPECT_EQ(m.Casa(0, 3), 24);
}

TEST(VaraduzBoard, PointsMapToCardsInsideTheBoardOnly) {
    const std::tuple<double, double, std::optional<Carta>> casos[] = {
        {31, 40, std::nullopt},     {40, 31, std::nullopt},    {32, 32, Carta{0, 0}},    {103.9, 95.9, Carta{0, 0}},
        {104, 96, Carta{1, 1}},     {607, 415, Carta{7, 5}},   {608, 100, std::nullopt}, {100, 416, std::nullopt},
    };
    for (const auto& [x, y, carta] : casos) EXPECT_EQ(CartaEm(x, y), carta) << x << "," << y;
}

class Turno : public ::testing::Test {
protected:
    void SetUp() override {
        // Horizontal neighbours are pairs: (0,0) and (1,0) show picture 1, (2,0) and (3,0) picture 2, ...
        for (int i = 0; i < Cartas; ++i) m.Casas[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i / 2 + 1);
        m.Conjunto = 200;
    }
    VaraduzModulo m;
};

TEST_F(Turno, APairStaysFaceUpAMismatchWaitsToGoBackAndFaceUpCardsAreIgnored) {
    EXPECT_EQ(Virar(m, {0, 0}), Virada::Primeira);
    EXPECT_EQ(m.Casa(0, 0), 201);
    EXPECT_TRUE(m.Esperando());
    // The waiting card clicked again: nothing, not even a count.
    EXPECT_EQ(Virar(m, {0, 0}), Virada::Nenhuma);
    EXPECT_EQ(m.Jogadas, 1);
    Carta primeira;
    EXPECT_EQ(Virar(m, {1, 0}, &primeira), Virada::Par);
    EXPECT_EQ(primeira, (Carta{0, 0}));
    EXPECT_EQ(m.Jogadas, 2);
    EXPECT_FALSE(m.Esperando());
    // A matched card stays face up and ignored.
    EXPECT_EQ(Virar(m, {1, 0}), Virada::Nenhuma);

    EXPECT_EQ(Virar(m, {2, 0}), Virada::Primeira);
    EXPECT_EQ(Virar(m, {4, 0}, &primeira), Virada::Diferente);
    EXPECT_EQ(primeira, (Carta{2, 0}));
    EXPECT_EQ(m.Jogadas, 4);
    EXPECT_FALSE(m.Esperando());
    EXPECT_EQ(m.Casa(4, 0), 203) << "both stay face up until the window turns them back";
    Esconder(m, {4, 0});
    Esconder(m, {2, 0});
    EXPECT_EQ(m.Casa(4, 0), 3);
    EXPECT_EQ(m.Casa(2, 0), 2);
    Esconder(m, {2, 0});
    EXPECT_EQ(m.Casa(2, 0), 2) << "a face-down card stays as it is";
}

TEST_F(Turno, TheLastPairEndsTheGame) {
    for (int i = 0; i < Cartas - 2; ++i) m.Casas[static_cast<std::size_t>(i)] += m.Conjunto;
    m.Jogadas = 46;
    EXPECT_EQ(Virar(m, {6, 5}), Virada::Primeira);
    EXPECT_EQ(Virar(m, {7, 5}), Virada::Fim);
    EXPECT_EQ(Erros(m.Jogadas), 0);
}

TEST(VaraduzSounds, EachNameComesFromOneFraction) {
    plat::testing::FakeRandom random;
    // round(130 r) mod 13 + 1 and round(40 r) mod 4 + 1.
    random.Script({0.0f, 0.99f, 6.5f / 130.0f, 0.0f, 0.99f, 0.07f, 1.5f / 40.0f});
    EXPECT_EQ(SomVirada(random), "B01");
    EXPECT_EQ(SomVirada(random), "B13");
    EXPECT_EQ(SomVirada(random), "B07") << "6.5 rounds to the even 6";
    EXPECT_EQ(SomPar(random), "OK1");
    EXPECT_EQ(SomPar(random), "OK1") << "round(39.6) = 40 comes round to 1";
    EXPECT_EQ(SomPar(random), "OK4");
    EXPECT_EQ(SomPar(random), "OK3");
}

TEST(VaraduzScore, PointsErrorsTimeAndTheirMessage) {
    EXPECT_EQ(Segundos(0), 1) << "never divides by zero";
    EXPECT_EQ(Segundos(1999), 1);
    EXPECT_EQ(Segundos(61'999), 61) << "truncated";
    EXPECT_EQ(Erros(48), 0);
    EXPECT_EQ(Erros(60), 6);
    EXPECT_EQ(Pontos(100, 0), 300);
    EXPECT_EQ(Pontos(7, 0), 4286) << "round(30000 / 7)";
    EXPECT_EQ(Pontos(80000, 0), 0) << "0.375 rounds down";
    EXPECT_EQ(Pontos(60000, 0), 0) << "an exact half rounds to even";
    EXPECT_EQ(Pontos(300, 30), 0) << "100 - 150 is floored at 0";
    EXPECT_EQ(Pontos(120, 10), 200);
    EXPECT_EQ(TextoFim(300, 0, 100),
              QStringLiteral("Pontos: 300\r\rErros: 0\r\rTempo: 100 segundos\r\rDeseja jogar novamente?"));
    EXPECT_EQ(NumeroImpresso(7), " 7 ");
    EXPECT_EQ(NumeroImpresso(124), " 124 ");
    EXPECT_EQ(NumeroImpresso(-3), "-3 ");
}

}  // namespace
