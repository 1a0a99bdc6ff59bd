// Screenshots on an X server, for a person to look at: a saved game opened from the command line, its recent-files
// menu, and the easy hint halfway along its word.
#include <QApplication>
#include <QMenu>

#include <gtest/gtest.h>

#include "platform/PictureBox.h"
#include "testing/Fakes.h"
#include "testing/FileHelpers.h"
#include "testing/Telas.h"
#include "wordsearch/ArquivoCPE.h"
#include "wordsearch/CacaRuvuzeze.h"
#include "wordsearch/Dicas.h"
#include "wordsearch/SalvosRuvuzeze.h"
#include "wordsearch/tests/JogoExemplo.h"

using namespace ruvuzeze;

TEST(SalvosTelas, AnOpenedGameAndTheEasyHint) {
    if (QApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server";
    plat::testing::FakeServices fakes;
    const QString arquivo = fakes.shell.Root() + "/partida.cpe";
    plat::testing::WriteBytes(arquivo, MontarCPE(teste::JogoExemplo(), arquivo, fakes.clock.Now()).Encode());
    fakes.shell.commandLine = {arquivo};
    CPmodulo modulo;
    CacaRuvuzeze janela(modulo);
    Dicas* dicas = new Dicas(janela, *new SalvosRuvuzeze(janela));
    ASSERT_TRUE(janela.Form_Load());
    ASSERT_TRUE(modulo.JogoIniciado);
    const QString pasta = plat::testing::ArtifactsDir();
    EXPECT_TRUE(plat::testing::FotoJanela(janela).save(pasta + "/ruvuzeze_salvo_aberto.png"));

    // Halfway along word 13: six cells lit, then the first going out.
    modulo.Dificuldade = 1;
    int passos = 0;
    QImage meio;
    fakes.pause.onLoop = [&] {
        if (++passos == 12) meio = plat::testing::FotoJanela(janela);
    };
    fakes.random.Script({0.4f});
    fakes.dialogs.ExpectMsgBox(plat::vbYes);
    dicas->menuEditarDica_Click();
    ASSERT_FALSE(meio.isNull());
    EXPECT_TRUE(meio.save(pasta + "/ruvuzeze_dica_facil.png"));
    janela.close();
}
