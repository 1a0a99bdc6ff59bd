// The test main: an offscreen QApplication, then every GoogleTest test.
#include <QApplication>

#include <gtest/gtest.h>

#include "platform/Application.h"

int main(int argc, char** argv) {
    // Tests that want a real X server ask for xcb; without a display they run offscreen and skip themselves.
    const bool wantsX = qgetenv("QT_QPA_PLATFORM") == "xcb";
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || (wantsX && qEnvironmentVariableIsEmpty("DISPLAY"))) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    plat::SetUpApplication(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
