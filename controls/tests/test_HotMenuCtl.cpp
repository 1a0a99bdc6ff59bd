// The animated start menu: the phases and their timing, the finished picture, highlight, click and reset.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QSignalSpy>

#include <memory>

#include "controls/HotMenuCtl.h"
#include "testing/Fakes.h"

using ctl::HotMenuCtl;
using plat::OleColor;

namespace {

const QStringList kCinco = {"Novo Jogo", "Abrir Jogo", "Criar Personalizado", "Configurar", "Sair"};
constexpr OleColor kAzul = plat::RGB(0, 0, 255);

struct Menu {
    plat::testing::FakeServices fakes;
    std::unique_ptr<HotMenuCtl> menu = std::make_unique<HotMenuCtl>();

    explicit Menu(int w = 324, int h = 227) {
        menu->resize(w, h);
        menu->SetBackColor(plat::RGB(255, 255, 225));
        menu->show();
        fakes.pointer.widgetUnder = menu.get();
    }
    ~Menu() { menu.reset(); }
    // One animation tick: time moves on by the interval the last tick set.
    void Tick() { fakes.timers.Advance(menu->tmrAni().Interval()); }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) Tick();
    }
    void RunToEnd() {
        for (int guard = 0; guard < 10000 && menu->tmrAni().Enabled(); ++guard) Tick();
    }
    void Send(QEvent::Type type, QPointF at, Qt::MouseButton button = Qt::NoButton) {
        QMouseEvent e(type, at, menu->mapToGlobal(at), button, type == QEvent::MouseButtonPress ? button : Qt::NoButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(menu.get(), &e);
    }
    void Move(double x, double y) { Send(QEvent::MouseMove, {x, y}); }
    void Click(double x, double y) {
        Send(QEvent::MouseButtonPress, {x, y}, Qt::LeftButton);
        Send(QEvent::MouseButtonRelease, {x, y}, Qt::LeftButton);
    }
    OleColor Pixel(int x, int y) const {
        const QRgb p = menu->Image().pixel(x, y);
        return plat::RGB(qRed(p), qGreen(p), qBlue(p));
    }
};

// The middle of caption n's box.
QPointF Centro(const HotMenuCtl& m, int n) {
    const auto& r = m.lblItem(n);
    return {r.Left + r.Width / 2, r.Top + r.Height / 2};
}

}  // namespace

TEST(HotMenuCtl, FirstDotThenTheSlideRightInTenSteps) {
    Menu t;
    t.menu->Start(kCinco);
    EXPECT_TRUE(t.menu->cirPasso1().Visible);
    EXPECT_EQ(t.menu->cirPasso1().Left, 0);
    EXPECT_FALSE(t.menu->cirPasso2().Visible);
    EXPECT_TRUE(t.menu->tmrAni().Enabled());

    // The first run waits the designed 500 ms before the second dot.
    t.fakes.timers.Advance(499);
    EXPECT_FALSE(t.menu->cirPasso2().Visible);
    t.fakes.timers.Advance(1);
    EXPECT_TRUE(t.menu->cirPasso2().Visible);
    EXPECT_EQ(t.menu->cirPasso2().Left, 0);
    EXPECT_EQ(t.menu->tmrAni().Interval(), 30);

    const int intervals[] = {39, 36, 33, 30, 27, 24, 21, 18, 15, 12};
    for (int step = 1; step <= 10; ++step) {
        t.Tick();
        EXPECT_DOUBLE_EQ(t.menu->cirPasso2().Left, 4.0 * step);
        EXPECT_EQ(t.menu->tmrAni().Interval(), intervals[step - 1]) << step;
        // The line shows once the moving dot has cleared the first one.
        EXPECT_EQ(t.menu->linPasso2().Visible, step >= 3) << step;
    }
    EXPECT_EQ(t.menu->linPasso2().X1, 9);
    EXPECT_EQ(t.menu->linPasso2().Y1, 5);
    EXPECT_EQ(t.menu->linPasso2().X2, 40);
}

