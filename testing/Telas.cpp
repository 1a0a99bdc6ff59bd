// Pictures of real windows for the screen tests.
#include "testing/Telas.h"

#include <QCoreApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace plat::testing {

QImage FotoJanela(QWidget& janela) {
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&janela));
    QCoreApplication::processEvents();
    janela.repaint();
    return janela.grab().toImage();
}

}  // namespace plat::testing
