// Screenshots of the real windows on an X server, for a person to look at: a maze of each size, two players under
// the shadow, the wait window and the key help.
#include <QApplication>

#include "maze/Aguarde.h"
#include "maze/Teclas.h"
#include "maze/tests/RavazuzivTeste.h"
#include "testing/Telas.h"

namespace ravazuziv::teste {
namespace {

void Foto(const QImage& foto, const QString& nome) {
    EXPECT_FALSE(foto.isNull()) << nome.toStdString();
    foto.save(plat::testing::ArtifactsDir() + QStringLiteral("/maze_%1.png").arg(nome));
}

TEST_F(JanelaRavazuziv, ScreenshotsOfEverySizeTwoPlayersUnderTheShadowTheWaitWindowAndTheKeys) {
    if (QApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server";
    Gravar("Dificuldade", "1");
    QImage aguarde;
    fakes.pause.onLoop = [&] {
        if (!aguarde.isNull() || !janela) return;
        if (auto* a = janela->findChild<Aguarde*>(); a && a->isVisible()) aguarde = plat::testing::FotoJanela(*a);
    };
    Iniciar();
    fakes.pause.onLoop = nullptr;
    Foto(aguarde, QStringLiteral("aguarde"));
    Foto(plat::testing::FotoJanela(*janela), QStringLiteral("facil"));
    janela->menuConfigurarDificuldadeMedio_Click();
    Foto(plat::testing::FotoJanela(*janela), QStringLiteral("medio"));
    janela->menuConfigurarDificuldadeDificil_Click();
    Foto(plat::testing::FotoJanela(*janela), QStringLiteral("dificil"));
    janela->menuConfigurarJogadores_Click();
    janela->menuConfigurarSombra_Click();
    Foto(plat::testing::FotoJanela(*janela), QStringLiteral("dois_jogadores_sombra"));
    fakes.dialogs.ExpectModal([&](QWidget* w) {
        w->show();
        Foto(plat::testing::FotoJanela(*w), QStringLiteral("teclas"));
        return 0;
    });
    janela->menuAjudaTeclas_Click();
    janela->close();
}

}  // namespace
}  // namespace ravazuziv::teste
