// The suite's words: the alphabet a word may hold, the filter and the Portuguese order of word lists.
#include <QCollator>

#include <gtest/gtest.h>

#include <algorithm>

#include "controls/Palavras.h"
#include "platform/Cp1252.h"

namespace {

using ctl::FiltrarPalavra;
using ctl::LetraDoAlfabeto;

TEST(Alfabeto, HoldsTheCapitalsAndAccentedCapitalsOnly) {
    for (int c = 'A'; c <= 'Z'; ++c) EXPECT_TRUE(LetraDoAlfabeto(QChar(c))) << c;
    for (int c : {192, 193, 194, 195, 196, 197, 199, 200, 203, 204, 207, 210, 214, 217, 220})
        EXPECT_TRUE(LetraDoAlfabeto(plat::Chr(c))) << c;
    // Æ, Ð, Ñ, × and Ø, lower case, digits, blanks and the capitals past Ü are not letters of a word.
    for (int c : {198, 208, 209, 215, 216, 221, 223, int('a'), 231, int('0'), int(' '), int('-'), 64, 91})
        EXPECT_FALSE(LetraDoAlfabeto(plat::Chr(c))) << c;
}

TEST(Alfabeto, FilterKeepsCapitalFormsOfAlphabetLetters) {
    EXPECT_EQ(FiltrarPalavra(u"ação"), QStringLiteral("AÇÃO"));
    EXPECT_EQ(FiltrarPalavra(u"pé-de-moleque 2"), QStringLiteral("PÉDEMOLEQUE"));
    EXPECT_EQ(FiltrarPalavra(u"niño"), QStringLiteral("NIO"));
    EXPECT_EQ(FiltrarPalavra(u"123 !?"), QString());
}

TEST(ColacaoPortuguesa, AccentsSortBesideTheirBaseLettersAndCaseIsIgnored) {
    QStringList palavras = {"ZEBRA", "égua", "ÇAPA", "casa", "CAPA", "ÁRVORE", "arvoredo", "EGUA", "Ônibus", "OVO"};
    const QCollator& colacao = ctl::ColacaoPortuguesa();
    std::stable_sort(palavras.begin(), palavras.end(),
                     [&](const QString& a, const QString& b) { return colacao.compare(a, b) < 0; });
    EXPECT_EQ(palavras,
              QStringList({"ÁRVORE", "arvoredo", "CAPA", "ÇAPA", "casa", "EGUA", "égua", "Ônibus", "OVO", "ZEBRA"}));
    EXPECT_EQ(colacao.compare("CASA", "casa"), 0);
}

}  // namespace
