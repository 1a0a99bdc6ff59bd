// The module data's clearing and the hidden keys' rules.
#include <gtest/gtest.h>

#include "wordsearch/CPmodulo.h"
#include "wordsearch/TeclasOcultas.h"

using namespace ruvuzeze;

namespace {

CPmodulo ModuloComJogo() {
    CPmodulo m;
    for (int c = 0; c < ColunasGradeCP; ++c)
        for (int r = 0; r < LinhasGradeCP; ++r) m.GradeCP(c, r) = 'A';
    for (int n = 1; n <= NumPalavras; ++n) {
        PalavraCP& p = m.RuvuzezeCP(n);
        p = {QStringLiteral("PALAVRA%1").arg(n), 7, 1, 2, static_cast<std::uint8_t>(n % 25 + 1), 8,
             static_cast<std::uint8_t>(n % 25 + 1), n % 2 == 0};
    }
    m.RuvuzezeAchadas = 15;
    m.JogoIniciado = m.NomeDefinido = m.ArquivoEscolhido = m.Alterado = true;
    m.ArquivoAtual = "/jogos/um.cpe";
    return m;
}

}  // namespace

TEST(CPmodulo, ClearingEmptiesThePlayingAreaWordsAndFlagsButKeepsPlacesAndTheBorder) {
    CPmodulo m = ModuloComJogo();
    LimparJogo(m);
    for (int c = 0; c < ColunasGradeCP; ++c)
        for (int r = 0; r < LinhasGradeCP; ++r) {
            const bool area = c >= 1 && c <= 22 && r >= 1 && r <= 25;
            ASSERT_EQ(m.GradeCP(c, r), area ? 0 : 'A') << c << "," << r;
        }
    for (int n = 1; n <= NumPalavras; ++n) {
        const PalavraCP& p = m.RuvuzezeCP(n);
        EXPECT_TRUE(p.Palavra.isEmpty());
        EXPECT_FALSE(p.Achou);
        // Nothing reads the old places until a new puzzle overwrites them.
        EXPECT_EQ(p.Tamanho, 7);
        EXPECT_EQ(p.ColunaFinal, 8);
        EXPECT_EQ(p.LinhaInicial, n % 25 + 1);
    }
    EXPECT_EQ(m.RuvuzezeAchadas, 0);
    EXPECT_FALSE(m.JogoIniciado || m.NomeDefinido || m.ArquivoEscolhido || m.Alterado);
    EXPECT_EQ(m.ArquivoAtual, "/jogos/um.cpe") << "the file name belongs to opening and closing";
}

TEST(CPmodulo, TablesCountFromOneAndRefuseOutsideTheirBounds) {
    CPmodulo m;
    EXPECT_THROW(m.RuvuzezeCP(0), std::out_of_range);
    EXPECT_THROW(m.RuvuzezeCP(31), std::out_of_range);
    EXPECT_THROW(m.GradeCP(24, 0), std::out_of_range);
    EXPECT_THROW(m.GradeCP(0, 27), std::out_of_range);
    EXPECT_THROW(m.GradeCP(-1, 3), std::out_of_range);
    m.GradeCP(23, 26) = 90;
    EXPECT_EQ(m.GradeCP(23, 26), 90);
    EXPECT_THROW(m.GradeCP(26, 23), std::out_of_range) << "columns and rows are not swapped";
}

TEST(TeclasOcultas, OnlyFAndGWithShiftCtrlAndAltTogether) {
    EXPECT_EQ(ReconhecerTeclaOculta(70, 7), TeclaOculta::Linhas);
    EXPECT_EQ(ReconhecerTeclaOculta(71, 7), TeclaOculta::Relogio);
    for (int shift = 0; shift < 7; ++shift) {
        EXPECT_EQ(ReconhecerTeclaOculta(70, shift), TeclaOculta::Nenhuma) << shift;
        EXPECT_EQ(ReconhecerTeclaOculta(71, shift), TeclaOculta::Nenhuma) << shift;
    }
    EXPECT_EQ(ReconhecerTeclaOculta(72, 7), TeclaOculta::Nenhuma);
}

TEST(TeclasOcultas, AnswerLinesRunBetweenCellCentresInFractionsOfAPixel) {
    PalavraCP p;
    p.ColunaInicial = 2;
    p.LinhaInicial = 3;
    p.ColunaFinal = 6;
    p.LinhaFinal = 7;
    EXPECT_EQ(LinhaDaPalavra(p, 16), (LinhaResposta{23, 40, 87, 104}));
    EXPECT_EQ(LinhaDaPalavra(p, 19), (LinhaResposta{27.5, 47.5, 103.5, 123.5}));
}

TEST(TeclasOcultas, MinutesAreTheLeadingNumberHeldWithinOneDay) {
    const std::pair<const char*, int> casos[] = {
        {"12", 12}, {"abc", 0}, {"", 0}, {" 7 ", 7}, {"12abc", 12}, {"-5", 0}, {"1439", 1439},
        {"1440", 1439}, {"99999999", 1439}, {"2.9", 2}, {"1e400", 0},
    };
    for (const auto& [texto, minutos] : casos) EXPECT_EQ(MinutosInformados(texto), minutos) << texto;
}

TEST(TeclasOcultas, TheLastWordIsLeftWithTheClockSetBack) {
    CPmodulo m = ModuloComJogo();
    LevarAUltimaPalavra(m, 50000.0f, 12);
    EXPECT_FLOAT_EQ(m.TempoInicial, 50000.0f - 720.0f);
    for (int n = 1; n < NumPalavras; ++n) EXPECT_TRUE(m.RuvuzezeCP(n).Achou) << n;
    EXPECT_FALSE(m.RuvuzezeCP(NumPalavras).Achou);
    EXPECT_EQ(m.RuvuzezeAchadas, 29);
    // Early in the day the start lies before midnight; the elapsed time still counts the minutes.
    LevarAUltimaPalavra(m, 100.0f, 12);
    EXPECT_FLOAT_EQ(m.TempoInicial, -620.0f);
}
