// Every caption of the program's window shows whole with the suite's fonts, before and during a game.
#include <gtest/gtest.h>

#include "controls/tests/LegendasControles.h"
#include "solo/reversi/tests/JanelaTeste.h"

using namespace reversi;
using namespace reversi::teste;

namespace {

class Legendas : public Janela {};

TEST_F(Legendas, MainWindowAndEveryMessageOfItsInfoLine) {
    Iniciar();
    janela->show();
    EXPECT_EQ(ctl::teste::LegendasCortadas(*janela), std::vector<std::string>{});
    // The players' choice slides in, then a game.
    ComecarJogo(2);
    EXPECT_EQ(ctl::teste::LegendasCortadas(*janela), std::vector<std::string>{});
    for (const char* texto : {"Selecione o número de jogadores!", "Clique em Novo Jogo!", "Movimento ilegal!",
                              "O Branco passou a vez!", "O Preto passou a vez!"}) {
        janela->lblInfo->setText(QString::fromUtf8(texto));
        janela->lblWhiteScore->setText(QStringLiteral("64"));
        janela->lblBlackScore->setText(QStringLiteral("64"));
        EXPECT_EQ(ctl::teste::LegendasCortadas(*janela), std::vector<std::string>{}) << texto;
    }
}

}  // namespace
