// Installed: the editor keeps the player's lists in the player's data folder, the install stays as shipped, and
// the next start makes its puzzles from the edited lists.
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <map>

#include "controls/Autor.h"
#include "testing/Fakes.h"
#include "testing/Instalacao.h"
#include "wordsearch/ArquivoCP.h"
#include "wordsearch/CacaRuvuzeze.h"
#include "wordsearch/EditarRuvuzeze.h"
#include "wordsearch/NovoRuvuzeze.h"

using namespace ruvuzeze;

namespace {

const QString CR2 = QString(2, QChar(13));

QStringList ListasEnviadas() {
    QStringList nomes;
    for (const ArquivoCP& a : ListarArquivosCP(QCoreApplication::applicationDirPath() + "/../bin"))
        nomes << QFileInfo(a.caminho).fileName();
    return nomes;
}

class Instalado : public ::testing::Test {
protected:
    void TearDown() override { ctl::Autor::Descarregar(); }
    // Enters the name box, types a name and leaves it, as the player does.
    static void Escolher(EditarRuvuzeze& e, const QString& nome) {
        e.Combo1_GotFocus();
        e.Combo1->setEditText(nome);
        e.Combo1_LostFocus();
    }
    static void Adicionar(EditarRuvuzeze& e, const QString& palavra) {
        e.Text1_GotFocus();
        e.Text1->setText(palavra);
        e.Text1_LostFocus();
        e.Command1_Click();
    }
    void EsperarSalvar(const QString& arquivo) {
        fakes.dialogs.ExpectMsgBox(plat::vbYes, "'" + QDir(fakes.shell.playerFolder).filePath(arquivo) + "'" + CR2 +
                                                    "Você deseja salvar as alterações?");
    }

    plat::testing::FakeServices fakes;
    const QStringList enviadas = ListasEnviadas();
    plat::testing::Instalacao instalacao{fakes.shell, "Ruvuzeze", enviadas};
};

TEST_F(Instalado, EditedAndNewListsAreThePlayersAndTheNextStartReadsThem) {
    ASSERT_TRUE(enviadas.contains("Frutas.CP"));
    ASSERT_TRUE(fakes.shell.Installed());
    const QString antes = instalacao.Listagem();
    const QString enviada = QDir(fakes.shell.programFolder).filePath("Frutas.CP");
    const QStringList frutas = LerArquivoCP(enviada).value_or(QStringList{});
    ASSERT_FALSE(frutas.isEmpty());
    ASSERT_FALSE(frutas.contains("GUARIROBA"));

    CPmodulo modulo;
    {
        EditarRuvuzeze editor(modulo);
        editor.Form_Load();
        editor.show();
        // A new list first, before the player's folder exists.
        Escolher(editor, "Cores");
        Adicionar(editor, "VERDE");
        Adicionar(editor, "AZUL");
        EsperarSalvar("Cores.CP");
        Escolher(editor, "Frutas");
        EXPECT_EQ(editor.Palavras().size(), frutas.size()) << "the shipped list, read from the install";
        Adicionar(editor, "GUARIROBA");
        EsperarSalvar("Frutas.CP");
        editor.Command3_Click();
    }
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);
    const QString jogador = fakes.shell.playerFolder;
    const auto editada = LerArquivoCP(jogador + "/Frutas.CP");
    ASSERT_TRUE(editada);
    EXPECT_TRUE(editada->contains("GUARIROBA"));
    EXPECT_EQ(editada->size(), frutas.size() + 1);
    EXPECT_EQ(LerArquivoCP(jogador + "/Cores.CP"), (QStringList{"AZUL", "VERDE"}));
    EXPECT_EQ(LerArquivoCP(enviada), frutas);
    EXPECT_EQ(instalacao.Listagem(), antes) << "nothing is written into the install";

    // The next start lists every list once, the player's copies in place of the shipped ones.
    CPmodulo proximo;
    CacaRuvuzeze janela(proximo);
    InstalarCriarNovo(janela);
    ASSERT_TRUE(janela.Form_Load());
    CriarNovo* dialogo = DialogoCriarNovo(janela);
    ASSERT_NE(dialogo, nullptr);
    std::map<QString, QString> caminhos;
    for (const ArquivoCP& a : dialogo->Arquivos()) caminhos[a.nome] = a.caminho;
    EXPECT_EQ(caminhos.size(), static_cast<std::size_t>(enviadas.size() + 1));
    EXPECT_EQ(caminhos["Frutas"], jogador + "/Frutas.CP");
    EXPECT_EQ(caminhos["Cores"], jogador + "/Cores.CP");
    EXPECT_EQ(caminhos["Animais"], fakes.shell.programFolder + "/Animais.CP");
    EXPECT_TRUE(proximo.JogoIniciado) << "a first puzzle was made from them";
    janela.close();
    EXPECT_EQ(instalacao.Listagem(), antes);
}

}  // namespace
