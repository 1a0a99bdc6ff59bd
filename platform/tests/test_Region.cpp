// Regions: the pixel sets of rectangles, ellipses, round rectangles and polygons, their combinations and frames.
#include <gtest/gtest.h>

#include <array>

#include "platform/Region.h"

using plat::CombineMode;
using plat::FillMode;
using plat::Rect;
using plat::Region;

namespace {

// The region as rows of '#' and '.', over the box (0, 0)-(w, h).
std::vector<std::string> Picture(const Region& r, int w, int h) {
    std::vector<std::string> rows(static_cast<size_t>(h), std::string(static_cast<size_t>(w), '.'));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (r.Contains(x, y)) rows[static_cast<size_t>(y)][static_cast<size_t>(x)] = '#';
    return rows;
}

}  // namespace

TEST(Region, RectangleLeavesOutRightAndBottom) {
    const Region r = Region::FromRect(2, 3, 5, 7);
    EXPECT_EQ(r.Area(), 3 * 4);
    EXPECT_TRUE(r.Contains(2, 3));
    EXPECT_TRUE(r.Contains(4, 6));
    EXPECT_FALSE(r.Contains(5, 3));
    EXPECT_FALSE(r.Contains(2, 7));
    EXPECT_EQ(r.Bounds(), (Rect{2, 3, 5, 7}));
    EXPECT_TRUE(Region::FromRect(4, 4, 4, 9).IsEmpty());
    EXPECT_EQ(Region::FromRect(5, 7, 2, 3), r);  // corners in any order
}

TEST(Region, EllipseIsSymmetricAndInscribed) {
    const Region e = Region::Ellipse(0, 0, 10, 10);
    const std::vector<std::string> expected = {
        "...####...",
        ".########.",
        ".########.",
        "##########",
        "##########",
        "##########",
        "##########",
        ".########.",
        ".########.",
        "...####...",
    };
    EXPECT_EQ(Picture(e, 10, 10), expected);
    EXPECT_EQ(e.Bounds(), (Rect{0, 0, 10, 10}));

    // The circle around a pixel P with radius R, as the outline control makes it: centred on P's pixel.
    const int px = 20, py = 30, radius = 5;
    const Region c = Region::Ellipse(px - radius, py - radius, px + radius + 1, py + radius + 1);
    for (int d = -radius; d <= radius; ++d) {
        EXPECT_EQ(c.Contains(px + d, py), c.Contains(px - d, py));
        EXPECT_EQ(c.Contains(px, py + d), c.Contains(px, py - d));
    }
    EXPECT_TRUE(c.Contains(px - radius, py));
    EXPECT_TRUE(c.Contains(px + radius, py));
    EXPECT_FALSE(c.Contains(px - radius, py - radius));
}

TEST(Region, PolygonFillRules) {
    // A square traced as a polygon covers exactly what the rectangle region covers.
    const std::array<QPoint, 4> square = {QPoint(1, 1), QPoint(6, 1), QPoint(6, 5), QPoint(1, 5)};
    EXPECT_EQ(Region::Polygon(square, FillMode::Winding), Region::FromRect(1, 1, 6, 5));

    // A triangle: the top-left corner of a pixel must lie inside; the slanted right side stays out.
    const std::array<QPoint, 3> tri = {QPoint(0, 0), QPoint(4, 0), QPoint(0, 4)};
    const std::vector<std::string> triExpected = {
        "####.",
        "###..",
        "##...",
        "#....",
        ".....",
    };
    EXPECT_EQ(Picture(Region::Polygon(tri, FillMode::Alternate), 5, 5), triExpected);

    // A pentagram: winding fills the centre, alternate leaves it empty.
    const std::array<QPoint, 5> star = {QPoint(10, 0), QPoint(16, 19), QPoint(0, 7), QPoint(20, 7), QPoint(4, 19)};
    const Region winding = Region::Polygon(star, FillMode::Winding);
    const Region alternate = Region::Polygon(star, FillMode::Alternate);
    EXPECT_TRUE(winding.Contains(10, 10));
    EXPECT_FALSE(alternate.Contains(10, 10));
    EXPECT_TRUE(alternate.Contains(10, 3));
    EXPECT_EQ(alternate - winding, Region());  // alternate lies inside winding

    // A closing vertex that repeats the first one changes nothing (the balloon's arrow is given so).
    const std::array<QPoint, 4> arrow = {QPoint(24, 24), QPoint(0, 8), QPoint(24, 56), QPoint(24, 24)};
    const std::array<QPoint, 3> arrow3 = {QPoint(24, 24), QPoint(0, 8), QPoint(24, 56)};
    EXPECT_EQ(Region::Polygon(arrow, FillMode::Winding), Region::Polygon(arrow3, FillMode::Winding));
    EXPECT_FALSE(Region::Polygon(arrow, FillMode::Winding).IsEmpty());

    // Four equal vertices make no area.
    const std::array<QPoint, 4> none = {QPoint(0, 0), QPoint(0, 0), QPoint(0, 0), QPoint(0, 0)};
    EXPECT_TRUE(Region::Polygon(none, FillMode::Winding).IsEmpty());
}

