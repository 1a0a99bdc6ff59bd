// The recent-files list: order, keys, captions, two programs' lists side by side and two copies of one program.
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "controls/ArquivosRecentes.h"
#include "platform/SettingsStore.h"
#include "testing/Fakes.h"

using ctl::ArquivosRecentes;

namespace {

const QString kApp = QStringLiteral("Zambrix Zoz");

class Recentes : public ::testing::Test {
protected:
    QStringList Chaves(const QString& secao = QStringLiteral("Jogo A")) {
        QStringList v;
        for (int i = 1; i <= 4; ++i)
            v << fakes.settings.Stored(kApp, secao, "Arquivo recente " + QString::number(i)).value_or("-");
        return v;
    }
    plat::testing::FakeServices fakes;
    const ArquivosRecentes lista{kApp, QStringLiteral("Jogo A")};
};

TEST_F(Recentes, CurrentFileMovesToTheTop) {
    for (const char* c : {"C", "B", "A"}) ASSERT_TRUE(lista.Gravar(c));
    EXPECT_EQ(Chaves(), QStringList({"A", "B", "C", ""}));
    lista.Gravar("D");
    EXPECT_EQ(Chaves(), QStringList({"D", "A", "B", "C"}));
    lista.Gravar("A");
    EXPECT_EQ(Chaves(), QStringList({"A", "D", "B", "C"}));
    lista.Gravar("C");
    EXPECT_EQ(Chaves(), QStringList({"C", "A", "D", "B"}));
    lista.Gravar("E");
    EXPECT_EQ(Chaves(), QStringList({"E", "C", "A", "D"}));
    // Paths differ by case as the file system tells them apart.
    lista.Gravar("e");
    EXPECT_EQ(Chaves(), QStringList({"e", "E", "C", "A"}));
    // An empty current file leaves the list alone.
    const int escritas = fakes.settings.writes;
    EXPECT_TRUE(lista.Gravar(""));
    EXPECT_EQ(fakes.settings.writes, escritas);
    EXPECT_EQ(lista.Ler(), QStringList({"e", "E", "C", "A"}));

    ASSERT_TRUE(lista.Excluir());
    EXPECT_EQ(Chaves(), QStringList({"", "", "", ""})) << "the keys stay, empty";
    EXPECT_TRUE(lista.Ler().isEmpty());
}

TEST_F(Recentes, ReadingStopsAtTheFirstEmptyKey) {
    fakes.settings.SaveSetting(kApp, "Jogo A", lista.Chave(1), "/jogos/um.kwc");
    fakes.settings.SaveSetting(kApp, "Jogo A", lista.Chave(3), "/jogos/tres.kwc");
    EXPECT_EQ(lista.Ler(), QStringList{"/jogos/um.kwc"});
    lista.Gravar("/jogos/novo.kwc");
    EXPECT_EQ(Chaves(), QStringList({"/jogos/novo.kwc", "/jogos/um.kwc", "", ""}));
    EXPECT_EQ(ArquivosRecentes::Legenda(2, "/jogos/um.kwc"), "&2 um.kwc");
    EXPECT_EQ(ArquivosRecentes::Legenda(1, "semPasta.kwc"), "&1 semPasta.kwc");
}

TEST_F(Recentes, TwoProgramsKeepTheirListsInTheirOwnSections) {
    const ArquivosRecentes outra(kApp, QStringLiteral("Jogo B"), 3, QStringLiteral("Recente "));
    lista.Gravar("/a/um.kwc");
    outra.Gravar("/b/um.tsy");
    outra.Gravar("/b/dois.tsy");
    lista.Gravar("/a/dois.kwc");
    EXPECT_EQ(lista.Ler(), QStringList({"/a/dois.kwc", "/a/um.kwc"}));
    EXPECT_EQ(outra.Ler(), QStringList({"/b/dois.tsy", "/b/um.tsy"}));
    EXPECT_EQ(fakes.settings.Stored(kApp, "Jogo B", "Recente 1"), "/b/dois.tsy");
    EXPECT_EQ(fakes.settings.Stored(kApp, "Jogo B", "Recente 3"), "");
    EXPECT_FALSE(fakes.settings.Stored(kApp, "Jogo B", "Recente 4").has_value()) << "three entries only";

    for (const char* c : {"1", "2", "3", "4"}) outra.Gravar(c);
    EXPECT_EQ(outra.Ler(), QStringList({"4", "3", "2"}));
    outra.Excluir();
    EXPECT_TRUE(outra.Ler().isEmpty());
    EXPECT_EQ(lista.Ler(), QStringList({"/a/dois.kwc", "/a/um.kwc"})) << "clearing one list leaves the other";
}

TEST_F(Recentes, AStoreThatCannotBeWrittenIsReportedNotThrown) {
    lista.Gravar("/a/um.kwc");
    const QString caminho = fakes.settings.location;
    struct Caso {
        const char* nome;
        bool lanca;
        QString motivo;  // what erro holds: the store's path and a Portuguese reason
    };
    const Caso casos[] = {
        {"refused", false, QStringLiteral("Erro ao gravar as configurações")},
        {"throws", true, caminho + QStringLiteral(": Erro ao gravar as configurações")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        fakes.settings.failWrites = !c.lanca;
        fakes.settings.throwWrites = c.lanca;
        QString erro;
        EXPECT_FALSE(lista.Gravar("/a/dois.kwc", &erro));
        EXPECT_EQ(erro, c.motivo);
        erro.clear();
        EXPECT_FALSE(lista.Excluir(&erro));
        EXPECT_EQ(erro, c.motivo);
        fakes.settings.failWrites = fakes.settings.throwWrites = false;
        EXPECT_EQ(lista.Ler(), QStringList{"/a/um.kwc"});
    }
}

TEST_F(Recentes, TheListIsTakenAsTheStoreHoldsItWhenItIsWritten) {
    lista.Gravar("/jogos/a.kwc");
    // Another copy of the program lists its game between this copy's reading and its writing.
    fakes.settings.beforeUpdate = [&] {
        fakes.settings.SaveSetting(kApp, "Jogo A", lista.Chave(1), "/jogos/b.kwc");
        fakes.settings.SaveSetting(kApp, "Jogo A", lista.Chave(2), "/jogos/a.kwc");
    };
    lista.Gravar("/jogos/c.kwc");
    EXPECT_EQ(Chaves(), QStringList({"/jogos/c.kwc", "/jogos/b.kwc", "/jogos/a.kwc", ""}));
}

TEST(RecentesDuasCopias, EachCopyKeepsTheFilesTheOtherListed) {
    plat::testing::FakeServices fakes;
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString arquivo = pasta.filePath("settings.ini");
    // Two running copies of one program, each with its own store object on the one file.
    plat::SettingsStore primeira(arquivo);
    plat::SettingsStore segunda(arquivo);
    const ArquivosRecentes lista(kApp, QStringLiteral("Jogo A"));
    auto comStore = [&](plat::SettingsStore& store, auto acao) {
        plat::Current().settings = &store;
        acao();
        plat::Current().settings = &fakes.settings;
    };
    comStore(primeira, [&] { lista.Gravar("/jogos/a.kwc"); });
    // Both copies show [a]; then each saves a game of its own.
    comStore(segunda, [&] { EXPECT_EQ(lista.Ler(), QStringList{"/jogos/a.kwc"}); });
    comStore(segunda, [&] { lista.Gravar("/jogos/b.kwc"); });
    comStore(primeira, [&] { lista.Gravar("/jogos/c.kwc"); });
    comStore(segunda, [&] {
        EXPECT_EQ(lista.Ler(), QStringList({"/jogos/c.kwc", "/jogos/b.kwc", "/jogos/a.kwc"}));
    });
}

}  // namespace
