// Every caption of the program's windows shows whole with the suite's fonts: the players dialog and the game.
#include <gtest/gtest.h>

#include "boardgames/morris/tests/ZudaroTeste.h"
#include "controls/tests/JogadoresTeste.h"
#include "controls/tests/LegendasControles.h"

using namespace zudaro;
using namespace zudaro::teste;
using ctl::teste::LegendasCortadas;

namespace {

using Cortes = std::vector<std::string>;

class Legendas : public JanelaZudaro {};

TEST_F(Legendas, PlayersAndGame) {
    fakes.dialogs.ExpectModal(ctl::teste::ConferirJogadores);
    janela = std::make_unique<frmZudaro>(modulo);
    janela->Form_Load();
    janela->show();
    EXPECT_EQ(LegendasCortadas(*janela), Cortes{});
}

}  // namespace
