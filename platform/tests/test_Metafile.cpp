// Metafiles recorded by the canvas back end and played back by the loader draw what the raster canvas draws.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include "platform/Binary.h"
#include "platform/Metafile.h"
#include "platform/MetafileCanvas.h"
#include "platform/RasterCanvas.h"
#include "testing/FileHelpers.h"

namespace {

using plat::Canvas;
using plat::Metafile;
using plat::MetafileCanvas;
using plat::MetafileKind;

constexpr int W = 96;
constexpr int H = 80;

// A placeable Windows metafile around a recording, with 96 units to the inch so one unit is one pixel.
QByteArray Placeable(const QByteArray& wmf, int w, int h, int inch = 96) {
    QByteArray header;
    plat::BinaryWriter b(header);
    b.U32(0x9AC6CDD7u);
    b.U16(0);
    b.I16(0);
    b.I16(0);
    b.I16(static_cast<std::int16_t>(w));
    b.I16(static_cast<std::int16_t>(h));
    b.U16(static_cast<std::uint16_t>(inch));
    b.U32(0);
    std::uint16_t sum = 0;
    for (int i = 0; i < 20; i += 2)
        sum ^= static_cast<std::uint16_t>(static_cast<quint8>(header[i]) | (static_cast<quint8>(header[i + 1]) << 8));
    b.U16(sum);
    return header + wmf;
}

QByteArray Record(MetafileKind kind, const std::function<void(Canvas&)>& draw, QSize size = {W, H}) {
    MetafileCanvas rec(kind, size);
    if (kind == MetafileKind::Emf) rec.SetReference({254, 254}, {960, 960});  // 96 pixels per inch
    draw(rec);
    const QByteArray bytes = rec.Finish();
    return kind == MetafileKind::Wmf ? Placeable(bytes, size.width(), size.height()) : bytes;
}

QImage Direct(const std::function<void(Canvas&)>& draw, QSize size = {W, H}) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    plat::RasterCanvas dc(img);
    draw(dc);
    return img;
}

// The first pixel where two images differ, for a readable failure.
std::string FirstDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return "sizes differ";
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QString("(%1, %2): %3 vs %4").arg(x).arg(y).arg(a.pixel(x, y), 8, 16).arg(b.pixel(x, y), 8, 16).toStdString();
    return {};
}

struct Drawing {
    const char* name;
    std::function<void(Canvas&)> draw;
};

