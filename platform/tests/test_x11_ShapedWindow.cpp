// Shaped windows on a real X server: what shows through the shape is the window, the rest is what lies behind.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <array>

#include "platform/PictureBox.h"

using namespace plat;

namespace {

// Repaints every window in front of the server, so a grab sees what a changed shape uncovered.
QImage GrabScreen() {
    QCoreApplication::processEvents();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) w->repaint();
    QCoreApplication::processEvents();
    return QApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

// The screen once it shows what ready looks for, or as it stands after three seconds: a window manager copies a
// changed shape onto its frame window when it gets to it, after the change itself.
template <typename Ready>
QImage GrabScreenWhen(Ready ready) {
    QImage screen;
    // The caller checks what it got, so a timeout shows as its failed expectation.
    static_cast<void>(QTest::qWaitFor([&] { return ready(screen = GrabScreen()); }, 3000));
    return screen;
}
QImage GrabScreenWhen(int x, int y, QRgb want) {
    return GrabScreenWhen([=](const QImage& screen) { return screen.pixel(x, y) == want; });
}

class ShapedWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (QApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server";
        back.setWindowFlag(Qt::FramelessWindowHint);
        back.setAutoFillBackground(true);
        QPalette pal;
        pal.setColor(QPalette::Window, Qt::green);
        back.setPalette(pal);
        back.setGeometry(0, 0, 300, 300);
        back.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&back));
    }
    QWidget back;
};

}  // namespace

TEST_F(ShapedWindow, BalloonShapeShowsOnlyItsPixels) {
    PictureBox box;
    box.setWindowFlag(Qt::FramelessWindowHint);
    box.SetBorderStyle(PictureBox::vbBSNone);
    box.SetScaleMode(PictureBox::vbPixels);
    box.setGeometry(40, 40, 201, 74);
    box.SetBackColor(RGB(255, 0, 0));
    // The body and arrow of a balloon whose arrow points left near the top.
    const std::array<QPoint, 4> arrow = {QPoint(24, 24), QPoint(0, 8), QPoint(24, 56), QPoint(24, 24)};
    const Region shape = Region::RoundRect(22, 0, 200, 73, 20, 20) | Region::Polygon(arrow, FillMode::Winding);
    SetWindowRgn(&box, shape);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    box.raise();
    box.Refresh();
    const QImage screen = GrabScreenWhen([](const QImage& shot) {
        return shot.pixel(40 + 100, 40 + 36) == qRgb(255, 0, 0) && shot.pixel(40 + 1, 40 + 8) == qRgb(0, 255, 0);
    });
    int wrong = 0;
    for (int y = 0; y < 74; ++y)
        for (int x = 0; x < 201; ++x) {
            const QRgb want = shape.Contains(x, y) ? qRgb(255, 0, 0) : qRgb(0, 255, 0);
            wrong += screen.pixel(40 + x, 40 + y) != want;
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(screen.pixel(40 + 1, 40 + 8), qRgb(0, 255, 0));  // left of the arrow's tip region
    EXPECT_EQ(screen.pixel(40 + 100, 40 + 36), qRgb(255, 0, 0));

    // An empty shape hides the window; taking the shape away shows all of it.
    SetWindowRgn(&box, Region());
    EXPECT_EQ(GrabScreenWhen(40 + 100, 40 + 36, qRgb(0, 255, 0)).pixel(40 + 100, 40 + 36), qRgb(0, 255, 0));
    SetWindowRgn(&box, std::nullopt);
    const QImage whole = GrabScreenWhen(40, 40, qRgb(255, 0, 0));
    EXPECT_EQ(whole.pixel(40, 40), qRgb(255, 0, 0));
    EXPECT_EQ(whole.pixel(40 + 100, 40 + 36), qRgb(255, 0, 0));
}

TEST_F(ShapedWindow, EllipticalChildWindow) {
    // A child control cut to an ellipse, as the round button look has it.
    QWidget child(&back);
    child.setAutoFillBackground(true);
    QPalette pal;
    pal.setColor(QPalette::Window, Qt::blue);
    child.setPalette(pal);
    child.setGeometry(100, 100, 60, 30);
    const Region ellipse = Region::Ellipse(0, 0, 60, 30);
    SetWindowRgn(&child, ellipse);
    child.show();
    const QImage screen = GrabScreenWhen(130, 115, qRgb(0, 0, 255));
    int wrong = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 60; ++x)
            wrong += screen.pixel(100 + x, 100 + y) != (ellipse.Contains(x, y) ? qRgb(0, 0, 255) : qRgb(0, 255, 0));
    EXPECT_EQ(wrong, 0);

    SetWindowRgn(&child, Region());
    EXPECT_EQ(GrabScreenWhen(130, 115, qRgb(0, 255, 0)).pixel(130, 115), qRgb(0, 255, 0));
}
