// The custom-board records: the embedded defaults, reading with normalisation, writing, deleting and the start counts.
#include <QFile>

#include <gtest/gtest.h>

#include "solo/pegsolitaire/ArquivoPinolo.h"
#include "solo/pegsolitaire/Personalizados.h"
#include "solo/pegsolitaire/tests/PinoloTeste.h"

using namespace pinolo;
using pinolo::teste::Tab;

namespace {

const Casas Damas = Tab({"..oxo..", "..xox..", "oxoxxxo", "xoxoxox", "oxoxoxo", "..xox..", "..oxo.."});
const Casas Seta = Tab({"..oxo..", "..xox..", "oxoxoxo", "oooxooo", "oooxooo", "..oxo..", "..oxo.."});
const Casas Alvo = Tab({"..oxo..", "..xxx..", "oxoxoxo", "xxxoxxx", "oxoxoxo", "..xxx..", "..oxo.."});

TEST(Padroes, TheEmbeddedDefaultsAreThreeRecordsAndAZeroByte) {
    const QByteArray bytes = Padroes();
    ASSERT_EQ(bytes.size(), 460);
    EXPECT_EQ(bytes.at(459), '\0');
    const std::pair<const char*, const Casas*> esperados[] = {{"Damas", &Damas}, {"Seta", &Seta}, {"Alvo", &Alvo}};
    for (int k = 0; k < 3; ++k) {
        const auto& [nome, casas] = esperados[k];
        SCOPED_TRACE(nome);
        EXPECT_EQ(bytes.mid(153 * k, 32), QByteArray(nome).leftJustified(32, ' '));
        // Cell (c, r) at 153k + 32 + (c + 1) + (r + 1) x 11, every other byte 0.
        for (int c = -1; c <= 9; ++c)
            for (int r = -1; r <= 9; ++r)
                EXPECT_EQ(static_cast<std::uint8_t>(bytes.at(153 * k + 32 + (c + 1) + (r + 1) * 11)), (*casas)(c, r));
        EXPECT_EQ(LerRegistro(bytes, k).nome, QString::fromLatin1(nome));
    }
    EXPECT_EQ(ContarPedras(LerRegistro(bytes, 0).casas), 17);
    EXPECT_EQ(ContarPedras(LerRegistro(bytes, 1).casas), 10);
    EXPECT_EQ(ContarPedras(LerRegistro(bytes, 2).casas), 20);
    EXPECT_EQ(RegistrosInteiros(bytes), 3);
}

TEST(Registros, DamagedCellsReadAsTheCrossWithPegsOnlyWhereTwoStands) {
    QByteArray bytes(153, '\0');
    bytes.replace(0, 6, "  Xis ");
    // Every byte 7, then a peg in the margin, one beyond the board and one in a cross cell.
    for (int i = 32; i < 153; ++i) bytes[i] = 7;
    bytes[32 + Indice(0, 4)] = 2;
    bytes[32 + Indice(8, 8)] = 2;
    bytes[32 + Indice(1, 1)] = 2;
    bytes[32 + Indice(4, 4)] = 2;
    const Registro registro = LerRegistro(bytes, 0);
    EXPECT_EQ(registro.nome, "Xis");
    Casas esperado = Cruz(FuroVazio);
    esperado(4, 4) = Pedra;
    EXPECT_EQ(registro.casas, esperado);
}

TEST(Registros, ARecordPastTheEndIsAnEmptyNameAndNoHoles) {
    const QByteArray bytes = Padroes();
    for (const int k : {3, 31, -1}) {
        EXPECT_EQ(LerRegistro(bytes, k).nome, "");
        EXPECT_EQ(LerRegistro(bytes, k).casas, Casas{});
    }
    EXPECT_EQ(LerRegistro(bytes.left(305), 1).casas, Casas{});
    EXPECT_EQ(RegistrosInteiros(bytes.left(152)), 0);
    EXPECT_EQ(RegistrosInteiros(QByteArray(153 * 40, '\0')), 32);
}

TEST(Registros, NamesAreTrimmedWindows1252WithAQuestionMarkForWhatItLacks) {
    EXPECT_EQ(NomeNoArquivo("  Ação  "), QByteArray("A\xE7\xE3o").leftJustified(32, ' '));
    EXPECT_EQ(NomeNoArquivo(QString::fromUtf8("Peça ☺")), QByteArray("Pe\xE7" "a ?").leftJustified(32, ' '));
    EXPECT_EQ(NomeNoArquivo(QString(40, u'z')), QByteArray(32, 'z'));
    EXPECT_EQ(AparaBrancos("\t x \t"), "\t x \t");
    EXPECT_EQ(AparaBrancos("   "), "");
    QByteArray bytes;
    GravarRegistro(bytes, 0, " Ação ", Damas);
    EXPECT_EQ(NomeRegistro(bytes, 0), "Ação");
}

TEST(Registros, AppendReplaceAndDeleteInTheBytes) {
    QByteArray bytes = Padroes();
    // Appending record 3 grows the file from 460 to 612 bytes: the zero byte is overwritten.
    GravarRegistro(bytes, 3, "Quatro", Seta);
    ASSERT_EQ(bytes.size(), 612);
    EXPECT_EQ(bytes.mid(459, 32), QByteArray("Quatro").leftJustified(32, ' '));
    EXPECT_EQ(LerRegistro(bytes, 3).casas, Seta);
    // Replacing record 1 keeps the length.
    GravarRegistro(bytes, 1, "Nova Seta", Alvo);
    EXPECT_EQ(bytes.size(), 612);
    EXPECT_EQ(LerRegistro(bytes, 1).nome, "Nova Seta");
    EXPECT_EQ(LerRegistro(bytes, 1).casas, Alvo);
    // Deleting record 0 of four moves 1 to 3 down; the old last record stays past the count.
    const QByteArray antes = bytes;
    ExcluirRegistro(bytes, 0, 3);
    EXPECT_EQ(bytes.size(), 612);
    EXPECT_EQ(bytes.left(459), antes.mid(153, 459));
    EXPECT_EQ(bytes.mid(459), antes.mid(459));
    // Deleting the last valid record changes nothing in the bytes.
    const QByteArray depois = bytes;
    ExcluirRegistro(bytes, 2, 2);
    EXPECT_EQ(bytes, depois);
}

TEST(Registros, TheDefaultsGoOverTheStartAndALongerTailStays) {
    const QByteArray velho(153 * 5, 'q');
    const QByteArray novo = ComPadroes(velho, Padroes());
    EXPECT_EQ(novo.size(), 765);
    EXPECT_EQ(novo.left(460), Padroes());
    EXPECT_EQ(novo.mid(460), velho.mid(460));
    EXPECT_EQ(ComPadroes(QByteArray(10, 'q'), Padroes()), Padroes());
}

TEST(Contagem, TheStartCountsFollowTheFile) {
    struct Caso {
        int total, atual, registros, esperadoTotal, esperadoAtual;
    };
    const Caso casos[] = {
        {2, 1, 3, 2, 1},    // as stored
        {-1, 0, 6, 5, 0},   // lost settings take the file's count
        {-7, 3, 6, 5, 3},
        {9, 9, 4, 3, 3},    // a count beyond the file
        {40, 0, 32, 31, 0}, // at most 32 boards
        {31, 0, 32, 31, 0},
        {2, -4, 3, 2, 0},   // PersAtual within 0 to PersTotal
        {1, 5, 3, 1, 1},
        {0, 0, 1, 0, 0},
    };
    for (const Caso& caso : casos) {
        const Contagem c = ContagemInicial(caso.total, caso.atual, caso.registros);
        EXPECT_EQ(c.PersTotal, caso.esperadoTotal) << caso.total << " " << caso.registros;
        EXPECT_EQ(c.PersAtual, caso.esperadoAtual) << caso.total << " " << caso.atual;
    }
}

}  // namespace
