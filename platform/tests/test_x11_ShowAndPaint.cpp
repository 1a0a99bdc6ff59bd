// A window shown just before a blocking pause is on the X server's screen, drawn, before the pause begins.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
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
        QCoreApplication::processEvents();
        EXPECT_GE(ticks, 1) << "the held tick comes with the message loop; " << vez;
    }
}
