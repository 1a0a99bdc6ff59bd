// Solution penalty, restarting, and the hidden developer keys on the module data.
#include <gtest/gtest.h>

#include "crossword/Solucao.h"
#include "crossword/tests/CruzadaTeste.h"

using namespace zadorira;
using zadorira::teste::ModuloTeste;

namespace {

TEST(Solucao, PenaltyIsTenMinutesPerDifficulty) {
    for (int d = 1; d <= 3; ++d) {
        SCOPED_TRACE(d);
        ZadoriraModulo m = ModuloTeste();
        m.Dificuldade = static_cast<std::uint8_t>(d);
        m.TempoInicial = 40000;
        AplicarPenalidadeSolucao(m);
        EXPECT_TRUE(m.SolucaoExibida);
        EXPECT_FLOAT_EQ(m.TempoInicial, 40000.0f - 600.0f * d);
        EXPECT_TRUE(TextoPenalidadeSolucao(d).startsWith(QStringLiteral("Seu tempo será acrescido em %1 minutos.\r\r").arg(10 * d)));
    }
    EXPECT_EQ(SomDesistir(4.0f), "DESISTIR1");
    EXPECT_EQ(SomDesistir(4.6f), "DESISTIR2");
}

TEST(Solucao, RestartWipesEverythingThePlayerAchieved) {
    ZadoriraModulo m = ModuloTeste();
    m.Resolvidas(1) = m.Resolvidas(5) = true;
    m.RuvuzezeRestantes = 24;
    m.GradeDigitada(3, 2) = 'C';
    m.GradeSocorro(4, 4) = CelulaSocorro;
    m.SolucaoExibida = true;
    m.TempoInicial = 100;
    ReiniciarDados(m, 5000.0f);
    EXPECT_EQ(m.RuvuzezeRestantes, NumRuvuzeze);
    for (bool r : m.Resolvidas) EXPECT_FALSE(r);
    EXPECT_EQ(m.GradeDigitada, NovaGradeJogo());
    EXPECT_EQ(m.GradeSocorro, NovaGradeJogo());
    EXPECT_FALSE(m.SolucaoExibida);
    EXPECT_TRUE(m.Alterado);
    EXPECT_FLOAT_EQ(m.TempoInicial, 5000.0f);
    EXPECT_TRUE(m.JogoIniciado);
}

TEST(Solucao, DeveloperKeysNeedShiftCtrlAndAltTogether) {
    struct Caso {
        int tecla, shift;
        TeclaDesenvolvedor esperada;
    };
    const Caso casos[] = {
        {72, 7, TeclaDesenvolvedor::Dificil},        {71, 7, TeclaDesenvolvedor::UltimaPalavra},
        {70, 7, TeclaDesenvolvedor::LetrasFaltando}, {71, 6, TeclaDesenvolvedor::Nenhuma},
        {71, 3, TeclaDesenvolvedor::Nenhuma},        {71, 0, TeclaDesenvolvedor::Nenhuma},
        {69, 7, TeclaDesenvolvedor::Nenhuma},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tecla * 10 + c.shift);
        EXPECT_EQ(ReconhecerTeclaDesenvolvedor(c.tecla, c.shift), c.esperada);
    }
}

TEST(Solucao, TheMinutesAnswerReadsItsLeadingNumberWithoutSign) {
    const std::pair<const char*, double> casos[] = {
        {"15", 15}, {"-15", 15}, {"", 0}, {"abc", 0}, {" 7 min", 7}, {"2.5", 2.5}, {"1e999", 0}, {"1e300", 0}, {"35000000", 35000000},
    };
    for (const auto& [texto, minutos] : casos) {
        SCOPED_TRACE(texto);
        EXPECT_DOUBLE_EQ(MinutosInformados(QString::fromLatin1(texto)), minutos);
    }
}

TEST(Solucao, LastWordKeyAndMissingLetters) {
    ZadoriraModulo m = ModuloTeste();
    EXPECT_TRUE(TemCruzada(m));
    EXPECT_FALSE(TemCruzada(ZadoriraModulo{}));
    LevarAUltimaPalavra(m);
    for (int n = 1; n < NumRuvuzeze; ++n) EXPECT_TRUE(m.Resolvidas(n));
    EXPECT_FALSE(m.Resolvidas(NumRuvuzeze));
    EXPECT_EQ(m.RuvuzezeRestantes, 1);

    m = ModuloTeste();
    for (int c = 3; c <= 6; ++c) m.GradeDigitada(c, 2) = 'X';
    const std::vector<LetraFaltando> faltando = LetrasFaltando(m);
    ASSERT_EQ(faltando.size(), 3u + 3u * 24u);
    // Columns outer: column 3 holds the first letters of the short words on rows 8 to 19.
    EXPECT_EQ(faltando.front().celula, (Celula{3, 8}));
    EXPECT_EQ(faltando.front().letra, QChar(u'p'));
    const auto cedilha = std::find_if(faltando.begin(), faltando.end(),
                                      [](const LetraFaltando& l) { return l.celula == Celula{4, 3}; });
    ASSERT_NE(cedilha, faltando.end());
    EXPECT_EQ(cedilha->letra, QChar(u'ç'));
}

}  // namespace
