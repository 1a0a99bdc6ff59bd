// The picture box: persistent drawing with the runtime's methods, scale modes, background and mouse codes.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <numbers>

#include "platform/PictureBox.h"
#include "platform/RasterCanvas.h"

using namespace plat;

namespace {

constexpr OleColor kWhite = RGB(255, 255, 255);
constexpr OleColor kBlack = RGB(0, 0, 0);
constexpr OleColor kRed = RGB(255, 0, 0);

// A borderless box in pixels with a white background.
std::unique_ptr<PictureBox> MakeBox(int w, int h) {
    auto box = std::make_unique<PictureBox>();
    box->SetBorderStyle(PictureBox::vbBSNone);
    box->SetScaleMode(PictureBox::vbPixels);
    box->resize(w, h);
    box->SetBackColor(kWhite);
    return box;
}

int Count(const PictureBox& box, OleColor c) {
    int n = 0;
    for (int y = 0; y < box.Image().height(); ++y)
        for (int x = 0; x < box.Image().width(); ++x) n += box.Point(x, y) == static_cast<long>(c);
    return n;
}

}  // namespace

TEST(PictureBox, LinesAndBoxesFollowTheRuntimesCorners) {
    auto box = MakeBox(20, 20);
    box->Line(0, 0, 10, 0, kBlack);
    EXPECT_EQ(Count(*box, kBlack), 10);  // pixels 0..9
    EXPECT_EQ(box->Point(10, 0), static_cast<long>(kWhite));
    EXPECT_EQ(box->CurrentX(), 10);

    box->Cls();
    box->Line(2, 2, 5, 5, kRed, PictureBox::BoxFilled);
    EXPECT_EQ(Count(*box, kRed), 16);
    EXPECT_EQ(box->Point(5, 5), static_cast<long>(kRed));

    box->Cls();
    box->Line(5, 5, 2, 2, kBlack, PictureBox::Box);  // outline, corners in either order, both included
    EXPECT_EQ(Count(*box, kBlack), 12);
    EXPECT_EQ(box->Point(3, 3), static_cast<long>(kWhite));  // transparent FillStyle leaves the inside
    box->SetFillStyle(0);
    box->SetFillColor(kRed);
    box->Line(2, 2, 5, 5, kBlack, PictureBox::Box);
    EXPECT_EQ(box->Point(3, 3), static_cast<long>(kRed));

    box->Cls();
    box->SetCurrentX(1);
    box->SetCurrentY(1);
    box->LineFromCurrent(1, 4);
    EXPECT_EQ(box->Point(1, 3), static_cast<long>(ResolveColor(vbButtonText)));  // in ForeColor
    EXPECT_EQ(box->Point(1, 4), static_cast<long>(kWhite));
}

