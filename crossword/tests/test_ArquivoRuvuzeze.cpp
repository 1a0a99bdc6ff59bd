// The word file's shared rules: the Portuguese order of the reorganisation and the atomic rewrites.
#include <QCollator>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

#include "crossword/ArquivoRuvuzeze.h"
#include "platform/Cp1252.h"
#include "platform/Records.h"
#include "testing/Fakes.h"
#include "testing/FileHelpers.h"

namespace {

using namespace zadorira;
using plat::testing::ErrorNumber;
using plat::testing::ReadBytes;
using plat::testing::WriteBytes;

QByteArray Registro(const QString& palavra, const QString& dica = QStringLiteral("dica")) {
    return plat::PalavraComDicas{palavra, dica, dica, dica}.Encode();
}

QStringList Palavras(const QByteArray& conteudo) {
    QStringList palavras;
    for (qsizetype i = 0; i < conteudo.size(); i += 128)
        palavras << plat::FromCp1252(conteudo.mid(i, 32)).trimmed();
    return palavras;
}

TEST(ReorganizarRuvuzeze, DropsBlankSlotsAndSortsInPortugueseOrder) {
    const QByteArray antes = Registro("CASA") + Registro("") + Registro("ÁRVORE") + Registro("BOLA");
    EXPECT_EQ(Palavras(ConteudoReorganizado(antes)), (QStringList{"ÁRVORE", "BOLA", "CASA"}));
}

TEST(ReorganizarRuvuzeze, AccentsSortWithTheirBaseLettersAndCaseIsIgnored) {
    const QByteArray antes = Registro("ZEBRA") + Registro("ÉGUA") + Registro("CASACO") + Registro("ÇAPA") +
                             Registro("EGUA") + Registro("casa") + Registro("CAPA") + Registro("ARVOREDO") +
                             Registro("ÁRVORE") + Registro("FACA");
    EXPECT_EQ(Palavras(ConteudoReorganizado(antes)),
              (QStringList{"ÁRVORE", "ARVOREDO", "CAPA", "ÇAPA", "casa", "CASACO", "EGUA", "ÉGUA", "FACA", "ZEBRA"}));
}

TEST(ReorganizarRuvuzeze, KeepsIdenticalRecordsAndOrdersByTheWholeRecord) {
    const QByteArray antes = Registro("BOLA", "redonda") + Registro("BOLA", "de gude") + Registro("BOLA", "redonda");
    const QByteArray depois = ConteudoReorganizado(antes);
    ASSERT_EQ(depois.size(), 3 * 128);
    EXPECT_EQ(depois.mid(0, 128), Registro("BOLA", "de gude"));
    EXPECT_EQ(depois.mid(128, 128), Registro("BOLA", "redonda"));
    EXPECT_EQ(depois.mid(256, 128), Registro("BOLA", "redonda"));
}

TEST(ReorganizarRuvuzeze, RecordsStartingWithABlankAreDropped) {
    // Only blank slots start with a blank in files the program writes; any such record goes.
    const QByteArray antes = Registro("") + Registro(" CASA") + Registro("BOLA");
    EXPECT_EQ(Palavras(ConteudoReorganizado(antes)), QStringList{"BOLA"});
    EXPECT_TRUE(ConteudoReorganizado(Registro("") + Registro("")).isEmpty());
    EXPECT_TRUE(ConteudoReorganizado({}).isEmpty());
}

TEST(ReorganizarRuvuzeze, ATrailingPartialRecordCountsFromHalfARecordAndIsPadded) {
    const QByteArray completo = Registro("BOLA") + Registro("AMOR");
    // 128 + 70 bytes: 1.55 records round to 2, so the partial AMOR stays, padded with blanks.
    const QByteArray depois = ConteudoReorganizado(completo.left(198));
    ASSERT_EQ(depois.size(), 256);
    EXPECT_EQ(depois.left(70), completo.mid(128, 70));
    EXPECT_EQ(depois.mid(70, 58), QByteArray(58, ' '));
    // 128 + 60 bytes: 1.47 records round to 1, the partial record is not read.
    EXPECT_EQ(Palavras(ConteudoReorganizado(completo.left(188))), QStringList{"BOLA"});
}

TEST(ReorganizarRuvuzeze, AnyContentGivesSortedWholeRecordsTakenFromIt) {
    std::mt19937 gerador(7);
    const QByteArray pedacos[] = {Registro("CASA"), Registro("ÁRVORE"), Registro(""), Registro("bola"), "  ", "\0\0",
                                  "\xc9GUA", QByteArray(100, 'Z'), "\xff\x81"};
    const QCollator& colacao = ColacaoPortuguesa();
    for (int rodada = 0; rodada < 200; ++rodada) {
        QByteArray conteudo;
        for (int n = int(gerador() % 12); n > 0; --n) conteudo += pedacos[gerador() % std::size(pedacos)];
        const QByteArray depois = ConteudoReorganizado(conteudo);
        ASSERT_EQ(depois.size() % 128, 0);
        ASSERT_LE(depois.size(), conteudo.size() + 127);
        for (qsizetype i = 0; i < depois.size(); i += 128) {
            ASSERT_NE(depois[i], ' ');
            if (i > 0) {
                ASSERT_LE(colacao.compare(plat::FromCp1252(depois.mid(i - 128, 128)), plat::FromCp1252(depois.mid(i, 128))), 0);
            }
        }
        ASSERT_EQ(ConteudoReorganizado(depois), depois) << "a sorted list stays as it is";
    }
}

class ArquivoNoDisco : public ::testing::Test {
protected:
    QString Caminho() const { return QDir(fakes.shell.ProgramFolder()).filePath("Zadorira.dat"); }
    plat::testing::FakeServices fakes;
};

TEST_F(ArquivoNoDisco, TheWordFileLivesInTheProgramFolder) { EXPECT_EQ(CaminhoArquivoRuvuzeze(), Caminho()); }

TEST_F(ArquivoNoDisco, ReorganisingRewritesTheFileSorted) {
    WriteBytes(Caminho(), Registro("CASA") + Registro("") + Registro("ÁRVORE"));
    ReorganizarRuvuzeze(Caminho());
    EXPECT_EQ(ReadBytes(Caminho()), Registro("ÁRVORE") + Registro("CASA"));
    EXPECT_EQ(QDir(fakes.shell.ProgramFolder()).entryList(QDir::Files), QStringList{"Zadorira.dat"});
}

TEST_F(ArquivoNoDisco, AFailedRewriteLeavesTheOldListAsItWas) {
    const QByteArray antes = Registro("CASA") + Registro("") + Registro("ÁRVORE") + Registro("BOLA");
    WriteBytes(Caminho(), antes);
    {
        const plat::testing::FileSizeLimit disco(100);
        EXPECT_EQ(ErrorNumber([&] { ReorganizarRuvuzeze(Caminho()); }), 75);
    }
    EXPECT_EQ(ReadBytes(Caminho()), antes);
}

TEST_F(ArquivoNoDisco, EmptyingNeedsAFileAndLeavesAnEmptyOne) {
    EXPECT_EQ(ErrorNumber([&] { ApagarRuvuzeze(Caminho()); }), 53);
    EXPECT_FALSE(QFile::exists(Caminho()));
    WriteBytes(Caminho(), Registro("CASA"));
    ApagarRuvuzeze(Caminho());
    EXPECT_TRUE(QFile::exists(Caminho()));
    EXPECT_EQ(QFileInfo(Caminho()).size(), 0);
}

}  // namespace
