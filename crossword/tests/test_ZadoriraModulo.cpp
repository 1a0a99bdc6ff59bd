// The crossword's module data: array and grid bounds, word geometry, letter codes and the plain form of words.
#include <gtest/gtest.h>

#include "crossword/ZadoriraModulo.h"

using namespace zadorira;

TEST(ZadoriraModulo, PlainFormFollowsTheAccentTable) {
    struct Caso {
        const char* palavra;
        const char* semAcentos;
    };
    for (const Caso caso : {
             Caso{"CORAÇÃO", "CORACAO"},
             Caso{"ÀÁÂÃÄÅ", "AAAAAA"},
             Caso{"ÇÈÉÊËÌÍÎÏ", "CEEEEIIII"},
             Caso{"ÒÓÔÕÖÙÚÛÜ", "OOOOOUUUU"},
             Caso{"ÑÝÆØÐÞŸ", "ÑÝÆØÐÞŸ"},
             Caso{"àé", "àé"},
             Caso{"A1-B?", "A1-B?"},
         })
        EXPECT_EQ(SemAcentos(caso.palavra), QString(caso.semAcentos)) << caso.palavra;
}

TEST(ZadoriraModulo, LetterCodesAreTheWesternCodePage) {
    EXPECT_EQ(CodigoLetra(QChar(u'Ç')), 199);
    EXPECT_EQ(CodigoLetra(QChar(u'Á')), 193);
    EXPECT_EQ(CodigoLetra(QChar(0x0152)), 140);
    EXPECT_EQ(CodigoLetra(QChar(0x2192)), '?') << "a character outside the code page";
}

TEST(ZadoriraModulo, GridBoundsIncludeBothEnds) {
    Grade vazia;
    EXPECT_TRUE(vazia.Vazia());
    EXPECT_THROW(vazia(1, 1), std::out_of_range);

    Grade solucao = NovaGradeSolucao();
    EXPECT_EQ(solucao(0, 0), 0);
    solucao(Colunas + 1, Linhas + 1) = 7;
    EXPECT_EQ(solucao(23, 26), 7);
    EXPECT_EQ(solucao(23, 25), 0) << "cells do not alias";
    for (auto [c, r] : {std::pair{-1, 0}, {0, -1}, {24, 0}, {0, 27}}) EXPECT_THROW(solucao(c, r), std::out_of_range);

    const Grade jogo = NovaGradeJogo();
    EXPECT_TRUE(jogo.Contem(1, 1) && jogo.Contem(22, 25));
    EXPECT_FALSE(jogo.Contem(0, 1) || jogo.Contem(1, 0) || jogo.Contem(23, 25) || jogo.Contem(22, 26));
}

TEST(ZadoriraModulo, ArraysCountFromOne) {
    Vetor<PalavraColocada> palavras(NumRuvuzeze);
    palavras(26).Tamanho = 4;
    EXPECT_THROW(palavras(0), std::out_of_range);
    EXPECT_THROW(palavras(27), std::out_of_range);
    palavras.Redimensionar(NumRuvuzeze);
    EXPECT_EQ(palavras(26).Tamanho, 0) << "re-dimensioning starts afresh";

    Fixo<bool, NumRuvuzeze> resolvidas;
    resolvidas(26) = true;
    EXPECT_TRUE(resolvidas(26));
    EXPECT_THROW(resolvidas(0), std::out_of_range);
}

TEST(ZadoriraModulo, WordCells) {
    PalavraColocada horizontal;
    horizontal.Coluna = 4;
    horizontal.Linha = 7;
    horizontal.Horizontal = true;
    horizontal.Tamanho = 5;
    EXPECT_EQ(CelulaIdentificador(horizontal), (Celula{3, 7}));
    EXPECT_EQ(CelulaLetra(horizontal, 1), (Celula{4, 7}));
    EXPECT_EQ(CelulaLetra(horizontal, 5), (Celula{8, 7}));
    EXPECT_EQ(CelulaFinal(horizontal), (Celula{9, 7}));

    PalavraColocada vertical = horizontal;
    vertical.Horizontal = false;
    EXPECT_EQ(CelulaIdentificador(vertical), (Celula{4, 6}));
    EXPECT_EQ(CelulaLetra(vertical, 3), (Celula{4, 9}));
    EXPECT_EQ(CelulaFinal(vertical), (Celula{4, 12}));
}