TEST(PictureBox, BoxesGiveTheCanvasRectanglesPixelsInEveryModeAndFill) {
    // The one-pixel frame is drawn without the canvas's rectangle; it must leave the same pixels, each once.
    const struct {
        int drawMode, fillStyle, width;
        QRect box;
    } cases[] = {
        {13, 1, 1, {2, 3, 9, 6}}, {7, 1, 1, {2, 3, 9, 6}},  {7, 0, 1, {1, 1, 12, 9}}, {6, 6, 1, {0, 0, 13, 10}},
        {7, 1, 1, {4, 2, 0, 7}},  {7, 1, 1, {3, 3, 3, 3}},  {7, 0, 2, {2, 2, 10, 8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.drawMode << " fill " << c.fillStyle << " box "
                                        << c.box.left() << "," << c.box.top() << " " << c.box.width());
        auto box = MakeBox(16, 14);
        QImage expected(16, 14, QImage::Format_RGB32);
        expected.fill(Qt::white);
        for (int i = 0; i < 2; ++i) {  // the second pass shows an exclusive-or frame that set a pixel twice
            box->SetDrawMode(c.drawMode);
            box->SetFillStyle(c.fillStyle);
            box->SetFillColor(kRed);
            box->SetDrawWidth(c.width);
            box->Line(c.box.left(), c.box.top(), c.box.left() + c.box.width(), c.box.top() + c.box.height(), kBlack,
                      PictureBox::Box);
            RasterCanvas dc(expected);
            dc.SetRop2(static_cast<Rop2>(c.drawMode));
            dc.SetBkMode(BkMode::Transparent);
            const SelectedPen pen(dc, Pen{PenStyle::Solid, c.width, kBlack});
            const SelectedBrush brush(dc, FillStyleBrush(c.fillStyle, kRed));
            const int l = std::min(c.box.left(), c.box.left() + c.box.width());
            const int r = std::max(c.box.left(), c.box.left() + c.box.width());
            const int t = std::min(c.box.top(), c.box.top() + c.box.height());
            const int b = std::max(c.box.top(), c.box.top() + c.box.height());
            dc.Rectangle(l, t, r + 1, b + 1);
            EXPECT_EQ(box->Image(), expected) << "pass " << i;
        }
    }
}

TEST(PictureBox, PSetPointAndDrawWidth) {
    auto box = MakeBox(10, 10);
    box->PSet(3, 4, kRed);
    EXPECT_EQ(box->Point(3, 4), static_cast<long>(kRed));
    EXPECT_EQ(Count(*box, kRed), 1);
    EXPECT_EQ(box->Point(-1, 0), -1);
    EXPECT_EQ(box->Point(10, 0), -1);
    box->SetDrawWidth(3);
    box->PSet(6, 6, kBlack);
    EXPECT_EQ(Count(*box, kBlack), 9);

    // XOR drawing mode: a second dot takes the first away.
    box->SetDrawWidth(1);
    box->SetDrawMode(7);
    box->PSet(1, 1, kRed);
    EXPECT_EQ(box->Point(1, 1), static_cast<long>(RGB(0, 255, 255)));
    box->PSet(1, 1, kRed);
    EXPECT_EQ(box->Point(1, 1), static_cast<long>(kWhite));
}

TEST(PictureBox, CircleWithAspectAndArcs) {
    auto box = MakeBox(41, 41);
    box->Circle(20, 20, 10, kBlack);
    EXPECT_EQ(box->Point(30, 20), static_cast<long>(kBlack));
    EXPECT_EQ(box->Point(10, 20), static_cast<long>(kBlack));
    EXPECT_EQ(box->Point(20, 10), static_cast<long>(kBlack));
    EXPECT_EQ(box->Point(20, 20), static_cast<long>(kWhite));

    box->Cls();
    box->Circle(20, 20, 10, kBlack, std::nullopt, std::nullopt, 0.5);  // flattened: 10 wide, 5 high
    EXPECT_EQ(box->Point(30, 20), static_cast<long>(kBlack));
    EXPECT_EQ(box->Point(20, 15), static_cast<long>(kBlack));
    EXPECT_EQ(box->Point(20, 10), static_cast<long>(kWhite));

    // Upper half only, and a negative end angle adds its radius.
    box->Cls();
    box->Circle(20, 20, 10, kBlack, 0.0, -std::numbers::pi);
    EXPECT_EQ(box->Point(20, 10), static_cast<long>(kBlack));
    EXPECT_EQ(box->Point(20, 30), static_cast<long>(kWhite));
    EXPECT_EQ(box->Point(15, 20), static_cast<long>(kBlack));  // on the radius to the left
    EXPECT_EQ(box->Point(25, 20), static_cast<long>(kWhite));
}

TEST(PictureBox, TwipsScale) {
    auto box = MakeBox(20, 20);
    box->SetScaleMode(PictureBox::vbTwips);
    EXPECT_EQ(box->ScaleWidth(), 300);
    box->PSet(150, 75, kRed);
    EXPECT_EQ(box->Point(150, 75), static_cast<long>(kRed));
    box->SetScaleMode(PictureBox::vbPixels);
    EXPECT_EQ(box->Point(10, 5), static_cast<long>(kRed));
}

TEST(PictureBox, BackgroundClsAndResizeKeepTheDrawing) {
    auto box = MakeBox(10, 10);
    box->PSet(2, 2, kBlack);
    box->resize(20, 12);
    EXPECT_EQ(box->Image().size(), QSize(20, 12));
    EXPECT_EQ(box->Point(2, 2), static_cast<long>(kBlack));
    EXPECT_EQ(box->Point(15, 11), static_cast<long>(kWhite));
    box->SetBackColor(vbButtonFace);  // erases, in the resolved system colour
    EXPECT_EQ(box->Point(2, 2), static_cast<long>(ResolveColor(vbButtonFace)));

    // The sunken border takes two pixels on every side.
    PictureBox framed;
    framed.resize(342, 390);
    EXPECT_EQ(framed.Image().size(), QSize(338, 386));

    // A background picture reappears with every Cls.
    QImage tile(4, 4, QImage::Format_RGB32);
    tile.fill(Qt::blue);
    box->SetPicture(Picture::FromImage(tile));
    box->Line(0, 0, 5, 0, kRed);
    box->Cls();
    EXPECT_EQ(box->Point(0, 0), static_cast<long>(RGB(0, 0, 255)));
    EXPECT_EQ(box->Point(5, 5), static_cast<long>(ResolveColor(vbButtonFace)));
    EXPECT_EQ(box->CurrentX(), 0);
}

TEST(PictureBox, PrintMovesTheCurrentPosition) {
    auto box = MakeBox(200, 60);
    box->SetForeColor(kBlack);
    const double h = box->TextHeight("X");
    box->SetCurrentX(5);
    box->SetCurrentY(3);
    box->Print("abc", false);
    EXPECT_EQ(box->CurrentX(), 5 + box->TextWidth("abc"));
    EXPECT_EQ(box->CurrentY(), 3);
    box->Print("");
    EXPECT_EQ(box->CurrentX(), 0);
    EXPECT_EQ(box->CurrentY(), 3 + h);
    EXPECT_EQ(box->TextHeight("a\rb"), 2 * h);
    EXPECT_GT(Count(*box, kBlack), 0);
}

TEST(PictureBox, PaintPictureWithMasks) {
    auto box = MakeBox(10, 10);
    QImage mask(4, 4, QImage::Format_RGB32);
    mask.fill(Qt::white);
    mask.setPixel(1, 1, qRgb(0, 0, 0));
    QImage sprite(4, 4, QImage::Format_RGB32);
    sprite.fill(Qt::black);
    sprite.setPixel(1, 1, qRgb(255, 0, 0));
    box->PaintPicture(Picture::FromImage(mask), 2, 2, 0, 0, 0, 0, 0, 0, SRCAND);
    box->PaintPicture(Picture::FromImage(sprite), 2, 2, 0, 0, 0, 0, 0, 0, SRCPAINT);
    EXPECT_EQ(box->Point(3, 3), static_cast<long>(kRed));
    EXPECT_EQ(Count(*box, kWhite), 99);

    box->PaintPicture(Picture::FromImage(sprite), 0, 0, 8, 8);  // stretched to twice its size
    EXPECT_EQ(box->Point(2, 2), static_cast<long>(kRed));
    EXPECT_EQ(box->Point(3, 3), static_cast<long>(kRed));
    EXPECT_EQ(box->Point(4, 4), static_cast<long>(kBlack));
}

TEST(PictureBox, MouseEventsCarryTheRuntimesCodes) {
    auto box = MakeBox(50, 50);
    box->SetScaleMode(PictureBox::vbTwips);
    QSignalSpy down(box.get(), &PictureBox::MouseDown);
    QSignalSpy up(box.get(), &PictureBox::MouseUp);
    QSignalSpy click(box.get(), &PictureBox::Click);
    QTest::mousePress(box.get(), Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier, QPoint(10, 20));
    QTest::mouseRelease(box.get(), Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier, QPoint(10, 20));
    ASSERT_EQ(down.count(), 1);
    EXPECT_EQ(down[0][0].toInt(), vbRightButton);
    EXPECT_EQ(down[0][1].toInt(), vbShiftMask | vbCtrlMask);
    EXPECT_EQ(down[0][2].toDouble(), 150);
    EXPECT_EQ(down[0][3].toDouble(), 300);
    EXPECT_EQ(up.count(), 1);
    EXPECT_EQ(click.count(), 1);
    EXPECT_EQ(ButtonCode(Qt::LeftButton | Qt::MiddleButton), vbLeftButton | vbMiddleButton);
    EXPECT_EQ(ShiftCodeOf(Qt::AltModifier), vbAltMask);
}

TEST(PictureBox, HdcDrawsIntoThePersistentImage) {
    auto box = MakeBox(10, 10);
    RasterCanvas& dc = box->hDC();
    box->resize(12, 12);  // the canvas survives a resize
    dc.FillRect({0, 0, 3, 3}, Brush::SolidColor(kRed));
    box->Refresh();
    EXPECT_EQ(Count(*box, kRed), 9);
    EXPECT_EQ(&box->hDC(), &dc);
}

// A picture that fills the box exactly shares its pixels with the box until the box is drawn on: drawing, through
// the box's own calls, its device context or its image, never reaches the picture, and Cls brings the picture back.
TEST(PictureBox, APictureThatFillsTheBoxIsNeverDrawnOnThroughIt) {
    auto box = MakeBox(6, 4);
    QImage azul(6, 4, QImage::Format_RGB32);
    azul.fill(Qt::blue);
    const Picture figura = Picture::FromImage(azul);
    box->SetPicture(figura);
    EXPECT_EQ(box->Image(), figura.Image());

    box->PSet(1, 1, kRed);
    box->hDC().BitBlt(3, 0, 1, 1, azul, 0, 0, SRCINVERT);
    box->Image().setPixel(5, 3, qRgb(0, 255, 0));
    EXPECT_EQ(box->Point(1, 1), static_cast<long>(kRed));
    EXPECT_EQ(box->Point(3, 0), static_cast<long>(kBlack));
    EXPECT_EQ(box->Point(5, 3), static_cast<long>(RGB(0, 255, 0)));
    EXPECT_EQ(figura.Image(), azul) << "the picture is untouched";
    EXPECT_EQ(box->Picture().Image(), azul);

    box->Cls();
    EXPECT_EQ(box->Image(), azul);
    // A smaller or transparent picture is drawn over the background as before.
    QImage meio(3, 4, QImage::Format_ARGB32);
    meio.fill(Qt::transparent);
    box->SetPicture(Picture::FromImage(meio));
    EXPECT_EQ(Count(*box, kWhite), 24);
}
