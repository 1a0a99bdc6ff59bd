// The raster canvas: the pixels of lines, boxes, shapes, copies, blends, regions and text layout.
#include <gtest/gtest.h>

#include <QImage>

#include <array>
#include <vector>

#include "platform/RasterCanvas.h"

using namespace plat;

namespace {

constexpr OleColor kWhite = RGB(255, 255, 255);
constexpr OleColor kBlack = RGB(0, 0, 0);
constexpr OleColor kRed = RGB(255, 0, 0);

QImage Blank(int w, int h, OleColor c = kWhite) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(ToQColor(c));
    return img;
}

OleColor At(const QImage& img, int x, int y) {
    const QRgb p = img.pixel(x, y);
    return RGB(qRed(p), qGreen(p), qBlue(p));
}

int Count(const QImage& img, OleColor c) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += At(img, x, y) == c;
    return n;
}

}  // namespace

TEST(CanvasRaster, LineLeavesOutItsLastPoint) {
    QImage img = Blank(16, 16);
    RasterCanvas dc(img);
    SelectedPen pen(dc, {PenStyle::Solid, 1, kBlack});
    dc.MoveTo(0, 0);
    dc.LineTo(10, 0);
    for (int x = 0; x <= 9; ++x) EXPECT_EQ(At(img, x, 0), kBlack) << x;
    EXPECT_EQ(At(img, 10, 0), kWhite);
    EXPECT_EQ(Count(img, kBlack), 10);
    EXPECT_EQ(dc.CurrentPosition(), QPoint(10, 0));

    // Vertical and backwards lines alike; a line to where it starts draws nothing.
    dc.MoveTo(3, 12);
    dc.LineTo(3, 5);
    EXPECT_EQ(At(img, 3, 12), kBlack);
    EXPECT_EQ(At(img, 3, 6), kBlack);
    EXPECT_EQ(At(img, 3, 5), kWhite);
    const int before = Count(img, kBlack);
    dc.LineTo(3, 5);
    EXPECT_EQ(Count(img, kBlack), before);
}

TEST(CanvasRaster, RowsPaintTheirPixelsAsSinglePointsWould) {
    // A row drawn at once against the same pixels drawn one point at a time (each a line one pixel down), for
    // every raster operation, both directions, a clip with a hole and ends off the image.
    QImage fundo = Blank(24, 3);
    for (int x = 0; x < 24; ++x) fundo.setPixel(x, 1, qRgb(x * 10, 255 - x * 9, (x * 37) % 256));
    const Region clip = Region::FromRect(0, 0, 24, 3) - Region::FromRect(9, 0, 4, 3);
    for (int rop = 1; rop <= 16; ++rop)
        for (const auto& [de, ate] : {std::pair{-3, 30}, {30, -3}, {2, 17}, {17, 2}}) {
            QImage linha = fundo.copy(), pontos = fundo.copy();
            RasterCanvas a(linha), b(pontos);
            for (RasterCanvas* dc : {&a, &b}) {
                dc->SetRop2(static_cast<Rop2>(rop));
                dc->SelectClipRgn(clip);
            }
            SelectedPen pa(a, {PenStyle::Solid, 1, RGB(200, 40, 90)}), pb(b, {PenStyle::Solid, 1, RGB(200, 40, 90)});
            a.MoveTo(de, 1);
            a.LineTo(ate, 1);
            EXPECT_EQ(a.CurrentPosition(), QPoint(ate, 1));
            const int passo = de < ate ? 1 : -1;
            for (int x = de; x != ate; x += passo) {
                b.MoveTo(x, 1);
                b.LineTo(x, 2);
            }
            EXPECT_EQ(linha, pontos) << "rop " << rop << " from " << de << " to " << ate;
        }
}

