// Every caption of the program's windows shows whole with the suite's fonts: the game and each of its dialogs.
#include <gtest/gtest.h>

#include "controls/tests/LegendasControles.h"
#include "maze/Aguarde.h"
#include "maze/Final.h"
#include "maze/Resposta.h"
#include "maze/Teclas.h"
#include "maze/tests/RavazuzivTeste.h"

using namespace ravazuziv;
using namespace ravazuziv::teste;
using ctl::teste::LegendasCortadas;

namespace {

using Cortes = std::vector<std::string>;

class Legendas : public JanelaRavazuziv {};

TEST_F(Legendas, MainWindowAndDialogs) {
    Iniciar();
    janela->show();
    EXPECT_EQ(LegendasCortadas(*janela), Cortes{});
    {
        Aguarde d(modulo, janela.get());
        d.show();
        EXPECT_EQ(LegendasCortadas(d), Cortes{});
    }
    {
        Final d(janela.get(), modulo, QImage(32, 32, QImage::Format_RGB32), [] {});
        d.show();
        EXPECT_EQ(LegendasCortadas(d), Cortes{});
    }
    {
        Resposta d(modulo, janela.get());
        d.show();
        EXPECT_EQ(LegendasCortadas(d), Cortes{});
    }
    {
        Teclas d(janela.get());
        d.show();
        EXPECT_EQ(LegendasCortadas(d), Cortes{});
    }
}

}  // namespace