TEST(HotMenuCtl, EachItemTakesTwentyFourTicks) {
    Menu t;
    t.menu->Start(kCinco);
    t.Ticks(11);  // B and C
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(t.menu->ItemAtual(), n);
        t.Tick();  // D: the link appears on the previous one
        EXPECT_TRUE(t.menu->cirPasso3(n).Visible);
        EXPECT_EQ(t.menu->cirPasso3(n).Top, n == 1 ? 0 : 41 * (n - 1));
        t.Ticks(10);  // E
        EXPECT_EQ(t.menu->cirPasso3(n).Top, 41 * n);
        EXPECT_EQ(t.menu->tmrAni().Interval(), 12);
        EXPECT_FALSE(t.menu->cirPasso4(n).Visible);
        t.Ticks(11);  // F and G
        EXPECT_EQ(t.menu->cirPasso4(n).Left, 80);
        EXPECT_FALSE(t.menu->lblItem(n).Visible);
        t.Tick();  // H: the bar and its caption
        EXPECT_TRUE(t.menu->lblItem(n).Visible);
        t.Tick();  // I
    }
    EXPECT_FALSE(t.menu->tmrAni().Enabled());
    EXPECT_EQ(t.menu->ItemAtual(), 5);
}

TEST(HotMenuCtl, FinishedPicture) {
    Menu t;
    t.menu->SetItemColor(plat::RGB(0, 0, 128));
    t.menu->Start(kCinco);
    t.RunToEnd();
    ASSERT_EQ(t.menu->TotalItens(), 5);
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        const auto& elo = t.menu->cirPasso3(n);
        EXPECT_EQ(elo.Left, 40);
        EXPECT_EQ(elo.Top, 41 * n);
        EXPECT_EQ(t.menu->linPasso3(n).X1, 45);
        EXPECT_EQ(t.menu->linPasso4(n).X1, 49);
        EXPECT_EQ(t.menu->linPasso4(n).X2, 80);
        EXPECT_EQ(t.menu->linPasso4(n).Y1, 41 * n + 5);
        const auto& barra = t.menu->cirPasso4(n);
        EXPECT_TRUE(barra.Retangulo);
        EXPECT_EQ(barra.Left, 80);
        EXPECT_EQ(barra.Top, 41 * n - 8);
        EXPECT_EQ(barra.Width, 242);
        EXPECT_EQ(barra.Height, 24);
        const auto& rotulo = t.menu->lblItem(n);
        EXPECT_EQ(rotulo.Caption, kCinco[n - 1]);
        EXPECT_EQ(rotulo.Left, 84);
        EXPECT_EQ(rotulo.Top, barra.Top + 2);
        EXPECT_EQ(rotulo.Width, 234);
    }
    // The fifth bar spans y = 197 to 221: its border in the item colour, its inside the shapes' white.
    EXPECT_EQ(t.Pixel(150, 197), plat::RGB(0, 0, 128));
    EXPECT_EQ(t.Pixel(150, 220), plat::RGB(0, 0, 128));
    EXPECT_EQ(t.Pixel(150, 221), plat::RGB(255, 255, 225));
    EXPECT_EQ(t.Pixel(82, 209), plat::RGB(255, 255, 255));
    EXPECT_EQ(t.Pixel(300, 5), plat::RGB(255, 255, 225));
}

TEST(HotMenuCtl, LaterRunsAndRestartsKeepTheLastInterval) {
    Menu t;
    t.menu->Start(kCinco);
    t.RunToEnd();
    const QImage finished = t.menu->Image();

    // A following Reset and Start draw the same picture, and the second dot comes after the 12 ms left.
    t.menu->Reset();
    EXPECT_EQ(t.menu->TotalItens(), 0);
    EXPECT_EQ(t.menu->Elementos(), 1);
    EXPECT_FALSE(t.menu->cirPasso1().Visible);
    EXPECT_FALSE(t.menu->cirPasso4(1).Retangulo);
    t.menu->Start(kCinco);
    t.fakes.timers.Advance(11);
    EXPECT_FALSE(t.menu->cirPasso2().Visible);
    t.fakes.timers.Advance(1);
    EXPECT_TRUE(t.menu->cirPasso2().Visible);
    t.RunToEnd();
    EXPECT_EQ(t.menu->Image(), finished);

    // Start during the drawing starts again from the first dot, after the interrupted run's interval.
    t.menu->Start({"Um", "Dois"});
    t.Ticks(4);  // B and three steps of C
    ASSERT_EQ(t.menu->tmrAni().Interval(), 33);
    t.menu->Start({"Um", "Dois", "Tres"});
    EXPECT_EQ(t.menu->TotalItens(), 3);
    EXPECT_TRUE(t.menu->cirPasso1().Visible);
    EXPECT_FALSE(t.menu->cirPasso2().Visible);
    t.fakes.timers.Advance(32);
    EXPECT_FALSE(t.menu->cirPasso2().Visible);
    t.fakes.timers.Advance(1);
    EXPECT_TRUE(t.menu->cirPasso2().Visible);
}

