// The speech-balloon panel: the shape of each arrow position, corner sizes, the rim, minimum size and input.
#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "controls/MensagemCtl.h"
#include "testing/Fakes.h"

using ctl::MensagemCtl;
using plat::OleColor;

namespace {

OleColor At(const MensagemCtl& m, int x, int y) {
    const QRgb p = m.Image().pixel(x, y);
    return plat::RGB(qRed(p), qGreen(p), qBlue(p));
}

// A panel of w x h pixels on a shown window, so that resizes arrive as they happen.
struct Host {
    QWidget window;
    MensagemCtl* panel = nullptr;
    Host(int w, int h, int posSeta = 3) {
        window.resize(400, 300);
        panel = new MensagemCtl(&window);
        panel->SetPosSeta(posSeta);
        panel->setGeometry(10, 10, w, h);
        window.show();
    }
};

}  // namespace

TEST(MensagemCtl, CornerDiameter) {
    EXPECT_EQ(MensagemCtl::DiametroCanto(64, 64), 20);
    EXPECT_EQ(MensagemCtl::DiametroCanto(201, 74), 20);
    EXPECT_EQ(MensagemCtl::DiametroCanto(281, 99), 30);
    EXPECT_EQ(MensagemCtl::DiametroCanto(300, 300), 50);
    EXPECT_EQ(MensagemCtl::DiametroCanto(99, 300), 30);
}

TEST(MensagemCtl, ShapeOfEachArrowPosition) {
    // A panel of 201 x 74: D = 20. For each position a pixel next to the arrow's tip, one in its base, a
    // pixel of the strip beside the body outside the arrow, the body's four corner pixels (cut off by the
    // rounding) and a point half a corner along the body's top edge.
    struct Case {
        int pos;
        QPoint tip, base, strip;
        QRect body;  // left, top, right, bottom as passed to the rounded rectangle
    };
    const Case cases[] = {
        {1, {1, 9}, {21, 40}, {5, 65}, QRect(QPoint(22, 0), QPoint(200, 73))},
        {2, {1, 65}, {21, 34}, {5, 5}, QRect(QPoint(22, 0), QPoint(200, 73))},
        {3, {200, 9}, {179, 40}, {195, 65}, QRect(QPoint(0, 0), QPoint(179, 73))},
        {4, {200, 65}, {179, 34}, {195, 5}, QRect(QPoint(0, 0), QPoint(179, 73))},
        {5, {25, 2}, {40, 21}, {150, 5}, QRect(QPoint(0, 22), QPoint(200, 73))},
        {6, {176, 2}, {160, 21}, {50, 5}, QRect(QPoint(0, 22), QPoint(200, 73))},
        {7, {25, 72}, {40, 53}, {150, 68}, QRect(QPoint(0, 0), QPoint(200, 52))},
        {8, {176, 72}, {160, 53}, {50, 68}, QRect(QPoint(0, 0), QPoint(200, 52))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pos);
        const plat::Region r = MensagemCtl::FormaBalao(201, 74, c.pos);
        EXPECT_TRUE(r.Contains(c.tip.x(), c.tip.y()));
        EXPECT_TRUE(r.Contains(c.base.x(), c.base.y()));
        EXPECT_FALSE(r.Contains(c.strip.x(), c.strip.y()));
        const int l = c.body.left(), t = c.body.top(), rr = c.body.right() - 1, b = c.body.bottom() - 1;
        EXPECT_FALSE(r.Contains(l, t));
        EXPECT_FALSE(r.Contains(rr, t));
        EXPECT_FALSE(r.Contains(l, b));
        EXPECT_FALSE(r.Contains(rr, b));
        EXPECT_TRUE(r.Contains(l + 10, t));
        EXPECT_TRUE(r.Contains(l, t + 10));
        EXPECT_TRUE(r.Contains(rr - 10, b));
        // Right and bottom stay outside the body (away from the arrow).
        EXPECT_FALSE(r.Contains(rr + 1, c.pos <= 4 ? c.strip.y() : (t + b) / 2));
        EXPECT_FALSE(r.Contains(c.pos >= 5 ? c.strip.x() : (l + rr) / 2, b + 1));
    }
}

TEST(MensagemCtl, ArrowOutsideOneToEightLeavesNothing) {
    plat::testing::FakeServices fakes;
    Host host(201, 74, 3);
    for (int pos : {0, 9, -1}) {
        host.panel->SetPosSeta(pos);
        EXPECT_EQ(host.panel->PosSeta(), pos);
        ASSERT_TRUE(host.panel->Balao());
        EXPECT_TRUE(host.panel->Balao()->IsEmpty());
        EXPECT_NE(host.window.childAt(110, 47), host.panel);
    }
    host.panel->SetPosSeta(5);
    EXPECT_FALSE(host.panel->Balao()->IsEmpty());
    EXPECT_EQ(host.window.childAt(110, 47), host.panel);
}

