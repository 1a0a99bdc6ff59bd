// Every caption of the program's window shows whole with the suite's fonts.
#include <QDir>

#include <gtest/gtest.h>

#include "controls/Autor.h"
#include "controls/tests/LegendasControles.h"
#include "solo/tictactoe/Dadid.h"
#include "testing/Fakes.h"

using namespace dadid;

namespace {

TEST(Legendas, MainWindow) {
    plat::testing::FakeServices fakes;
    fakes.shell.programFolder = fakes.shell.Root() + "/programa";
    fakes.shell.executableName = "Dadid";
    QDir().mkpath(fakes.shell.programFolder);
    DadidModulo modulo;
    Dadid janela(modulo);
    ASSERT_TRUE(janela.Form_Load());
    janela.show();
    EXPECT_EQ(ctl::teste::LegendasCortadas(janela), std::vector<std::string>{});
    ctl::Autor::Descarregar();
}

}  // namespace