TEST(CanvasRaster, DiagonalLineSetsOnePixelPerStep) {
    QImage img = Blank(12, 12);
    RasterCanvas dc(img);
    dc.MoveTo(1, 1);
    dc.LineTo(9, 5);
    EXPECT_EQ(Count(img, kBlack), 8);
    EXPECT_EQ(At(img, 1, 1), kBlack);
    EXPECT_EQ(At(img, 9, 5), kWhite);
    for (int x = 1; x < 9; ++x) {
        int inColumn = 0;
        for (int y = 0; y < 12; ++y) inColumn += At(img, x, y) == kBlack;
        EXPECT_EQ(inColumn, 1) << x;
    }
}

TEST(CanvasRaster, DiagonalStrokesFromOffTheImage) {
    // The status bar's triangular gripper: strokes (W − d, H)-(W, H − d) start below the image.
    QImage img = Blank(300, 21);
    RasterCanvas dc(img);
    SelectedPen pen(dc, {PenStyle::Solid, 1, kRed});
    for (int d = 2; d <= 14; ++d) {
        dc.MoveTo(300 - d, 21);
        dc.LineTo(300, 21 - d);
    }
    EXPECT_EQ(At(img, 299, 20), kRed);
    EXPECT_EQ(At(img, 287, 20), kRed);  // the longest stroke enters the image here
    EXPECT_EQ(At(img, 286, 20), kWhite);
    EXPECT_EQ(At(img, 285, 20), kWhite);
    EXPECT_EQ(At(img, 299, 8), kRed);   // its top, one short of its end point
    EXPECT_EQ(At(img, 299, 7), kWhite);
}

TEST(CanvasRaster, WidePenDrawsADotForALineOfNoLength) {
    QImage img = Blank(10, 10);
    RasterCanvas dc(img);
    SelectedPen pen(dc, {PenStyle::Solid, 2, kRed});
    dc.MoveTo(5, 5);
    dc.LineTo(5, 5);
    EXPECT_EQ(Count(img, kRed), 4);
    EXPECT_EQ(At(img, 4, 4), kRed);
    EXPECT_EQ(At(img, 5, 5), kRed);
}

TEST(CanvasRaster, XorPenTwiceRestores) {
    QImage img = Blank(10, 10, RGB(10, 200, 30));
    const QImage original = img.copy();
    RasterCanvas dc(img);
    dc.SetRop2(Rop2::XorPen);
    SelectedPen pen(dc, {PenStyle::Solid, 1, RGB(255, 255, 255)});
    dc.MoveTo(0, 3);
    dc.LineTo(9, 3);
    EXPECT_EQ(At(img, 2, 3), RGB(245, 55, 225));
    dc.MoveTo(0, 3);
    dc.LineTo(9, 3);
    EXPECT_EQ(img, original);
}

TEST(CanvasRaster, RectangleAndFrames) {
    QImage img = Blank(12, 12);
    RasterCanvas dc(img);
    SelectedPen pen(dc, {PenStyle::Solid, 1, kBlack});
    SelectedBrush brush(dc, Brush::SolidColor(kRed));
    dc.Rectangle(1, 1, 6, 5);  // outline columns 1..5, rows 1..4; fill inside
    EXPECT_EQ(At(img, 1, 1), kBlack);
    EXPECT_EQ(At(img, 5, 4), kBlack);
    EXPECT_EQ(At(img, 6, 4), kWhite);
    EXPECT_EQ(Count(img, kRed), 3 * 2);

    QImage f = Blank(8, 8);
    RasterCanvas fc(f);
    fc.FrameRect({1, 1, 5, 5}, Brush::SolidColor(kBlack));
    EXPECT_EQ(Count(f, kBlack), 12);
    EXPECT_EQ(At(f, 2, 2), kWhite);
    fc.FillRect({2, 2, 4, 4}, Brush::SolidColor(kRed));
    EXPECT_EQ(Count(f, kRed), 4);
    fc.FillRect({4, 4, 2, 2}, Brush::SolidColor(kBlack));  // an inverted rectangle fills nothing
    EXPECT_EQ(Count(f, kRed), 4);
}

