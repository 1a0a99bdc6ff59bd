// The five-dice rules without a window: category points, the roll's faces, the hidden entry, the score table,
// turns and the end messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "boardgames/fivedice/Regras.h"
#include "testing/Fakes.h"

using namespace general;

namespace {

Faces De(const char* valores) {
    Faces f{};
    for (int k = 0; k < 5; ++k) f[static_cast<size_t>(k)] = valores[k] - '1';
    return f;
}

// A second formulation of the scoring, from the sorted values written as text.
int Referencia(int linha, const Faces& dado, bool primeira) {
    std::string v;
    for (int f : dado) v += char('1' + f);
    std::sort(v.begin(), v.end());
    int soma = 0;
    for (char c : v) soma += c - '0';
    std::string unicos = v;
    unicos.erase(std::unique(unicos.begin(), unicos.end()), unicos.end());
    auto vezes = [&](char c) { return int(std::count(v.begin(), v.end(), c)); };
    int maior = 0;
    for (char c : v) maior = std::max(maior, vezes(c));
    if (linha <= 5) return (linha + 1) * vezes(char('1' + linha));
    switch (linha) {
    case 8: return maior >= 3 ? soma : 0;
    case 9: return maior >= 4 ? soma : 0;
    case 10: return unicos.size() == 2 && maior == 3 ? (primeira ? 30 : 25) : 0;
    case 11:
        return unicos.find("1234") != std::string::npos || unicos.find("2345") != std::string::npos ||
                       unicos.find("3456") != std::string::npos
                   ? 30
                   : 0;
    case 12: return v == "12345" || v == "23456" ? (primeira ? 60 : 40) : 0;
    case 13: return soma;
    case 14: return maior == 5 ? (primeira ? 75 : 50) : 0;
    default: return 0;
    }
}

TEST(Pontuacao, EveryRollInEveryCategoryAgreesWithASecondFormulation) {
    const int linhas[] = {0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13, 14};
    int rolos = 0;
    for (int n = 0; n < 7776; ++n) {
        Faces f{};
        for (int k = 0, r = n; k < 5; ++k, r /= 6) f[static_cast<size_t>(k)] = r % 6;
        ++rolos;
        for (bool primeira : {false, true})
            for (int linha : linhas)
                ASSERT_EQ(PontosDaCategoria(linha, f, primeira), Referencia(linha, f, primeira))
                    << "row " << linha << " first " << primeira << " roll " << n;
    }
    EXPECT_EQ(rolos, 7776);
}

TEST(Pontuacao, TheCasesThatMatter) {
    struct Caso { const char* dados; int linha; bool primeira; int pontos; };
    const Caso casos[] = {
        {"44444", 10, false, 0}, {"44444", 14, false, 50}, {"44444", 14, true, 75},
        {"44444", 8, false, 20}, {"44444", 9, false, 20}, {"66666", 10, true, 0},
        {"12344", 11, false, 30}, {"12346", 11, false, 30}, {"12346", 12, true, 0},
        {"23456", 12, false, 40}, {"23456", 12, true, 60}, {"65432", 12, true, 60}, {"23456", 11, true, 30},
        {"33355", 10, false, 25}, {"35353", 10, true, 30}, {"33335", 10, true, 0},
        {"33335", 9, false, 17}, {"33355", 9, false, 0}, {"12356", 8, false, 0},
        {"12356", 13, true, 17}, {"11223", 0, false, 2}, {"66616", 5, false, 24}, {"11111", 5, false, 0},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(PontosDaCategoria(c.linha, De(c.dados), c.primeira), c.pontos)
            << c.dados << " row " << c.linha << " first " << c.primeira;
    // The computed rows are never scored.
    for (int linha : {6, 7, 15}) EXPECT_EQ(PontosDaCategoria(linha, De("66666"), true), 0);
}

TEST(Pontuacao, AClickOnTheSheetChoosesTheRowUnderIt) {
    struct Caso { int y; std::optional<int> linha; };
    const Caso casos[] = {
        {0, std::nullopt}, {33, std::nullopt}, {34, 0}, {50, 0}, {51, 1}, {135, 5},
        {136, std::nullopt}, {152, std::nullopt}, {169, std::nullopt}, {170, 8}, {187, 9}, {204, 10},
        {272, 14}, {288, 14}, {289, 15}, {290, std::nullopt}, {314, std::nullopt}, {-1, std::nullopt},
    };
    for (const Caso& c : casos) EXPECT_EQ(LinhaDoClique(c.y), c.linha) << "y " << c.y;
}

TEST(Sorteio, StepsFacesDrawnAgainAndTheResultFollowTheFractions) {
    plat::testing::FakeServices fakes;
    auto face = [](int f) { return f / 60.0f; };
    // 0.5 × 70 = 35 -> 0 mod 7: five steps. Dice 1 and 3 roll (mask 4 + 16); each list is one die's draws in a step:
    // its faces (a face equal to the previous step's is drawn again), then its x and y offsets.
    std::vector<float> roteiro = {0.5f};
    const std::vector<std::vector<float>> sorteios = {
        {face(0), face(1), 0.5f, 0.25f}, {face(2), 0.0f, 1.0f - 1e-6f},   // step 1: die 1 starts at 0, so 0 repeats
        {face(1), face(3), 0.1f, 0.1f}, {face(4), 0.1f, 0.1f},           // step 2: die 1 repeats 1
        {face(5), 0.0f, 0.0f}, {face(4), face(5), 0.0f, 0.0f},           // step 3: die 3 repeats 4
        {face(2), 0.0f, 0.0f}, {face(1), 0.0f, 0.0f},                    // step 4
        {face(2), face(6), 0.0f, 0.0f}, {face(3), 0.0f, 0.0f},           // step 5: 6 mod 6 is face 0
    };
    for (const auto& s : sorteios) roteiro.insert(roteiro.end(), s.begin(), s.end());
    roteiro.push_back(0.75f);  // left over when every draw was taken
    fakes.random.Script(roteiro);
    const auto passos = SortearPassos(fakes.random, 4 + 16);
    EXPECT_EQ(fakes.random.Rnd(), 0.75f);
    ASSERT_EQ(passos.size(), 5u);
    const int esperadas[5][2] = {{1, 2}, {3, 4}, {5, 5}, {2, 1}, {0, 3}};
    for (size_t s = 0; s < 5; ++s) {
        ASSERT_EQ(passos[s].size(), 2u);
        EXPECT_EQ(passos[s][0].dado, 1);
        EXPECT_EQ(passos[s][1].dado, 3);
        EXPECT_EQ(passos[s][0].face, esperadas[s][0]) << "step " << s;
        EXPECT_EQ(passos[s][1].face, esperadas[s][1]) << "step " << s;
    }
    EXPECT_EQ((std::array{passos[0][0].x, passos[0][0].y, passos[0][1].x, passos[0][1].y}),
              (std::array{10, 5, 0, 20}));
    EXPECT_EQ(passos[1][0].x, 2);
}

TEST(Sorteio, StepCountRoundsHalvesToEvenAndRunsFrom5To11) {
    plat::testing::FakeServices fakes;
    struct Caso { float f; size_t passos; };
    // 0.05 × 70 = 3.5 -> 4; 0.0642857 × 70 = 4.5 -> 4; 0.99999 × 70 -> 70 -> 0.
    const Caso casos[] = {{0.0f, 5}, {0.05f, 9}, {0.0642857f, 9}, {6 / 70.0f, 11}, {7 / 70.0f, 5}, {0.99999f, 5}};
    for (const Caso& c : casos) {
        fakes.random.Script({c.f});
        EXPECT_EQ(SortearPassos(fakes.random, 0).size(), c.passos) << c.f;
    }
    // 1/120 × 60 = 0.5 -> 0 (even), 3/120 × 60 = 1.5 -> 2.
    fakes.random.Script({1 / 120.0f, 3 / 120.0f});
    EXPECT_EQ(SortearFace(fakes.random, 0), 2);
}

TEST(ResultadoCriado, OnlyFiveDigitsOneToSixAreTaken) {
    struct Caso { double valor; std::optional<QString> digitos; };
    const Caso casos[] = {
        {12345, QStringLiteral("12345")}, {66666, QStringLiteral("66666")}, {11111, QStringLiteral("11111")},
        {12345.9, QStringLiteral("12345")}, {12305, std::nullopt}, {77777, std::nullopt}, {11110, std::nullopt},
        {66667, std::nullopt}, {0, std::nullopt}, {-12345, std::nullopt}, {1e300, std::nullopt},
        {16161, QStringLiteral("16161")}, {61119, std::nullopt},
    };
    for (const Caso& c : casos) EXPECT_EQ(ResultadoAceito(c.valor), c.digitos) << c.valor;
    EXPECT_EQ(FacesDoResultado(QStringLiteral("16253")), (Faces{0, 5, 1, 4, 2}));
}

TEST(Escolha, TheLabelsTagRoundTrips) {
    EXPECT_EQ(MarcaDaEscolha(10, 25), "P010V025");
    EXPECT_EQ(MarcaDaEscolha(0, 0), "P000V000");
    const auto e = LerMarca(QStringLiteral("P014V075"));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->linha, 14);
    EXPECT_EQ(e->pontos, 75);
    for (const char* ruim : {"", "P14V75", "X010V025", "P010X025", "P0a0V025"})
        EXPECT_FALSE(LerMarca(QString::fromLatin1(ruim))) << ruim;
    EXPECT_EQ(ImpressaoNumerica(25), " 25 ");
    EXPECT_EQ(ImpressaoNumerica(0), " 0 ");
}

Nomes Sentados(const char* a, const char* b, const char* c) {
    return {QString::fromUtf8(a), QString::fromUtf8(b), QString::fromUtf8(c)};
}

TEST(Placar, ANewGameEmptiesTheCategoriesAndZeroesSubtotalAndTotal) {
    Partida partida;
    partida.Pontos.fill(9);
    partida.Iniciar(Sentados("Ana", "", "Caio"));
    for (int p = 0; p < 3; ++p)
        for (int r = 0; r < 16; ++r)
            EXPECT_EQ(partida.Celula(r, p), r == 6 || r == 15 ? 0 : -1) << r << "," << p;
    EXPECT_EQ(partida.JogadorConcluiu, (std::array<bool, 3>{false, true, false}));
    // Nothing filled: no bonus and nothing counted, which is how a new game shows its zeroes.
    const Totais t = partida.AtualizarTotais(0);
    EXPECT_EQ(t.preenchidas, 0);
    EXPECT_FALSE(t.bonusNovo);
    EXPECT_EQ(partida.Celula(7, 0), -1);
}

TEST(Placar, BonusComesAtOnceAbove62AndIsLostOnlyWithAllSixRows) {
    Partida partida;
    partida.Iniciar(Sentados("Ana", "Beto", ""));
    // 12 + 15 + 18 + 18 = 63 after four rows.
    partida.Celula(2, 0) = 12;
    partida.Celula(4, 0) = 15;
    partida.Celula(5, 0) = 18;
    Totais t = partida.AtualizarTotais(0);
    EXPECT_FALSE(t.bonusNovo);
    partida.Celula(3, 0) = 18;
    partida.Celula(13, 0) = 22;
    t = partida.AtualizarTotais(0);
    EXPECT_EQ(t.subtotal, 63);
    EXPECT_EQ(t.bonusNovo, 35);
    EXPECT_EQ(t.total, 63 + 35 + 22);
    EXPECT_EQ(t.preenchidas, 6);
    EXPECT_EQ(partida.Celula(15, 0), 120);
    // Set once: the next update neither gives it again nor changes it.
    partida.Celula(0, 0) = 0;
    t = partida.AtualizarTotais(0);
    EXPECT_FALSE(t.bonusNovo);
    EXPECT_EQ(t.total, 120);

    // 62 with all six rows: 0, once all six are there and not before.
    const int pontos[] = {9, 20, 24, 8, 0, 1};
    for (int k = 0; k < 5; ++k) {
        partida.Celula(k, 1) = static_cast<std::int16_t>(pontos[k]);
        EXPECT_FALSE(partida.AtualizarTotais(1).bonusNovo);
    }
    partida.Celula(5, 1) = 1;  // 9 + 20 + 24 + 8 + 0 + 1 = 62
    t = partida.AtualizarTotais(1);
    EXPECT_EQ(t.subtotal, 62);
    EXPECT_EQ(t.bonusNovo, 0);
    EXPECT_EQ(t.total, 62);
}

TEST(Placar, ThirteenCategoriesFinishAPlayerAndTurnsSkipEmptyAndFinishedSeats) {
    Partida partida;
    partida.Iniciar(Sentados("Ana", "", "Caio"));
    partida.JogadorDaVez = 0;
    EXPECT_EQ(partida.ProximoJogador(), 2);
    partida.JogadorDaVez = 2;
    EXPECT_EQ(partida.ProximoJogador(), 0);
    int aceitas = 0;
    for (int r = 0; r <= 14; ++r) {
        if (r == 6 || r == 7) continue;
        partida.Celula(r, 0) = 1;
        ++aceitas;
        partida.AtualizarTotais(0);
        EXPECT_EQ(partida.JogadorConcluiu[0], aceitas == 13) << aceitas;
    }
    EXPECT_FALSE(partida.Terminou());
    EXPECT_EQ(partida.ProximoJogador(), 2);
    partida.JogadorDaVez = 2;
    EXPECT_EQ(partida.ProximoJogador(), 2);  // the last player left moves again

    Partida so;
    so.Iniciar(Sentados("", "Bia", ""));
    so.JogadorDaVez = 1;
    EXPECT_EQ(so.ProximoJogador(), 1);
}

TEST(Placar, TheFirstPlayerIsDrawnAgainUntilTheSeatHasAName) {
    plat::testing::FakeServices fakes;
    // 0.0 -> seat 0 (empty), 1/30 -> 1 (empty), 2/30 -> seat 2.
    fakes.random.Script({0.0f, 1 / 30.0f, 2 / 30.0f});
    EXPECT_EQ(SortearPrimeiroJogador(fakes.random, Sentados("", "", "Caio")), 2);
    // 29.5 rounds to 30 (even): 30 mod 3 = 0.
    fakes.random.Script({29.5f / 30});
    EXPECT_EQ(SortearPrimeiroJogador(fakes.random, Sentados("Ana", "Beto", "")), 0);
}

Partida ComTotais(int a, int b, int c, const Nomes& nomes) {
    Partida partida;
    partida.Iniciar(nomes);
    partida.Celula(15, 0) = static_cast<std::int16_t>(a);
    partida.Celula(15, 1) = static_cast<std::int16_t>(b);
    partida.Celula(15, 2) = static_cast<std::int16_t>(c);
    return partida;
}

TEST(Fim, OnePlayerIsRatedByTheTotal) {
    const Nomes so = Sentados("", "Bia", "");
    struct Caso { int total; const char* texto; const char* titulo; };
    const Caso casos[] = {
        {249, "Você perdeu, Bia!\r\rA pontuação mínima é 250.", "Vovodir 2.0"},
        {0, "Você perdeu, Bia!\r\rA pontuação mínima é 250.", "Vovodir 2.0"},
        {250, "Você venceu, Bia!", "Bom"},
        {299, "Você venceu, Bia!", "Bom"},
        {300, "Você venceu, Bia!", "Muito Bom"},
        {349, "Você venceu, Bia!", "Muito Bom"},
        {350, "Você venceu, Bia!", "Ótimo"},
        {425, "Você venceu, Bia!", "Ótimo"},
    };
    for (const Caso& c : casos) {
        const MensagemFinal m = MensagemDoFim(ComTotais(0, c.total, 0, so), so);
        EXPECT_EQ(m.texto, QString::fromUtf8(c.texto)) << c.total;
        EXPECT_EQ(m.titulo, QString::fromUtf8(c.titulo)) << c.total;
        EXPECT_EQ(m.flags, plat::vbInformation);
    }
}

TEST(Fim, SeveralPlayersGetTheBestTotalAndTheWinnerOrATie) {
    const Nomes tres = Sentados("Ana", "Beto", "Caio");
    MensagemFinal m = MensagemDoFim(ComTotais(180, 231, 199, tres), tres);
    EXPECT_EQ(m.texto, QString::fromUtf8("231 pontos.\r\rVocê venceu, Beto!"));
    EXPECT_EQ(m.titulo, "Vovodir 2.0");
    EXPECT_EQ(m.flags, plat::vbInformation);
    m = MensagemDoFim(ComTotais(231, 231, 199, tres), tres);
    EXPECT_EQ(m.texto, QStringLiteral("231 pontos.\r\rEmpatou!           "));
    // Two players in seats 0 and 2: the empty middle seat does not take part.
    const Nomes pontas = Sentados("Ana", "", "Caio");
    m = MensagemDoFim(ComTotais(150, 0, 310, pontas), pontas);
    EXPECT_EQ(m.texto, QString::fromUtf8("310 pontos.\r\rVocê venceu, Caio!"));
}

}  // namespace
