// Screenshots of the real window on an X server, for a person to look at: the start, three players with the hint
// open, a hanged player and the end window.
#include <QApplication>

#include "testing/Telas.h"
#include "wordgames/hangman/tests/RodirTeste.h"

using namespace rodir;
using namespace rodir::teste;

namespace {

void Salvar(const QImage& img, const char* nome) {
    ASSERT_FALSE(img.isNull());
    EXPECT_TRUE(img.save(plat::testing::ArtifactsDir() + "/" + nome + ".png"));
}

}  // namespace

TEST_F(JanelaRodir, Telas) {
    if (QApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server";
    Abrir({QString::fromUtf8("CORAÇÃO"), "ABACAXI"}, {"Ana", "", "Bia", "", "Caio"}, {0.0f, 0.0f, 0.0f});
    Salvar(plat::testing::FotoJanela(*janela), "rodir_inicio");

    janela->Picture8_Click();
    Digitar("");
    Tecla('o');
    fakes.clock.Advance(300);
    Tecla('x');
    fakes.clock.Advance(300);
    Digitar("");
    Tecla('c');
    fakes.clock.Advance(300);
    Salvar(plat::testing::FotoJanela(*janela), "rodir_tres_jogadores_dica");

    // The seat to play hanged at its seventh error.
    modulo.Vidas[static_cast<size_t>(modulo.Vez)] = 1;
    Tecla('z');
    fakes.clock.Advance(300);
    Salvar(plat::testing::FotoJanela(*janela), "rodir_enforcado");

    // The end window, as shown when one of the two left is hanged.
    modulo.Vidas[static_cast<size_t>(modulo.Vez)] = 1;
    fakes.dialogs.ExpectModal([](QWidget* w) {
        w->show();
        QApplication::processEvents();
        Salvar(plat::testing::FotoJanela(*w), "rodir_final");
        static_cast<ctl::Final*>(w)->Command2_Click();
        return 0;
    });
    Tecla('w');
    EXPECT_FALSE(modulo.JogoIniciado);
    Salvar(plat::testing::FotoJanela(*janela), "rodir_fim");
}
