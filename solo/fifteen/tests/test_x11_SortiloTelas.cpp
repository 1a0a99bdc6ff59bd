// Screenshots of the real window on an X server, for a person to look at: a dealt board in each tile style.
#include <QAction>
#include <QApplication>

#include <gtest/gtest.h>

#include "solo/fifteen/Sortilo.h"
#include "testing/Fakes.h"
#include "testing/Telas.h"

using namespace sortilo;

TEST(SortiloTelas, ABoardInEachStyle) {
    if (QApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server";
    plat::testing::FakeServices fakes;
    SortiloModulo modulo;
    frmSortilo janela(modulo);
    janela.Form_Load();
    janela.btnNum_Click(12);
    janela.btnNum_Click(15);
    const QImage xp = plat::testing::FotoJanela(janela);
    ASSERT_FALSE(xp.isNull());
    EXPECT_TRUE(xp.save(plat::testing::ArtifactsDir() + "/sortilo_estilo3.png"));

    janela.Acao("mnuConfigurarXP")->trigger();
    const QImage classico = plat::testing::FotoJanela(janela);
    EXPECT_NE(classico, xp);
    EXPECT_TRUE(classico.save(plat::testing::ArtifactsDir() + "/sortilo_estilo2.png"));
    janela.close();
}
