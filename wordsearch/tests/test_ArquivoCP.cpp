// The word files: exact bytes, the readers' limits, the case-blind listing and the one-step replace.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/Cp1252.h"
#include "testing/FileHelpers.h"
#include "wordsearch/ArquivoCP.h"

using namespace ruvuzeze;
using plat::testing::ReadBytes;
using plat::testing::WriteBytes;

namespace {

QByteArray Contagem(int n) {
    QByteArray b;
    b += char(n & 0xFF);
    b += char((n >> 8) & 0xFF);
    return b;
}

QByteArray Entrada(const QByteArray& texto) { return Contagem(int(texto.size())) + texto; }

// A file of n words "AA", "AB", ... with the count field given apart.
QByteArray Arquivo(int campo, int palavras) {
    QByteArray b = Contagem(campo);
    for (int i = 0; i < palavras; ++i) b += Entrada(QByteArray(1, char('A' + i % 26)) + char('A' + i / 26 % 26));
    return b + TrailerCP();
}

TEST(ArquivoCP, WritesTheCountTheEntriesAndTheTrailer) {
    const QByteArray bytes = CodificarCP({QStringLiteral("CASA"), QStringLiteral("ÁGUA")});
    const QByteArray esperado = QByteArray("\x01\x00", 2) + QByteArray("\x04\x00", 2) + "CASA" + QByteArray("\x04\x00", 2) +
                                plat::ToCp1252(u"ÁGUA") + " Orlim Quarvenich - Zovu-Zudadore 5.0 - Arquivo de Ruvuzeze";
    EXPECT_EQ(bytes, esperado);
    EXPECT_EQ(TrailerCP().size(), 59);
    EXPECT_EQ(DecodificarCP(bytes), (QStringList{"CASA", "ÁGUA"}));
}

TEST(ArquivoCP, ReadersAcceptCountsZeroTo16000Only) {
    struct Caso {
        const char* nome;
        QByteArray bytes;
        qsizetype palavras;  // -1: refused
    };
    QByteArray cortada = Contagem(1) + Entrada("CASA") + Contagem(5) + "BOL";
    const Caso casos[] = {
        {"one word", Arquivo(0, 1), 1},
        {"16001 words", Arquivo(16000, 16001), 16001},
        {"count 16001", Arquivo(16001, 16002), -1},
        {"count -1", Arquivo(-1, 0), -1},
        {"count -32768", Arquivo(-32768, 0), -1},
        {"an entry cut short", cortada, -1},
        {"a missing entry", Contagem(2) + Entrada("CASA") + Entrada("BOLA"), -1},
        {"a count cut short", QByteArray(1, '\0'), -1},
        {"nothing", QByteArray(), -1},
        {"an empty word", Contagem(0) + Contagem(0), 1},
    };
    for (const Caso& c : casos) {
        const auto palavras = DecodificarCP(c.bytes);
        EXPECT_EQ(palavras ? palavras->size() : -1, c.palavras) << c.nome;
    }
}

TEST(ArquivoCP, NothingAfterTheLastWordIsRead) {
    // The tail of an older, longer file, or no trailer at all.
    const QByteArray base = Contagem(1) + Entrada("CASA") + Entrada("BOLA");
    EXPECT_EQ(DecodificarCP(base), (QStringList{"CASA", "BOLA"}));
    EXPECT_EQ(DecodificarCP(base + TrailerCP() + Entrada("VELHA") + "lixo"), (QStringList{"CASA", "BOLA"}));
    // Every byte survives as its character, the undefined ones too.
    const QByteArray todos = [] {
        QByteArray b;
        for (int i = 0; i < 256; ++i) b += char(i);
        return b;
    }();
    const auto lidas = DecodificarCP(Contagem(0) + Entrada(todos));
    ASSERT_TRUE(lidas.has_value());
    EXPECT_EQ(CodificarCP(*lidas), Contagem(0) + Entrada(todos) + TrailerCP());
}

class PastaCP : public ::testing::Test {
protected:
    QString Caminho(const QString& nome) const { return QDir(pasta.path()).filePath(nome); }
    QTemporaryDir pasta;
};

TEST_F(PastaCP, ListsEveryCaseOfTheExtensionByItsRealNameInPortugueseOrder) {
    for (const char* nome : {"bichos.cp", "Frutas.CP", "ábaco.Cp", "zebra.cP", "notas.txt", ".CP", "CP", "casa.cpe"})
        WriteBytes(Caminho(QString::fromUtf8(nome)), Arquivo(0, 1));
    QDir(pasta.path()).mkdir("pasta.CP");
    const std::vector<ArquivoCP> lista = ListarArquivosCP(pasta.path());
    QStringList nomes, caminhos;
    for (const ArquivoCP& a : lista) nomes << a.nome, caminhos << a.caminho;
    EXPECT_EQ(nomes, (QStringList{"ábaco", "bichos", "Frutas", "zebra"}));
    EXPECT_EQ(caminhos[1], Caminho("bichos.cp"));

    const auto achado = ProcurarArquivoCP(lista, "BICHOS");
    ASSERT_TRUE(achado.has_value());
    EXPECT_EQ(achado->caminho, Caminho("bichos.cp"));
    EXPECT_FALSE(ProcurarArquivoCP(lista, "bicho").has_value());
    EXPECT_EQ(CaminhoNovoArquivoCP(pasta.path(), "Novo"), Caminho("Novo.CP"));
    EXPECT_TRUE(ListarArquivosCP(Caminho("nenhuma")).empty());
}

TEST_F(PastaCP, SavingReplacesTheWholeFileAndReadsBack) {
    const QString arquivo = Caminho("Lista.CP");
    WriteBytes(arquivo, Arquivo(40, 41));
    ASSERT_TRUE(SalvarArquivoCP(arquivo, {"UVA", "PERA"}));
    EXPECT_EQ(ReadBytes(arquivo), CodificarCP({"UVA", "PERA"}));
    EXPECT_EQ(LerArquivoCP(arquivo), (QStringList{"UVA", "PERA"}));
    EXPECT_FALSE(LerArquivoCP(Caminho("falta.CP")).has_value());
    WriteBytes(arquivo, Arquivo(16001, 16002));
    EXPECT_FALSE(LerArquivoCP(arquivo).has_value());
}

TEST_F(PastaCP, AFailedSaveKeepsTheOldFile) {
    const QString arquivo = Caminho("Lista.CP");
    const QByteArray velho = CodificarCP({"CASA", "BOLA", "FACA"});
    WriteBytes(arquivo, velho);
    const auto leitura = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                         QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    QFile::setPermissions(pasta.path(), leitura);
    const int resultado = plat::testing::WithPermissions([&] {
        QString erro;
        if (SalvarArquivoCP(arquivo, {"UVA"}, &erro)) return 1;
        return erro.isEmpty() ? 2 : 0;
    });
    QFile::setPermissions(pasta.path(), leitura | QFileDevice::WriteOwner);
    EXPECT_EQ(resultado, 0);
    EXPECT_EQ(ReadBytes(arquivo), velho);
}

}  // namespace
