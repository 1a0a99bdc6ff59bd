// A window shown just before a blocking pause is on the X server's screen, drawn, before the pause begins.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "platform/PictureBox.h"
#include "platform/RealServices.h"

namespace {

QColor NaTela(const QWidget& janela, int x, int y) {
    const QImage tela = janela.windowHandle()->screen()->grabWindow(janela.winId()).toImage();
    return tela.isNull() ? QColor() : tela.pixelColor(x, y);
}

}  // namespace

// The wait window of a long computation: shown, then the program blocks without a message loop. Its picture must
// be on the screen at once, and the program's timers must not run while the window is being mapped.
TEST(ShowAndPaint, ANewWindowIsOnTheScreenDrawnAndNoTimerRanMeanwhile) {
    if (QApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server";
    plat::Pause& pausa = plat::RealPauseService();
    for (int vez = 0; vez < 2; ++vez) {  // the first show and a show again after a hide
        plat::PictureBox janela;
        janela.setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
        janela.SetBorderStyle(plat::PictureBox::vbBSNone);
        janela.SetScaleMode(plat::PictureBox::vbPixels);
        janela.setGeometry(100, 100, 80, 50);
        janela.SetBackColor(plat::RGB(0, 0, 255));
        janela.Line(10, 10, 40, 30, plat::RGB(255, 0, 0), plat::PictureBox::BoxFilled);
        if (vez == 1) {
            pausa.ShowAndPaint(janela);
            janela.hide();
            QCoreApplication::processEvents();
            janela.Line(10, 10, 40, 30, plat::RGB(0, 255, 0), plat::PictureBox::BoxFilled);
        }

        int ticks = 0;
        QTimer relogio;
        relogio.setInterval(1);
        QObject::connect(&relogio, &QTimer::timeout, [&] { ++ticks; });
        relogio.start();
        QElapsedTimer decorrido;
        decorrido.start();
        pausa.ShowAndPaint(janela);
        const QColor esperada = vez == 0 ? QColor(255, 0, 0) : QColor(0, 255, 0);
        EXPECT_TRUE(janela.windowHandle()->isExposed()) << vez;
        EXPECT_EQ(NaTela(janela, 20, 20), esperada) << "drawn before the show, on the screen after it; " << vez;
        EXPECT_EQ(NaTela(janela, 60, 40), QColor(0, 0, 255)) << vez;
        EXPECT_EQ(ticks, 0) << "a timer ran while the window was being shown; " << vez;
        EXPECT_LT(decorrido.elapsed(), 1500) << vez;
        EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 1; }, 1000)) << "the tick comes with the message loop; " << vez;
    }
}

// A dialog closed right before a pause: the window under it is whole again on the screen when the call returns,
// before any message loop could redraw it.
TEST(ShowAndPaint, AClosedDialogLeavesNoPictureOfItselfForThePauseAfterIt) {
    if (QApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server";
    plat::PictureBox janela;
    janela.SetBorderStyle(plat::PictureBox::vbBSNone);
    janela.SetScaleMode(plat::PictureBox::vbPixels);
    janela.setGeometry(200, 200, 300, 200);
    janela.SetBackColor(plat::RGB(0, 128, 0));
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    QCoreApplication::processEvents();

    QDialog dialogo(&janela);
    dialogo.setGeometry(250, 250, 120, 80);
    QPalette cores = dialogo.palette();
    cores.setColor(QPalette::Window, QColor(255, 0, 255));
    dialogo.setPalette(cores);
    dialogo.setAutoFillBackground(true);
    // Closed from inside its own loop once it is on the screen.
    auto* vigia = new QTimer(&dialogo);
    QObject::connect(vigia, &QTimer::timeout, &dialogo, [&] {
        if (dialogo.windowHandle() && dialogo.windowHandle()->isExposed()) dialogo.accept();
    });
    vigia->start(20);
    plat::RealDialogsService().ShowModal(&dialogo, &janela);
    const QPoint meio = janela.mapFromGlobal(dialogo.geometry().center());
    EXPECT_EQ(NaTela(janela, meio.x(), meio.y()), QColor(0, 128, 0)) << "the dialog's picture stayed behind";
}
