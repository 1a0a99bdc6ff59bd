// Every caption of the program's windows shows whole with the suite's fonts: the game, its editor and its rules.
#include <gtest/gtest.h>

#include "controls/tests/LegendasControles.h"
#include "solo/pegsolitaire/ComoJogar.h"
#include "solo/pegsolitaire/Personalizar.h"
#include "solo/pegsolitaire/tests/PinoloJanela.h"

using namespace pinolo;
using namespace pinolo::teste;
using ctl::teste::LegendasCortadas;

namespace {

using Cortes = std::vector<std::string>;

class Legendas : public Janela {};

TEST_F(Legendas, MainWindowEditorAndRules) {
    Iniciar();
    janela->show();
    EXPECT_EQ(LegendasCortadas(*janela), Cortes{});
    fakes.dialogs.ExpectModal([](QWidget* w) {
        EXPECT_NE(qobject_cast<Personalizar*>(w), nullptr);
        EXPECT_EQ(LegendasCortadas(*w), Cortes{});
        return 0;
    });
    janela->Acao("menuConfigurarTipoJogoPersCriar")->trigger();
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);
    ComoJogar regras(janela.get());
    regras.show();
    EXPECT_EQ(LegendasCortadas(regras), Cortes{});
}

}  // namespace
