// Damaged and hostile metafiles are refused as a whole, through the loader's "invalid picture" path.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <functional>

#include "platform/Binary.h"
#include "platform/Metafile.h"
#include "platform/MetafileCanvas.h"
#include "platform/MetafileRecords.h"
#include "testing/FileHelpers.h"
#include "testing/WmfRecords.h"

namespace {

using plat::Metafile;
namespace mf = plat::mf;

void Draw(plat::Canvas& dc) {
    dc.SelectBrush(plat::Brush::SolidColor(plat::RGB(0, 128, 255)));
    const std::vector<QPoint> tri = {{2, 2}, {30, 4}, {12, 28}};
    dc.Polygon(tri);
    dc.TextOut(2, 30, "ok");
    QImage bits(4, 4, QImage::Format_RGB32);
    bits.fill(Qt::red);
    dc.BitBlt(20, 20, 4, 4, bits, 0, 0, plat::SRCCOPY);
}

QByteArray Header(int w, int h, int inch) {
    QByteArray header;
    plat::BinaryWriter b(header);
    b.U32(mf::kPlaceableKey);
    b.U16(0);
    b.I16(0);
    b.I16(0);
    b.I16(static_cast<std::int16_t>(w));
    b.I16(static_cast<std::int16_t>(h));
    b.U16(static_cast<std::uint16_t>(inch));
    b.U32(0);
    b.U16(0);
    return header;
}

QByteArray Wmf() {
    plat::MetafileCanvas rec(plat::MetafileKind::Wmf, {40, 40});
    Draw(rec);
    return Header(40, 40, 96) + rec.Finish();
}

QByteArray Emf() {
    plat::MetafileCanvas rec(plat::MetafileKind::Emf, {40, 40});
    Draw(rec);
    return rec.Finish();
}

void Put16(QByteArray& d, qsizetype at, std::uint16_t v) {
    d[at] = static_cast<char>(v & 0xFF);
    d[at + 1] = static_cast<char>(v >> 8);
}
void Put32(QByteArray& d, qsizetype at, std::uint32_t v) {
    Put16(d, at, static_cast<std::uint16_t>(v));
    Put16(d, at + 2, static_cast<std::uint16_t>(v >> 16));
}

// Where the first record of the given function starts.
qsizetype FindWmf(const QByteArray& d, std::uint16_t fn) {
    for (const auto& r : plat::testing::ReadWmfRecords(d))
        if (r.function == fn) return r.offset;
    return -1;
}
qsizetype FindEmf(const QByteArray& d, std::uint32_t type) {
    qsizetype at = 0;
    while (at + 8 <= d.size()) {
        plat::BinaryReader r(d, at);
        std::uint32_t t = 0, size = 0;
        r.U32(t);
        r.U32(size);
        if (t == type) return at;
        if (size < 8) return -1;
        at += size;
    }
    return -1;
}

TEST(MetafileDamaged, TheSeedsThemselvesAreAccepted) {
    EXPECT_FALSE(Metafile::FromData(Wmf()).IsNull());
    EXPECT_FALSE(Metafile::FromData(Emf()).IsNull());
    // A Windows metafile may end without its end record, as long as no record is cut.
    QByteArray noEnd = Wmf();
    noEnd.chop(6);
    EXPECT_FALSE(Metafile::FromData(noEnd).IsNull());
}

TEST(MetafileDamaged, LyingSizesHugeDimensionsAndEndlessRecordsAreRefused) {
    struct Case {
        const char* name;
        std::function<QByteArray()> make;
    };
    const std::vector<Case> cases = {
        {"empty", [] { return QByteArray(); }},
        {"not a metafile", [] { return QByteArray("GIF89a and some more bytes to look like a file"); }},
        {"only the placeable header", [] { return Header(40, 40, 96); }},
        {"record of no size", [] {
             QByteArray d = Wmf();
             Put32(d, FindWmf(d, mf::META_POLYGON), 0);
             return d;
         }},
        {"record past the end", [] {
             QByteArray d = Wmf();
             Put32(d, FindWmf(d, mf::META_POLYGON), 0x7FFFFFFF);
             return d;
         }},
        {"cut inside a record", [] { return Wmf().left(Wmf().size() - 40); }},
        {"polygon count past its record", [] {
             QByteArray d = Wmf();
             Put16(d, FindWmf(d, mf::META_POLYGON) + 6, 30000);
             return d;
         }},
        {"text length past its record", [] {
             QByteArray d = Wmf();
             Put16(d, FindWmf(d, mf::META_TEXTOUT) + 6, 0x7FFF);
             return d;
         }},
        {"bitmap larger than its data", [] {
             QByteArray d = Wmf();
             const qsizetype dib = FindWmf(d, mf::META_STRETCHDIB) + 6 + 22;
             Put32(d, dib + 4, 100000);
             Put32(d, dib + 8, 100000);
             return d;
         }},
        {"huge placeable box", [] {
             QByteArray d = Wmf();
             Put16(d, 10, 32767);
             Put16(d, 12, 32767);
             Put16(d, 14, 1);
             return d;
         }},
        {"no units per inch", [] {
             QByteArray d = Wmf();
             Put16(d, 14, 0);
             return d;
         }},
        {"wrong metafile header", [] {
             QByteArray d = Wmf();
             Put16(d, 24, 7);
             return d;
         }},
        {"enhanced record of no size", [] {
             QByteArray d = Emf();
             Put32(d, FindEmf(d, mf::EMR_POLYGON) + 4, 0);
             return d;
         }},
        {"enhanced record size not of whole words", [] {
             QByteArray d = Emf();
             Put32(d, FindEmf(d, mf::EMR_POLYGON) + 4, 30);
             return d;
         }},
        {"enhanced file without its end", [] {
             QByteArray d = Emf();
             d.chop(20);
             return d;
         }},
        {"enhanced point count past its record", [] {
             QByteArray d = Emf();
             Put32(d, FindEmf(d, mf::EMR_POLYGON) + 24, 0x40000000);
             return d;
         }},
        {"enhanced object number beyond the table", [] {
             QByteArray d = Emf();
             Put32(d, FindEmf(d, mf::EMR_CREATEBRUSHINDIRECT) + 8, 60000);
             return d;
         }},
        {"enhanced frame of kilometres", [] {
             QByteArray d = Emf();
             Put32(d, 32, 0x7FFFFFFF);
             Put32(d, 36, 0x7FFFFFFF);
             return d;
         }},
        {"enhanced bitmap offset past its record", [] {
             QByteArray d = Emf();
             Put32(d, FindEmf(d, mf::EMR_STRETCHDIBITS) + 56, 0xFFFFFF00u);
             return d;
         }},
        {"states saved without end", [] {
             QByteArray body;
             plat::BinaryWriter b(body);
             b.U16(1);
             b.U16(9);
             b.U16(0x300);
             b.U32(0);
             b.U16(0);
             b.U32(3);
             b.U16(0);
             for (int i = 0; i < 5000; ++i) {
                 b.U32(3);
                 b.U16(mf::META_SAVEDC);
             }
             return Header(10, 10, 96) + body;
         }},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray data = c.make();
        EXPECT_TRUE(Metafile::FromData(data).IsNull());
        const QString path = dir.filePath("bad.wmf");
        plat::testing::WriteBytes(path, data);
        EXPECT_EQ(plat::testing::ErrorNumber([&] { Metafile::Load(path); }), 481);
    }
    EXPECT_EQ(plat::testing::ErrorNumber([&] { Metafile::Load(dir.filePath("missing.wmf")); }), 53);
}

TEST(MetafileDamaged, ThePictureLoaderReadsMetafilesAndReportsOthersAsItDoes) {
    QTemporaryDir dir;
    const QString wmf = dir.filePath("figura.wmf");
    plat::testing::WriteBytes(wmf, Wmf());
    const plat::Picture p = plat::LoadPictureFile(wmf, plat::RGB(0, 255, 0));
    EXPECT_EQ(p.Type(), plat::PictureType::Bitmap);
    EXPECT_EQ(p.Image().size(), QSize(40, 40));
    EXPECT_EQ(p.Image().pixel(39, 0), qRgb(0, 255, 0));  // where the drawing leaves the picture, the background
    EXPECT_EQ(p.Image().pixel(10, 8), qRgb(0, 128, 255));
    const QString bad = dir.filePath("ruim.wmf");
    plat::testing::WriteBytes(bad, "nada");
    EXPECT_EQ(plat::testing::ErrorNumber([&] { plat::LoadPictureFile(bad); }), 481);
    EXPECT_EQ(plat::testing::ErrorNumber([&] { plat::LoadPictureFile(dir.filePath("nenhum.bmp")); }), 53);
}

TEST(MetafileDamaged, ShapesFarOutsideThePictureDrawOnlyWhatShows) {
    // Coordinates near the ends of the range, scaled up a thousand times: bounded work, and the visible part right.
    plat::MetafileCanvas rec(plat::MetafileKind::Emf, {20, 20});
    rec.SelectPen({plat::PenStyle::Solid, 1, 0});
    rec.SelectBrush(plat::Brush::SolidColor(plat::RGB(255, 0, 0)));
    rec.Ellipse(-2000000000, -2000000000, 2000000000, 2000000000);
    const std::vector<QPoint> wedge = {{-2000000000, 10}, {10, 0}, {10, 20}};
    rec.SelectBrush(plat::Brush::SolidColor(plat::RGB(0, 0, 255)));
    rec.Polygon(wedge);
    rec.MoveTo(-2000000000, 5);
    rec.LineTo(2000000000, 5);
    const Metafile m = Metafile::FromData(rec.Finish());
    ASSERT_FALSE(m.IsNull());
    const QImage img = m.Render(QSize(200, 200));
    EXPECT_EQ(img.pixel(150, 150), qRgb(255, 0, 0));
    EXPECT_EQ(img.pixel(80, 100), qRgb(0, 0, 255));
    EXPECT_EQ(img.pixel(180, 50), qRgb(0, 0, 0));  // the default pen stays one pixel wide, as a cosmetic pen
}

}  // namespace
