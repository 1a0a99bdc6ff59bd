// The status bar at run time on the fakes: the time, date and lock-key panels of the 200 ms timer, design
// mode, the routing of presses, clicks and double clicks, tooltips and the gripper's pointer and press.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>

#include "statusbar/tests/BarraCacaPalavras.h"
#include "testing/Fakes.h"

using sb::StatusBarCtl;

namespace {

void Mouse(QWidget* w, QEvent::Type tipo, QPoint em, Qt::MouseButton botao = Qt::LeftButton) {
    const Qt::MouseButtons seguros = tipo == QEvent::MouseButtonRelease || tipo == QEvent::MouseMove ? Qt::NoButton : botao;
    QMouseEvent e(tipo, QPointF(em), QPointF(w->mapToGlobal(em)), tipo == QEvent::MouseMove ? Qt::NoButton : botao,
                  seguros, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void Clique(QWidget* w, QPoint em, Qt::MouseButton botao = Qt::LeftButton) {
    Mouse(w, QEvent::MouseButtonPress, em, botao);
    Mouse(w, QEvent::MouseButtonRelease, em, botao);
}

// 200 ms of the run: the clock moves on and the timers fire.
void Tique(plat::testing::FakeServices& fakes, int vezes = 1) {
    for (int i = 0; i < vezes; ++i) {
        fakes.clock.Advance(200);
        fakes.timers.Advance(200);
    }
}

int ContarCor(const QImage& img, int x0, int x1, plat::OleColor cor) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = x0; x < x1; ++x) n += sbtest::Pixel(img, x, y) == cor;
    return n;
}

}  // namespace

TEST(StatusBarTimer, TimePanelChangesOncePerSecondWhileTheEventsComeFiveTimes) {
    plat::testing::FakeServices fakes;
    // A millisecond past the second, so that sums of 0.2 s land past each next second.
    fakes.clock.SetTimeOfDay(10 * 3600 + 15 * 60 + 30.001);
    auto barra = sbtest::BarraCacaPalavras();
    barra->show();
    EXPECT_TRUE(barra->TimerActive());
    QSignalSpy antes(barra.get(), &StatusBarCtl::TimerBeforeRedraw);
    QSignalSpy depois(barra.get(), &StatusBarCtl::TimerAfterRedraw);
    QSignalSpy mudou(barra.get(), &ctl::UserControl::PropertyChanged);
    Tique(fakes, 4);
    EXPECT_EQ(mudou.count(), 0);
    EXPECT_EQ(barra->PanelCaption(2), "10:15:30");
    Tique(fakes);
    EXPECT_EQ(barra->PanelCaption(2), "10:15:31");
    EXPECT_EQ(mudou.count(), 1);
    EXPECT_EQ(antes.count(), 5);
    EXPECT_EQ(depois.count(), 5);
    Tique(fakes, 5);
    EXPECT_EQ(mudou.count(), 2);
    EXPECT_EQ(antes.count(), 10);
    // Showing again keeps the one timer.
    barra->hide();
    barra->show();
    EXPECT_EQ(fakes.timers.EnabledCount(), 1);
    barra.reset();
    EXPECT_EQ(fakes.timers.EnabledCount(), 0);
}

TEST(StatusBarTimer, DesignModeRunsNoTimer) {
    plat::testing::FakeServices fakes;
    fakes.clock.SetTimeOfDay(8 * 3600);
    auto barra = sbtest::BarraCacaPalavras();
    barra->SetUserMode(false);
    barra->show();
    Tique(fakes, 10);
    EXPECT_FALSE(barra->TimerActive());
    EXPECT_EQ(barra->PanelCaption(2), "10:15:30");
}

TEST(StatusBarTimer, DatePanel) {
    plat::testing::FakeServices fakes;
    fakes.clock.SetDate(QDate(2024, 3, 5));
    auto barra = sbtest::BarraSimples(300, 21, 1);
    barra->SetPanelType(1, sb::DatePanel);
    barra->show();
    Tique(fakes);
    EXPECT_EQ(barra->PanelCaption(1), "5.3.2024");
}

TEST(StatusBarTimer, LockPanelFollowsTheQuery) {
    plat::testing::FakeServices fakes;
    auto barra = sbtest::BarraSimples(300, 21, 3);
    barra->SetForeColorDisabled(plat::RGB(255, 0, 0));
    barra->SetPanelType(1, sb::CapsLock);
    barra->SetPanelType(2, sb::NumLock);
    barra->SetPanelType(3, sb::ScrollLock);
    barra->show();
    Tique(fakes);
    EXPECT_EQ(barra->PanelCaption(1), "CAPS");
    EXPECT_EQ(barra->PanelCaption(2), "NUM");
    EXPECT_EQ(barra->PanelCaption(3), "SCROLL");
    EXPECT_FALSE(barra->PanelEnabled(1));
    EXPECT_GT(ContarCor(barra->Image(), 0, 100, plat::RGB(255, 0, 0)), 0);

    fakes.pointer.locksOn[0] = true;
    Tique(fakes);
    EXPECT_TRUE(barra->PanelEnabled(1));
    EXPECT_FALSE(barra->PanelEnabled(2));
    EXPECT_EQ(ContarCor(barra->Image(), 0, 100, plat::RGB(255, 0, 0)), 0);
    EXPECT_GT(ContarCor(barra->Image(), 0, 100, plat::RGB(0, 0, 0)), 0);
    // Held down (or off again), the key reads off.
    fakes.pointer.locksOn[0] = false;
    Tique(fakes);
    EXPECT_FALSE(barra->PanelEnabled(1));
    EXPECT_GT(ContarCor(barra->Image(), 0, 100, plat::RGB(255, 0, 0)), 0);
}