TEST(CanvasRaster, HatchedCrossBrush) {
    QImage img = Blank(16, 16);
    RasterCanvas dc(img);
    dc.SetBkMode(BkMode::Transparent);
    dc.FillRect({0, 0, 16, 16}, Brush::Hatch(HatchStyle::Cross, kBlack));
    // One horizontal and one vertical line every 8 pixels, the rest untouched.
    EXPECT_EQ(Count(img, kBlack), 2 * 16 + 2 * 16 - 4);
    for (int x = 0; x < 16; ++x) EXPECT_EQ(At(img, x, 7), kBlack);
    EXPECT_EQ(At(img, 3, 3), kWhite);

    dc.SetBkMode(BkMode::Opaque);
    dc.SetBkColor(kRed);
    dc.FillRect({0, 0, 16, 16}, Brush::Hatch(HatchStyle::Cross, kBlack));
    EXPECT_EQ(At(img, 3, 3), kRed);
}

TEST(CanvasRaster, EllipseStaysInItsBox) {
    QImage img = Blank(14, 12);
    RasterCanvas dc(img);
    SelectedPen pen(dc, {PenStyle::Solid, 2, kBlack});
    SelectedBrush brush(dc, Brush::SolidColor(kRed));
    dc.Ellipse(1, 1, 13, 11);
    const Region shape = Region::Ellipse(1, 1, 13, 11);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 14; ++x) {
            const OleColor c = At(img, x, y);
            EXPECT_EQ(c != kWhite, shape.Contains(x, y)) << x << "," << y;
        }
    EXPECT_EQ(At(img, 7, 1), kBlack);
    EXPECT_EQ(At(img, 7, 2), kBlack);  // two pixels of outline
    EXPECT_EQ(At(img, 7, 6), kRed);
}

TEST(CanvasRaster, ArcsAndWrapAround) {
    // An arc from 0 to 90 degrees covers the top-right quarter only; one from 270 to 90 wraps through 0.
    const auto draw = [](int xs, int ys, int xe, int ye) {
        QImage img = Blank(21, 21);
        RasterCanvas dc(img);
        dc.Arc(0, 0, 21, 21, xs, ys, xe, ye);
        return img;
    };
    const QImage quarter = draw(20, 10, 10, 0);
    EXPECT_EQ(At(quarter, 20, 10), kBlack);
    EXPECT_EQ(At(quarter, 10, 0), kBlack);
    EXPECT_EQ(At(quarter, 17, 3), kBlack);
    EXPECT_EQ(At(quarter, 0, 10), kWhite);
    EXPECT_EQ(At(quarter, 10, 20), kWhite);

    const QImage wrapped = draw(10, 20, 10, 0);
    EXPECT_EQ(At(wrapped, 20, 10), kBlack);
    EXPECT_EQ(At(wrapped, 0, 10), kWhite);
}

TEST(CanvasRaster, PolygonOutlineSetsEveryVertexOnce) {
    QImage img = Blank(10, 10);
    RasterCanvas dc(img);
    dc.SetRop2(Rop2::Not);  // a pixel set twice would come back white
    SelectedBrush brush(dc, Brush::Hollow());
    const std::array<QPoint, 4> pts = {QPoint(1, 1), QPoint(7, 1), QPoint(7, 6), QPoint(1, 6)};
    dc.Polygon(pts);
    EXPECT_EQ(Count(img, kBlack), 2 * 6 + 2 * 5);
    EXPECT_EQ(At(img, 1, 1), kBlack);
    EXPECT_EQ(At(img, 7, 6), kBlack);
}

