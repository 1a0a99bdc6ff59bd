// The recent-files list in the crossword's menu: the items, opening a missing file and clearing.
#include <QAction>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "crossword/ConfiguracaoZadorira.h"
#include "crossword/Zadorira.h"
#include "testing/Fakes.h"

using namespace zadorira;

namespace {

class Recentes : public ::testing::Test {
protected:
    void Guardar(int i, const QString& valor) {
        fakes.settings.SaveSetting(NomeAplicativo, TituloPrograma, "Arquivo recente " + QString::number(i), valor);
    }
    QStringList Chaves() {
        QStringList v;
        for (int i = 1; i <= 4; ++i)
            v << fakes.settings.Stored(NomeAplicativo, TituloPrograma, "Arquivo recente " + QString::number(i)).value_or("-");
        return v;
    }
    plat::testing::FakeServices fakes;
    ZadoriraModulo modulo;
};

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

// Clearing and then adding, on a store that refuses or throws: said once a run, with the store's path and the
// reason, and the program goes on.
TEST_F(Recentes, AStoreThatCannotBeWrittenIsReportedAndTheProgramGoesOn) {
    const QString caminho = fakes.settings.location;
    struct Caso {
        const char* nome;
        bool lanca;
        QString motivo;
    };
    const Caso casos[] = {
        {"refused", false, caminho + ": Não há mais espaço no dispositivo"},
        {"throws", true, caminho + ": Erro ao gravar as configurações"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        plat::testing::FakeServices servicos;
        servicos.settings.SaveSetting(NomeAplicativo, TituloPrograma, "Arquivo recente 1", "/jogos/a.kwc");
        ZadoriraModulo m;
        Zadorira janela(m);
        ASSERT_TRUE(janela.Form_Load());
        servicos.settings.failWrites = !c.lanca;
        servicos.settings.throwWrites = c.lanca;
        servicos.settings.writeError = caminho + ": Não há mais espaço no dispositivo";
        servicos.dialogs.ExpectMsgBox(plat::vbOK, "Ocorreu um erro inesperado!\r\r" + c.motivo);
        janela.Acao("menuArquivoExcluirRecentes")->trigger();
        EXPECT_EQ(servicos.dialogs.Last().flags, plat::vbCritical | plat::vbOKOnly);
        EXPECT_EQ(servicos.dialogs.Last().title, TituloPrograma);
        m.ArquivoAtual = "/jogos/b.kwc";
        janela.GravarRecentes();
        EXPECT_EQ(servicos.dialogs.Shown().size(), 1u) << "the second failure of the run is not said again";
        EXPECT_EQ(servicos.dialogs.Pending(), 0u);
        EXPECT_FALSE(servicos.exit.ended);
        // The menu shows what the store holds.
        EXPECT_EQ(janela.Acao("menuArquivoRecente1")->text(), "&1 a.kwc");
        EXPECT_FALSE(janela.Acao("menuArquivoRecente2")->isVisible());
    }
}

TEST_F(Recentes, ACommandLineGameThatCannotBeOpenedIsNotListed) {
    fakes.shell.programFolder = fakes.shell.Root();
    Guardar(1, "/jogos/a.kwc");
    // The bytes of the name are not UTF-8: the file cannot be found, and the player is told.
    const QString estranho = QFile::decodeName(QFile::encodeName(fakes.shell.Root()) + "/jogo\xe7.kwc");
    fakes.shell.commandLine = {estranho};
    fakes.dialogs.ExpectMsgBox(plat::vbOK, "'" + estranho + "'\r\rNão foi possível localizar o arquivo solicitado!");
    Zadorira janela(modulo);
    ASSERT_TRUE(janela.Form_Load());
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);
    EXPECT_EQ(Chaves(), QStringList({"/jogos/a.kwc", "-", "-", "-"})) << "nothing written";

    // A folder named like a game: the invalid-file message.
    const QString pasta = fakes.shell.Root() + "/pasta.kwc";
    ASSERT_TRUE(QDir().mkdir(pasta));
    fakes.shell.commandLine = {pasta};
    fakes.dialogs.ExpectMsgBox(plat::vbOK, pasta + "\r\rArquivo inválido ou corrompido!");
    ZadoriraModulo outro;
    Zadorira segunda(outro);
    ASSERT_TRUE(segunda.Form_Load());
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);
    EXPECT_EQ(Chaves(), QStringList({"/jogos/a.kwc", "-", "-", "-"})) << "nothing written";
}

}  // namespace
