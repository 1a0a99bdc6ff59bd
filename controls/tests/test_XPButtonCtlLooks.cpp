// The fourteen looks: edge pixels in each state, focus rectangle, caption styles, pictures, shapes and background.
#include <QApplication>
#include <QBuffer>
#include <QFocusEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <set>

#include "controls/XPButtonCtl.h"
#include "testing/Fakes.h"

using ctl::XPButtonCtl;
using plat::OleColor;
using plat::RGB;

namespace {

constexpr int W = 75;
constexpr int H = 25;

OleColor Px(const XPButtonCtl& b, int x, int y) {
    const QRgb c = b.Image().pixel(x, y);
    return RGB(qRed(c), qGreen(c), qBlue(c));
}

// The colours found in a rectangle of the image.
std::set<OleColor> ColoursIn(const XPButtonCtl& b, const plat::Rect& r) {
    std::set<OleColor> out;
    for (int y = std::max(r.top, 0); y < std::min(r.bottom, b.Image().height()); ++y)
        for (int x = std::max(r.left, 0); x < std::min(r.right, b.Image().width()); ++x) out.insert(Px(b, x, y));
    return out;
}

// The box around every pixel of a colour, or an empty rectangle.
plat::Rect BoxOf(const QImage& img, OleColor c) {
    plat::Rect box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            if (RGB(qRed(p), qGreen(p), qBlue(p)) != c) continue;
            box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), std::max(box.bottom, y + 1)};
        }
    return box;
}

// The box around every pixel that differs between two images.
plat::Rect Difference(const QImage& a, const QImage& b) {
    plat::Rect box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                       std::max(box.bottom, y + 1)};
    return box;
}

QImage Filled(int w, int h, QRgb c) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

}  // namespace

