// The maze file's codec: the layout byte by byte, what a reader accepts and every damage it refuses.
#include <gtest/gtest.h>

#include <functional>

#include "maze/tests/LabirintoTeste.h"
#include "testing/Fakes.h"

namespace ravazuziv::teste {
namespace {

using Mudanca = std::function<void(RavazuzivKWL&)>;

class ArquivoKWL : public ::testing::Test {
protected:
    plat::testing::FakeServices fakes;
};

// The bytes at `inicio` read as a little-endian 16-bit word.
int Palavra(const QByteArray& b, qsizetype inicio) {
    return std::uint8_t(b[inicio]) | (std::uint8_t(b[inicio + 1]) << 8);
}

TEST_F(ArquivoKWL, ATwoPlayerSeparatedMazeComesBackWholeAndEachValueSitsWhereTheLayoutSays) {
    RavazuzivKWL r = Gerado(3, true, true);
    r.ComTempo = false;
    // Cells beyond the size are kept too.
    r.GradeRavazuziv[36][24] = 200;
    const QByteArray b = Bytes(r);
    const std::optional<RavazuzivKWL> lido = DecodificarKWL(b);
    ASSERT_TRUE(lido.has_value());
    EXPECT_EQ(*lido, r);

    const QByteArray cabecalho = CabecalhoKWL(QStringLiteral("/jogos"), Quando()).toLatin1();
    EXPECT_EQ(Palavra(b, 0), plat::vbString);
    EXPECT_EQ(Palavra(b, 2), cabecalho.size());
    EXPECT_EQ(b.mid(4, cabecalho.size()), cabecalho);
    // Values 2 to 9 are empty: a type code and nothing more.
    const qsizetype vazios = 4 + cabecalho.size();
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Palavra(b, vazios + 2 * i), plat::vbEmpty);
    // Value 10 + 25x + y: byte code 17 and the cell.
    const auto celula = [&](int x, int y) { return vazios + 16 + 3 * (25 * x + y); };
    for (const auto& [x, y] : {std::pair{0, 0}, {7, 11}, {35, 23}, {36, 24}}) {
        EXPECT_EQ(Palavra(b, celula(x, y)), plat::vbByte);
        EXPECT_EQ(std::uint8_t(b[celula(x, y) + 2]), r.GradeRavazuziv[size_t(x)][size_t(y)]) << x << "," << y;
    }
    const qsizetype dupla = celula(37, 0);
    EXPECT_EQ(Palavra(b, dupla), plat::vbBoolean);
    EXPECT_EQ(Palavra(b, dupla + 2), 0xFFFF);
    EXPECT_EQ(std::uint8_t(b[dupla + 4 + 3 * 2 + 2]), 3);  // value 938, the difficulty
    const qsizetype torneira = dupla + 4 + 4 * 3 + 2 * 4;
    EXPECT_EQ(Palavra(b, torneira), plat::vbInteger);
    EXPECT_EQ(Palavra(b, torneira + 2), r.ColunaTorneira[0]);
    const qsizetype caminho = torneira + 4 * 4;
    EXPECT_EQ(Palavra(b, caminho), plat::vbString);
    EXPECT_EQ(Palavra(b, caminho + 2), r.CaminhoSolucao[0].size());
    EXPECT_EQ(b.mid(caminho + 4, r.CaminhoSolucao[0].size()), r.CaminhoSolucao[0].toLatin1());
    // The last value ends the file.
    EXPECT_EQ(b.size(), caminho + 4 + r.CaminhoSolucao[0].size() + 4 + r.CaminhoSolucao[1].size());
}

TEST_F(ArquivoKWL, ValueOneHoldsTheSignatureFolderLongDateAndTime) {
    EXPECT_EQ(CabecalhoKWL(QStringLiteral("/opt/jogos"), Quando()),
              QStringLiteral("Orlim Quarvenich - Ravazuziv 1.0|/opt/jogos|sexta-feira, 17 de maio de 2024|09:08:07|"));
}

TEST_F(ArquivoKWL, WhatAReaderNeverUsesMayDiffer) {
    const RavazuzivKWL base = Gerado(1, false, false);
    struct Caso {
        const char* nome;
        std::function<void(plat::JogoSalvo&)> mudar;
    };
    const Caso casos[] = {
        {"value 1 after its 32nd character",
         [](plat::JogoSalvo& e) { e(1) = plat::Variant::Text(AssinaturaKWL + QStringLiteral("X outra pasta")); }},
        {"value 1 exactly the signature", [](plat::JogoSalvo& e) { e(1) = plat::Variant::Text(AssinaturaKWL); }},
        {"values 2 to 9 of other types",
         [](plat::JogoSalvo& e) {
             e(2) = plat::Variant::Integer(7);
             e(9) = plat::Variant::Text(QStringLiteral("nota"));
         }},
        {"a cell beyond the size", [](plat::JogoSalvo& e) { e(10 + 25 * 30 + 20) = plat::Variant::Byte(255); }},
        {"player 2's tap and drain of a one-player maze",
         [](plat::JogoSalvo& e) {
             e(943) = plat::Variant::Integer(-300);
             e(945) = plat::Variant::Integer(99);
         }},
        {"empty walks",
         [](plat::JogoSalvo& e) {
             e(946) = plat::Variant::Text(QString());
             e(947) = plat::Variant::Text(QString());
         }},
    };
    for (const Caso& c : casos) {
        plat::JogoSalvo e = MontarKWL(base, QStringLiteral("/jogos"), Quando());
        c.mudar(e);
        EXPECT_TRUE(DecodificarKWL(e.Encode()).has_value()) << c.nome;
    }
    // Bytes after the last value are ignored, as a shorter file saved over a longer one once left them.
    EXPECT_TRUE(DecodificarKWL(Bytes(base) + QByteArray(40, 'x')).has_value());
}

TEST_F(ArquivoKWL, AMazeThePlayCannotTrustIsRefused) {
    const RavazuzivKWL um = Gerado(1, false, false);
    const RavazuzivKWL dois = Gerado(2, true, false);
    ASSERT_TRUE(RavazuzivConsistente(um));
    ASSERT_TRUE(RavazuzivConsistente(dois));
    const auto g = [](RavazuzivKWL& r, int x, int y) -> std::uint8_t& { return r.GradeRavazuziv[size_t(x)][size_t(y)]; };
    // A closed east side of a cell in the size: opening it joins two cells already joined.
    const auto paredeLeste = [&](const RavazuzivKWL& r) {
        for (int x = 0; x < r.MaximoX; ++x)
            for (int y = 0; y <= r.MaximoY; ++y)
                if (!(r.GradeRavazuziv[size_t(x)][size_t(y)] & Leste)) return std::pair{x, y};
        return std::pair{-1, -1};
    };
    const QString w = um.CaminhoSolucao[0];
    struct Caso {
        const char* nome;
        const RavazuzivKWL& base;
        Mudanca mudar;
    };
    const Caso casos[] = {
        {"difficulty 0", um, [](RavazuzivKWL& r) { r.Dificuldade = 0; }},
        {"difficulty 4", um, [](RavazuzivKWL& r) { r.Dificuldade = 4; }},
        {"MaximoX of another difficulty", um, [](RavazuzivKWL& r) { r.MaximoX = 23; }},
        {"MaximoY of another difficulty", um, [](RavazuzivKWL& r) { r.MaximoY = 15; }},
        {"LadoCelula of another difficulty", um, [](RavazuzivKWL& r) { r.LadoCelula = 24; }},
        {"an uncarved cell", um, [&](RavazuzivKWL& r) { g(r, 5, 5) = 0; }},
        {"a cell value above 15", um, [&](RavazuzivKWL& r) { g(r, 5, 5) |= 16; }},
        {"an opening through the top wall", um, [&](RavazuzivKWL& r) { g(r, 4, 0) |= Norte; }},
        {"an opening through the right wall into the spare column", um,
         [&](RavazuzivKWL& r) {
             g(r, 17, 6) |= Leste;
             g(r, 18, 6) = Oeste;
         }},
        {"an asymmetric opening", um,
         [&](RavazuzivKWL& r) {
             const auto [x, y] = paredeLeste(r);
             g(r, x, y) |= Leste;
         }},
        {"a loop", um,
         [&](RavazuzivKWL& r) {
             const auto [x, y] = paredeLeste(r);
             g(r, x, y) |= Leste;
             g(r, x + 1, y) |= Oeste;
         }},
        {"a tap outside the maze", um, [](RavazuzivKWL& r) { r.ColunaTorneira[0] = 18; }},
        {"a drain outside the maze", um, [](RavazuzivKWL& r) { r.ColunaRalo[0] = -1; }},
        {"player 2's tap outside a two-player maze", dois, [](RavazuzivKWL& r) { r.ColunaTorneira[1] = 24; }},
        {"a walk not a whole number of entries", um, [&](RavazuzivKWL& r) { r.CaminhoSolucao[0] = w + u'0'; }},
        {"a walk with a letter", um, [&](RavazuzivKWL& r) { r.CaminhoSolucao[0][7] = u'a'; }},
        {"a walk without its separator", um, [&](RavazuzivKWL& r) { r.CaminhoSolucao[0][9] = u';'; }},
        {"a walk that does not start at the tap", um, [&](RavazuzivKWL& r) { r.CaminhoSolucao[0] = w.mid(5); }},
        {"a walk that does not reach the drain", um, [&](RavazuzivKWL& r) { r.CaminhoSolucao[0].chop(5); }},
        {"a walk that skips a cell", um, [&](RavazuzivKWL& r) { r.CaminhoSolucao[0] = w.left(10) + w.mid(15); }},
        {"a walk that steps back and forth", um,
         [&](RavazuzivKWL& r) { r.CaminhoSolucao[0] = w.left(10) + w.left(10) + w.mid(10); }},
        {"a walk through a wall", um,
         [&](RavazuzivKWL& r) {
             // Down the tap's column, whatever the walls say.
             r.CaminhoSolucao[0].clear();
             for (int y = 0; y <= r.MaximoY; ++y) r.CaminhoSolucao[0] += Entrada(r.ColunaTorneira[0], y);
             r.ColunaRalo[0] = r.ColunaTorneira[0];
             if (RavazuzivConsistente(r)) r.CaminhoSolucao[0] = QStringLiteral("x");
         }},
        {"player 2's walk of a one-player maze from elsewhere", um,
         [&](RavazuzivKWL& r) { r.CaminhoSolucao[1] = w; r.ColunaTorneira[1] = r.ColunaTorneira[0] + 1; }},
    };
    for (const Caso& c : casos) {
        RavazuzivKWL r = c.base;
        c.mudar(r);
        EXPECT_FALSE(RavazuzivConsistente(r)) << c.nome;
        EXPECT_FALSE(DecodificarKWL(Bytes(r)).has_value()) << c.nome;
    }
}

TEST_F(ArquivoKWL, DamagedOrForeignBytesAreRefused) {
    const QByteArray bom = Bytes(Gerado(2, false, false));
    plat::JogoSalvo tsy(283);
    tsy(1) = plat::Variant::Text(QStringLiteral("Orlim Quarvenich - Tessalyne 3.0"));
    const auto trocar = [&](int valor, const plat::Variant& v) {
        plat::JogoSalvo e = plat::JogoSalvo::Decode(bom, ElementosKWL);
        e(valor) = v;
        return e.Encode();
    };
    QByteArray tipoDesconhecido = bom;
    // The first cell's type code becomes 99.
    tipoDesconhecido[4 + Palavra(bom, 2) + 16] = char(99);
    const std::pair<const char*, QByteArray> casos[] = {
        {"empty", QByteArray()},
        {"35 bytes", bom.left(35)},
        {"36 bytes", bom.left(36)},
        {"truncated", bom.left(bom.size() - 3)},
        {"the block puzzle's saved game", tsy.Encode()},
        {"an unknown type code", tipoDesconhecido},
        {"a cell stored as an Integer", trocar(10, plat::Variant::Integer(5))},
        {"Dupla stored as a byte", trocar(935, plat::Variant::Byte(0))},
        {"a tap stored as a byte", trocar(942, plat::Variant::Byte(0))},
        {"a walk stored as empty", trocar(946, plat::Variant())},
        {"value 1 as an Integer", [&] {
             QByteArray b = bom;
             b[0] = char(plat::vbInteger);
             return b;
         }()},
    };
    for (const auto& [nome, bytes] : casos) EXPECT_FALSE(DecodificarKWL(bytes).has_value()) << nome;
}

}  // namespace
}  // namespace ravazuziv::teste
