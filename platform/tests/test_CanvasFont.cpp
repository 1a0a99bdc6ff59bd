// Fonts: point sizes to pixel heights, and the same font handed between dialogs and canvases.
#include <gtest/gtest.h>

#include "platform/Font.h"

using plat::Font;

TEST(CanvasFont, PixelHeightsRoundHalvesToEven) {
    struct Case {
        double points, dpi;
        int pixels;
    };
    const Case cases[] = {
        {8.25, 96, 11}, {10, 96, 13}, {12, 96, 16}, {9, 96, 12}, {7.5, 96, 10}, {12, 1440, 240},
        {1.5, 72, 2},  // 1.5 rounds to the even 2
        {2.5, 72, 2},  // 2.5 rounds to the even 2
    };
    for (const Case& c : cases) {
        Font f;
        f.size = c.points;
        EXPECT_EQ(f.PixelHeight(c.dpi), c.pixels) << c.points << " @ " << c.dpi;
    }
}

TEST(CanvasFont, CarriesEveryAttribute) {
    const Font f{"Courier New", 10, true, true, true, true};
    const QFont q = f.ToQFont();
    EXPECT_EQ(q.pixelSize(), 13);
    EXPECT_TRUE(q.bold());
    EXPECT_TRUE(q.italic());
    EXPECT_TRUE(q.underline());
    EXPECT_TRUE(q.strikeOut());
    EXPECT_EQ(q.styleStrategy() & QFont::NoAntialias, QFont::NoAntialias);
    EXPECT_EQ(Font::FromSpec(f.ToSpec(0x123456)), f);
    EXPECT_EQ(f.ToSpec(0x123456).color, 0x123456u);
    EXPECT_EQ(Font::FromQFont(q).name, "Courier New");
}
