// The file dialogs' dates in Portuguese whatever the system locale says.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLocale>
#include <QTemporaryDir>

#include "platform/DatasArquivo.h"

namespace {

TEST(DatasArquivo, TheDateColumnIsWrittenInBrazilianPortuguese) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString caminho = pasta.path() + "/jogo.kwc";
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write("x");
    arquivo.flush();
    // A December date, whose month name differs between the languages.
    const QDateTime data(QDate(2026, 12, 26), QTime(15, 21));
    ASSERT_TRUE(arquivo.setFileTime(data, QFileDevice::FileModificationTime));
    arquivo.close();

    QFileSystemModel arquivos;
    arquivos.setRootPath(pasta.path());
    const QModelIndex fonte = arquivos.index(caminho);
    ASSERT_TRUE(fonte.isValid());
    plat::DatasEmPortugues datas;
    datas.setSourceModel(&arquivos);
    const QModelIndex coluna = datas.mapFromSource(fonte.siblingAtColumn(3));
    EXPECT_EQ(datas.data(coluna).toString(),
              QLocale(QLocale::Portuguese, QLocale::Brazil).toString(data, QLocale::ShortFormat));
    EXPECT_EQ(datas.data(coluna).toString(), "26/12/2026 15:21");
    // The other columns are the model's own.
    EXPECT_EQ(datas.data(datas.mapFromSource(fonte)).toString(), "jogo.kwc");

    QFileDialog dialogo;
    plat::UsarDatasEmPortugues(dialogo);
    EXPECT_NE(dynamic_cast<plat::DatasEmPortugues*>(dialogo.proxyModel()), nullptr);
}

}  // namespace
