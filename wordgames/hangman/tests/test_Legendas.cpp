// Every caption of the program's window shows whole with the suite's fonts: five long names and the hint bar.
#include <gtest/gtest.h>

#include "controls/tests/LegendasControles.h"
#include "wordgames/hangman/tests/RodirTeste.h"

using namespace rodir;
using namespace rodir::teste;

namespace {

class Legendas : public JanelaRodir {};

TEST_F(Legendas, MainWindowWithEverySeatTakenAndTheHintOpen) {
    Abrir({QStringLiteral("INCONSTITUCIONAL")},
          {QStringLiteral("Maximiliano Luiz"), QStringLiteral("Bartolomeu Dias"), QStringLiteral("Cid"),
           QStringLiteral("Ana"), QStringLiteral("Wellington Mauro")});
    janela->show();
    EXPECT_EQ(ctl::teste::LegendasCortadas(*janela), std::vector<std::string>{});
    janela->Picture8_Click();
    EXPECT_EQ(ctl::teste::LegendasCortadas(*janela), std::vector<std::string>{});
}

}  // namespace
