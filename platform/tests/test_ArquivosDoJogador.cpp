// Where a program's own files are read and written, run from the build and installed.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/ArquivoPequeno.h"
#include "platform/ArquivosDoJogador.h"
#include "platform/AtomicFile.h"
#include "testing/Fakes.h"

namespace {

QByteArray Ler(const QString& caminho) { return plat::LerArquivoPequeno(caminho, 1 << 20).bytes; }

class ArquivosDoJogador : public ::testing::Test {
protected:
    plat::testing::FakeServices fakes;
    QString Programa(const QString& nome) const { return fakes.shell.programFolder + "/" + nome; }
    QString Jogador(const QString& nome) const { return fakes.shell.playerFolder + "/" + nome; }
    void Instalar() { fakes.shell.playerFolder = fakes.shell.DataHome() + "/Zambrix Zoz/Programa"; }
};

TEST_F(ArquivosDoJogador, FromTheBuildEverythingStaysInTheProgramFolder) {
    ASSERT_TRUE(plat::ReplaceFile(Programa("Lista.dat"), "enviado"));
    EXPECT_FALSE(fakes.shell.Installed());
    EXPECT_EQ(plat::ArquivoDoPrograma("Lista.dat"), Programa("Lista.dat"));
    EXPECT_EQ(plat::ArquivoDoJogador("Lista.dat"), Programa("Lista.dat"));
    EXPECT_EQ(plat::ArquivoDoJogador("Novo.dat"), Programa("Novo.dat"));
    EXPECT_EQ(plat::PastasDoPrograma(), QStringList{fakes.shell.programFolder});
    EXPECT_FALSE(QFileInfo::exists(fakes.shell.DataHome() + "/Zambrix Zoz"));
}

TEST_F(ArquivosDoJogador, InstalledTheShippedFileIsCopiedOnceAndNeverWritten) {
    Instalar();
    ASSERT_TRUE(plat::ReplaceFile(Programa("Lista.dat"), "enviado"));
    EXPECT_TRUE(fakes.shell.Installed());
    EXPECT_EQ(plat::ArquivoDoPrograma("Lista.dat"), Programa("Lista.dat"));

    const QString gravar = plat::ArquivoDoJogador("Lista.dat");
    ASSERT_EQ(gravar, Jogador("Lista.dat"));
    EXPECT_EQ(Ler(gravar), "enviado");
    ASSERT_TRUE(plat::ReplaceFile(gravar, "editado"));
    // The player's copy wins from now on, and a second call keeps the edit.
    EXPECT_EQ(plat::ArquivoDoPrograma("Lista.dat"), gravar);
    EXPECT_EQ(Ler(plat::ArquivoDoJogador("Lista.dat")), "editado");
    EXPECT_EQ(Ler(Programa("Lista.dat")), "enviado");
    EXPECT_EQ(plat::PastasDoPrograma(), (QStringList{fakes.shell.playerFolder, fakes.shell.programFolder}));
}

TEST_F(ArquivosDoJogador, InstalledAFileNotShippedIsOnlyThePlayers) {
    Instalar();
    EXPECT_EQ(plat::ArquivoDoJogador("Aprendido.IA"), Jogador("Aprendido.IA"));
    EXPECT_TRUE(QFileInfo(fakes.shell.playerFolder).isDir());
    EXPECT_FALSE(QFileInfo::exists(Jogador("Aprendido.IA")));
    EXPECT_FALSE(QFileInfo::exists(Programa("Aprendido.IA")));
}

TEST_F(ArquivosDoJogador, APlayerFolderThatCannotBeMadeGivesNoPath) {
    ASSERT_TRUE(plat::ReplaceFile(fakes.shell.DataHome() + "/bloqueio", "um arquivo"));
    fakes.shell.playerFolder = fakes.shell.DataHome() + "/bloqueio/Programa";
    ASSERT_TRUE(plat::ReplaceFile(Programa("Lista.dat"), "enviado"));
    EXPECT_EQ(plat::ArquivoDoJogador("Lista.dat"), QString());
    EXPECT_EQ(plat::ArquivoDoPrograma("Lista.dat"), Programa("Lista.dat"));
}

// The install is told from the build by its data folder beside bin/, nothing else.
TEST_F(ArquivosDoJogador, TheFoldersFollowTheLayoutTheProgramRunsFrom) {
    const QString raiz = fakes.shell.Root();
    struct Caso {
        const char* executavel;
        const char* pastaDeDados;  // made before asking; "" for none
        QString programa;
        QString jogador;
    };
    const QString dadosDoUsuario = raiz + "/dados";
    const Caso casos[] = {
        {"/build/bin/Dadid", "", raiz + "/build/bin", raiz + "/build/bin"},
        {"/usr/bin/Dadid", "/usr/share/orlimquarvenich/Dadid", raiz + "/usr/share/orlimquarvenich/Dadid",
         dadosDoUsuario + "/Zambrix Zoz/Dadid"},
        // Another program's data folder makes no install of this one.
        {"/outro/bin/Pinolo", "/outro/share/orlimquarvenich/Dadid", raiz + "/outro/bin", raiz + "/outro/bin"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.executavel);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(raiz + c.executavel).absolutePath()));
        if (*c.pastaDeDados) {
            ASSERT_TRUE(QDir().mkpath(raiz + c.pastaDeDados));
        }
        const plat::Pastas pastas = plat::PastasDe(raiz + c.executavel, dadosDoUsuario);
        EXPECT_EQ(pastas.programa.toStdString(), c.programa.toStdString());
        EXPECT_EQ(pastas.jogador.toStdString(), c.jogador.toStdString());
    }
}

}  // namespace
