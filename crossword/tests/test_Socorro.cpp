// Help: which cell is revealed, how it is recorded and what it costs.
#include <gtest/gtest.h>

#include "crossword/Socorro.h"
#include "crossword/tests/CruzadaTeste.h"
#include "platform/Cp1252.h"
#include "testing/Fakes.h"

using namespace zadorira;
using zadorira::teste::ModuloTeste;

namespace {

TEST(Socorro, InTheOpenWordAKnownCellIsNeverPicked) {
    plat::testing::FakeServices fakes;
    ZadoriraModulo m = ModuloTeste();
    m.PalavraAtual = 1;
    m.GradeDigitada(3, 2) = 'C';  // CASA's first letter, known from a crossing word
    // Offset = round(u x 4 x 100) mod 4: 0 (known), then 1 (the second letter).
    fakes.random.Script({0.0f, 0.0025f});
    EXPECT_EQ(SortearCelulaNaPalavra(m, fakes.random), (Celula{4, 2}));

    fakes.random.Script({0.9975f});  // 399 mod 4 = 3: the last letter, down a vertical word too
    m.PalavraAtual = 2;
    EXPECT_EQ(SortearCelulaNaPalavra(m, fakes.random), (Celula{4, 5}));

    for (int c = 3; c <= 6; ++c) m.GradeDigitada(c, 2) = 'X';
    m.PalavraAtual = 1;
    EXPECT_EQ(SortearCelulaNaPalavra(m, fakes.random), std::nullopt);
}

TEST(Socorro, OnTheBoardRandomTriesThenTheLastCellOfAScan) {
    plat::testing::FakeServices fakes;
    ZadoriraModulo m = ModuloTeste();
    // Column int(u x 22) + 1, row int(v x 25) + 1: (4, 3), the Ç of AÇÃO.
    fakes.random.Script({0.0f, 0.0f, 3.5f / 22, 2.5f / 25});
    EXPECT_EQ(SortearCelulaNoTabuleiro(m, fakes.random), (Celula{4, 3}));

    // Every try lands on (1, 1), never a letter: the scan takes the largest column, then the largest row.
    fakes.random.Script(std::vector<float>(2 * TentativasSocorro, 0.0f));
    EXPECT_EQ(SortearCelulaNoTabuleiro(m, fakes.random), (Celula{15, 19}));

    for (int c = 1; c <= Colunas; ++c)
        for (int r = 1; r <= Linhas; ++r)
            if (EhLetra(m.GradeSolucao(c, r))) m.GradeDigitada(c, r) = 'X';
    EXPECT_EQ(SortearCelulaNoTabuleiro(m, fakes.random), std::nullopt);
}

TEST(Socorro, ARevealedLetterIsKnownPlainAndCostsTheDifficultyInMinutes) {
    const auto codigo = [](char16_t c) { return static_cast<int>(plat::UnicodeToCp1252(c).value()); };
    EXPECT_EQ(LetraConhecida(codigo(u'Ç')), 'C');
    EXPECT_EQ(LetraConhecida(codigo(u'Ã')), 'A');
    EXPECT_EQ(LetraConhecida(codigo(u'Ï')), 'I');
    EXPECT_EQ(LetraConhecida('Q'), 'Q');
    EXPECT_EQ(LetraConhecida(codigo(u'Ñ')), codigo(u'Ñ'));

    ZadoriraModulo m = ModuloTeste();
    m.TempoInicial = 5000;
    for (int d = 1; d <= 3; ++d) {
        SCOPED_TRACE(d);
        m.Dificuldade = static_cast<std::uint8_t>(d);
        const float antes = m.TempoInicial;
        RevelarLetra(m, {4, 4});
        ConcluirSocorro(m, {4, 4});
        EXPECT_EQ(m.GradeDigitada(4, 4), 'A');
        EXPECT_EQ(m.GradeSocorro(4, 4), CelulaSocorro);
        EXPECT_FLOAT_EQ(antes - m.TempoInicial, 60.0f * d);
        EXPECT_FALSE(m.Alterado);
    }
    EXPECT_EQ(TextoAvisoSocorro(2), QStringLiteral("Seu tempo será acrescido em 2 minuto(s), e você não será "
                                                   "advertido novamente.\r\rDeseja continuar?"));
}

}  // namespace