class XPButtonLooks : public ::testing::Test {
protected:
    void SetUp() override {
        host.resize(200, 80);
        btn = new XPButtonCtl(&host, "btnOK");
        btn->setGeometry(10, 10, W, H);
        btn->SetColorScheme(3);
        btn->SetCaption("");
        host.show();
    }
    void Look(int type, bool hover = false) {
        btn->SetButtonType(type);
        fakes.pointer.widgetUnder = hover ? static_cast<QWidget*>(btn) : nullptr;
        if (hover) {
            QMouseEvent e(QEvent::MouseMove, QPointF(5, 5), QPointF(btn->mapToGlobal(QPoint(5, 5))), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(btn, &e);
        } else {
            fakes.timers.Advance(20);
        }
        btn->Refresh();
    }
    void Press() {
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(btn->mapToGlobal(QPoint(5, 5))),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(btn, &e);
    }
    void Focus(bool in) {
        QFocusEvent e(in ? QEvent::FocusIn : QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(btn, &e);
    }

    plat::testing::FakeServices fakes;
    QWidget host;
    XPButtonCtl* btn = nullptr;
};

struct PixelCase {
    int type;
    bool hover;
    int x, y;
    OleColor want;
};

// Fixed grey scheme: face C0C0C0, shadow 808080, light DFDFDF, highlight FFFFFF, dark 000000, selection 800000.
TEST_F(XPButtonLooks, NormalAndHoverEdges) {
    const PixelCase cases[] = {
        {1, false, 0, 12, 0x000000}, {1, false, 1, 12, 0xFFFFFF}, {1, false, 2, 12, 0xFFFFFF},
        {1, false, W - 2, 12, 0x808080}, {1, false, 12, H - 2, 0x808080},
        {2, false, 0, 12, 0xFFFFFF}, {2, false, 1, 12, 0xDFDFDF}, {2, false, W - 1, 12, 0x000000},
        {2, false, W - 2, 12, 0x808080}, {2, false, 12, H - 1, 0x000000},
        {3, false, 0, 12, RGB(0, 60, 115)}, {3, false, 1, 1, RGB(16, 77, 123)}, {3, false, 1, 12, RGB(235, 235, 234)},
        {3, true, 1, 12, RGB(255, 178, 49)}, {3, true, 12, H - 2, RGB(231, 150, 0)},
        {4, false, 0, 12, 0x000000}, {4, false, 1, 12, 0xDFDFDF}, {4, false, 2, 12, 0xFFFFFF},
        {4, false, W - 2, 12, 0x808080},
        {5, false, 0, 12, 0x666666}, {5, false, 1, 12, 0xFFFFFF}, {5, false, W - 2, 12, 0x666666},
        {5, false, W - 1, 12, 0xFFFFFF}, {5, false, 1, H - 2, 0x9A9A9A}, {5, false, 5, 5, 0xCCCCCC},
        {6, false, 0, 12, 0xE7E7E7}, {6, false, 1, 12, 0xE7E7E7}, {6, false, W - 1, 12, 0x808080},
        {7, false, 0, 12, 0xFFFFFF}, {7, false, W - 1, 12, 0x808080}, {7, false, 1, 12, 0xC0C0C0},
        {8, false, 0, 12, 0xC0C0C0}, {8, true, 0, 12, 0xFFFFFF}, {8, true, W - 1, 12, 0x808080},
        {9, false, 0, 12, 0xC0C0C0}, {9, true, 0, 12, 0x800000}, {9, true, 5, 5, 0xD1ADAD},
        {10, false, 0, 12, 0xC0C0C0}, {10, true, 0, 0, 0xC0C0C0},
        {12, false, 0, 12, 0xC0C0C0}, {12, true, 0, 12, 0xFFFFFF}, {12, true, 1, 12, 0xDFDFDF},
        {12, true, W - 1, 12, 0x000000},
        {13, false, 37, 12, 0xC0C0C0},
        {14, false, 0, 12, 0x4E4E4E}, {14, false, 1, 12, 0xB7B7B7}, {14, false, 2, 12, 0xFFFFFF},
        {14, false, 10, 3, 0xFFFFFF}, {14, false, 10, 12, 0xE3E3E3}, {14, true, 10, 12, 0xDFDFDF},
    };
    for (const PixelCase& k : cases) {
        Look(k.type, k.hover);
        EXPECT_EQ(Px(*btn, k.x, k.y), k.want) << "type " << k.type << " hover " << k.hover << " at " << k.x << ","
                                              << k.y << std::hex << " got " << Px(*btn, k.x, k.y);
    }
}

TEST_F(XPButtonLooks, PressedEdges) {
    const PixelCase cases[] = {
        {1, false, 0, 12, 0x000000}, {1, false, 1, 12, 0x808080}, {1, false, W - 2, 12, 0xFFFFFF},
        {2, false, 0, 12, 0x000000}, {2, false, 1, 12, 0x808080}, {2, false, W - 1, 12, 0xFFFFFF},
        {2, false, W - 2, 12, 0xDFDFDF},
        {3, false, 0, 12, RGB(0, 60, 115)}, {3, false, 1, 12, RGB(176, 176, 167)},
        {4, false, 0, 12, 0x000000}, {4, false, 1, 12, 0x404040}, {4, false, 2, 12, 0x606060},
        {4, false, 5, 5, 0x707070},
        {5, false, 0, 12, 0x666666}, {5, false, W - 1, 12, 0xFFFFFF}, {5, false, 5, 5, 0x909090},
        {6, false, 0, 12, 0x808080}, {6, false, W - 1, 12, 0xE7E7E7},
        {7, false, 0, 12, 0x808080}, {7, false, W - 1, 12, 0xFFFFFF},
        {8, false, 0, 12, 0x808080}, {8, false, W - 1, 12, 0xFFFFFF},
        {9, false, 0, 12, 0x800000}, {9, false, 5, 5, 0xC0C0C0}, {9, true, 5, 5, RGB(128, 128, 191)},
        {12, false, 0, 12, 0x000000}, {12, false, 1, 12, 0x808080}, {12, false, W - 1, 12, 0xFFFFFF},
        {13, false, 37, 12, 0xA0A0A0},
        {14, false, 0, 12, 0x505050}, {14, false, 5, 5, 0xB7B7B7}, {14, false, W - 2, 12, 0xFFFFFF},
    };
    for (const PixelCase& k : cases) {
        Look(k.type, k.hover);
        Press();
        ASSERT_EQ(btn->EstadoAtual(), 2);
        EXPECT_EQ(Px(*btn, k.x, k.y), k.want) << "type " << k.type << " hover " << k.hover << " at " << k.x << ","
                                              << k.y << std::hex << " got " << Px(*btn, k.x, k.y);
        QMouseEvent up(QEvent::MouseButtonRelease, QPointF(500, 5), QPointF(500, 5), Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
        QApplication::sendEvent(btn, &up);
    }
}

TEST_F(XPButtonLooks, DisabledEdges) {
    btn->SetEnabled(false);
    const PixelCase cases[] = {
        {1, false, 1, 12, 0xFFFFFF}, {1, false, 0, 12, 0x000000},
        {2, false, 0, 12, 0xFFFFFF}, {2, false, W - 1, 12, 0x000000},
        {3, false, 5, 5, RGB(216, 216, 210)}, {3, false, 0, 12, RGB(156, 156, 135)}, {3, false, 1, 1, RGB(168, 168, 150)},
        {5, false, 0, 12, 0x808080}, {5, false, W - 1, 12, 0x808080}, {5, false, 5, 5, 0xC0C0C0},
        {7, false, 0, 12, 0xFFFFFF},
        {14, false, 0, 12, 0x4E4E4E}, {14, false, 2, 12, 0xFFFFFF},
    };
    for (const PixelCase& k : cases) {
        Look(k.type);
        EXPECT_EQ(Px(*btn, k.x, k.y), k.want) << "type " << k.type << " at " << k.x << "," << k.y << std::hex
                                              << " got " << Px(*btn, k.x, k.y);
    }
    // Look 13 disabled: no outline, only the face inside the elliptical window.
    Look(13);
    EXPECT_EQ(ColoursIn(*btn, {0, 0, W, H}), std::set<OleColor>({0xC0C0C0}));
}

TEST_F(XPButtonLooks, DisabledCaptionIsEngravedInHighlightAndShadow) {
    btn->SetCaption("Sair");
    Look(2);
    plat::Rect text = btn->RetTexto();
    text.right += 1;
    text.bottom += 1;
    EXPECT_TRUE(ColoursIn(*btn, text).count(0x000000));
    btn->SetEnabled(false);
    const auto colours = ColoursIn(*btn, text);
    EXPECT_TRUE(colours.count(0xFFFFFF));
    EXPECT_TRUE(colours.count(0x808080));
    EXPECT_FALSE(colours.count(0x000000));
}

TEST_F(XPButtonLooks, GradientOfLookThreeDarkensRowByRow) {
    Look(3);
    ASSERT_EQ(btn->CoresAtuais().faceClara, 0xF0F0F0u);
    for (int i = 3; i <= H - 4; ++i) {
        const int blue = 240 + (240 * -i) / 192;
        EXPECT_EQ(Px(*btn, 4, i), RGB(240 - i, 240 - i, blue)) << "row " << i;
    }
}

TEST_F(XPButtonLooks, FocusRectangleInsetByLook) {
    struct Case {
        int type;
        plat::Rect box;
    };
    const Case cases[] = {
        {1, {4, 4, W - 4, H - 4}}, {6, {4, 4, W - 4, H - 4}}, {7, {3, 3, W - 3, H - 3}},
        {12, {3, 3, W - 3, H - 3}}, {14, {6, 6, W - 4, H - 4}},
    };
    for (const Case& k : cases) {
        Look(k.type);
        const QImage plain = btn->Image();
        Focus(true);
        EXPECT_EQ(Difference(plain, btn->Image()), k.box) << "type " << k.type;
        EXPECT_EQ(btn->RetFoco(), k.box);
        Focus(false);
        EXPECT_EQ(btn->Image(), plain);
    }
    // Look 2 shows it only as the default button; then the dark frame surrounds it.
    Look(2);
    QImage plain = btn->Image();
    Focus(true);
    EXPECT_EQ(btn->Image(), plain);
    btn->SetDefault(true);
    EXPECT_EQ(Px(*btn, 0, 12), 0x000000u);
    EXPECT_EQ(Px(*btn, 1, 12), 0xFFFFFFu);
    btn->SetShowFocusRect(false);
    EXPECT_EQ(Px(*btn, 0, 12), 0xFFFFFFu);
    btn->SetShowFocusRect(true);
    btn->SetDefault(false);
    Focus(false);

    // Look 3 shows the focus as its blue edges, and the hover edges win over them; disabled shows none.
    Look(3);
    Focus(true);
    EXPECT_EQ(Px(*btn, 1, 12), RGB(140, 174, 231));
    EXPECT_EQ(Px(*btn, 4, 4), RGB(236, 236, 235));  // no dotted rectangle
    Look(3, true);
    EXPECT_EQ(Px(*btn, 1, 12), RGB(255, 178, 49));
    Look(1);
    btn->SetEnabled(false);
    plain = btn->Image();
    Focus(false);
    EXPECT_EQ(btn->Image(), plain);
}

TEST_F(XPButtonLooks, LookFiveFramesTheCaptionWithTheFocus) {
    btn->SetCaption("OK");
    Look(5);
    Focus(true);
    const plat::Rect t = btn->RetTexto();
    EXPECT_EQ(Px(*btn, t.left - 2, t.top - 1), RGB(153, 153, 204));
}

TEST_F(XPButtonLooks, PressedCaptionMovesExceptInLookFive) {
    btn->SetColorScheme(2);
    btn->SetBackColor(0xC0C0C0);
    btn->SetForeColor(RGB(255, 0, 0));
    btn->SetForeOver(RGB(255, 0, 0));
    btn->SetCaption("Sair");
    for (int type : {1, 5}) {
        Look(type);
        const plat::Rect normal = BoxOf(btn->Image(), RGB(255, 0, 0));
        Press();
        plat::Rect pressed = BoxOf(btn->Image(), RGB(255, 0, 0));
        ASSERT_FALSE(normal.IsEmpty());
        if (type == 1) pressed.Offset(-1, -1);
        EXPECT_EQ(pressed, normal) << "type " << type;
        QMouseEvent up(QEvent::MouseButtonRelease, QPointF(500, 5), QPointF(500, 5), Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
        QApplication::sendEvent(btn, &up);
    }
}

TEST_F(XPButtonLooks, SpecialEffectCopiesOfTheCaption) {
    btn->SetCaption("Sair");
    struct Case {
        int effect;
        bool dark, light;
    };
    const Case cases[] = {{0, false, false}, {1, true, true}, {2, true, true}, {3, true, false}};
    for (const Case& k : cases) {
        btn->SetSpecialEffect(k.effect);
        Look(7);
        const auto colours = ColoursIn(*btn, {3, 3, W - 3, H - 3});
        EXPECT_EQ(colours.count(0x989898) == 1, k.dark) << "effect " << k.effect;
        EXPECT_EQ(colours.count(0xE8E8E8) == 1, k.light) << "effect " << k.effect;
    }
}

TEST_F(XPButtonLooks, CheckedTwoStateButtonPaintsPressed) {
    btn->SetCheckBoxBehaviour(true);
    btn->SetValue(true);
    for (int type : {2, 7, 14}) {
        Look(type);
        EXPECT_EQ(btn->EstadoAtual(), 2) << type;
    }
    EXPECT_EQ(Px(*btn, 0, 12), 0x505050u);
}

TEST_F(XPButtonLooks, LookFourteenAsDefaultPaintsABoldCaptionOnly) {
    btn->SetCaption("Sair");
    Look(14);
    btn->SetFontBold(true);
    const QImage bold = btn->Image();
    btn->SetFontBold(false);
    const QImage plain = btn->Image();
    ASSERT_NE(bold, plain);
    btn->SetDefault(true);
    EXPECT_EQ(btn->Image(), bold);
    EXPECT_FALSE(btn->FontBold());
    EXPECT_TRUE(btn->DesenhoLiberado());
}

TEST_F(XPButtonLooks, OwnColoursPaintTheHoverLookInBackOver) {
    btn->SetColorScheme(2);
    btn->SetBackColor(RGB(255, 255, 255));
    btn->SetBackOver(RGB(255, 255, 0));
    Look(7, true);
    EXPECT_EQ(Px(*btn, 5, 5), RGB(255, 255, 0));
    EXPECT_EQ(btn->CoresAtuais().face, RGB(255, 255, 255));
    Look(7);
    EXPECT_EQ(Px(*btn, 5, 5), RGB(255, 255, 255));
}

TEST_F(XPButtonLooks, WindowShapeByLook) {
    struct Case {
        int type;
        std::vector<QPoint> out, in;
    };
    const Case cases[] = {
        {1, {{0, 0}, {W - 1, 0}, {0, H - 1}, {W - 1, H - 1}}, {{1, 0}, {0, 1}}},
        {14, {{0, 0}, {W - 1, H - 1}}, {{1, 0}}},
        {5, {{W - 1, 0}, {0, H - 1}}, {{0, 0}, {W - 1, H - 1}}},
        {3, {{0, 0}, {1, 0}, {0, 1}, {W - 2, 0}, {W - 1, 1}, {1, H - 1}, {0, H - 2}, {W - 2, H - 1}, {W - 1, H - 2}},
         {{1, 1}, {2, 0}, {W - 2, 1}, {W - 3, H - 1}}},
        {4, {{0, 0}, {W - 1, H - 1}}, {{1, 1}}},
        {2, {}, {{0, 0}, {W - 1, H - 1}}},
        {13, {{0, 0}, {W - 1, 0}, {2, 2}}, {{W / 2, 0}, {0, H / 2}, {W / 2, H / 2}}},
    };
    for (const Case& k : cases) {
        Look(k.type);
        ASSERT_TRUE(btn->WindowRegion());
        for (const QPoint& p : k.out) EXPECT_FALSE(btn->WindowRegion()->Contains(p.x(), p.y())) << k.type << " " << p.x() << "," << p.y();
        for (const QPoint& p : k.in) EXPECT_TRUE(btn->WindowRegion()->Contains(p.x(), p.y())) << k.type << " " << p.x() << "," << p.y();
        EXPECT_EQ(btn->mask().isEmpty(), false);
    }
}

TEST_F(XPButtonLooks, TransparentLookShowsTheParentBehindIt) {
    QWidget parent;
    parent.resize(200, 80);
    QPalette pal = parent.palette();
    pal.setColor(QPalette::Window, QColor(0, 128, 0));
    parent.setPalette(pal);
    parent.setAutoFillBackground(true);
    auto* b = new XPButtonCtl(&parent, "btnFundo");
    b->setGeometry(20, 20, W, H);
    b->SetCaption("");
    b->SetButtonType(11);
    parent.show();
    EXPECT_EQ(Px(*b, 5, 5), RGB(0, 128, 0));
    EXPECT_EQ(b->height(), H);

    // Taking look 11 after being shown with another look paints the face instead.
    Look(11);
    EXPECT_EQ(Px(*btn, 5, 5), btn->CoresAtuais().face);
}

class XPButtonPictures : public XPButtonLooks {
protected:
    void SetUp() override {
        XPButtonLooks::SetUp();
        btn->SetColorScheme(2);  // white face: the mask colour shows
        btn->SetBackColor(RGB(255, 255, 255));
        // 6 × 5, not a multiple of 4 wide: a mask-coloured first column, red elsewhere.
        QImage img = Filled(6, 5, qRgb(255, 0, 0));
        for (int y = 0; y < 5; ++y) img.setPixel(0, y, qRgb(192, 192, 192));
        pic = plat::Picture::FromImage(img);
    }
    plat::Picture pic;
};

TEST_F(XPButtonPictures, PlacedBesideOrCentredOnTheCaption) {
    btn->SetPictureNormal(pic);
    btn->SetCaption("OK");
    Look(7);
    const plat::Rect t = btn->RetTexto();
    EXPECT_EQ(btn->FiguraX(), t.left - 6 - 4);
    EXPECT_EQ(btn->FiguraY(), (H - 5) / 2);
    btn->SetPicturePosition(1);
    EXPECT_EQ(btn->FiguraX(), btn->RetTexto().right + 4);
    btn->SetPicturePosition(2);
    EXPECT_EQ(btn->FiguraY(), btn->RetTexto().top - 5 - 2);
    const plat::Rect above = btn->RetTexto();
    const int aboveX = btn->FiguraX(), aboveY = btn->FiguraY();
    btn->SetPicturePosition(9);  // outside 0 to 4: the previous layout stays
    EXPECT_EQ(btn->RetTexto(), above);
    EXPECT_EQ(btn->FiguraX(), aboveX);
    EXPECT_EQ(btn->FiguraY(), aboveY);
    for (const char* caption : {"", "   "}) {
        btn->SetPicturePosition(0);
        btn->SetCaption(caption);
        EXPECT_EQ(btn->FiguraX(), (W - 6) / 2) << '"' << caption << '"';
        EXPECT_EQ(btn->FiguraY(), (H - 5) / 2);
    }
}

TEST_F(XPButtonPictures, MaskColourGreyscaleAndDisabledSilhouette) {
    btn->SetPictureNormal(pic);
    Look(7);
    const int x = btn->FiguraX(), y = btn->FiguraY();
    EXPECT_EQ(Px(*btn, x, y + 4), RGB(255, 255, 255));  // the mask column lets the face through
    EXPECT_EQ(Px(*btn, x + 5, y + 4), RGB(255, 0, 0));  // every row lines up
    btn->SetUseMaskColor(false);
    EXPECT_EQ(Px(*btn, x, y), RGB(192, 192, 192));
    btn->SetUseMaskColor(true);
    btn->SetUseGreyscale(true);
    EXPECT_EQ(Px(*btn, x + 1, y), RGB(76, 76, 76));
    btn->SetUseGreyscale(false);

    // Disabled: a highlight copy one pixel down and right under a shadow silhouette.
    btn->SetColorScheme(3);
    btn->SetEnabled(false);
    const auto& k = btn->CoresAtuais();
    EXPECT_EQ(Px(*btn, x + 6, y + 5), k.realce);
    EXPECT_EQ(Px(*btn, x + 1, y), k.sombra);
    EXPECT_EQ(Px(*btn, x, y), k.face);
}

TEST_F(XPButtonPictures, LookNineBlendsAndLiftsThePicture) {
    btn->SetPictureNormal(pic);
    Look(9);
    const int x = btn->FiguraX(), y = btn->FiguraY();
    EXPECT_EQ(Px(*btn, x + 1, y), RGB(255, 85, 85));  // two thirds picture, one third white face
    Look(9, true);
    const auto& k = btn->CoresAtuais();
    EXPECT_EQ(Px(*btn, x + 4, y + 3), RGB(255, 0, 0));   // lifted one up and left
    EXPECT_EQ(Px(*btn, x + 6, y + 5), k.sombra);        // its shadow one down and right
}

TEST_F(XPButtonPictures, HoverAndPressedPictures) {
    const plat::Picture over = plat::Picture::FromImage(Filled(10, 10, qRgb(0, 0, 255)));
    btn->SetPictureOver(over);
    Look(7, true);
    EXPECT_EQ(ColoursIn(*btn, {3, 3, W - 3, H - 3}).count(RGB(0, 0, 255)), 0u);  // no normal picture: nothing

    btn->SetPictureNormal(pic);
    Look(7, true);
    const int x = btn->FiguraX(), y = btn->FiguraY();
    EXPECT_EQ(Px(*btn, x, y), RGB(0, 0, 255));
    // Cut to the normal picture's size.
    EXPECT_EQ(BoxOf(btn->Image(), RGB(0, 0, 255)), (plat::Rect{x, y, x + 6, y + 5}));
    Press();
    EXPECT_EQ(BoxOf(btn->Image(), RGB(0, 0, 255)), (plat::Rect{x + 1, y + 1, x + 7, y + 6}));
    btn->SetButtonType(5);
    Look(5, true);
    Press();
    EXPECT_EQ(BoxOf(btn->Image(), RGB(0, 0, 255)), (plat::Rect{x, y, x + 6, y + 5}));
}

TEST_F(XPButtonPictures, IconTransparencyTakesTheMaskColour) {
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    for (int y = 4; y < 12; ++y)
        for (int x = 4; x < 12; ++x) icon.setPixel(x, y, qRgba(0, 0, 255, 255));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!icon.save(&buffer, "ICO")) GTEST_SKIP() << "no icon writer";
    const plat::Picture ico = plat::Picture::FromData(bytes);
    ASSERT_EQ(ico.Type(), plat::PictureType::Icon);
    btn->SetPictureNormal(ico);
    Look(7);
    const int x = btn->FiguraX(), y = btn->FiguraY();
    EXPECT_EQ(Px(*btn, x + 1, y + 1), RGB(255, 255, 255));
    EXPECT_EQ(Px(*btn, x + 5, y + 5), RGB(0, 0, 255));
    btn->SetUseMaskColor(false);
    EXPECT_EQ(Px(*btn, x + 1, y + 1), RGB(192, 192, 192));
}

// Tiny buttons draw outside their few pixels; nothing may reach past the image.
TEST_F(XPButtonLooks, TinySizesPaintEveryLookSafely) {
    btn->SetCaption("&Texto longo demais");
    btn->SetPictureNormal(plat::Picture::FromImage(Filled(8, 8, qRgb(0, 0, 255))));
    for (const QSize size : {QSize(1, 1), QSize(2, 3), QSize(5, 4)}) {
        btn->resize(size);
        for (int type = 0; type <= 15; ++type) {
            for (bool enabled : {true, false}) {
                btn->SetEnabled(enabled);
                Look(type, true);
                Press();
                EXPECT_EQ(btn->Image().size(), size);
            }
        }
    }
}
