// Every caption of the program's window shows whole with the suite's fonts.
#include <QLabel>

#include <gtest/gtest.h>

#include "solo/fifteen/Sortilo.h"
#include "controls/Autor.h"
#include "solo/fifteen/Regras.h"
#include "controls/tests/LegendasControles.h"
#include "testing/Fakes.h"

namespace {

TEST(Legendas, MainWindow) {
    plat::testing::FakeServices fakes;
    sortilo::SortiloModulo modulo;
    sortilo::frmSortilo janela(modulo);
    janela.Form_Load();
    janela.show();
    EXPECT_EQ(ctl::teste::LegendasCortadas(janela), std::vector<std::string>{});
    // The longest counts and times a game shows.
    janela.lblMovimentos->setText(sortilo::TextoMovimentos(99999));
    janela.lblTempo->setText(sortilo::TextoTempo((23 * 3600 + 59 * 60 + 59) * 1000LL));
    EXPECT_EQ(ctl::teste::LegendasCortadas(janela), std::vector<std::string>{});
    ctl::Autor::Descarregar();
}

}  // namespace