TEST(HotMenuCtl, HighlightFollowsThePointer) {
    Menu t;
    t.menu->Start(kCinco);
    t.RunToEnd();

    t.Move(Centro(*t.menu, 2).x(), Centro(*t.menu, 2).y());
    EXPECT_EQ(t.menu->ItemRealcado(), 2);
    EXPECT_EQ(t.menu->lblItem(2).ForeColor, kAzul);
    EXPECT_TRUE(t.menu->OverTimer().Enabled());

    // Straight onto another caption: the highlight moves.
    t.Move(Centro(*t.menu, 3).x(), Centro(*t.menu, 3).y());
    EXPECT_EQ(t.menu->ItemRealcado(), 3);
    EXPECT_EQ(t.menu->lblItem(2).ForeColor, 0u);
    EXPECT_EQ(t.menu->lblItem(3).ForeColor, kAzul);

    // The surface, a line, or a bar's edge outside the caption takes it away.
    for (QPointF p : {QPointF(300, 5), QPointF(60, 41 * 3 + 5), QPointF(81, 41 * 3 - 7)}) {
        t.Move(Centro(*t.menu, 3).x(), Centro(*t.menu, 3).y());
        ASSERT_EQ(t.menu->ItemRealcado(), 3);
        t.Move(p.x(), p.y());
        EXPECT_EQ(t.menu->ItemRealcado(), -1) << p.x() << "," << p.y();
        EXPECT_EQ(t.menu->lblItem(3).ForeColor, 0u);
        EXPECT_FALSE(t.menu->OverTimer().Enabled());
    }

    // Leaving the control: the pointer timer notices within 20 ms, not before the pointer has gone.
    t.Move(Centro(*t.menu, 1).x(), Centro(*t.menu, 1).y());
    t.fakes.timers.Advance(60);
    EXPECT_EQ(t.menu->ItemRealcado(), 1);
    QWidget elsewhere;
    t.fakes.pointer.widgetUnder = &elsewhere;
    t.fakes.timers.Advance(20);
    EXPECT_EQ(t.menu->ItemRealcado(), -1);
    EXPECT_EQ(t.menu->lblItem(1).ForeColor, 0u);
}

TEST(HotMenuCtl, ClickOnTheHighlightedCaptionRaisesClick) {
    Menu t;
    t.menu->Start(kCinco);
    t.Ticks(11 + 24 + 23);  // the second caption has just appeared under a pointer that does not move
    ASSERT_TRUE(t.menu->lblItem(2).Visible);
    QSignalSpy clicks(t.menu.get(), &HotMenuCtl::Click);
    const QPointF sobre = Centro(*t.menu, 2);
    t.Click(sobre.x(), sobre.y());
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(t.menu->ItemRealcado(), -1);

    t.Move(sobre.x(), sobre.y());
    t.Click(sobre.x(), sobre.y());
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0).at(0).toInt(), 2);
    EXPECT_EQ(clicks.at(0).at(1).toString(), "Abrir Jogo");
    EXPECT_EQ(t.menu->ItemRealcado(), -1);
    EXPECT_FALSE(t.menu->OverTimer().Enabled());
}

TEST(HotMenuCtl, HostMayResetOrStartFromItsClickHandler) {
    Menu t;
    t.menu->Start(kCinco);
    t.RunToEnd();
    QString got;
    QObject::connect(t.menu.get(), &HotMenuCtl::Click, [&](int index, const QString& texto) {
        got = QStringLiteral("%1 %2").arg(index).arg(texto);
        t.menu->Reset();
        t.menu->Start({"Outro"});
    });
    const QPointF sobre = Centro(*t.menu, 5);
    t.Move(sobre.x(), sobre.y());
    t.Click(sobre.x(), sobre.y());
    EXPECT_EQ(got, "5 Sair");
    EXPECT_EQ(t.menu->TotalItens(), 1);
    EXPECT_EQ(t.menu->lblItem(1).Caption, "Outro");
}