TEST(CanvasRaster, SpriteMaskAndThenOr) {
    // Background with a pattern, a round sprite: AND its mask (black inside, white around), OR its colours
    // (colour inside, black around).
    QImage board = Blank(12, 12, RGB(40, 90, 160));
    for (int x = 0; x < 12; x += 2) board.setPixel(x, 0, qRgb(200, 10, 10));
    const QImage before = board.copy();
    QImage mask = Blank(8, 8, kWhite);
    QImage sprite = Blank(8, 8, kBlack);
    {
        RasterCanvas m(mask);
        m.FillRgn(Region::Ellipse(0, 0, 8, 8), Brush::SolidColor(kBlack));
        RasterCanvas s(sprite);
        s.FillRgn(Region::Ellipse(0, 0, 8, 8), Brush::SolidColor(RGB(250, 220, 0)));
    }
    RasterCanvas dc(board);
    dc.BitBlt(2, 0, 8, 8, mask, 0, 0, SRCAND);
    dc.BitBlt(2, 0, 8, 8, sprite, 0, 0, SRCPAINT);
    const Region inside = Region::Ellipse(2, 0, 10, 8);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            if (inside.Contains(x, y)) {
                EXPECT_EQ(At(board, x, y), RGB(250, 220, 0)) << x << "," << y;
                continue;
            }
            EXPECT_EQ(board.pixel(x, y), before.pixel(x, y)) << x << "," << y;
        }
}

TEST(CanvasRaster, RasterOperationsOnOnePixel) {
    const OleColor s = RGB(0xF0, 0x0F, 0x55);
    const OleColor d = RGB(0xCC, 0x3C, 0xFF);
    struct Case {
        std::uint32_t rop;
        OleColor expected;
    };
    const Case cases[] = {
        {SRCCOPY, s},
        {SRCAND, RGB(0xC0, 0x0C, 0x55)},
        {SRCPAINT, RGB(0xFC, 0x3F, 0xFF)},
        {SRCINVERT, RGB(0x3C, 0x33, 0xAA)},
        {NOTSRCCOPY, RGB(0x0F, 0xF0, 0xAA)},
        {DSTINVERT, RGB(0x33, 0xC3, 0x00)},
        {DSna, RGB(0x0C, 0x30, 0xAA)},
        {SRCERASE, RGB(0x30, 0x03, 0x00)},
        {BLACKNESS, RGB(0, 0, 0)},
        {WHITENESS, RGB(255, 255, 255)},
        {MERGECOPY, RGB(0x00, 0x00, 0x00)},  // pattern (black brush) AND source
    };
    QImage src = Blank(1, 1, s);
    for (const Case& c : cases) {
        QImage img = Blank(1, 1, d);
        RasterCanvas dc(img);
        dc.SelectBrush(Brush::SolidColor(kBlack));
        dc.BitBlt(0, 0, 1, 1, src, 0, 0, c.rop);
        EXPECT_EQ(At(img, 0, 0), c.expected) << std::hex << c.rop;
    }
}

TEST(CanvasRaster, CopyWithinTheSameImageHandlesOverlap) {
    QImage img = Blank(10, 1);
    for (int x = 0; x < 10; ++x) img.setPixel(x, 0, qRgb(x * 10, 0, 0));
    RasterCanvas dc(img);
    dc.BitBlt(2, 0, 6, 1, img, 0, 0, SRCCOPY);
    for (int x = 2; x < 8; ++x) EXPECT_EQ(qRed(img.pixel(x, 0)), (x - 2) * 10);

    // Stretching a one-pixel column over the columns to its right, as the panel repaint does.
    QImage panel = Blank(6, 3, kWhite);
    for (int y = 0; y < 3; ++y) panel.setPixel(0, y, qRgb(0, 0, 60 * y));
    RasterCanvas pc(panel);
    pc.StretchBlt(1, 0, 5, 3, panel, 0, 0, 1, 3, SRCCOPY);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 6; ++x) EXPECT_EQ(qBlue(panel.pixel(x, y)), 60 * y);
}

