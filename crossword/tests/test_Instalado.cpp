// Installed: the word-list editor keeps the player's word file in the player's data folder, the install stays as
// shipped, and the next start makes its crosswords from the edited copy.
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

#include <gtest/gtest.h>

#include "crossword/ArquivoRuvuzeze.h"
#include "crossword/EditarRuvuzeze.h"
#include "crossword/Gerador.h"
#include "crossword/Zadorira.h"
#include "platform/Runtime.h"
#include "testing/Fakes.h"
#include "testing/FileHelpers.h"
#include "testing/Instalacao.h"

namespace {

using namespace zadorira;

// The words of a word file, blank records left out.
QStringList Palavras(const QString& caminho) {
    QStringList palavras;
    if (const auto lista = LerArquivoRuvuzeze(caminho))
        for (int i = 1; i <= lista->Tamanho(); ++i) palavras << plat::Trim((*lista)(i).Palavra);
    palavras.removeAll(QString());
    return palavras;
}

class Instalado : public ::testing::Test {
protected:
    plat::testing::FakeServices fakes;
    plat::testing::Instalacao instalacao{fakes.shell, "Zadorira", {"Zadorira.dat", "Zadorira.ini"}};
};

TEST_F(Instalado, TheEditedWordFileIsThePlayersAndTheNextStartReadsIt) {
    ASSERT_TRUE(fakes.shell.Installed());
    const QString antes = instalacao.Listagem();
    const QString enviado = QDir(fakes.shell.programFolder).filePath("Zadorira.dat");
    const QByteArray bytesEnviados = plat::testing::ReadBytes(enviado);
    const QStringList enviadas = Palavras(enviado);
    ASSERT_FALSE(enviadas.isEmpty());
    ASSERT_FALSE(enviadas.contains("GUARIROBA"));
    EXPECT_EQ(CaminhoArquivoRuvuzeze(), enviado) << "until the player edits, the shipped file is read";

    ZadoriraModulo modulo;
    {
        EditarRuvuzeze editor(modulo);
        ASSERT_TRUE(editor.Form_Load());
        editor.Command5_Click();
        editor.Text1->setText("guariroba");
        editor.Text1_LostFocus();
        for (int campo : {2, 3, 4}) {
            QLineEdit* dica = campo == 2 ? editor.Text2 : campo == 3 ? editor.Text3 : editor.Text4;
            dica->setText(QStringLiteral("palmeira %1").arg(campo));
            editor.Dica_LostFocus(campo);
        }
        editor.btnSalvar_Click();
        editor.Command3_Click();
    }
    const QString doJogador = QDir(fakes.shell.playerFolder).filePath("Zadorira.dat");
    QStringList esperadas = enviadas;
    esperadas << "GUARIROBA";
    EXPECT_EQ(Palavras(doJogador).size(), esperadas.size());
    EXPECT_TRUE(Palavras(doJogador).contains("GUARIROBA"));
    EXPECT_EQ(plat::testing::ReadBytes(enviado), bytesEnviados);
    EXPECT_EQ(instalacao.Listagem(), antes) << "nothing is written into the install";

    // The next start reads its settings file from the install and its words from the player's copy.
    ZadoriraModulo proximo;
    Zadorira janela(proximo);
    ASSERT_TRUE(janela.Form_Load());
    EXPECT_EQ(CaminhoArquivoRuvuzeze(), doJogador);
    EXPECT_TRUE(Palavras(CaminhoArquivoRuvuzeze()).contains("GUARIROBA"));
    EXPECT_FALSE(QFileInfo::exists(fakes.shell.DataHome() + "/applications")) << "the install registered the types";
    janela.close();
    EXPECT_EQ(instalacao.Listagem(), antes);
}

}  // namespace
