// Every caption of the program's windows shows whole with the suite's fonts: the players dialog and the game.
#include <gtest/gtest.h>

#include "boardgames/morris/tests/ZudaroTeste.h"
#include "controls/tests/LegendasControles.h"

using namespace zudaro;
using namespace zudaro::teste;
using ctl::teste::LegendasCortadas;

namespace {

using Cortes = std::vector<std::string>;

class Legendas : public JanelaZudaro {};

TEST_F(Legendas, PlayersAndGame) {
    fakes.dialogs.ExpectModal([](QWidget* w) {
        EXPECT_EQ(LegendasCortadas(*w), Cortes{});
        auto* d = qobject_cast<Jogadores*>(w);
        if (!d) return 0;
        d->Text1[0]->setText(QStringLiteral("Maximiliano"));
        d->Text1[1]->setText(QStringLiteral("Bartolomeu"));
        d->Command1_Click();
        return 1;
    });
    janela = std::make_unique<frmZudaro>(modulo);
    janela->Form_Load();
    janela->show();
    EXPECT_EQ(LegendasCortadas(*janela), Cortes{});
}

}  // namespace
