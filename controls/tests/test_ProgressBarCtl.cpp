// The progress bar: clamping, drawing at once, the frame and bar pixels, minimum size and mouse events.
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "controls/ProgressBarCtl.h"
#include "platform/PictureBox.h"
#include "testing/Fakes.h"

using ctl::ProgressBarCtl;
using plat::OleColor;

namespace {

constexpr OleColor kBack = plat::RGB(10, 20, 30);
constexpr OleColor kBar = plat::RGB(200, 0, 0);
constexpr OleColor kLight = plat::RGB(250, 250, 250);
constexpr OleColor kShadow = plat::RGB(90, 90, 90);

OleColor At(const ProgressBarCtl& bar, int x, int y) {
    const QRgb p = bar.Image().pixel(x, y);
    return plat::RGB(qRed(p), qGreen(p), qBlue(p));
}

// A shown bar of w x h pixels in plain colours, so pixels compare without the system scheme.
std::unique_ptr<ProgressBarCtl> MakeBar(int w, int h) {
    auto bar = std::make_unique<ProgressBarCtl>();
    bar->resize(w, h);
    bar->show();
    bar->SetBackColor(kBack);
    bar->SetForeColor(kBar);
    bar->SetBorderLight(kLight);
    bar->SetBorderShadow(kShadow);
    return bar;
}

// The columns of row y that show the bar colour.
std::vector<int> BarColumns(const ProgressBarCtl& bar, int y) {
    std::vector<int> xs;
    for (int x = 0; x < bar.Image().width(); ++x)
        if (At(bar, x, y) == kBar) xs.push_back(x);
    return xs;
}

}  // namespace

TEST(ProgressBarCtl, NewInstanceDefaults) {
    ProgressBarCtl bar;
    EXPECT_EQ(bar.Value(), 50);
    EXPECT_EQ(bar.BackColor(), plat::vbButtonFace);
    EXPECT_EQ(bar.ForeColor(), plat::vbHighlight);
    EXPECT_EQ(bar.BorderLight(), plat::vb3DHighlight);
    EXPECT_EQ(bar.BorderShadow(), plat::vbButtonShadow);
}

TEST(ProgressBarCtl, ValueIsClampedAndDrawnAtOnce) {
    plat::testing::FakeServices fakes;
    auto bar = MakeBar(54, 10);  // inner width 50
    QSignalSpy changed(bar.get(), &ProgressBarCtl::PropertyChanged);

    bar->SetValue(150);
    EXPECT_EQ(bar->Value(), 100);
    EXPECT_EQ(BarColumns(*bar, 2).front(), 2);
    EXPECT_EQ(BarColumns(*bar, 2).back(), 51);  // W - 3
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.takeFirst().at(0).toString(), "Value");

    bar->SetValue(-5);
    EXPECT_EQ(bar->Value(), 0);
    EXPECT_TRUE(BarColumns(*bar, 2).empty());
}

TEST(ProgressBarCtl, WritingTheShownValueAgainDoesNothing) {
    plat::testing::FakeServices fakes;
    auto bar = MakeBar(54, 10);
    bar->SetValue(30);
    QSignalSpy changed(bar.get(), &ProgressBarCtl::PropertyChanged);
    const int draws = bar->DrawCount();
    bar->SetValue(30);
    bar->SetValue(50);
    bar->SetValue(50);
    EXPECT_EQ(bar->DrawCount(), draws + 1);
    EXPECT_EQ(changed.count(), 1);
    // Clamped writes of the value shown count as the same value.
    bar->SetValue(100);
    const int full = bar->DrawCount();
    bar->SetValue(180);
    EXPECT_EQ(bar->DrawCount(), full);
}

TEST(ProgressBarCtl, BarEndRoundsHalfToEven) {
    plat::testing::FakeServices fakes;
    struct Case {
        int width;  // outer width: inner width + 4
        int value;
        int lastColumn;  // -1: no bar
    };
    const Case cases[] = {
        {44, 1, -1},   // 0.4 + 1 rounds to 1: no bar
        {54, 1, 2},    // 1.5 rounds to 2: one pixel at x = 2
        {54, 0, -1},
        {44, 50, 21},  // 20 + 1
        {104, 25, 26}, // 25 + 1
        {54, 5, 4},    // 2.5 + 1 = 3.5 rounds to 4
        {54, 3, 2},    // 1.5 + 1 = 2.5 rounds to 2
    };
    for (const auto& c : cases) {
        auto bar = MakeBar(c.width, 12);
        bar->SetValue(c.value);
        const auto xs = BarColumns(*bar, 5);
        if (c.lastColumn < 0) {
            EXPECT_TRUE(xs.empty()) << c.width << " " << c.value;
        } else {
            ASSERT_FALSE(xs.empty()) << c.width << " " << c.value;
            EXPECT_EQ(xs.front(), 2);
            EXPECT_EQ(xs.back(), c.lastColumn) << c.width << " " << c.value;
        }
    }
}

TEST(ProgressBarCtl, SunkenFrameAndBackgroundMargin) {
    plat::testing::FakeServices fakes;
    auto bar = MakeBar(20, 9);
    bar->SetValue(100);
    const int W = 20, H = 9;
    // Top and left edges in the shadow, right and bottom (with all their corners) in the light colour.
    EXPECT_EQ(At(*bar, 0, 0), kShadow);
    EXPECT_EQ(At(*bar, 5, 0), kShadow);
    EXPECT_EQ(At(*bar, 0, 4), kShadow);
    EXPECT_EQ(At(*bar, W - 1, 0), kLight);
    EXPECT_EQ(At(*bar, W - 1, 4), kLight);
    EXPECT_EQ(At(*bar, 0, H - 1), kLight);
    EXPECT_EQ(At(*bar, W - 1, H - 1), kLight);
    EXPECT_EQ(At(*bar, 5, H - 1), kLight);
    // The ring just inside the frame keeps the background; the full bar covers x 2..W-3, y 2..H-3.
    for (int x = 1; x < W - 1; ++x) {
        EXPECT_EQ(At(*bar, x, 1), kBack) << x;
        EXPECT_EQ(At(*bar, x, H - 2), kBack) << x;
    }
    EXPECT_EQ(At(*bar, 1, 4), kBack);
    EXPECT_EQ(At(*bar, W - 2, 4), kBack);
    EXPECT_EQ(At(*bar, 2, 2), kBar);
    EXPECT_EQ(At(*bar, W - 3, H - 3), kBar);
}

