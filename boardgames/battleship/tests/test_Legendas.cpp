// Every caption of the program's window shows whole with the suite's fonts.
#include <gtest/gtest.h>

#include "boardgames/battleship/Naval.h"
#include "controls/Autor.h"
#include "controls/tests/LegendasControles.h"
#include "testing/Fakes.h"

namespace {

TEST(Legendas, MainWindow) {
    plat::testing::FakeServices fakes;
    naval::NavalModulo modulo;
    naval::Naval janela(modulo);
    janela.Form_Load();
    janela.show();
    EXPECT_EQ(ctl::teste::LegendasCortadas(janela), std::vector<std::string>{});
    ctl::Autor::Descarregar();
}

}  // namespace
