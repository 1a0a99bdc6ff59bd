// The file dialogs' columns in Portuguese whatever the system locale says, and wide enough to read.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLocale>
#include <QTemporaryDir>
#include <QTreeView>

#include "platform/DialogoArquivo.h"

namespace {

void Escrever(const QString& caminho, qint64 bytes, const QDateTime& data = {}) {
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(QByteArray(bytes, 'x'));
    arquivo.flush();
    if (data.isValid()) {
        ASSERT_TRUE(arquivo.setFileTime(data, QFileDevice::FileModificationTime));
    }
}

TEST(DialogoArquivo, EveryColumnIsWrittenInBrazilianPortuguese) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    // A December date, whose month name differs between the languages.
    const QDateTime data(QDate(2026, 12, 26), QTime(15, 21));
    Escrever(pasta.path() + "/jogo.kwc", 1, data);
    Escrever(pasta.path() + "/figura.png", 1536);
    Escrever(pasta.path() + "/LEIAME", 948);
    ASSERT_TRUE(QDir(pasta.path()).mkdir("Salvos"));

    QFileSystemModel arquivos;
    arquivos.setRootPath(pasta.path());
    plat::ColunasEmPortugues colunas;
    colunas.setSourceModel(&arquivos);
    auto celula = [&](const QString& nome, int coluna) {
        const QModelIndex fonte = arquivos.index(pasta.path() + "/" + nome);
        EXPECT_TRUE(fonte.isValid()) << nome.toStdString();
        return colunas.data(colunas.mapFromSource(fonte.siblingAtColumn(coluna))).toString();
    };
    EXPECT_EQ(celula("jogo.kwc", 3), QLocale(QLocale::Portuguese, QLocale::Brazil).toString(data, QLocale::ShortFormat));
    EXPECT_EQ(celula("jogo.kwc", 3), "26/12/2026 15:21");
    struct Caso {
        const char* nome;
        const char* tamanho;
        const char* tipo;
    };
    const Caso casos[] = {
        {"figura.png", "1,50 KiB", "Arquivo PNG"},
        {"LEIAME", "948 bytes", "Arquivo"},
        {"jogo.kwc", "1 bytes", "Arquivo KWC"},
        {"Salvos", "", "Pasta"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(celula(c.nome, 1), QString::fromUtf8(c.tamanho)) << c.nome;
        EXPECT_EQ(celula(c.nome, 2), QString::fromUtf8(c.tipo)) << c.nome;
    }
    // The name column is the model's own.
    EXPECT_EQ(celula("jogo.kwc", 0), "jogo.kwc");
}

TEST(DialogoArquivo, ColumnsAreWideEnoughForTheirHeadersAndValues) {
    QFileDialog dialogo;
    plat::PrepararDialogoArquivo(dialogo);
    ASSERT_NE(dynamic_cast<plat::ColunasEmPortugues*>(dialogo.proxyModel()), nullptr);
    auto* lista = dialogo.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(lista, nullptr);
    const QFontMetrics medida(lista->font());
    const QFontMetrics medidaCabecalho(lista->header()->font());
    const QLocale pt(QLocale::Portuguese, QLocale::Brazil);
    const std::pair<int, QString> valores[] = {
        {1, pt.formattedDataSize(999'990)},
        {1, pt.formattedDataSize(1023)},
        {2, QStringLiteral("Arquivo JPEG")},
        {3, pt.toString(QDateTime(QDate(2026, 12, 28), QTime(23, 58)), QLocale::ShortFormat)},
    };
    for (const auto& [coluna, valor] : valores) {
        const QString titulo = dialogo.proxyModel()->headerData(coluna, Qt::Horizontal).toString();
        const int largura = lista->header()->sectionSize(coluna);
        EXPECT_GT(largura, medidaCabecalho.horizontalAdvance(titulo) + 8) << titulo.toStdString();
        EXPECT_GT(largura, medida.horizontalAdvance(valor) + 8) << valor.toStdString();
    }
}

}  // namespace
