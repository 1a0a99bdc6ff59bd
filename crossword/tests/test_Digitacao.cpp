// Picking words on the board, the key table with accents, smart fill and the typing state.
#include <gtest/gtest.h>

#include "crossword/Digitacao.h"
#include "crossword/tests/CruzadaTeste.h"
#include "platform/Cp1252.h"

using namespace zadorira;
using zadorira::teste::ModuloTeste;

namespace {

constexpr int T = 16;

int Codigo(const char16_t c) { return plat::UnicodeToCp1252(c).value(); }

TEST(Digitacao, ClicksFindIdentifiersFirstThenTheLowestUnsolvedWord) {
    ZadoriraModulo m = ModuloTeste();
    struct Caso {
        const char* nome;
        int x, y;
        int letra;      // LetraClicada
        int palavra0;   // PalavraClicada passing over nothing
        int palavra1;   // ... passing over word 1
        int palavra2;   // ... passing over word 2
    };
    const Caso casos[] = {
        {"identifier of CASA", T + 8, T + 8, 1, 0, 0, 0},
        // (4, 1) is AÇÃO's identifier, (4, 2) the crossing: the shared border belongs to both.
        {"border of identifier and crossing", 3 * T + 8, T, 2, 1, 2, 1},
        {"crossing cell", 3 * T + 8, T + 8, 0, 1, 2, 1},
        {"border of CASA's last cell and its end cell", 6 * T, T + 8, 0, 1, 0, 1},
        {"lower cell of AÇÃO", 3 * T + 8, 4 * T + 8, 0, 2, 2, 0},
        {"empty board", 20 * T, 3 * T, 0, 0, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(LetraClicada(m, c.x, c.y), c.letra);
        EXPECT_EQ(PalavraClicada(m, c.x, c.y, 0), c.palavra0);
        EXPECT_EQ(PalavraClicada(m, c.x, c.y, 1), c.palavra1);
        EXPECT_EQ(PalavraClicada(m, c.x, c.y, 2), c.palavra2);
    }

    m.Resolvidas(1) = true;
    EXPECT_EQ(LetraClicada(m, T + 8, T + 8), 0);
    EXPECT_EQ(PalavraClicada(m, 3 * T + 8, T + 8, 0), 2);
    EXPECT_EQ(PalavraClicada(m, 5 * T + 8, T + 8, 0), 0);
}

TEST(Digitacao, KeysAreUpperCasedAndAccentsFolded) {
    struct Caso {
        int keyAscii;
        int codigo;
        int glifo;
        char16_t digitado;
    };
    const Caso casos[] = {
        {'a', 'A', 0, u'A'},           {'Z', 'Z', 25, u'Z'},
        {Codigo(u'á'), 'A', 27, u'Á'}, {Codigo(u'ç'), 'C', 49, u'Ç'},
        {Codigo(u'Ì'), 'I', 36, u'Ì'}, {Codigo(u'ö'), 'O', 44, u'Ö'},
        {Codigo(u'ü'), 'U', 48, u'Ü'}, {Codigo(u'ñ'), Codigo(u'Ñ'), -1, u'Ñ'},
        {'5', '5', -1, u'5'},          {27, 27, -1, 27},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.keyAscii);
        const Tecla t = TraduzirTecla(c.keyAscii);
        EXPECT_EQ(t.codigo, c.codigo);
        EXPECT_EQ(t.glifo, c.glifo);
        EXPECT_EQ(t.digitado, QChar(c.digitado));
    }
    EXPECT_EQ(KeyAsciiDoTexto(QStringLiteral("ã")), 227);
    EXPECT_EQ(KeyAsciiDoTexto(QString()), 0);
    EXPECT_EQ(KeyAsciiDoTexto(QStringLiteral("€")), 128);
    EXPECT_EQ(KeyAsciiDoTexto(QStringLiteral("ŋ")), '?');
    EXPECT_EQ(DecidirTecla(ModuloTeste(), KeyAsciiDoTexto(QStringLiteral("ŋ"))).acao, AcaoTecla::Nenhuma);
}

TEST(Digitacao, WhatEachKeyDoes) {
    ZadoriraModulo m = ModuloTeste();
    struct Caso {
        int keyAscii;
        AcaoTecla fechado;
        AcaoTecla aberto;
    };
    const Caso casos[] = {
        {'b', AcaoTecla::AbrirPalavra, AcaoTecla::Letra}, {Codigo(u'á'), AcaoTecla::AbrirPalavra, AcaoTecla::Letra},
        {27, AcaoTecla::Fechar, AcaoTecla::Fechar},       {8, AcaoTecla::Nenhuma, AcaoTecla::Recomecar},
        {Codigo(u'ñ'), AcaoTecla::Bipe, AcaoTecla::Bipe}, {'~', AcaoTecla::Bipe, AcaoTecla::Bipe},
        {'7', AcaoTecla::Nenhuma, AcaoTecla::Nenhuma},    {13, AcaoTecla::Nenhuma, AcaoTecla::Nenhuma},
        {' ', AcaoTecla::Nenhuma, AcaoTecla::Nenhuma},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.keyAscii);
        m.Digitando = false;
        EXPECT_EQ(DecidirTecla(m, c.keyAscii).acao, c.fechado);
        IniciarDigitacao(m, 1);
        AvancarCursor(m);
        EXPECT_EQ(DecidirTecla(m, c.keyAscii).acao, c.aberto);
    }
    m.Digitando = false;
    EXPECT_EQ(DecidirTecla(m, 'b').palavra, 2);
    EXPECT_EQ(DecidirTecla(m, Codigo(u'á')).palavra, 1);
}

