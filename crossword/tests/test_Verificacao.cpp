// Judging typed words: accents, the solved marks, the last word and the way out of a full word.
#include <gtest/gtest.h>

#include "crossword/Verificacao.h"
#include "crossword/tests/CruzadaTeste.h"

using namespace zadorira;
using zadorira::teste::ModuloTeste;

namespace {

TEST(Verificacao, AccentsCountOnlyWhenRequired) {
    struct Caso {
        const char16_t* digitado;
        bool exigir;
        bool certa;
    };
    const Caso casos[] = {
        {u"ACAO", false, true}, {u"ACAO", true, false}, {u"AÇÃO", true, true},
        {u"ACÃO", true, false}, {u"ACAS", false, false}, {u"acao", false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QString::fromUtf16(c.digitado).toStdString());
        ZadoriraModulo m = ModuloTeste();
        m.PalavraAtual = 2;
        m.ExigirAcentos = c.exigir;
        m.PalavraDigitada = QString::fromUtf16(c.digitado);
        EXPECT_EQ(PalavraConfere(m), c.certa);
    }
}

TEST(Verificacao, RightWordsAreCountedOffAndTheLastLeavesTheGameUnchanged) {
    ZadoriraModulo m = ModuloTeste();
    m.PalavraAtual = 1;
    m.PalavraDigitada = QStringLiteral("CASX");
    EXPECT_EQ(JulgarPalavra(m), Veredito::Errada);
    EXPECT_FALSE(m.Resolvidas(1));
    EXPECT_EQ(m.RuvuzezeRestantes, 26);
    EXPECT_FALSE(m.Alterado);

    m.PalavraDigitada = QStringLiteral("CASA");
    EXPECT_EQ(JulgarPalavra(m), Veredito::Certa);
    EXPECT_TRUE(m.Resolvidas(1));
    EXPECT_EQ(m.RuvuzezeRestantes, 25);
    EXPECT_TRUE(m.Alterado);

    m.RuvuzezeRestantes = 1;
    m.PalavraAtual = 3;
    m.PalavraDigitada = QStringLiteral("PAO");
    EXPECT_EQ(JulgarPalavra(m), Veredito::Ultima);
    EXPECT_EQ(m.RuvuzezeRestantes, 0);
    EXPECT_FALSE(m.Alterado);
}

TEST(Verificacao, AWrongWordIsReopenedOnlyWithACellLeftToType) {
    ZadoriraModulo m = ModuloTeste();
    m.PalavraAtual = 1;
    EXPECT_TRUE(ReabrirAposErro(m));
    m.TentarNovamente = false;
    EXPECT_FALSE(ReabrirAposErro(m));
    m.TentarNovamente = true;
    for (int c = 3; c <= 6; ++c) m.GradeDigitada(c, 2) = 'Z';
    EXPECT_FALSE(ReabrirAposErro(m));
}

TEST(Verificacao, SoundsFollowTheRoundedSecond) {
    EXPECT_EQ(SomErrou(10.0f), "ERROU1");
    EXPECT_EQ(SomErrou(11.0f), "ERROU2");
    EXPECT_EQ(SomErrou(10.5f), "ERROU1");  // halves go to the even second
    EXPECT_EQ(SomErrou(11.5f), "ERROU1");
    EXPECT_EQ(SomAcertou(0.0f), "OK1");
    EXPECT_EQ(SomAcertou(86399.0f), "OK4");
    EXPECT_EQ(SomAcertou(13.0f), "OK2");
}

}  // namespace