TEST(Region, NeighboursCutBySameCurveNeitherOverlapNorLeaveGaps) {
    // Two pieces sharing a wavy edge, as the jigsaw cuts them: together they tile the box exactly.
    const std::vector<QPoint> curve = {QPoint(0, 10), QPoint(7, 13), QPoint(11, 4), QPoint(17, 16), QPoint(30, 10)};
    std::vector<QPoint> upper = {QPoint(0, 0), QPoint(30, 0)};
    upper.insert(upper.end(), curve.rbegin(), curve.rend());
    std::vector<QPoint> lower = curve;
    lower.push_back(QPoint(30, 30));
    lower.push_back(QPoint(0, 30));
    const Region a = Region::Polygon(upper, FillMode::Winding);
    const Region b = Region::Polygon(lower, FillMode::Winding);
    EXPECT_TRUE((a & b).IsEmpty());
    EXPECT_EQ(a | b, Region::FromRect(0, 0, 30, 30));
}

TEST(Region, CombineModes) {
    const Region a = Region::FromRect(0, 0, 4, 4);
    const Region b = Region::FromRect(2, 2, 6, 6);
    struct Case {
        CombineMode mode;
        long long area;
        bool has00, has33, has55;
    };
    const Case cases[] = {
        {CombineMode::And, 4, false, true, false},
        {CombineMode::Or, 28, true, true, true},
        {CombineMode::Xor, 24, true, false, true},
        {CombineMode::Diff, 12, true, false, false},
        {CombineMode::Copy, 16, true, true, false},
    };
    for (const Case& c : cases) {
        const Region r = Region::Combine(a, b, c.mode);
        SCOPED_TRACE(static_cast<int>(c.mode));
        EXPECT_EQ(r.Area(), c.area);
        EXPECT_EQ(r.Contains(0, 0), c.has00);
        EXPECT_EQ(r.Contains(3, 3), c.has33);
        EXPECT_EQ(r.Contains(5, 5), c.has55);
    }
    EXPECT_EQ((a | b) - (a & b), a ^ b);
}

TEST(Region, OffsetMovesEveryPixel) {
    Region r = Region::Ellipse(0, 0, 7, 5);
    const Region before = r;
    r.Offset(-2, 3);
    EXPECT_EQ(r.Area(), before.Area());
    for (const auto& s : before.Spans()) {
        EXPECT_TRUE(r.Contains(s.x0 - 2, s.y + 3));
        EXPECT_FALSE(r.Contains(s.x1 - 2, s.y + 3));
    }
    r.Offset(2, -3);
    EXPECT_EQ(r, before);
}

TEST(Region, FrameOfWidthOneIsTheBoundary) {
    const Region rect = Region::FromRect(0, 0, 5, 4);
    const std::vector<std::string> expected = {
        "#####",
        "#...#",
        "#...#",
        "#####",
    };
    EXPECT_EQ(Picture(rect.Frame(1, 1), 5, 4), expected);

    // Every frame pixel of a rounded shape has an outside 4-neighbour, and every pixel left out has none.
    const Region shape = Region::RoundRect(0, 0, 30, 20, 12, 12) | Region::FromRect(10, 18, 14, 24);
    const Region frame = shape.Frame(1, 1);
    for (int y = -1; y < 26; ++y)
        for (int x = -1; x < 32; ++x) {
            const bool outsideNeighbour = !shape.Contains(x - 1, y) || !shape.Contains(x + 1, y) ||
                                          !shape.Contains(x, y - 1) || !shape.Contains(x, y + 1);
            EXPECT_EQ(frame.Contains(x, y), shape.Contains(x, y) && outsideNeighbour) << x << "," << y;
        }

    // Width 2 sideways, 1 up and down.
    EXPECT_EQ(Region::FromRect(0, 0, 6, 4).Frame(2, 1).Area(), 6 + 6 + 2 * 4);
}

TEST(Region, RoundRectCornersAreQuarterEllipses) {
    // The balloon's body: corners of diameter 20 on a 201 × 74 panel.
    const Region body = Region::RoundRect(22, 0, 200, 73, 20, 20);
    EXPECT_EQ(body.Bounds(), (Rect{22, 0, 200, 73}));
    EXPECT_FALSE(body.Contains(22, 0));
    EXPECT_FALSE(body.Contains(199, 72));
    EXPECT_TRUE(body.Contains(32, 0));
    EXPECT_TRUE(body.Contains(22, 36));
    // The top-left corner matches the ellipse of the corner's box.
    const Region corner = Region::Ellipse(22, 0, 42, 20) & Region::FromRect(22, 0, 32, 10);
    EXPECT_EQ(body & Region::FromRect(22, 0, 32, 10), corner);
}

TEST(Region, QRegionRoundTrip) {
    const Region r = Region::Ellipse(3, 2, 40, 31) - Region::FromRect(10, 10, 20, 15);
    const QRegion q = r.ToQRegion();
    EXPECT_EQ(Region::FromQRegion(q), r);
    EXPECT_LT(q.rectCount(), static_cast<int>(r.Spans().size()));  // equal rows are merged into bands
}