const std::vector<Drawing>& Drawings() {
    static const std::vector<Drawing> all = {
        {"lines with pens", [](Canvas& dc) {
             dc.SelectPen({plat::PenStyle::Solid, 1, plat::RGB(200, 0, 0)});
             dc.MoveTo(3, 3);
             dc.LineTo(60, 40);
             dc.LineTo(10, 70);
             dc.SelectPen({plat::PenStyle::Dot, 1, plat::RGB(0, 0, 200)});
             dc.MoveTo(0, 5);
             dc.LineTo(90, 5);
             dc.SelectPen({plat::PenStyle::Solid, 3, plat::RGB(0, 120, 0)});
             dc.MoveTo(20, 60);
             dc.LineTo(80, 20);
         }},
        {"shapes", [](Canvas& dc) {
             dc.SelectBrush(plat::Brush::SolidColor(plat::RGB(255, 255, 0)));
             dc.Rectangle(2, 2, 30, 20);
             dc.SelectBrush(plat::Brush::Hollow());
             dc.Ellipse(35, 4, 90, 40);
             dc.SelectBrush(plat::Brush::Hatch(plat::HatchStyle::Cross, plat::RGB(0, 0, 255)));
             dc.RoundRect(4, 44, 40, 76, 10, 10);
             dc.SelectBrush(plat::Brush::SolidColor(plat::RGB(0, 200, 200)));
             dc.Pie(44, 44, 90, 78, 90, 60, 44, 44);
             dc.Arc(50, 10, 80, 35, 80, 20, 50, 20);
         }},
        {"polygons and regions", [](Canvas& dc) {
             const std::vector<QPoint> star = {{40, 2}, {52, 70}, {4, 26}, {76, 26}, {28, 70}};
             dc.SelectBrush(plat::Brush::SolidColor(plat::RGB(255, 0, 255)));
             dc.Polygon(star, plat::FillMode::Winding);
             const plat::Region r = plat::Region::FromRect(60, 40, 90, 78) | plat::Region::Ellipse(50, 50, 80, 80);
             dc.FillRgn(r, plat::Brush::SolidColor(plat::RGB(0, 0, 0)));
             dc.FrameRgn(plat::Region::FromRect(5, 50, 30, 75), plat::Brush::SolidColor(plat::RGB(0, 128, 0)), 2, 1);
             dc.InvertRect({10, 10, 30, 30});
             dc.SetPixel(1, 78, plat::RGB(10, 20, 30));
         }},
        {"clipped fills", [](Canvas& dc) {
             dc.SelectClipRgn(plat::Region::Ellipse(10, 10, 70, 70));
             dc.FillRect({0, 0, W, H}, plat::Brush::SolidColor(plat::RGB(0, 0, 160)));
             dc.SelectClipRgn(std::nullopt);
             dc.FillRect({60, 60, 90, 78}, plat::Brush::SolidColor(plat::RGB(160, 0, 0)));
             dc.PatBlt(0, 0, 20, 10, plat::DSTINVERT);
         }},
        {"text", [](Canvas& dc) {
             dc.SelectFont({"Courier New", 10, true});
             dc.SetTextColor(plat::RGB(0, 0, 128));
             dc.SetBkMode(plat::BkMode::Transparent);
             dc.TextOut(4, 4, "Ação");
             dc.SetBkMode(plat::BkMode::Opaque);
             dc.SetBkColor(plat::RGB(255, 255, 0));
             dc.TextOut(10, 30, "xyz");
             plat::Rect r{0, 50, W, H};
             dc.DrawText("Meio", r, plat::DT_CENTER | plat::DT_SINGLELINE | plat::DT_VCENTER);
         }},
        {"bitmaps", [](Canvas& dc) {
             QImage src(8, 6, QImage::Format_RGB32);
             for (int y = 0; y < 6; ++y)
                 for (int x = 0; x < 8; ++x) src.setPixel(x, y, qRgb(x * 30, y * 40, 100));
             dc.BitBlt(2, 2, 8, 6, src, 0, 0, plat::SRCCOPY);
             dc.StretchBlt(20, 2, 32, 24, src, 0, 0, 8, 6, plat::SRCCOPY);
             dc.StretchBlt(60, 2, -16, 12, src, 0, 0, 8, 6, plat::SRCCOPY);
             dc.TransparentBlt(20, 40, 16, 12, src, 0, 0, 8, 6, plat::RGB(0, 0, 100));
         }},
    };
    return all;
}

class RoundTrip : public ::testing::TestWithParam<MetafileKind> {};

TEST_P(RoundTrip, PlayedBackLikeTheRasterCanvas) {
    for (const Drawing& d : Drawings()) {
        SCOPED_TRACE(d.name);
        const Metafile m = Metafile::FromData(Record(GetParam(), d.draw));
        ASSERT_FALSE(m.IsNull());
        EXPECT_EQ(m.Size(), QSize(W, H));
        const QImage played = m.Render();
        const QImage direct = Direct(d.draw);
        QImage blank(direct.size(), QImage::Format_RGB32);
        blank.fill(Qt::white);
        ASSERT_NE(direct, blank);
        EXPECT_EQ(FirstDifference(direct, played), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, RoundTrip, ::testing::Values(MetafileKind::Wmf, MetafileKind::Emf),
                         [](const auto& info) { return info.param == MetafileKind::Wmf ? "Wmf" : "Emf"; });

}  // namespace
