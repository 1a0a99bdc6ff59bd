// The suite's words: the alphabet a word may hold, the filter and the Portuguese order of word lists.
#include <QCollator>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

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

TEST(ColacaoPortuguesa, TheShortCutOrdersEveryPairAsTheCollationDoes) {
    // Words and list names of spaces, digits, plain and accented letters, hyphens and apostrophes: the short cut
    // and the collation always agree, wherever the first difference falls.
    const QString alfabeto = QStringLiteral(" 09aAbBcCeEnNzZàáÁâãäåçÇèéÊëìíîïñòóôõÕöùúûüýÿÆØß-'_.");
    std::mt19937 gerador(20261227);
    const QCollator& colacao = ctl::ColacaoPortuguesa();
    const auto sinal = [](int v) { return (v > 0) - (v < 0); };
    const auto palavra = [&] {
        QString p;
        for (int n = int(gerador() % 5); n > 0; --n) p += alfabeto[qsizetype(gerador() % alfabeto.size())];
        return p;
    };
    for (int i = 0; i < 40000; ++i) {
        const QString a = palavra();
        // Half the pairs share a beginning, so the difference falls past it.
        const QString b = (gerador() % 2 ? a.left(qsizetype(gerador() % (a.size() + 1))) : QString()) + palavra();
        ASSERT_EQ(sinal(ctl::CompararPortugues(a, b)), sinal(colacao.compare(a, b))) << a.toStdString() << " | "
                                                                                     << b.toStdString();
    }
    // Every pair of characters, bare and before a plain or an accented letter: each accent's rank against each.
    for (const QChar x : alfabeto)
        for (const QChar y : alfabeto)
            for (const char16_t* depois : {u"", u"a", u"\u00E1"})
                for (const char16_t* outro : {u"", u"a", u"\u00E1"}) {
                    const QString a = x + QString::fromUtf16(depois), b = y + QString::fromUtf16(outro);
                    ASSERT_EQ(sinal(ctl::CompararPortugues(a, b)), sinal(colacao.compare(a, b)))
                        << a.toStdString() << " | " << b.toStdString();
                }
    for (const auto& [a, b, s] : {std::tuple{"Países", "Profissões", -1}, {"Corpo humano", "Corpo", 1},
                                  {"Frutas", "FRUTAS", 0}, {"Animais", "Objetos da casa", -1}, {"10", "9", -1}})
        EXPECT_EQ(sinal(ctl::CompararPortugues(QString::fromUtf8(a), QString::fromUtf8(b))), s) << a << " " << b;
}

}  // namespace
