// The button's pointer, keyboard, access key, default and cancel roles, focus and repaint rules.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "controls/XPButtonCtl.h"
#include "testing/Fakes.h"

using ctl::XPButtonCtl;

namespace {

void Mouse(QWidget* w, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPoint at = {10, 10}) {
    QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
void Press(QWidget* w, Qt::MouseButton b = Qt::LeftButton, QPoint at = {10, 10}) {
    Mouse(w, QEvent::MouseButtonPress, b, b, at);
}
void Release(QWidget* w, Qt::MouseButton b = Qt::LeftButton, QPoint at = {10, 10}) {
    Mouse(w, QEvent::MouseButtonRelease, b, Qt::NoButton, at);
}
void Move(QWidget* w, Qt::MouseButtons held = Qt::NoButton, QPoint at = {10, 10}) {
    Mouse(w, QEvent::MouseMove, Qt::NoButton, held, at);
}
void Key(QWidget* w, QEvent::Type type, int key, const QString& text = QString(), bool repeat = false,
         Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent e(type, key, mods, text, repeat);
    QApplication::sendEvent(w, &e);
}

}  // namespace

class XPButtonEvents : public ::testing::Test {
protected:
    void SetUp() override {
        host.resize(300, 100);
        btn = new XPButtonCtl(&host, "btnOK");
        btn->setGeometry(10, 10, 75, 25);
        btn->SetCaption("&OK");
        host.show();
        QApplication::setActiveWindow(&host);
        fakes.pointer.widgetUnder = btn;
    }
    void Record() {
        connect("Click", &XPButtonCtl::Click);
        connect("MouseOver", &XPButtonCtl::MouseOver);
        connect("MouseOut", &XPButtonCtl::MouseOut);
        QObject::connect(btn, &XPButtonCtl::MouseDown, btn,
                         [this](int& b, int&, float& x, float& y) { log << QString("MouseDown %1 %2 %3").arg(b).arg(x).arg(y); });
        QObject::connect(btn, &XPButtonCtl::MouseUp, btn, [this](int& b, int&, float&, float&) {
            log << QString("MouseUp %1").arg(b);
        });
    }
    template <typename Signal>
    void connect(const QString& name, Signal signal) {
        QObject::connect(btn, signal, btn, [this, name] { log << name; });
    }

