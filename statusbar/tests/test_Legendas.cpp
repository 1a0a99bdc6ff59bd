// Every caption of the status bar's property page shows whole with the suite's fonts, on each of its tabs.
#include <QLabel>
#include <QTabWidget>

#include <gtest/gtest.h>

#include "controls/tests/LegendasControles.h"
#include "statusbar/StatusBarPag.h"
#include "statusbar/tests/BarraCacaPalavras.h"
#include "testing/Fakes.h"

namespace {

TEST(Legendas, PropertyPageOnEveryTab) {
    plat::testing::FakeServices fakes;
    auto barra = sbtest::BarraSimples(400, 21, 3);
    sb::StatusBarPag pagina(barra.get());
    pagina.show();
    auto* abas = pagina.findChild<QTabWidget*>();
    ASSERT_NE(abas, nullptr);
    for (int i = 0; i < abas->count(); ++i) {
        abas->setCurrentIndex(i);
        EXPECT_EQ(ctl::teste::LegendasCortadas(pagina), std::vector<std::string>{}) << abas->tabText(i).toStdString();
    }
    // Every text of the page, inside a frame or not, is drawn in the page's face and its condensed cut.
    for (const QLabel* l : pagina.findChildren<QLabel*>()) {
        EXPECT_EQ(l->font().family(), pagina.font().family()) << l->text().toStdString();
        EXPECT_EQ(l->font().stretch(), QFont::Condensed) << l->text().toStdString();
    }
}

}  // namespace