TEST(ProgressBarCtl, ColourChangesRedrawFrameAndBar) {
    plat::testing::FakeServices fakes;
    auto bar = MakeBar(20, 9);
    bar->SetValue(100);
    const struct {
        void (ProgressBarCtl::*set)(OleColor);
        QString key;
        int x, y;
    } cases[] = {
        {&ProgressBarCtl::SetBorderLight, "BorderLight", 19, 8},
        {&ProgressBarCtl::SetBorderShadow, "BorderShadow", 0, 0},
        {&ProgressBarCtl::SetBackColor, "BackColor", 1, 1},
        {&ProgressBarCtl::SetForeColor, "ForeColor", 5, 5},
    };
    constexpr OleColor kNew = plat::RGB(0, 255, 0);
    for (const auto& c : cases) {
        QSignalSpy changed(bar.get(), &ProgressBarCtl::PropertyChanged);
        (bar.get()->*c.set)(kNew);
        EXPECT_EQ(At(*bar, c.x, c.y), kNew) << c.key.toStdString();
        ASSERT_EQ(changed.count(), 1);
        EXPECT_EQ(changed.at(0).at(0).toString(), c.key);
        (bar.get()->*c.set)(c.key == "BorderLight" ? kLight : c.key == "BorderShadow" ? kShadow
                           : c.key == "BackColor" ? kBack : kBar);
    }
}

TEST(ProgressBarCtl, GrowsToTheSmallestBar) {
    plat::testing::FakeServices fakes;
    auto narrow = MakeBar(6, 12);
    EXPECT_EQ(narrow->width(), 8);
    auto low = MakeBar(30, 3);
    EXPECT_EQ(low->height(), 5);

    // At exactly 8 x 5 the inside is 4 x 1 and a full bar is the single row y = 2 from x = 2 to 5.
    auto smallest = MakeBar(6, 3);
    EXPECT_EQ(smallest->size(), QSize(8, 5));
    EXPECT_EQ(smallest->LarguraInterna(), 4);
    EXPECT_EQ(smallest->AlturaInterna(), 1);
    smallest->SetValue(100);
    EXPECT_EQ(BarColumns(*smallest, 2), (std::vector<int>{2, 3, 4, 5}));
    EXPECT_TRUE(BarColumns(*smallest, 1).empty());
    EXPECT_TRUE(BarColumns(*smallest, 3).empty());
}

TEST(ProgressBarCtl, MouseReachesTheHostInTheBarsPixels) {
    plat::testing::FakeServices fakes;
    auto bar = MakeBar(60, 12);
    std::vector<QString> seen;
    auto record = [&](const char* name) {
        return [&seen, name](int& Button, int& Shift, float& X, float& Y) {
            seen.push_back(QStringLiteral("%1 %2 %3 %4 %5").arg(name).arg(Button).arg(Shift).arg(X).arg(Y));
        };
    };
    QObject::connect(bar.get(), &ProgressBarCtl::MouseDown, record("MouseDown"));
    QObject::connect(bar.get(), &ProgressBarCtl::MouseUp, record("MouseUp"));
    QObject::connect(bar.get(), &ProgressBarCtl::Click, [&] { seen.push_back("Click"); });
    QTest::mouseClick(bar.get(), Qt::LeftButton, Qt::ShiftModifier, QPoint(17, 6));
    EXPECT_EQ(seen, (std::vector<QString>{"MouseDown 1 1 17 6", "MouseUp 1 1 17 6", "Click"}));
}

TEST(ProgressBarCtl, StoredSettings) {
    plat::testing::FakeServices fakes;
    ctl::PropertyBag vazio;
    ProgressBarCtl().WriteProperties(vazio);
    EXPECT_TRUE(vazio.IsEmpty());  // every value at its default

    // The progress window stores only Value = 0, so its bar starts empty; a stored value is not clamped.
    auto bar = MakeBar(40, 10);
    bar->ReadProperties(ctl::PropertyBag{{"Value", 0}});
    EXPECT_EQ(bar->Value(), 0);
    EXPECT_EQ(bar->BackColor(), plat::vbButtonFace);
    EXPECT_TRUE(BarColumns(*bar, 4).empty());
    bar->ReadProperties(ctl::PropertyBag{{"Value", 300}, {"ForeColor", qint64(kBar)}});
    EXPECT_EQ(bar->Value(), 300);

    ctl::PropertyBag bag;
    bar->SetBorderShadow(plat::RGB(1, 2, 3));
    bar->SetValue(7);
    bar->WriteProperties(bag);
    ProgressBarCtl copy;
    copy.ReadProperties(bag);
    EXPECT_EQ(copy.Value(), 7);
    EXPECT_EQ(copy.ForeColor(), kBar);
    EXPECT_EQ(copy.BorderShadow(), plat::RGB(1, 2, 3));
    EXPECT_EQ(copy.BorderLight(), plat::vb3DHighlight);
    EXPECT_FALSE(bag.Contains("BorderLight"));
}