    plat::testing::FakeServices fakes;
    QWidget host;
    XPButtonCtl* btn = nullptr;
    QStringList log;
};

TEST_F(XPButtonEvents, LeftClickInsideRaisesClickAfterTheMouseEvents) {
    Record();
    Press(btn);
    EXPECT_EQ(btn->EstadoAtual(), 2);
    Release(btn);
    EXPECT_EQ(btn->EstadoAtual(), 0);
    EXPECT_EQ(log, QStringList({"MouseDown 1 10 10", "MouseUp 1", "Click"}));
}

TEST_F(XPButtonEvents, NoClickWhenReleasedOutsideOrDisabledOrNotTheLeftButton) {
    QSignalSpy clicks(btn, &XPButtonCtl::Click);
    Press(btn);
    Release(btn, Qt::LeftButton, {200, 10});  // outside the button
    EXPECT_EQ(clicks.count(), 0);

    // A right press neither looks pressed nor clicks.
    Press(btn, Qt::RightButton);
    EXPECT_EQ(btn->EstadoAtual(), 0);
    Release(btn, Qt::RightButton);
    EXPECT_EQ(clicks.count(), 0);

    // A middle press looks pressed, but its click raises nothing.
    Press(btn, Qt::MiddleButton);
    EXPECT_EQ(btn->EstadoAtual(), 2);
    Release(btn, Qt::MiddleButton);
    EXPECT_EQ(clicks.count(), 0);

    btn->SetEnabled(false);
    QTest::mouseClick(btn, Qt::LeftButton, {}, {10, 10});
    EXPECT_EQ(clicks.count(), 0);
}

TEST_F(XPButtonEvents, ACornerCutOffTheShapeDoesNotClick) {
    QSignalSpy clicks(btn, &XPButtonCtl::Click);
    ASSERT_EQ(btn->ButtonType(), 3);  // three pixels off each corner
    Press(btn, Qt::LeftButton, {10, 10});
    Release(btn, Qt::LeftButton, {0, 0});
    EXPECT_EQ(clicks.count(), 0);
}

TEST_F(XPButtonEvents, DoubleClickPressesWithoutASecondClick) {
    Record();
    Press(btn);
    Release(btn);
    Mouse(btn, QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, {30, 12});
    EXPECT_EQ(btn->EstadoAtual(), 2);
    Release(btn, Qt::LeftButton, {30, 12});
    EXPECT_EQ(log, QStringList({"MouseDown 1 10 10", "MouseUp 1", "Click", "MouseDown 1 0 0", "MouseUp 1"}));
}

TEST_F(XPButtonEvents, HoverEntersOnMoveAndLeavesOnTheTimer) {
    Record();
    Move(btn);
    EXPECT_TRUE(btn->MouseEmCima());
    Move(btn);  // already over: nothing more
    fakes.timers.Advance(100);
    EXPECT_EQ(log, QStringList({"MouseOver"}));
    fakes.pointer.widgetUnder = nullptr;
    fakes.timers.Advance(20);
    EXPECT_FALSE(btn->MouseEmCima());
    EXPECT_EQ(log, QStringList({"MouseOver", "MouseOut"}));
    EXPECT_EQ(fakes.timers.EnabledCount(), 0);  // the timer runs only while the pointer is over
}

TEST_F(XPButtonEvents, DraggingOutAndBackSwitchesBetweenNormalAndPressed) {
    Record();
    Press(btn);
    fakes.pointer.widgetUnder = nullptr;
    Move(btn, Qt::LeftButton, {200, 10});
    EXPECT_EQ(btn->EstadoAtual(), 0);
    fakes.pointer.widgetUnder = btn;
    Move(btn, Qt::LeftButton);
    EXPECT_EQ(btn->EstadoAtual(), 2);
    Release(btn);
    // The drag left no hover behind, so the next plain move enters again without a MouseOut between.
    EXPECT_FALSE(btn->MouseEmCima());
    Move(btn);
    EXPECT_EQ(log, QStringList({"MouseDown 1 10 10", "MouseUp 1", "Click", "MouseOver"}));
}

TEST_F(XPButtonEvents, SpaceBarPressesAndItsReleaseClicks) {
    QSignalSpy clicks(btn, &XPButtonCtl::Click);
    Key(btn, QEvent::KeyPress, Qt::Key_Space, " ");
    EXPECT_EQ(btn->EstadoAtual(), 2);
    const int painted = btn->PaintCount();
    Key(btn, QEvent::KeyPress, Qt::Key_Space, " ", true);  // auto-repeat: no repaint
    EXPECT_EQ(btn->PaintCount(), painted);
    Key(btn, QEvent::KeyRelease, Qt::Key_Space, " ", true);
    EXPECT_EQ(clicks.count(), 0);
    Key(btn, QEvent::KeyRelease, Qt::Key_Space, " ");
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(btn->EstadoAtual(), 0);

    // Another key while space is held takes the click away and leaves the pressed look.
    Key(btn, QEvent::KeyPress, Qt::Key_Space, " ");
    Key(btn, QEvent::KeyPress, Qt::Key_A, "a");
    Key(btn, QEvent::KeyRelease, Qt::Key_Space, " ");
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(btn->EstadoAtual(), 2);
}

TEST_F(XPButtonEvents, KeyEventsReachTheHostFirstAndItCanChangeTheKey) {
    QStringList seen;
    QObject::connect(btn, &XPButtonCtl::KeyDown, btn, [&](int& code, int&) {
        seen << QString("KeyDown %1").arg(code);
        if (code == 39) code = 0;  // the host stops the focus move
    });
    QObject::connect(btn, &XPButtonCtl::KeyPress, btn, [&](int& ascii) { seen << QString("KeyPress %1").arg(ascii); });
    QObject::connect(btn, &XPButtonCtl::KeyUp, btn, [&](int& code, int&) { seen << QString("KeyUp %1").arg(code); });
    auto* other = new XPButtonCtl(&host, "btnCancelar");
    other->setGeometry(100, 10, 75, 25);
    other->show();
    btn->setFocus();
    ASSERT_EQ(host.focusWidget(), btn);
    Key(btn, QEvent::KeyPress, Qt::Key_Right);
    EXPECT_EQ(host.focusWidget(), btn);
    Key(btn, QEvent::KeyPress, Qt::Key_X, "x");
    Key(btn, QEvent::KeyRelease, Qt::Key_X, "x");
    EXPECT_EQ(seen, QStringList({"KeyDown 39", "KeyDown 88", "KeyPress 120", "KeyUp 88"}));
}

TEST_F(XPButtonEvents, ArrowKeysMoveTheFocusWhateverTheModifiers) {
    auto* other = new XPButtonCtl(&host, "btnCancelar");
    other->setGeometry(100, 10, 75, 25);
    other->show();
    btn->setFocus();
    Key(btn, QEvent::KeyPress, Qt::Key_Down, QString(), false, Qt::ShiftModifier);
    EXPECT_EQ(host.focusWidget(), other);
    Key(other, QEvent::KeyPress, Qt::Key_Left, QString(), false, Qt::ControlModifier);
    EXPECT_EQ(host.focusWidget(), btn);
    Key(btn, QEvent::KeyPress, Qt::Key_Right, QString(), false, Qt::AltModifier);
    EXPECT_EQ(host.focusWidget(), other);
    Key(other, QEvent::KeyPress, Qt::Key_Up);
    EXPECT_EQ(host.focusWidget(), btn);
}

TEST_F(XPButtonEvents, TwoStateButtonFlipsValueBeforeClick) {
    btn->SetCheckBoxBehaviour(true);
    std::vector<bool> seen;
    QObject::connect(btn, &XPButtonCtl::Click, btn, [&] { seen.push_back(btn->Value()); });
    Press(btn);
    Release(btn);
    EXPECT_EQ(btn->EstadoAtual(), 2);  // checked looks pressed
    Key(btn, QEvent::KeyPress, Qt::Key_Space, " ");
    Key(btn, QEvent::KeyRelease, Qt::Key_Space, " ");
    EXPECT_EQ(seen, std::vector<bool>({true, false}));
    EXPECT_EQ(btn->EstadoAtual(), 0);
    // Set from code: no click.
    btn->SetValue(true);
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(btn->EstadoAtual(), 2);
}

TEST_F(XPButtonEvents, AccessKeyFromTheCaption) {
    const std::pair<const char*, const char*> cases[] = {
        {"Sai&r", "r"}, {"&OK", "o"}, {"Fish && Chips", "f"}, {"A && B &Cancelar", "c"}, {"&&&x", "x"},
        {"Salvar", ""}, {"&", ""}, {"x&", ""}, {"a&&", "a"}, {"x&&y&", ""}, {"&&", ""}, {"&a&&b", "a"},
    };
    for (const auto& [caption, key] : cases) {
        btn->SetCaption(QString::fromUtf8(caption));
        EXPECT_EQ(btn->AccessKeys(), QString::fromUtf8(key)) << caption;
    }
}

TEST_F(XPButtonEvents, AccessKeyEnterAndEscapeClickThroughTheWindow) {
    QSignalSpy clicks(btn, &XPButtonCtl::Click);
    btn->SetCaption("Sai&r");
    QTest::keyClick(&host, Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(clicks.count(), 1);

    QTest::keyClick(&host, Qt::Key_Return);
    QTest::keyClick(&host, Qt::Key_Escape);
    EXPECT_EQ(clicks.count(), 1);  // no role yet
    btn->SetDefault(true);
    btn->SetCancel(true);
    QTest::keyClick(&host, Qt::Key_Return);
    QTest::keyClick(&host, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(&host, Qt::Key_Escape);
    EXPECT_EQ(clicks.count(), 4);

    btn->SetEnabled(false);
    QTest::keyClick(&host, Qt::Key_R, Qt::AltModifier);
    QTest::keyClick(&host, Qt::Key_Return);
    EXPECT_EQ(clicks.count(), 4);
}

TEST_F(XPButtonEvents, FocusRepaintsForTheFocusRectangle) {
    const int painted = btn->PaintCount();
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(btn, &in);
    EXPECT_TRUE(btn->TemFoco());
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(btn, &out);
    EXPECT_FALSE(btn->TemFoco());
    EXPECT_EQ(btn->PaintCount(), painted + 2);
}

TEST_F(XPButtonEvents, NothingPaintsWhileSuspendedHiddenOrFlat) {
    int painted = btn->PaintCount();
    btn->Refresh();
    EXPECT_EQ(btn->PaintCount(), ++painted);
    Move(btn);  // an unforced request for the state already shown costs nothing
    Move(btn);
    painted = btn->PaintCount();

    btn->DisableRefresh();
    btn->SetCaption("Outro");
    btn->SetButtonType(7);
    btn->SetBackColor(1);
    EXPECT_EQ(btn->PaintCount(), painted);
    btn->Refresh();
    EXPECT_EQ(btn->PaintCount(), ++painted);

    btn->hide();
    btn->SetCaption("Escondido");
    EXPECT_EQ(btn->PaintCount(), painted);
    btn->show();
    EXPECT_GT(btn->PaintCount(), painted);

    btn->resize(75, 0);
    painted = btn->PaintCount();
    btn->SetCaption("Sem altura");
    EXPECT_EQ(btn->PaintCount(), painted);
}

TEST_F(XPButtonEvents, CharactersArriveInTheEightBitCodePage) {
    std::vector<int> typed;
    QObject::connect(btn, &XPButtonCtl::KeyPress, btn, [&](int& ascii) { typed.push_back(ascii); });
    Key(btn, QEvent::KeyPress, Qt::Key_Ccedilla, QString::fromUtf8("ç"));
    Key(btn, QEvent::KeyPress, Qt::Key_unknown, QString::fromUtf8("€"));
    Key(btn, QEvent::KeyPress, Qt::Key_Left);  // no character
    EXPECT_EQ(typed, std::vector<int>({231, 128}));
}

TEST_F(XPButtonEvents, MousePointerCodesChooseTheCursor) {
    btn->SetMousePointer(11);
    EXPECT_EQ(btn->cursor().shape(), Qt::WaitCursor);
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(Qt::red);
    btn->SetMouseIcon(plat::Picture::FromImage(icon));
    btn->SetMousePointer(99);
    EXPECT_EQ(btn->cursor().shape(), Qt::BitmapCursor);
    btn->SetMousePointer(0);
    EXPECT_FALSE(btn->testAttribute(Qt::WA_SetCursor));
}