TEST(CanvasRaster, StretchPlainAndSmooth) {
    QImage src = Blank(2, 1);
    src.setPixel(0, 0, qRgb(0, 0, 0));
    src.setPixel(1, 0, qRgb(255, 255, 255));
    QImage img = Blank(8, 2, kRed);
    RasterCanvas dc(img);
    dc.StretchBlt(0, 0, 4, 1, src, 0, 0, 2, 1, SRCCOPY);
    EXPECT_EQ(At(img, 0, 0), kBlack);
    EXPECT_EQ(At(img, 1, 0), kBlack);
    EXPECT_EQ(At(img, 2, 0), kWhite);
    EXPECT_EQ(At(img, 4, 0), kRed);
    dc.StretchBlt(3, 1, -4, 1, src, 0, 0, 2, 1, SRCCOPY);  // mirrored: white on the left
    EXPECT_EQ(At(img, 0, 1), kWhite);
    EXPECT_EQ(At(img, 3, 1), kBlack);

    dc.SetStretchMode(StretchMode::Halftone);
    dc.StretchBlt(0, 0, 8, 1, src, 0, 0, 2, 1, SRCCOPY);
    const int mid = qRed(img.pixel(4, 0));
    EXPECT_GT(mid, 0);
    EXPECT_LT(mid, 255);
}

TEST(CanvasRaster, SmoothStretchBlendsNeighboursWhenEnlargingAndAveragesWhenShrinking) {
    struct Case {
        std::vector<int> source;    // red levels of a row (or a column)
        std::vector<int> expected;  // after the stretch to expected.size()
    };
    const Case cases[] = {
        // Two pixels to eight: each destination centre between the source centres, by its distance to them.
        {{0, 255}, {0, 0, 32, 96, 159, 223, 255, 255}},
        // Three to two: each covers one whole pixel and half of the middle one.
        {{0, 90, 255}, {30, 200}},
        {{0, 100, 200, 255}, {50, 228}},
        {{7, 200, 13}, {7, 200, 13}},  // the same size copies
    };
    for (const bool columns : {false, true}) {
        for (const bool mirrored : {false, true}) {
            for (const Case& c : cases) {
                const int m = static_cast<int>(c.source.size()), n = static_cast<int>(c.expected.size());
                QImage src = columns ? Blank(1, m) : Blank(m, 1);
                for (int i = 0; i < m; ++i) src.setPixel(columns ? 0 : i, columns ? i : 0, qRgb(c.source[i], 0, 0));
                QImage img = columns ? Blank(1, n) : Blank(n, 1);
                RasterCanvas dc(img);
                dc.SetStretchMode(StretchMode::Halftone);
                // A negative destination size mirrors: from the far end back.
                const int at = mirrored ? n - 1 : 0, size = mirrored ? -n : n;
                if (columns)
                    dc.StretchBlt(0, at, 1, size, src, 0, 0, 1, m, SRCCOPY);
                else
                    dc.StretchBlt(at, 0, size, 1, src, 0, 0, m, 1, SRCCOPY);
                for (int i = 0; i < n; ++i) {
                    const int d = mirrored ? n - 1 - i : i;
                    EXPECT_EQ(qRed(img.pixel(columns ? 0 : d, columns ? d : 0)), c.expected[i])
                        << (columns ? "column " : "row ") << m << " to " << n << (mirrored ? " mirrored" : "") << " at "
                        << i;
                }
            }
        }
    }
}

TEST(CanvasRaster, SmoothStretchKeepsAnEvenColourAndReadsBlackBeyondTheSource) {
    // Every destination pixel's shares add up to the whole: an even colour stays exactly itself.
    const QImage even = Blank(237, 415, RGB(201, 223, 247));
    for (const QSize size : {QSize(393, 635), QSize(100, 150), QSize(1000, 7), QSize(3, 2)}) {
        QImage img = Blank(size.width(), size.height(), kRed);
        RasterCanvas dc(img);
        dc.SetStretchMode(StretchMode::Halftone);
        dc.StretchBlt(0, 0, size.width(), size.height(), even, 0, 0, 237, 415, SRCCOPY);
        EXPECT_EQ(Count(img, RGB(201, 223, 247)), size.width() * size.height()) << size.width() << "x" << size.height();
    }
    QImage img = Blank(4, 1, kRed);
    RasterCanvas dc(img);
    dc.SetStretchMode(StretchMode::Halftone);
    dc.StretchBlt(0, 0, 2, 1, Blank(2, 1), 1, 0, 2, 1, SRCCOPY);
    EXPECT_EQ(At(img, 0, 0), kWhite);
    EXPECT_EQ(At(img, 1, 0), kBlack);
    EXPECT_EQ(At(img, 2, 0), kRed);
}

