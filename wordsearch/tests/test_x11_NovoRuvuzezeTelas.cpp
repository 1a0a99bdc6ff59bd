// Screenshots on an X server, for a person to look at: the new-puzzle dialog, a generated puzzle and the editor.
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "testing/Fakes.h"
#include "testing/Telas.h"
#include "wordsearch/ArquivoCP.h"
#include "wordsearch/CacaRuvuzeze.h"
#include "wordsearch/EditarRuvuzeze.h"
#include "wordsearch/NovoRuvuzeze.h"

using namespace ruvuzeze;

TEST(NovoRuvuzezeTelas, DialogPuzzleAndEditor) {
    if (QApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server";
    plat::testing::FakeServices fakes;
    fakes.shell.programFolder = fakes.shell.Root() + "/programa";
    QDir().mkpath(fakes.shell.programFolder);
    const QString enviados = QDir(QCoreApplication::applicationDirPath() + "/../bin").absolutePath();
    for (const ArquivoCP& a : ListarArquivosCP(enviados))
        QFile::copy(a.caminho, fakes.shell.programFolder + "/" + QFileInfo(a.caminho).fileName());
    fakes.shell.commandLine = {fakes.shell.Root() + "/nenhum.cpe"};
    CPmodulo modulo;
    CacaRuvuzeze janela(modulo);
    InstalarCriarNovo(janela);
    InstalarEditarRuvuzeze(janela);
    janela.ganchos.AbrirCPE = [] {};
    ASSERT_TRUE(janela.Form_Load());

    janela.menuArquivoNovo_Click();
    CriarNovo* dialogo = DialogoCriarNovo(janela);
    ASSERT_NE(dialogo, nullptr);
    const QImage novo = plat::testing::FotoJanela(*dialogo);
    ASSERT_FALSE(novo.isNull());
    EXPECT_TRUE(novo.save(plat::testing::ArtifactsDir() + "/ruvuzeze_novo.png"));

    dialogo->Command1_Click();
    ASSERT_TRUE(modulo.JogoIniciado);
    const QImage jogo = plat::testing::FotoJanela(janela);
    EXPECT_TRUE(jogo.save(plat::testing::ArtifactsDir() + "/ruvuzeze_gerado.png"));

    fakes.dialogs.ExpectModal([](QWidget* w) {
        auto* editor = dynamic_cast<EditarRuvuzeze*>(w);
        EXPECT_NE(editor, nullptr);
        if (!editor) return 0;
        w->show();
        editor->Combo1_GotFocus();
        editor->Combo1->setEditText(QStringLiteral("Frutas"));
        editor->Combo1_LostFocus();
        const QImage foto = plat::testing::FotoJanela(*w);
        EXPECT_FALSE(foto.isNull());
        EXPECT_TRUE(foto.save(plat::testing::ArtifactsDir() + "/ruvuzeze_editor.png"));
        return 0;
    });
    janela.menuEditarRuvuzeze_Click();
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);
}
