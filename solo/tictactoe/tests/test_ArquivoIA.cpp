// The learning file's bytes: layout, round trip and the checks that refuse a bad file.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>


#include <gtest/gtest.h>

#include "solo/tictactoe/ArquivoIA.h"
#include "testing/FileHelpers.h"

using namespace dadid;

namespace {

void Escrever(QByteArray& bytes, int t, int i, std::int32_t codigo, std::int16_t contagem) {
    auto* p = reinterpret_cast<uchar*>(bytes.data()) + PosicaoRegistro(t, i);
    qToLittleEndian<qint32>(codigo, p);
    qToLittleEndian<qint16>(contagem, p + 4);
}

TEST(ArquivoIA, EmptyTablesAreTheHeaderLettersAndZeros) {
    const QByteArray bytes = CodificarIA(TabelaIA());
    ASSERT_EQ(bytes.size(), 60012);
    EXPECT_EQ(bytes.left(12), QByteArray::fromHex("4B57000000004B5700000000"));
    EXPECT_EQ(bytes.mid(12).count('\0'), 60000);
}

TEST(ArquivoIA, TablesReadBackEqualWithRecordsAtTheirOffsets) {
    TabelaIA tabela;
    JogoSalvar(tabela, "14253");
    JogoSalvar(tabela, "123548");
    JogoSalvar(tabela, "123548");
    const QByteArray bytes = CodificarIA(tabela);
    // Record (2, 3) at ((2 - 1) + 2 x 3) x 6 = 42: the third form of the O win, count 2.
    EXPECT_EQ(qFromLittleEndian<qint32>(bytes.constData() + 42), tabela.Registro(2, 3).codigo);
    EXPECT_EQ(qFromLittleEndian<qint16>(bytes.constData() + 46), 2);
    EXPECT_EQ(qFromLittleEndian<qint16>(bytes.constData() + PosicaoRegistro(1, 0) + 4), 8);
    const auto lida = DecodificarIA(bytes);
    ASSERT_TRUE(lida);
    EXPECT_TRUE(*lida == tabela);
}

TEST(ArquivoIA, BadFilesAreRefused) {
    TabelaIA tabela;
    JogoSalvar(tabela, "14253");
    const QByteArray boa = CodificarIA(tabela);
    struct Caso {
        const char* nome;
        std::function<void(QByteArray&)> estragar;
    };
    const Caso casos[] = {
        {"short", [](QByteArray& b) { b.chop(1); }},
        {"long", [](QByteArray& b) { b.append('\0'); }},
        {"empty", [](QByteArray& b) { b.clear(); }},
        {"count 5001", [](QByteArray& b) { Escrever(b, 2, 0, CabecalhoIA, 5001); }},
        {"negative count", [](QByteArray& b) { Escrever(b, 1, 0, CabecalhoIA, -1); }},
        {"a move 0", [](QByteArray& b) { Escrever(b, 1, 3, 14203, 1); }},
        {"a repeated move", [](QByteArray& b) { Escrever(b, 1, 8, 14243, 1); }},
        {"no moves", [](QByteArray& b) { Escrever(b, 1, 1, 0, 1); }},
        {"negative code", [](QByteArray& b) { Escrever(b, 1, 1, -14253, 1); }},
        {"ten digits", [](QByteArray& b) { Escrever(b, 1, 1, 1234567891, 1); }},
        {"count 0", [](QByteArray& b) { Escrever(b, 1, 5, 78451, 0); }},
        {"count 10001", [](QByteArray& b) { Escrever(b, 1, 5, 78451, 10001); }},
    };
    for (const Caso& c : casos) {
        QByteArray b = boa;
        c.estragar(b);
        EXPECT_FALSE(DecodificarIA(b)) << c.nome;
    }
}

TEST(ArquivoIA, RecordsPastTheCountsAndTheLettersAreNotLookedAt) {
    QByteArray b = CodificarIA(TabelaIA());
    Escrever(b, 1, 0, 0x12345678, 0);
    Escrever(b, 2, 7, 1010, -3);
    // A nine-move game that X wins with its last move.
    Escrever(b, 1, 1, 123456879, 10000);
    Escrever(b, 1, 0, 0x12345678, 1);
    const auto lida = DecodificarIA(b);
    ASSERT_TRUE(lida);
    EXPECT_EQ(lida->Registro(1, 0).codigo, 0x12345678);
    EXPECT_EQ(lida->Registro(1, 1).codigo, 123456879);
    EXPECT_EQ(CodificarIA(*lida), b);
}

TEST(ArquivoIA, EntriesNoGameCouldLeaveAreSkippedAndTheRestIsRead) {
    QByteArray b = CodificarIA(TabelaIA());
    // X's table: two wins of X around the entries no game of X can leave.
    const std::int32_t x[] = {14253, 12345, 123548, 987654321, 78451, 159};
    for (int i = 0; i < 6; ++i) Escrever(b, 1, i + 1, x[i], static_cast<std::int16_t>(10 + i));
    Escrever(b, 1, 0, CabecalhoIA, 6);
    // O's table: an X win, then a win of O.
    Escrever(b, 2, 1, 14253, 3);
    Escrever(b, 2, 2, 123548, 4);
    Escrever(b, 2, 0, CabecalhoIA, 2);
    const auto lida = DecodificarIA(b);
    ASSERT_TRUE(lida);
    // 12345: no line; 123548: O's win; 987654321: X's line at the seventh move; 159: no line.
    EXPECT_EQ(lida->Quantidade(1), 2);
    EXPECT_EQ(lida->Registro(1, 1), (RegistroIA{14253, 10}));
    EXPECT_EQ(lida->Registro(1, 2), (RegistroIA{78451, 14}));
    for (int i = 3; i <= 6; ++i) EXPECT_EQ(lida->Registro(1, i), RegistroIA{}) << i;
    EXPECT_EQ(lida->Quantidade(2), 1);
    EXPECT_EQ(lida->Registro(2, 1), (RegistroIA{123548, 4}));
    EXPECT_EQ(lida->Registro(2, 2), RegistroIA{});
    EXPECT_EQ(lida->Registro(1, 0).codigo, CabecalhoIA);
    // Written back, the tables hold only the real games.
    EXPECT_TRUE(*DecodificarIA(CodificarIA(*lida)) == *lida);
}

class ArquivoNoDisco : public ::testing::Test {
protected:
    QTemporaryDir pasta;
    QString Caminho() const { return pasta.path() + "/" + NomeArquivoIA; }
};

TEST_F(ArquivoNoDisco, AMissingFileIsMadeFromEmptyTables) {
    TabelaIA tabela;
    JogoSalvar(tabela, "14253");
    EXPECT_EQ(LerIA(Caminho(), tabela), LeituraIA::Criada);
    EXPECT_TRUE(tabela == TabelaIA());
    EXPECT_EQ(plat::testing::ReadBytes(Caminho()), CodificarIA(TabelaIA()));
}

TEST_F(ArquivoNoDisco, WrittenTablesReadBackEqual) {
    TabelaIA tabela;
    JogoSalvar(tabela, "14253");
    JogoSalvar(tabela, "123548");
    ASSERT_TRUE(SalvarIA(Caminho(), tabela));
    TabelaIA lida;
    EXPECT_EQ(LerIA(Caminho(), lida), LeituraIA::Lida);
    EXPECT_TRUE(lida == tabela);
}

TEST_F(ArquivoNoDisco, ABadFileLeavesEmptyTablesAndIsKeptUntilReplaced) {
    TabelaIA tabela;
    JogoSalvar(tabela, "14253");
    QByteArray curto = CodificarIA(tabela);
    curto.chop(6);
    plat::testing::WriteBytes(Caminho(), curto);
    EXPECT_EQ(LerIA(Caminho(), tabela), LeituraIA::Invalida);
    EXPECT_TRUE(tabela == TabelaIA());
    EXPECT_EQ(plat::testing::ReadBytes(Caminho()), curto);
    // A folder in the file's place, or a file too big, reads as bad too.
    QFile::remove(Caminho());
    QDir().mkpath(Caminho());
    EXPECT_EQ(LerIA(Caminho(), tabela), LeituraIA::Invalida);
    QString erro;
    EXPECT_FALSE(SalvarIA(Caminho(), tabela, &erro));
    EXPECT_FALSE(erro.isEmpty());
}

TEST_F(ArquivoNoDisco, AReadOnlyFolderKeepsTheOldFile) {
    TabelaIA velha;
    JogoSalvar(velha, "14253");
    ASSERT_TRUE(SalvarIA(Caminho(), velha));
    const QString outra = pasta.path() + "/sem-arquivo";
    QDir().mkpath(outra);
    const auto leitura = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                         QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    for (const QString& p : {pasta.path(), outra}) QFile::setPermissions(p, leitura);
    const int resultado = plat::testing::WithPermissions([&] {
        TabelaIA nova = velha;
        JogoSalvar(nova, "951738");
        QString erro;
        if (SalvarIA(Caminho(), nova, &erro)) return 1;
        if (erro.isEmpty()) return 2;
        // A missing file that cannot be made leaves the tables in memory.
        if (LerIA(outra + "/" + NomeArquivoIA, nova) != LeituraIA::NaoCriada) return 3;
        return 0;
    });
    for (const QString& p : {pasta.path(), outra}) QFile::setPermissions(p, leitura | QFileDevice::WriteOwner);
    EXPECT_EQ(resultado, 0);
    EXPECT_EQ(plat::testing::ReadBytes(Caminho()), CodificarIA(velha));
}

}  // namespace