TEST(CanvasRaster, TransparentCopyKeepsTheBackgroundUnderTheKey) {
    const OleColor key = RGB(255, 0, 255);
    QImage src = Blank(3, 1, key);
    src.setPixel(1, 0, qRgb(0, 128, 0));
    QImage img = Blank(3, 1, RGB(9, 9, 9));
    RasterCanvas dc(img);
    dc.TransparentBlt(0, 0, 3, 1, src, 0, 0, 3, 1, key);
    EXPECT_EQ(At(img, 0, 0), RGB(9, 9, 9));
    EXPECT_EQ(At(img, 1, 0), RGB(0, 128, 0));
    EXPECT_EQ(At(img, 2, 0), RGB(9, 9, 9));
}

TEST(CanvasRaster, ConstantAlphaBlend) {
    // Rounded to the nearest value: round((s × a + d × (255 − a)) / 255).
    struct Case {
        OleColor src, dst;
        int alpha;
        OleColor expected;
    };
    const Case cases[] = {
        {kWhite, kBlack, 115, RGB(115, 115, 115)},
        {kBlack, kWhite, 115, RGB(140, 140, 140)},
        {RGB(200, 100, 0), RGB(0, 0, 255), 115, RGB(90, 45, 140)},
        {kWhite, kBlack, 0, kBlack},
        {kWhite, kBlack, 255, kWhite},
    };
    for (const Case& c : cases) {
        QImage src = Blank(4, 4, c.src);
        QImage img = Blank(4, 4, c.dst);
        RasterCanvas dc(img);
        dc.AlphaBlend(0, 0, 4, 4, src, 0, 0, 4, 4, c.alpha);
        EXPECT_EQ(At(img, 2, 2), c.expected) << c.alpha;
    }
}

TEST(CanvasRaster, RegionsFilledAndFramed) {
    QImage img = Blank(40, 30);
    RasterCanvas dc(img);
    const std::array<QPoint, 3> tri = {QPoint(2, 2), QPoint(30, 5), QPoint(10, 25)};
    const Region r = Region::Polygon(tri, FillMode::Winding) | Region::Ellipse(20, 10, 38, 28);
    dc.FrameRgn(r, StockBrush(LTGRAY_BRUSH), 1, 1);
    const Region boundary = r.Frame(1, 1);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            EXPECT_EQ(At(img, x, y) == RGB(192, 192, 192), boundary.Contains(x, y)) << x << "," << y;

    dc.FillRgn(r, Brush::SolidColor(kRed));
    EXPECT_EQ(Count(img, kRed), r.Area());
}

TEST(CanvasRaster, ClipRegionLimitsDrawing) {
    QImage img = Blank(10, 10);
    RasterCanvas dc(img);
    dc.SelectClipRgn(Region::FromRect(0, 0, 5, 10));
    dc.FillRect({0, 0, 10, 10}, Brush::SolidColor(kBlack));
    EXPECT_EQ(Count(img, kBlack), 50);
    EXPECT_EQ(dc.GetPixel(7, 1), CLR_INVALID);
    dc.SelectClipRgn(std::nullopt);
    EXPECT_EQ(dc.GetPixel(7, 1), kWhite);
    EXPECT_EQ(dc.GetPixel(10, 0), CLR_INVALID);
    dc.SetPixel(-1, 0, kRed);  // off the image: nothing
    EXPECT_EQ(Count(img, kRed), 0);
}

TEST(CanvasRaster, FocusRectIsDottedAndErasesItself) {
    QImage img = Blank(10, 8);
    const QImage original = img.copy();
    RasterCanvas dc(img);
    dc.DrawFocusRect({1, 1, 9, 7});
    EXPECT_EQ(At(img, 1, 1), kBlack);
    EXPECT_EQ(At(img, 2, 1), kWhite);
    EXPECT_EQ(At(img, 3, 1), kBlack);
    EXPECT_EQ(At(img, 4, 4), kWhite);
    dc.DrawFocusRect({1, 1, 9, 7});
    EXPECT_EQ(img, original);
}

