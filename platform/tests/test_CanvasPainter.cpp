// The painter back end: the same calls land on a page in the caller's units; fonts carry over.
#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "platform/PainterCanvas.h"

using namespace plat;

namespace {

QImage Page(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

}  // namespace

TEST(CanvasPainter, DrawsInTheUnitsTheCallerSets) {
    // Canvas units of a quarter pixel: a 40 × 20 unit box covers 10 × 5 device pixels.
    QImage page = Page(40, 40);
    {
        QPainter p(&page);
        PainterCanvas dc(p, QSize(160, 160), QTransform::fromScale(0.25, 0.25));
        dc.FillRect({40, 40, 80, 60}, Brush::SolidColor(RGB(255, 0, 0)));
        EXPECT_EQ(dc.GetPixel(0, 0), CLR_INVALID);  // paper keeps no pixels to read back
    }
    EXPECT_EQ(page.pixel(10, 10), qRgb(255, 0, 0));
    EXPECT_EQ(page.pixel(19, 14), qRgb(255, 0, 0));
    EXPECT_EQ(page.pixel(20, 10), qRgb(255, 255, 255));
    EXPECT_EQ(page.pixel(10, 15), qRgb(255, 255, 255));
}

TEST(CanvasPainter, ShapesTextAndCopies) {
    QImage page = Page(100, 60);
    QImage sprite(4, 4, QImage::Format_RGB32);
    sprite.fill(qRgb(0, 0, 255));
    {
        QPainter p(&page);
        PainterCanvas dc(p, page.size());
        SelectedBrush brush(dc, Brush::SolidColor(RGB(0, 255, 0)));
        dc.Rectangle(2, 2, 12, 12);
        dc.BitBlt(50, 5, 4, 4, sprite, 0, 0, SRCCOPY);
        dc.SetBkMode(BkMode::Transparent);
        Rect r{0, 30, 100, 60};
        EXPECT_GT(dc.DrawText("Texto", r, DT_CENTER | DT_SINGLELINE), 0);
        dc.MoveTo(0, 20);
        dc.LineTo(99, 20);
    }
    EXPECT_EQ(page.pixel(2, 2), qRgb(0, 0, 0));       // outline in the black default pen
    EXPECT_EQ(page.pixel(6, 6), qRgb(0, 255, 0));     // filled inside
    EXPECT_EQ(page.pixel(51, 6), qRgb(0, 0, 255));
    EXPECT_EQ(page.pixel(50, 20), qRgb(0, 0, 0));
    bool ink = false;
    for (int y = 30; y < 60 && !ink; ++y)
        for (int x = 0; x < 100 && !ink; ++x) ink = qRed(page.pixel(x, y)) < 128;
    EXPECT_TRUE(ink);
}

TEST(CanvasPainter, WritesAPdfPage) {
    QTemporaryDir dir;
    const QString path = dir.filePath("pagina.pdf");
    {
        QPdfWriter writer(path);
        writer.setResolution(1440);  // twips
        QPainter p(&writer);
        PainterCanvas dc(p, QSize(11906, 16838), QTransform(), 1440);
        dc.SelectFont(Font{"Arial", 12, true});
        dc.TextOut(1440, 1440, "Palavras cruzadas");
        const QSize ext = dc.TextExtent("Palavras cruzadas");
        EXPECT_NEAR(ext.height(), 12 * 20 * 1.15, 12 * 20 * 0.3);  // about one line of 12 points, in twips
        dc.FrameRgn(Region::Ellipse(2000, 2000, 4000, 3000), StockBrush(BLACK_BRUSH), 15, 15);
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(4) == "%PDF");
}