TEST(StatusBarTimer, PressClickAndDoubleClickRouting) {
    plat::testing::FakeServices fakes;
    auto barra = sbtest::BarraSimples(300, 21, 2);
    barra->SetShowGripper(false);
    QSignalSpy desce(barra.get(), &StatusBarCtl::MouseDownInPanel);
    QSignalSpy clique(barra.get(), qOverload<int>(&StatusBarCtl::Click));
    QSignalSpy duplo(barra.get(), qOverload<int>(&StatusBarCtl::DblClick));

    Clique(barra.get(), {150, 10});
    ASSERT_EQ(desce.count(), 1);
    EXPECT_EQ(desce[0][0].toInt(), 2);
    ASSERT_EQ(clique.count(), 1);
    EXPECT_EQ(clique[0][0].toInt(), 2);
    Mouse(barra.get(), QEvent::MouseButtonDblClick, {150, 10});
    ASSERT_EQ(duplo.count(), 1);
    EXPECT_EQ(duplo[0][0].toInt(), 2);

    struct Caso {
        const char* nome;
        QPoint em;
        Qt::MouseButton botao;
    };
    barra->SetPanelEnabled(1, false);
    for (const Caso& c : {Caso{"disabled panel", {50, 10}, Qt::LeftButton}, Caso{"right button", {150, 10}, Qt::RightButton},
                          Caso{"between panels", {100, 10}, Qt::LeftButton}, Caso{"off the panels", {250, 10}, Qt::LeftButton}}) {
        desce.clear();
        clique.clear();
        duplo.clear();
        Clique(barra.get(), c.em, c.botao);
        Mouse(barra.get(), QEvent::MouseButtonDblClick, c.em, c.botao);
        EXPECT_EQ(barra->ClickedPanel(), 0) << c.nome;
        EXPECT_EQ(desce.count() + clique.count() + duplo.count(), 0) << c.nome;
    }
}

TEST(StatusBarTimer, TooltipOfThePanelUnderThePointer) {
    plat::testing::FakeServices fakes;
    auto barra = sbtest::BarraSimples(300, 21, 2);
    barra->SetPanelToolTipText(1, "A");
    Mouse(barra.get(), QEvent::MouseMove, {50, 10});
    EXPECT_EQ(barra->toolTip(), "A");
    Mouse(barra.get(), QEvent::MouseMove, {150, 10});
    EXPECT_EQ(barra->toolTip(), "");
    Mouse(barra.get(), QEvent::MouseMove, {250, 10});
    EXPECT_EQ(barra->toolTip(), "");
    Mouse(barra.get(), QEvent::MouseMove, {50, 10});
    Mouse(barra.get(), QEvent::MouseMove, {250, 10});
    EXPECT_EQ(barra->toolTip(), "A");
}

TEST(StatusBarTimer, GripperPointerAndPress) {
    plat::testing::FakeServices fakes;
    QWidget janela;
    janela.resize(300, 100);
    StatusBarCtl barra(&janela);
    barra.setGeometry(0, 79, 300, 21);
    barra.InitProperties();
    barra.SetShowGripper(true);
    Mouse(&barra, QEvent::MouseMove, {295, 15});
    EXPECT_EQ(barra.cursor().shape(), Qt::SizeFDiagCursor);
    Mouse(&barra, QEvent::MouseMove, {250, 15});
    EXPECT_EQ(barra.cursor().shape(), Qt::ArrowCursor);
    Clique(&barra, {295, 15}, Qt::RightButton);
    EXPECT_EQ(barra.GripperDrags(), 0);
    Clique(&barra, {295, 15});
    EXPECT_EQ(barra.GripperDrags(), 1);

    barra.SetShowGripper(false);
    Mouse(&barra, QEvent::MouseMove, {295, 15});
    EXPECT_EQ(barra.cursor().shape(), Qt::ArrowCursor);
    Clique(&barra, {295, 15});
    EXPECT_EQ(barra.GripperDrags(), 1);

    // A bar without a parent window has nothing to size.
    auto solta = sbtest::BarraSimples(300, 21);
    Clique(solta.get(), {295, 15});
    EXPECT_EQ(solta->GripperDrags(), 0);
}