TEST(CanvasRaster, EdgeBevels) {
    QImage img = Blank(10, 10, kRed);
    RasterCanvas dc(img);
    Rect r{0, 0, 10, 10};
    EXPECT_TRUE(dc.DrawEdge(r, EDGE_RAISED, BF_RECT | BF_ADJUST));
    EXPECT_EQ(r, (Rect{2, 2, 8, 8}));
    EXPECT_EQ(At(img, 0, 0), ResolveColor(vb3DLight));
    EXPECT_EQ(At(img, 9, 0), ResolveColor(vb3DDKShadow));  // the far end of the top row is the dark side's
    EXPECT_EQ(At(img, 9, 9), ResolveColor(vb3DDKShadow));
    EXPECT_EQ(At(img, 1, 1), ResolveColor(vb3DHighlight));
    EXPECT_EQ(At(img, 8, 8), ResolveColor(vbButtonShadow));
    EXPECT_EQ(At(img, 5, 5), kRed);

    QImage half = Blank(6, 6, kRed);
    RasterCanvas hc(half);
    Rect hr{0, 0, 6, 6};
    hc.DrawEdge(hr, BDR_SUNKENOUTER, BF_TOPLEFT);
    EXPECT_EQ(At(half, 0, 3), ResolveColor(vbButtonShadow));
    EXPECT_EQ(At(half, 5, 5), kRed);
}

TEST(CanvasRaster, GradientEndsOnBothColours) {
    QImage img = Blank(4, 16);
    RasterCanvas dc(img);
    dc.GradientFill({0, 0, 4, 16}, RGB(0, 0, 255), kWhite, true);
    EXPECT_EQ(At(img, 0, 0), RGB(0, 0, 255));
    EXPECT_EQ(At(img, 3, 15), kWhite);
    EXPECT_EQ(At(img, 0, 7), At(img, 3, 7));
}

