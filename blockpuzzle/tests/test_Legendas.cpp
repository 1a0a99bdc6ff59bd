// Every caption of the program's windows shows whole with the suite's fonts.

#include <gtest/gtest.h>

#include "controls/tests/LegendasControles.h"
#include "blockpuzzle/HallFama.h"
#include "blockpuzzle/Personalizar.h"
#include "blockpuzzle/tests/TessalyneTeste.h"

using namespace tessalyne;
using namespace tessalyne::teste;

namespace {

using ctl::teste::LegendasCortadas;

class Legendas : public Janela {};

TEST_F(Legendas, EveryWindowShowsItsCaptionsWhole) {
    IniciarComDialogo();
    ASSERT_NE(janela->JanelaCriarNovo(), nullptr);
    // The locking box names the hard level's nine pieces, its longest caption.
    janela->JanelaCriarNovo()->Option_Click(3);
    EXPECT_EQ(LegendasCortadas(*janela->JanelaCriarNovo()), std::vector<std::string>{});
    janela->JanelaCriarNovo()->Command2_Click();
    EXPECT_EQ(LegendasCortadas(*janela), std::vector<std::string>{});

    janela->menuEditarHall_Click();
    ASSERT_NE(janela->JanelaHallFama(), nullptr);
    EXPECT_EQ(LegendasCortadas(*janela->JanelaHallFama()), std::vector<std::string>{});
    janela->JanelaHallFama()->close();

    janela->menuEditarSimbolos_Click();
    ASSERT_NE(janela->JanelaPersonalizar(), nullptr);
    EXPECT_EQ(LegendasCortadas(*janela->JanelaPersonalizar()), std::vector<std::string>{});
    janela->JanelaPersonalizar()->close();
}

}  // namespace
