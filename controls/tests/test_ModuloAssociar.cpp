// File types registered under a temporary data home; the file named on the command line.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include "controls/ModuloAssociar.h"
#include "testing/Fakes.h"

using namespace ModuloAssociar;
using plat::testing::FakeServices;

namespace {

QByteArray Ler(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Escrever(const QString& caminho, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class Associar : public ::testing::Test {
protected:
    FakeServices fakes;
    QString programa = fakes.shell.ProgramFolder() + "/Zadorira";
    QString dados = fakes.shell.DataHome();
    QString pacote = dados + "/mime/packages/orlimquarvenich-zadorira-kwc.xml";
    QString entrada = dados + "/applications/orlimquarvenich-zadorira.desktop";
};

}  // namespace

TEST_F(Associar, WritesTheMimeTypeAndTheDesktopEntryThenUpdatesTheDatabases) {
    fakes.shell.runSucceeds = false;  // tools that are missing do not make the registration fail
    EXPECT_TRUE(AssociarExtensao("kwc", "Jogo do Zadorira", programa, programa + ",1"));

    const QString xml = QString::fromUtf8(Ler(pacote));
    EXPECT_TRUE(xml.contains(R"(<mime-type type="application/x-zadorira-kwc">)")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("<comment>Jogo do Zadorira</comment>"));
    EXPECT_TRUE(xml.contains(R"(<glob pattern="*.kwc"/>)"));

    const QString desktop = QString::fromUtf8(Ler(entrada));
    EXPECT_TRUE(desktop.startsWith("[Desktop Entry]\n"));
    EXPECT_TRUE(desktop.contains("\nExec=\"" + programa + "\" %f\n")) << desktop.toStdString();
    EXPECT_TRUE(desktop.contains("\nMimeType=application/x-zadorira-kwc;\n"));
    EXPECT_TRUE(desktop.contains("\nNoDisplay=true\n"));

    ASSERT_EQ(fakes.shell.ran.size(), 2u);
    EXPECT_EQ(fakes.shell.ran[0], (QStringList{"update-mime-database", dados + "/mime"}));
    EXPECT_EQ(fakes.shell.ran[1], (QStringList{"update-desktop-database", dados + "/applications"}));
}

TEST_F(Associar, ASecondStartWritesNothing) {
    ASSERT_TRUE(AssociarExtensao("kwc", "Jogo do Zadorira", programa, programa + ",1"));
    // An old time on both files shows whether either was replaced.
    const QDateTime antigo(QDate(2001, 2, 3), QTime(4, 5, 6));
    for (const QString& f : {pacote, entrada}) {
        QFile arquivo(f);
        ASSERT_TRUE(arquivo.open(QIODevice::ReadWrite));
        ASSERT_TRUE(arquivo.setFileTime(antigo, QFileDevice::FileModificationTime));
    }
    fakes.shell.ran.clear();

    EXPECT_TRUE(AssociarExtensao("kwc", "Jogo do Zadorira", programa, programa + ",1"));
    EXPECT_TRUE(fakes.shell.ran.empty());
    EXPECT_EQ(QFileInfo(pacote).lastModified(), antigo);
    EXPECT_EQ(QFileInfo(entrada).lastModified(), antigo);
}

TEST_F(Associar, EachExtensionJoinsTheProgramsOneEntry) {
    ASSERT_TRUE(AssociarExtensao("kwc", "Jogo do Zadorira", programa, programa + ",1"));
    ASSERT_TRUE(AssociarExtensao("pcp", "Jogo personalizado do Zadorira", programa, programa + ",2"));
    ASSERT_TRUE(AssociarExtensao("pcb", "Backup do Zadorira", programa, programa + ",3"));
    EXPECT_TRUE(QFile::exists(dados + "/mime/packages/orlimquarvenich-zadorira-pcp.xml"));
    EXPECT_TRUE(QFile::exists(dados + "/mime/packages/orlimquarvenich-zadorira-pcb.xml"));
    EXPECT_TRUE(QString::fromUtf8(Ler(entrada))
                    .contains("\nMimeType=application/x-zadorira-kwc;application/x-zadorira-pcp;"
                              "application/x-zadorira-pcb;\n"));

    // A moved program gets its new path and keeps every type.
    const QString movido = fakes.shell.Root() + "/outro/Zadorira";
    fakes.shell.ran.clear();
    ASSERT_TRUE(AssociarExtensao("kwc", "Jogo do Zadorira", movido, movido + ",1"));
    const QString desktop = QString::fromUtf8(Ler(entrada));
    EXPECT_TRUE(desktop.contains("\nExec=\"" + movido + "\" %f\n"));
    EXPECT_TRUE(desktop.contains("application/x-zadorira-pcb;\n"));
    ASSERT_EQ(fakes.shell.ran.size(), 1u);
    EXPECT_EQ(fakes.shell.ran[0].front(), "update-desktop-database");
}

TEST_F(Associar, LeavesTheUsersOwnDefaultInPlace) {
    const QString escolhas = dados + "/applications/mimeapps.list";
    const QByteArray padrao = "[Default Applications]\napplication/x-zadorira-kwc=editor-do-usuario.desktop\n";
    Escrever(escolhas, padrao);
    ASSERT_TRUE(AssociarExtensao("kwc", "Jogo do Zadorira", programa, programa + ",1"));
    EXPECT_EQ(Ler(escolhas), padrao);
    EXPECT_EQ(QDir(dados + "/applications").entryList(QDir::Files).size(), 2);
}

TEST_F(Associar, QuotesAPathWithReservedCharactersAndEscapesTheDescription) {
    const QString estranho = fakes.shell.Root() + "/Meus Jogos/a\"b$c\\d%e/Zadorira";
    ASSERT_TRUE(AssociarExtensao("kwc", "Jogo <do> & \"Zadorira\"", estranho, estranho + ",1"));
    const QString desktop = QString::fromUtf8(Ler(entrada));
    EXPECT_TRUE(desktop.contains(
        "\nExec=\"" + fakes.shell.Root() + "/Meus Jogos/a\\\\\"b\\\\$c\\\\\\\\d%%e/Zadorira\" %f\n"))
        << desktop.toStdString();
    EXPECT_TRUE(QString::fromUtf8(Ler(pacote)).contains("<comment>Jogo &lt;do&gt; &amp; &quot;Zadorira&quot;</comment>"))
        << Ler(pacote).toStdString();
}

TEST_F(Associar, RefusesWhatCannotNameATypeAndReportsAFailedWrite) {
    for (const QString& ruim : {QString(), QString("../kwc"), QString("k w"), QString("k/w"), QString("*")}) {
        EXPECT_FALSE(AssociarExtensao(ruim, "Jogo", programa, programa)) << ruim.toStdString();
    }
    EXPECT_FALSE(QDir(dados + "/mime").exists());
    EXPECT_TRUE(fakes.shell.ran.empty());

    // A data home whose mime folder cannot be made: false, silently, and nothing else written.
    Escrever(dados + "/mime", "não é uma pasta");
    EXPECT_FALSE(AssociarExtensao("kwc", "Jogo do Zadorira", programa, programa + ",1"));
    EXPECT_FALSE(QFile::exists(entrada));
    EXPECT_TRUE(fakes.shell.ran.empty());
}

TEST(LinhaDeComando, GivesTheFirstArgumentAsAStoredPath) {
    FakeServices fakes;
    QTemporaryDir dir;
    Escrever(dir.path() + "/Meus Jogos/Jogo \"1\".kwc", "x");
    const QString arquivo = dir.path() + "/Meus Jogos/Jogo \"1\".kwc";

    struct Caso {
        QStringList argumentos;
        QString esperado;
    };
    const Caso casos[] = {
        {{}, ""},
        {{arquivo}, arquivo},
        {{"\"" + arquivo + "\""}, arquivo},
        {{arquivo, "--outro"}, arquivo},
        {{"\"\""}, ""},
        // Different case is corrected when one stored name fits.
        {{dir.path() + "/meus jogos/JOGO \"1\".KWC"}, arquivo},
        // A missing file keeps its name, so the caller's message names it.
        {{dir.path() + "/meus jogos/falta.kwc"}, dir.path() + "/Meus Jogos/falta.kwc"},
    };
    for (const Caso& c : casos) {
        fakes.shell.commandLine = c.argumentos;
        EXPECT_EQ(ArquivoDaLinhaDeComando(), c.esperado) << c.argumentos.join(' ').toStdString();
    }
}

TEST(LinhaDeComando, MakesARelativePathAbsolute) {
    FakeServices fakes;
    QTemporaryDir dir;
    Escrever(dir.path() + "/jogo.kwc", "x");
    const QString antes = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    fakes.shell.commandLine = {"jogo.kwc"};
    const QString obtido = ArquivoDaLinhaDeComando();
    QDir::setCurrent(antes);
    EXPECT_EQ(QFileInfo(obtido).canonicalFilePath(), QFileInfo(dir.path() + "/jogo.kwc").canonicalFilePath());
    EXPECT_TRUE(QFileInfo(obtido).isAbsolute());
}

TEST(NomeLongo, LeavesAnAmbiguousOrMissingNameAsGiven) {
    QTemporaryDir dir;
    Escrever(dir.path() + "/Ab/x.kwc", "x");
    Escrever(dir.path() + "/aB/x.kwc", "x");
    Escrever(dir.path() + "/Cd/Y.kwc", "y");
    const QString d = dir.path();
    struct Caso {
        QString dado, esperado;
    };
    const Caso casos[] = {
        {"", ""},
        {d + "/Ab/X.KWC", d + "/Ab/x.kwc"},
        {d + "/ab/x.kwc", d + "/ab/x.kwc"},  // two folders fit: none is guessed
        {d + "/cd/y.kwc", d + "/Cd/Y.kwc"},
        {d + "/cd/falta/y.kwc", d + "/Cd/falta/y.kwc"},
        {d + "/Ab/../cd/./y.kwc", d + "/Ab/../Cd/./Y.kwc"},
    };
    for (const Caso& c : casos) EXPECT_EQ(NomeLongo(c.dado), c.esperado) << c.dado.toStdString();
}

// All types in one go: every package and the one entry written, each cache tool started once, and the icons
// installed in the user's theme under the names the entry and the packages give.
TEST_F(Associar, SeveralTypesAtOnceWithTheirIconsRunEachToolOnce) {
    const QString figura = fakes.shell.Root() + "/doc.png";
    QImage desenho(48, 48, QImage::Format_ARGB32);
    desenho.fill(QColor(200, 40, 40));
    ASSERT_TRUE(desenho.save(figura));
    const QList<TipoArquivo> tipos = {{"kwc", "Jogo do Zadorira", figura}, {"pcb", "Backup do Zadorira", figura},
                                      {"pcp", "Sem ícone", ""}};
    EXPECT_TRUE(AssociarExtensoes(tipos, programa, figura));

    ASSERT_EQ(fakes.shell.ran.size(), 2u);
    EXPECT_EQ(fakes.shell.ran[0], (QStringList{"update-mime-database", dados + "/mime"}));
    EXPECT_EQ(fakes.shell.ran[1], (QStringList{"update-desktop-database", dados + "/applications"}));

    const QString desktop = QString::fromUtf8(Ler(entrada));
    EXPECT_TRUE(desktop.contains("\nMimeType=application/x-zadorira-kwc;application/x-zadorira-pcb;"
                                 "application/x-zadorira-pcp;\n"))
        << desktop.toStdString();
    EXPECT_TRUE(desktop.contains("\nIcon=orlimquarvenich-zadorira\n"));
    EXPECT_TRUE(QString::fromUtf8(Ler(pacote)).contains(R"(<icon name="application-x-zadorira-kwc"/>)"));
    EXPECT_FALSE(QString::fromUtf8(Ler(dados + "/mime/packages/orlimquarvenich-zadorira-pcp.xml")).contains("<icon"));
    for (const int lado : {16, 22, 24, 32, 48}) {
        const QString pasta = dados + QString("/icons/hicolor/%1x%1/").arg(lado);
        for (const QString& icone : {pasta + "apps/orlimquarvenich-zadorira.png",
                                     pasta + "mimetypes/application-x-zadorira-kwc.png",
                                     pasta + "mimetypes/application-x-zadorira-pcb.png"}) {
            const QImage png(icone, "PNG");
            EXPECT_EQ(png.size(), QSize(lado, lado)) << icone.toStdString();
        }
        EXPECT_FALSE(QFileInfo::exists(pasta + "mimetypes/application-x-zadorira-pcp.png"));
    }

    // Nothing new the second time: no file rewritten and no tool started.
    fakes.shell.ran.clear();
    EXPECT_TRUE(AssociarExtensoes(tipos, programa, figura));
    EXPECT_TRUE(fakes.shell.ran.empty());
}

// One type through the one-type call gets the same icons the crossword's types get; an installed program has its
// types from the install and writes nothing for the user.
TEST_F(Associar, OneTypeGetsItsIconsAndAnInstalledProgramRegistersNothing) {
    const QString figura = fakes.shell.Root() + "/doc.png";
    QImage desenho(48, 48, QImage::Format_ARGB32);
    desenho.fill(QColor(40, 120, 200));
    ASSERT_TRUE(desenho.save(figura));

    fakes.shell.playerFolder = dados + "/Zambrix Zoz/Zadorira";
    EXPECT_TRUE(AssociarExtensao("kwc", "Jogo do Zadorira", programa, figura, figura));
    EXPECT_FALSE(QFileInfo::exists(dados + "/mime"));
    EXPECT_FALSE(QFileInfo::exists(dados + "/icons"));
    EXPECT_FALSE(QFileInfo::exists(entrada));
    EXPECT_TRUE(fakes.shell.ran.empty());

    fakes.shell.playerFolder.clear();
    EXPECT_TRUE(AssociarExtensao("kwc", "Jogo do Zadorira", programa, figura, figura));
    EXPECT_TRUE(QString::fromUtf8(Ler(pacote)).contains(R"(<icon name="application-x-zadorira-kwc"/>)"));
    EXPECT_TRUE(QString::fromUtf8(Ler(entrada)).contains("\nIcon=orlimquarvenich-zadorira\n"));
    for (const int lado : {16, 32, 48}) {
        const QString pasta = dados + QString("/icons/hicolor/%1x%1/").arg(lado);
        EXPECT_EQ(QImage(pasta + "mimetypes/application-x-zadorira-kwc.png").size(), QSize(lado, lado));
        EXPECT_EQ(QImage(pasta + "apps/orlimquarvenich-zadorira.png").size(), QSize(lado, lado));
    }
}
