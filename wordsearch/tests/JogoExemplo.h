// A puzzle in play for the saved-game and hint tests: 30 words that lie on the big grid along their directions.
#pragma once

#include <QStringList>

#include "wordsearch/ArquivoCPE.h"

namespace ruvuzeze::teste {

inline const QStringList& PalavrasExemplo() {
    static const QStringList palavras = {
        "CASA",  "JANELA", "CADEIRA", "MESA",  "LIVRO", "ESCOLA", "CANETA", "PAPEL",    "ÁRVORE", "FLORESTA",
        "MONTE", "RIO",    "OCEANO",  "PRAIA", "AREIA", "SOL",    "LUA",    "ESTRELA",  "CORAÇÃO", "CANÇÃO",
        "AVIÃO", "TREM",   "NAVIO",   "GATO",  "PEIXE", "PATO",   "URSO",   "CAVALO",   "BOLA",   "FOCA",
    };
    return palavras;
}

// Words 1 to 25 read left to right from column 1 of rows 1 to 25, words 26 to 29 right to left from column 22
// of rows 1 to 4, word 30 up and to the left from the bottom right corner. Every other cell holds a letter too.
inline JogoCPE JogoExemplo() {
    JogoCPE jogo;
    for (int c = 1; c <= ColunasGrande; ++c)
        for (int r = 1; r <= LinhasGrande; ++r) jogo.GradeCP(c, r) = static_cast<std::uint8_t>('A' + (7 * c + 3 * r) % 26);
    for (int n = 1; n <= NumPalavras; ++n) {
        PalavraCP& p = jogo.RuvuzezeCP(n);
        p.Palavra = PalavrasExemplo()[n - 1];
        p.Tamanho = static_cast<std::uint8_t>(p.Palavra.size());
        p.Direcao = n <= 25 ? 1 : n <= 29 ? 8 : 5;
        p.ColunaInicial = n <= 25 ? 1 : ColunasGrande;
        p.LinhaInicial = static_cast<std::uint8_t>(n <= 25 ? n : n <= 29 ? n - 25 : LinhasGrande);
        const PassoCP passo = PassoDaDirecao(p.Direcao);
        for (int i = 0; i < p.Tamanho; ++i)
            jogo.GradeCP(p.ColunaInicial + i * passo.Coluna, p.LinhaInicial + i * passo.Linha) =
                static_cast<std::uint8_t>(p.Palavra[i].unicode());
        p.ColunaFinal = static_cast<std::uint8_t>(p.ColunaInicial + (p.Tamanho - 1) * passo.Coluna);
        p.LinhaFinal = static_cast<std::uint8_t>(p.LinhaInicial + (p.Tamanho - 1) * passo.Linha);
    }
    // Two words found, medium, eleven minutes and a half played.
    jogo.RuvuzezeCP(3).Achou = jogo.RuvuzezeCP(30).Achou = true;
    jogo.RuvuzezeAchadas = 2;
    jogo.Dificuldade = 2;
    jogo.SegundosDecorridos = 690;
    return jogo;
}

// The same puzzle on the small grid: words 21 to 25 move to column 9 of rows 16 to 20, words 26 to 29 read right
// to left from column 18, word 30 up and to the left from the small grid's corner; their letters move with them.
inline JogoCPE JogoExemploPequeno() {
    JogoCPE jogo = JogoExemplo();
    jogo.GradeGrande = false;
    for (int n = 21; n <= NumPalavras; ++n) {
        PalavraCP& p = jogo.RuvuzezeCP(n);
        const PassoCP passo = PassoDaDirecao(p.Direcao);
        p.ColunaInicial = static_cast<std::uint8_t>(n <= 25 ? 9 : ColunasPequena);
        p.LinhaInicial = static_cast<std::uint8_t>(n <= 25 ? n - 5 : n <= 29 ? n - 25 : LinhasPequena);
        for (int i = 0; i < p.Tamanho; ++i)
            jogo.GradeCP(p.ColunaInicial + i * passo.Coluna, p.LinhaInicial + i * passo.Linha) =
                static_cast<std::uint8_t>(p.Palavra[i].unicode());
        p.ColunaFinal = static_cast<std::uint8_t>(p.ColunaInicial + (p.Tamanho - 1) * passo.Coluna);
        p.LinhaFinal = static_cast<std::uint8_t>(p.LinhaInicial + (p.Tamanho - 1) * passo.Linha);
    }
    return jogo;
}

}  // namespace ruvuzeze::teste
