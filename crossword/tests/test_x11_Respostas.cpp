// The solution window on a real X server: it closes as soon as another window is activated.
#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "crossword/Respostas.h"
#include "crossword/ZadoriraModulo.h"
#include "testing/Fakes.h"

using namespace zadorira;

namespace {

TEST(x11Respostas, ActivatingAnotherWindowClosesItAndKeepsItsPlace) {
    if (QApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server";
    plat::testing::FakeServices fakes;
    ZadoriraModulo modulo;
    modulo.GradeSolucao = NovaGradeSolucao();
    modulo.RespostasEsquerda = 1125;
    modulo.RespostasTopo = 1215;

    QWidget principal;
    principal.setGeometry(300, 300, 200, 150);
    principal.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&principal));

    Respostas solucao(modulo);
    solucao.Form_Load();
    solucao.show();
    solucao.activateWindow();
    if (!QTest::qWaitForWindowActive(&solucao)) GTEST_SKIP() << "the server gives no focus without a window manager";

    principal.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&principal));
    QTRY_VERIFY(!solucao.isVisible());
    EXPECT_EQ(modulo.RespostasEsquerda, solucao.x() * 15);
    EXPECT_EQ(modulo.RespostasTopo, solucao.y() * 15);
}

}  // namespace