TEST(MensagemCtl, SunkenRimInTheBackColour) {
    plat::testing::FakeServices fakes;
    Host host(201, 74, 3);  // body (0, 0)-(179, 73)
    constexpr OleColor kLtGray = plat::RGB(192, 192, 192), kGray = plat::RGB(128, 128, 128);
    for (OleColor back : {plat::RGB(255, 255, 225), plat::RGB(0, 90, 0)}) {
        QSignalSpy changed(host.panel, &MensagemCtl::PropertyChanged);
        host.panel->SetBackColor(back);
        EXPECT_EQ(changed.count(), 1);
        EXPECT_EQ(At(*host.panel, 90, 37), back);
        EXPECT_EQ(At(*host.panel, 90, 0), kGray);    // top edge
        EXPECT_EQ(At(*host.panel, 0, 37), kGray);    // left edge
        EXPECT_EQ(At(*host.panel, 90, 72), kLtGray); // bottom edge
        EXPECT_EQ(At(*host.panel, 178, 60), kLtGray);  // right edge below the arrow
        EXPECT_EQ(At(*host.panel, 90, 2), back);
    }
}

TEST(MensagemCtl, MinimumSizeThenOneBuild) {
    plat::testing::FakeServices fakes;
    Host host(201, 74);
    const int builds = host.panel->BuildCount();
    host.panel->resize(33, 33);  // 500 x 500 twips
    EXPECT_EQ(host.panel->size(), QSize(64, 64));
    EXPECT_EQ(host.panel->BuildCount(), builds + 1);
    EXPECT_EQ(host.panel->Balao()->Bounds().right, 64);

    // Width alone below the minimum.
    host.panel->resize(40, 100);
    EXPECT_EQ(host.panel->size(), QSize(64, 100));
}

TEST(MensagemCtl, PointerOutsideTheShapeMissesThePanel) {
    plat::testing::FakeServices fakes;
    Host host(201, 74, 1);  // panel at (10, 10); body from x = 22
    auto* label = new QLabel(QStringLiteral("Dica"), host.panel);
    label->setGeometry(0, 60, 100, 14);
    label->show();
    EXPECT_EQ(host.window.childAt(10 + 100, 10 + 37), host.panel);
    EXPECT_NE(host.window.childAt(10 + 5, 10 + 65), host.panel);  // the strip beside the body
    EXPECT_NE(host.window.childAt(10 + 22, 10 + 0), host.panel);  // past the rounded corner
    EXPECT_NE(host.window.childAt(10 + 5, 10 + 65), label);       // the host's label is clipped too
    EXPECT_EQ(host.window.childAt(10 + 40, 10 + 65), label);

    std::vector<QString> seen;
    QObject::connect(host.panel, &MensagemCtl::MouseDown, [&](int& b, int& s, float& x, float& y) {
        seen.push_back(QStringLiteral("MouseDown %1 %2 %3 %4").arg(b).arg(s).arg(x).arg(y));
    });
    QObject::connect(host.panel, &MensagemCtl::Click, [&] { seen.push_back("Click"); });
    QTest::mouseClick(host.panel, Qt::LeftButton, Qt::NoModifier, QPoint(100, 37));
    EXPECT_EQ(seen, (std::vector<QString>{"MouseDown 1 0 100 37", "Click"}));
}

TEST(MensagemCtl, KeysPassOnToTheHost) {
    plat::testing::FakeServices fakes;
    Host host(201, 74);
    std::vector<QString> seen;
    QObject::connect(host.panel, &MensagemCtl::KeyDown,
                     [&](int& k, int& s) { seen.push_back(QStringLiteral("KeyDown %1 %2").arg(k).arg(s)); });
    QObject::connect(host.panel, &MensagemCtl::KeyPress,
                     [&](int& a) { seen.push_back(QStringLiteral("KeyPress %1").arg(a)); });
    QObject::connect(host.panel, &MensagemCtl::KeyUp,
                     [&](int& k, int& s) { seen.push_back(QStringLiteral("KeyUp %1 %2").arg(k).arg(s)); });
    QTest::keyClick(host.panel, Qt::Key_A);
    QTest::keyClick(host.panel, Qt::Key_Escape);
    EXPECT_EQ(seen, (std::vector<QString>{"KeyDown 65 0", "KeyPress 97", "KeyUp 65 0", "KeyDown 27 0", "KeyPress 27",
                                          "KeyUp 27 0"}));
}

TEST(MensagemCtl, StoredSettings) {
    plat::testing::FakeServices fakes;
    Host host(201, 74);
    // A new instance shows the tip background; the store's default for it is the button face.
    EXPECT_EQ(host.panel->BackColor(), plat::vbInfoBackground);
    EXPECT_EQ(host.panel->PosSeta(), 3);
    // A disabled window does not make the panel's own state false.
    host.window.setEnabled(false);
    EXPECT_TRUE(host.panel->Enabled());
    ctl::PropertyBag bag;
    host.panel->WriteProperties(bag);
    host.window.setEnabled(true);
    EXPECT_TRUE(bag.Contains("BackColor"));
    EXPECT_FALSE(bag.Contains("PosSeta"));
    EXPECT_FALSE(bag.Contains("Enabled"));

    // Reading stores the values without building the balloon.
    const int builds = host.panel->BuildCount();
    host.panel->ReadProperties(ctl::PropertyBag{{"PosSeta", 7}, {"Enabled", false}});
    EXPECT_EQ(host.panel->PosSeta(), 7);
    EXPECT_EQ(host.panel->BackColor(), plat::vbButtonFace);
    EXPECT_FALSE(host.panel->Enabled());
    EXPECT_EQ(host.panel->BuildCount(), builds);
    host.panel->resize(210, 80);
    EXPECT_EQ(host.panel->BuildCount(), builds + 1);
    EXPECT_TRUE(host.panel->Balao()->Contains(25, 78));  // the arrow now at the bottom left
}