TEST(Digitacao, CursorSkipsKnownCellsAndSmartFillDropsRetypedLetters) {
    ZadoriraModulo m = ModuloTeste();
    m.GradeDigitada(3, 2) = 'C';
    IniciarDigitacao(m, 1);
    EXPECT_EQ(m.TextoDigitado, QStringLiteral("C---"));
    EXPECT_EQ(m.TextoInicial, m.TextoDigitado);
    EXPECT_EQ(m.PosicaoColuna, 0);
    EXPECT_EQ(m.PosicaoLinha, 1);
    EXPECT_FALSE(AvancarCursor(m));
    EXPECT_EQ(PosicaoCursor(m), 2);
    EXPECT_TRUE(m.CursorOculto);

    EXPECT_EQ(DecidirTecla(m, 'c').acao, AcaoTecla::Descartada);
    EXPECT_EQ(DecidirTecla(m, 'a').acao, AcaoTecla::Letra);
    m.PreenchimentoInteligente = false;
    EXPECT_EQ(DecidirTecla(m, 'c').acao, AcaoTecla::Letra);

    // A known letter that is also the next one is typed, not dropped.
    m.PreenchimentoInteligente = true;
    m.GradeDigitada(5, 2) = 'S';
    IniciarDigitacao(m, 1);
    AvancarCursor(m);
    RegistrarLetra(m, TraduzirTecla('a'));
    EXPECT_FALSE(AvancarCursor(m));
    EXPECT_EQ(PosicaoCursor(m), 4);
    EXPECT_EQ(DecidirTecla(m, 's').acao, AcaoTecla::Descartada);
    EXPECT_EQ(DecidirTecla(m, 'a').acao, AcaoTecla::Letra);
    RegistrarLetra(m, TraduzirTecla('a'));
    EXPECT_TRUE(AvancarCursor(m));
    EXPECT_EQ(m.PalavraDigitada, QStringLiteral("CASA"));
}

TEST(Digitacao, VerticalWordAndAWordWithNoEmptyCell) {
    ZadoriraModulo m = ModuloTeste();
    IniciarDigitacao(m, 2);
    EXPECT_EQ(m.PosicaoColuna, 1);
    EXPECT_EQ(m.PosicaoLinha, 0);
    AvancarCursor(m);
    EXPECT_EQ(m.PosicaoLinha, 1);
    EXPECT_TRUE(TemCelulaVazia(m, 2));

    for (int r = 2; r <= 5; ++r) m.GradeDigitada(4, r) = 'X';
    EXPECT_FALSE(TemCelulaVazia(m, 2));
    IniciarDigitacao(m, 2);
    EXPECT_TRUE(AvancarCursor(m));
    EXPECT_EQ(m.PalavraDigitada, QStringLiteral("XXXX"));

    EncerrarDigitacao(m);
    EXPECT_FALSE(m.Digitando);
    EXPECT_EQ(m.PosicaoColuna, 1);
    EXPECT_EQ(m.PosicaoLinha, 1);
    EXPECT_EQ(m.PalavraAtual, 2);
}

TEST(Digitacao, AccentsAreKeptOnlyWhenRequired) {
    ZadoriraModulo m = ModuloTeste();
    m.GradeDigitada(4, 3) = 'C';  // the Ç of AÇÃO, known as its plain letter
    for (bool exigir : {false, true}) {
        SCOPED_TRACE(exigir);
        m.ExigirAcentos = exigir;
        IniciarDigitacao(m, 2);
        // A known cell carries the letter the board shows when accents count.
        EXPECT_EQ(m.TextoDigitado, exigir ? QStringLiteral("-Ç--") : QStringLiteral("-C--"));
        AvancarCursor(m);
        RegistrarLetra(m, TraduzirTecla(Codigo(u'á')));
        EXPECT_EQ(m.TextoDigitado.at(0), exigir ? QChar(u'Á') : QChar(u'A'));
        // Smart fill compares the plain letters.
        AvancarCursor(m);
        EXPECT_EQ(PosicaoCursor(m), 3);
        EXPECT_EQ(DecidirTecla(m, 'c').acao, AcaoTecla::Descartada);
    }
}

TEST(Digitacao, CursorAndGlyphPositionsFollowTheCellSize) {
    ZadoriraModulo m = ModuloTeste();
    for (int t : {16, 18, 20}) {
        SCOPED_TRACE(t);
        m.TamanhoCelula = static_cast<std::int16_t>(t);
        const int mg = (t - 16) / 2;
        m.PosicaoColuna = 3;
        m.PosicaoLinha = 1;
        EXPECT_EQ(PontoCursor(m), (Ponto{mg + 2 * t + 5, mg + 12}));
        EXPECT_EQ(PontoGlifo(m), (Ponto{mg + 2 * t + 4, mg + 1}));
    }
}

}  // namespace
