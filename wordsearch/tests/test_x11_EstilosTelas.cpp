// Screenshots of the four style dialogs on an X server, for a person to look at.
#include <QApplication>

#include <gtest/gtest.h>

#include "testing/Fakes.h"
#include "testing/Telas.h"
#include "wordsearch/CacaRuvuzeze.h"
#include "wordsearch/Configurar3D.h"
#include "wordsearch/ConfigurarLinha.h"
#include "wordsearch/ConfigurarTela.h"
#include "wordsearch/Fonte.h"
#include "wordsearch/tests/JanelaVazia.h"

using namespace ruvuzeze;

namespace {

// Shows the modal dialog the next command opens and keeps its picture.
void Foto(plat::testing::FakeServices& fakes, const char* arquivo) {
    const QString caminho = plat::testing::ArtifactsDir() + "/" + QString::fromLatin1(arquivo);
    fakes.dialogs.ExpectModal([caminho](QWidget* w) {
        // The fake modal loop does not show the window; the picture needs it on the screen.
        w->show();
        const QImage foto = plat::testing::FotoJanela(*w);
        EXPECT_FALSE(foto.isNull());
        EXPECT_TRUE(foto.save(caminho));
        return 0;
    });
}

}  // namespace

TEST(EstilosTelas, TheFourDialogs) {
    if (QApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server";
    plat::testing::FakeServices fakes;
    CPmodulo modulo;
    CacaRuvuzeze janela(modulo);
    ASSERT_TRUE(teste::IniciarVazia(fakes, janela));
    modulo.TelaCP.Grade = true;
    modulo.TelaCP.Personalizado3D = true;

    Foto(fakes, "ruvuzeze_configurar_tela.png");
    janela.menuEditarConfigurarPersonalizado_Click();
    Foto(fakes, "ruvuzeze_configurar_3d.png");
    janela.menuEditarConfigurarBotoes_Click();
    Foto(fakes, "ruvuzeze_fonte.png");
    janela.menuEditarConfigurarFonte_Click();
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);

    janela.menuEditarConfigurarMouse_Click();
    auto* linha = janela.findChild<ConfigurarLinha*>();
    ASSERT_NE(linha, nullptr);
    const QImage foto = plat::testing::FotoJanela(*linha);
    EXPECT_FALSE(foto.isNull());
    EXPECT_TRUE(foto.save(plat::testing::ArtifactsDir() + "/ruvuzeze_configurar_linha.png"));
    janela.close();
}
