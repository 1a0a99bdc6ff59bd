// Every caption of the program's windows shows whole with the suite's fonts: players, the game and its help.
#include <gtest/gtest.h>

#include "boardgames/fivedice/Ajuda.h"
#include "boardgames/fivedice/tests/GeneralTeste.h"
#include "controls/tests/JogadoresTeste.h"
#include "controls/tests/LegendasControles.h"

using namespace general;
using namespace general::teste;
using ctl::teste::LegendasCortadas;

namespace {

using Cortes = std::vector<std::string>;

class Legendas : public JanelaGeneral {};

TEST_F(Legendas, PlayersGameAndHelp) {
    fakes.dialogs.ExpectModal(ctl::teste::ConferirJogadores);
    janela = std::make_unique<frmGeneral>(modulo);
    janela->Form_Load();
    janela->show();
    EXPECT_EQ(LegendasCortadas(*janela), Cortes{});
    janela->menuAjudaConteudo_Click();
    ASSERT_NE(janela->ajuda(), nullptr);
    EXPECT_EQ(LegendasCortadas(*janela->ajuda()), Cortes{});
}

}  // namespace
