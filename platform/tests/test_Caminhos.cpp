// Paths spelled as the file system stores them.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <vector>

#include "platform/Caminhos.h"

namespace {

TEST(NomeCorreto, FoldersTakeTheirStoredSpelling) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString raiz = pasta.path();
    ASSERT_TRUE(QDir(raiz).mkpath("Jogos Salvos/Cruzadas de Março"));

    struct Caso {
        QString dado;
        QString esperado;
    };
    const std::vector<Caso> casos = {
        {raiz + "/jogos salvos/CRUZADAS DE MARÇO/Partida.KWC", raiz + "/Jogos Salvos/Cruzadas de Março/Partida.KWC"},
        {raiz + "/Jogos Salvos/Cruzadas de Março/x.kwc", raiz + "/Jogos Salvos/Cruzadas de Março/x.kwc"},
        {raiz + "//Jogos Salvos/./cruzadas de março/x.kwc", raiz + "/Jogos Salvos/./Cruzadas de Março/x.kwc"},
        {raiz + "/Jogos Salvos/nenhuma/x.kwc", raiz + "/Jogos Salvos/nenhuma/x.kwc"},
        {raiz + "/jogos salvos/x.kwc/y.kwc", raiz + "/jogos salvos/x.kwc/y.kwc"},
        {"partida.kwc", "partida.kwc"},
        {"/partida.kwc", "/partida.kwc"},
        {"", ""},
    };
    for (const Caso& caso : casos) EXPECT_EQ(plat::NomeCorreto(caso.dado), caso.esperado) << caso.dado.toStdString();
}

}  // namespace