TEST(HotMenuCtl, ItemColourRecoloursAtOnceAndReachesLaterItems) {
    Menu t;
    t.menu->Start({"Um", "Dois"});
    t.RunToEnd();
    constexpr OleColor kVermelho = plat::RGB(200, 0, 0);
    QSignalSpy changed(t.menu.get(), &HotMenuCtl::PropertyChanged);
    t.menu->SetItemColor(kVermelho);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toString(), "ItemColor");
    for (int n = 1; n <= 2; ++n) {
        EXPECT_EQ(t.menu->cirPasso3(n).BorderColor, kVermelho);
        EXPECT_EQ(t.menu->cirPasso4(n).BorderColor, kVermelho);
        EXPECT_EQ(t.menu->linPasso4(n).BorderColor, kVermelho);
    }
    EXPECT_EQ(t.menu->cirPasso1().BorderColor, kVermelho);
    EXPECT_EQ(t.menu->linPasso2().BorderColor, kVermelho);
    EXPECT_EQ(t.Pixel(150, static_cast<int>(t.menu->cirPasso4(2).Top)), kVermelho);  // the second bar's top edge

    t.menu->Start({"Um", "Dois", "Tres", "Quatro"});
    EXPECT_EQ(t.menu->cirPasso3(4).BorderColor, kVermelho);
    EXPECT_EQ(t.menu->linPasso3(4).BorderColor, kVermelho);
}

TEST(HotMenuCtl, StartWithoutItemsDrawsNothing) {
    Menu t;
    const QImage empty = t.menu->Image();
    t.menu->Start({});
    EXPECT_EQ(t.menu->TotalItens(), 0);
    EXPECT_FALSE(t.menu->cirPasso1().Visible);
    EXPECT_FALSE(t.menu->tmrAni().Enabled());
    t.fakes.timers.Advance(2000);
    EXPECT_EQ(t.menu->Image(), empty);

    // Also after a loaded menu: it is cleared.
    t.menu->Start({"Um"});
    t.RunToEnd();
    t.menu->Start({});
    EXPECT_EQ(t.menu->Image(), empty);
}

TEST(HotMenuCtl, SmallSurfaces) {
    {
        // Too narrow for the bar: its width and the caption's stop at 0.
        Menu t(60, 227);
        t.menu->Start({"Um"});
        t.RunToEnd();
        EXPECT_EQ(t.menu->cirPasso4(1).Width, 0);
        EXPECT_EQ(t.menu->lblItem(1).Width, 0);
    }
    {
        // Too low to space the items: every link stays where it appeared, and the drawing still ends.
        Menu t(324, 20);
        t.menu->Start({"Um", "Dois", "Tres"});
        t.RunToEnd();
        EXPECT_FALSE(t.menu->tmrAni().Enabled());
        for (int n = 1; n <= 3; ++n) EXPECT_EQ(t.menu->cirPasso3(n).Top, 0);
        EXPECT_TRUE(t.menu->lblItem(3).Visible);
    }
    {
        Menu t(3, 3);  // 50 x 50 twips
        EXPECT_EQ(t.menu->size(), QSize(7, 7));
    }
}

TEST(HotMenuCtl, StoredSettings) {
    Menu t;
    ctl::PropertyBag bag;
    HotMenuCtl fresh;
    fresh.WriteProperties(bag);
    EXPECT_TRUE(bag.IsEmpty());

    // A loaded instance takes the stored item colour for every shape and line, black when none is stored.
    t.menu->ReadProperties(ctl::PropertyBag{{"BackColor", qint64(plat::RGB(9, 9, 9))}});
    EXPECT_EQ(t.menu->BackColor(), plat::RGB(9, 9, 9));
    EXPECT_EQ(t.menu->cirPasso1().BorderColor, 0u);
    EXPECT_EQ(t.menu->linPasso4(1).BorderColor, 0u);
    t.menu->ReadProperties(ctl::PropertyBag{{"ItemColor", qint64(plat::RGB(0, 0, 128))}, {"Enabled", false}});
    EXPECT_EQ(t.menu->cirPasso3(1).BorderColor, plat::RGB(0, 0, 128));
    EXPECT_FALSE(t.menu->Enabled());
    t.menu->WriteProperties(bag);
    EXPECT_EQ(bag.Read<qint64>("ItemColor", 0), qint64(plat::RGB(0, 0, 128)));
    EXPECT_FALSE(bag.Contains("BackColor"));
}