TEST(CanvasRaster, DrawTextLayout) {
    QImage img = Blank(200, 100);
    RasterCanvas dc(img);
    Font f;
    f.name = "Arial";
    f.size = 10;
    dc.SelectFont(f);
    const int line = dc.TextExtent("Ag").height();
    const int wide = dc.TextExtent("uma frase bem longa").width();

    // Measuring: left and top stay; wrapping at blanks gives several lines no wider than the box.
    Rect r{10, 5, 10 + wide / 2, 5};
    const int h = dc.DrawText("uma frase bem longa", r, DT_CALCRECT | DT_WORDBREAK);
    EXPECT_EQ(r.left, 10);
    EXPECT_EQ(r.top, 5);
    EXPECT_GE(h, 2 * line);
    EXPECT_EQ(r.bottom - r.top, h);
    EXPECT_LE(r.Width(), wide / 2);
    EXPECT_EQ(Count(img, kBlack), 0);  // measuring draws nothing

    // The prefix character is not measured; "&&" is one ampersand.
    Rect p{0, 0, 200, 0};
    dc.DrawText("&Sair", p, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(p.Width(), dc.TextExtent("Sair").width());
    Rect q{0, 0, 200, 0};
    dc.DrawText("A&&B", q, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(q.Width(), dc.TextExtent("A&B").width());
    Rect n{0, 0, 200, 0};
    dc.DrawText("A&B", n, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    EXPECT_EQ(n.Width(), dc.TextExtent("A&B").width());

    // Hard breaks make lines even without wrapping.
    Rect b{0, 0, 200, 0};
    EXPECT_EQ(dc.DrawText("um\rdois\r\ntrês", b, DT_CALCRECT), 3 * line);
}

TEST(CanvasRaster, DrawTextCentresAndClips) {
    QImage img = Blank(120, 40);
    RasterCanvas dc(img);
    dc.SetBkMode(BkMode::Transparent);
    Rect r{20, 10, 100, 30};
    dc.DrawText("OK", r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    int minX = 1000, maxX = -1, minY = 1000, maxY = -1;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 120; ++x)
            if (At(img, x, y) != kWhite) {
                minX = std::min(minX, x); maxX = std::max(maxX, x);
                minY = std::min(minY, y); maxY = std::max(maxY, y);
            }
    ASSERT_GE(maxX, 0);
    EXPECT_NEAR((minX + maxX) / 2.0, 60, 3);
    EXPECT_NEAR((minY + maxY) / 2.0, 20, 4);

    // Clipped to the rectangle unless told otherwise.
    QImage small = Blank(60, 20);
    RasterCanvas sc(small);
    Font big;
    big.size = 20;
    sc.SelectFont(big);
    sc.SetBkMode(BkMode::Transparent);
    Rect tiny{0, 0, 8, 8};
    sc.DrawText("WWW", tiny, DT_LEFT);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 60; ++x)
            if (x >= 8 || y >= 8) {
                EXPECT_EQ(At(small, x, y), kWhite) << x << "," << y;
            }

    // The access key is underlined: a run of text colour right under the glyphs.
    QImage u = Blank(60, 20);
    RasterCanvas uc(u);
    uc.SetBkMode(BkMode::Transparent);
    Rect ur{0, 0, 60, 20};
    uc.DrawText("&x", ur, DT_LEFT | DT_SINGLELINE);
    QImage v = Blank(60, 20);
    RasterCanvas vc(v);
    vc.SetBkMode(BkMode::Transparent);
    Rect vr{0, 0, 60, 20};
    vc.DrawText("x", vr, DT_LEFT | DT_SINGLELINE);
    EXPECT_GT(Count(u, kBlack), Count(v, kBlack));
}

TEST(CanvasRaster, TextOutAnchorsTopLeftAndFillsOpaqueCell) {
    QImage img = Blank(100, 40);
    RasterCanvas dc(img);
    dc.SetBkColor(kRed);
    dc.TextOut(10, 5, "Mg");
    const QSize ext = dc.TextExtent("Mg");
    EXPECT_EQ(At(img, 10, 5), kRed);  // the cell's corner is background, not glyph
    EXPECT_EQ(At(img, 10 + ext.width() - 1, 5 + ext.height() - 1), kRed);
    EXPECT_EQ(At(img, 10 + ext.width(), 5), kWhite);
    EXPECT_EQ(At(img, 9, 5), kWhite);
    EXPECT_GT(Count(img, kBlack), 0);
}

TEST(CanvasRaster, IconDrawnThroughItsMask) {
    QImage icon(4, 4, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    icon.setPixel(1, 1, qRgba(0, 0, 255, 255));
    QImage img = Blank(6, 6);
    RasterCanvas dc(img);
    dc.DrawIcon(1, 1, icon);
    EXPECT_EQ(At(img, 2, 2), RGB(0, 0, 255));
    EXPECT_EQ(Count(img, kWhite), 35);
}

TEST(CanvasRaster, TextFollowsEachNewlySelectedFont) {
    QImage img(120, 60, QImage::Format_RGB32);
    img.fill(Qt::white);
    RasterCanvas dc(img);
    dc.SetBkMode(BkMode::Transparent);
    const Font pequena{QStringLiteral("Courier New"), 10};
    Font grande = pequena;
    grande.size = 20;
    dc.SelectFont(pequena);
    const QSize a = dc.TextExtent("W");
    dc.SelectFont(grande);
    const QSize b = dc.TextExtent("W");
    EXPECT_GT(b.height(), a.height());
    Font negrito = grande;
    negrito.bold = true;
    dc.SelectFont(negrito);
    dc.TextOut(0, 0, "I");
    const QImage comNegrito = img.copy();
    img.fill(Qt::white);
    dc.SelectFont(grande);
    dc.TextOut(0, 0, "I");
    EXPECT_NE(img, comNegrito) << "the bold flag alone changes the glyph";
    dc.SelectFont(pequena);
    EXPECT_EQ(dc.TextExtent("W"), a);
}
