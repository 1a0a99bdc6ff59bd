// The recent-files list: order, keys, captions and the menu commands.
#include <QAction>
#include <QDir>

#include <gtest/gtest.h>

#include "crossword/ArquivosRecentes.h"
#include "crossword/ConfiguracaoZadorira.h"
#include "crossword/Zadorira.h"
#include "testing/Fakes.h"

using namespace zadorira;

namespace {

class Recentes : public ::testing::Test {
protected:
    void Guardar(int i, const QString& valor) {
        fakes.settings.SaveSetting(NomeAplicativo, TituloPrograma, ChaveRecente(i), valor);
    }
    QStringList Chaves() {
        QStringList v;
        for (int i = 1; i <= 4; ++i) v << fakes.settings.Stored(NomeAplicativo, TituloPrograma, ChaveRecente(i)).value_or("-");
        return v;
    }
    void Abrir(const QString& caminho) {
        modulo.ArquivoAtual = caminho;
        GravarRecentes(modulo);
    }
    plat::testing::FakeServices fakes;
    ZadoriraModulo modulo;
};

TEST_F(Recentes, CurrentFileMovesToTheTop) {
    for (const char* c : {"C", "B", "A"}) Abrir(c);
    EXPECT_EQ(Chaves(), QStringList({"A", "B", "C", ""}));
    Abrir("D");
    EXPECT_EQ(Chaves(), QStringList({"D", "A", "B", "C"}));
    Abrir("A");
    EXPECT_EQ(Chaves(), QStringList({"A", "D", "B", "C"}));
    Abrir("C");
    EXPECT_EQ(Chaves(), QStringList({"C", "A", "D", "B"}));
    Abrir("E");
    EXPECT_EQ(Chaves(), QStringList({"E", "C", "A", "D"}));
    // Paths differ by case as the file system tells them apart.
    Abrir("e");
    EXPECT_EQ(Chaves(), QStringList({"e", "E", "C", "A"}));
    // An empty current file leaves the list alone.
    Abrir("");
    EXPECT_EQ(Chaves(), QStringList({"e", "E", "C", "A"}));
}

TEST_F(Recentes, ReadingStopsAtTheFirstEmptyKey) {
    Guardar(1, "/jogos/um.kwc");
    Guardar(3, "/jogos/tres.kwc");
    EXPECT_EQ(LerRecentes(modulo), 1);
    Abrir("/jogos/novo.kwc");
    EXPECT_EQ(Chaves(), QStringList({"/jogos/novo.kwc", "/jogos/um.kwc", "", ""}));
    EXPECT_EQ(LegendaRecente(2, "/jogos/um.kwc"), "&2 um.kwc");
    EXPECT_EQ(LegendaRecente(1, "semPasta.kwc"), "&1 semPasta.kwc");
}

TEST_F(Recentes, MenuShowsTheListAndClearsIt) {
    fakes.shell.programFolder = fakes.shell.Root();
    Guardar(1, fakes.shell.Root() + "/sumiu.kwc");
    Guardar(2, "/jogos/b.kwc");
    Zadorira janela(modulo);
    ASSERT_TRUE(janela.Form_Load());
    EXPECT_TRUE(janela.Acao("menuArquivoRecente1")->isVisible());
    EXPECT_EQ(janela.Acao("menuArquivoRecente2")->text(), "&2 b.kwc");
    EXPECT_FALSE(janela.Acao("menuArquivoRecente3")->isVisible());
    EXPECT_TRUE(janela.Acao("SeparaRecente1")->isVisible());

    // A missing file is reported by its path and stays listed; a changed game is asked about first.
    modulo.JogoIniciado = modulo.Alterado = true;
    fakes.dialogs.ExpectMsgBox(plat::vbNo, "Você deseja salvar as alterações?");
    fakes.dialogs.ExpectMsgBox(plat::vbOK, "'" + fakes.shell.Root() + "/sumiu.kwc'\r\rNão foi possível localizar o arquivo solicitado!");
    janela.Acao("menuArquivoRecente1")->trigger();
    EXPECT_EQ(fakes.dialogs.Shown()[0].title, "Salvar Alterações");
    EXPECT_EQ(fakes.dialogs.Last().title, "Abrir");
    EXPECT_EQ(fakes.dialogs.Last().flags, plat::vbInformation | plat::vbOKOnly);
    EXPECT_EQ(Chaves()[0], fakes.shell.Root() + "/sumiu.kwc");
    // Cancel ends the command before anything else.
    fakes.dialogs.ExpectMsgBox(plat::vbCancel, "Você deseja salvar as alterações?");
    janela.Acao("menuArquivoRecente1")->trigger();

    janela.Acao("menuArquivoExcluirRecentes")->trigger();
    EXPECT_EQ(Chaves(), QStringList({"", "", "", ""}));
    for (const char* nome : {"menuArquivoRecente1", "menuArquivoRecente2", "SeparaRecente1", "SeparaRecente2",
                             "menuArquivoExcluirRecentes"})
        EXPECT_FALSE(janela.Acao(nome)->isVisible()) << nome;
}

}  // namespace
