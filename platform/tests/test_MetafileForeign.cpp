// Metafiles laid out as other programs write them: their own window and mapping, saved states, clipping,
// polygons with holes and palette bitmaps, built record by record here.
#include <gtest/gtest.h>

#include <functional>

#include "platform/Binary.h"
#include "platform/Metafile.h"
#include "platform/MetafileRecords.h"

namespace {

namespace mf = plat::mf;
using plat::BinaryWriter;

// A Windows metafile without a placeable header, its records given as function and 16-bit words.
class WmfBuilder {
public:
    WmfBuilder& Add(std::uint16_t fn, std::initializer_list<int> words, const QByteArray& tail = {}) {
        QByteArray params;
        BinaryWriter p(params);
        for (int w : words) p.I16(static_cast<std::int16_t>(w));
        params += tail;
        if (params.size() % 2) params.append('\0');
        BinaryWriter b(records_);
        b.U32(static_cast<std::uint32_t>(3 + params.size() / 2));
        b.U16(fn);
        b.Bytes(params);
        return *this;
    }
    QByteArray Finish(int objects) {
        Add(mf::META_EOF, {});
        QByteArray out;
        BinaryWriter b(out);
        b.U16(1);
        b.U16(9);
        b.U16(0x300);
        b.U32(static_cast<std::uint32_t>(9 + records_.size() / 2));
        b.U16(static_cast<std::uint16_t>(objects));
        b.U32(64);
        b.U16(0);
        return out + records_;
    }

private:
    QByteArray records_;
};

// A 2 × 2 DIB of one bit a pixel: rows bottom-up, black and yellow in its colour table.
QByteArray TwoColourDib() {
    QByteArray d;
    BinaryWriter b(d);
    b.U32(40);
    b.I32(2);
    b.I32(2);
    b.U16(1);
    b.U16(1);
    b.U32(0);
    b.U32(8);
    b.I32(0);
    b.I32(0);
    b.U32(2);
    b.U32(0);
    b.U32(0x00000000);  // black
    b.U32(0x00FFFF00);  // yellow: blue 0, green and red 255
    b.U32(0x00000040);  // bottom row: black, yellow (the first byte holds the leftmost pixels)
    b.U32(0x00000080);  // top row: yellow, black
    return d;
}

TEST(MetafileForeign, PlainWindowsMetafileWithItsOwnWindow) {
    WmfBuilder w;
    w.Add(mf::META_SETWINDOWORG, {0, 0})
        .Add(mf::META_SETWINDOWEXT, {100, 200})  // y, x: 200 wide, 100 high
        .Add(mf::META_CREATEBRUSHINDIRECT, {0, 0x00FF, 0, 0})  // solid red
        .Add(mf::META_SELECTOBJECT, {0})
        .Add(mf::META_CREATEPENINDIRECT, {5, 0, 0, 0, 0})  // no pen
        .Add(mf::META_SELECTOBJECT, {1})
        // A square with a square hole, as two polygons of one fill.
        .Add(mf::META_POLYPOLYGON, {2, 4, 4, 0, 0, 100, 0, 100, 100, 0, 100, 25, 25, 75, 25, 75, 75, 25, 75})
        .Add(mf::META_SAVEDC, {})
        .Add(mf::META_INTERSECTCLIPRECT, {100, 200, 0, 150})  // bottom, right, top, left
        .Add(mf::META_DIBSTRETCHBLT, {0x0020, 0x00CC, 2, 2, 0, 0, 100, 100, 0, 100}, TwoColourDib())
        .Add(mf::META_RESTOREDC, {-1})
        .Add(mf::META_PATBLT, {0x0021, 0x00F0, 10, 10, 90, 190});  // red square beyond the old clip
    const plat::Metafile m = plat::Metafile::FromData(w.Finish(2));
    ASSERT_FALSE(m.IsNull());
    EXPECT_EQ(m.Type(), plat::PictureType::Metafile);
    EXPECT_EQ(m.Size(), QSize(200, 100));
    const QImage img = m.Render(QSize(100, 50));  // half size
    EXPECT_EQ(img.pixel(5, 25), qRgb(255, 0, 0));        // the ring
    EXPECT_EQ(img.pixel(25, 25), qRgb(255, 255, 255));   // its hole
    EXPECT_EQ(img.pixel(60, 10), qRgb(255, 255, 255));   // the bitmap is clipped off left of 150 units
    EXPECT_EQ(img.pixel(80, 10), qRgb(0, 0, 0));         // top right quarter of the bitmap: its top row's right
    EXPECT_EQ(img.pixel(90, 40), qRgb(255, 255, 0));     // bottom row's right
    EXPECT_EQ(img.pixel(97, 47), qRgb(255, 0, 0));       // the pattern fill after the state came back
}

// An enhanced metafile written record by record, with a frame and a reference device of 96 pixels to the inch.
class EmfBuilder {
public:
    EmfBuilder& Add(std::uint32_t type, const std::function<void(BinaryWriter&)>& fill) {
        QByteArray body;
        BinaryWriter p(body);
        fill(p);
        while (body.size() % 4) body.append('\0');
        BinaryWriter b(records_);
        b.U32(type);
        b.U32(static_cast<std::uint32_t>(8 + body.size()));
        b.Bytes(body);
        ++count_;
        return *this;
    }
    QByteArray Finish(int w, int h, int handles) {
        Add(mf::EMR_EOF, [](BinaryWriter& b) { b.U32(0); b.U32(16); b.U32(20); });
        QByteArray out;
        BinaryWriter b(out);
        b.U32(mf::EMR_HEADER);
        b.U32(88);
        for (int v : {0, 0, w - 1, h - 1}) b.I32(v);
        // The frame in hundredths of a millimetre, right and bottom included.
        b.I32(0);
        b.I32(0);
        b.I32(static_cast<int>((w - 1) * 2540 / 96));
        b.I32(static_cast<int>((h - 1) * 2540 / 96));
        b.U32(mf::kEmfSignature);
        b.U32(0x10000);
        b.U32(static_cast<std::uint32_t>(88 + records_.size()));
        b.U32(static_cast<std::uint32_t>(count_ + 1));
        b.U16(static_cast<std::uint16_t>(handles));
        b.U16(0);
        b.U32(0);
        b.U32(0);
        b.U32(0);
        b.I32(960);
        b.I32(960);
        b.I32(254);
        b.I32(254);
        return out + records_;
    }

private:
    QByteArray records_;
    int count_ = 0;
};

TEST(MetafileForeign, EnhancedMetafileWithMappingClippingAndStockObjects) {
    EmfBuilder e;
    e.Add(mf::EMR_SETMAPMODE, [](BinaryWriter& b) { b.U32(8); })  // anisotropic
        .Add(mf::EMR_SETWINDOWEXTEX, [](BinaryWriter& b) { b.I32(1000); b.I32(1000); })
        .Add(mf::EMR_SETVIEWPORTEXTEX, [](BinaryWriter& b) { b.I32(100); b.I32(100); })
        .Add(mf::EMR_SELECTOBJECT, [](BinaryWriter& b) { b.U32(mf::kStockObject | 8); })  // no pen
        .Add(mf::EMR_CREATEBRUSHINDIRECT, [](BinaryWriter& b) { b.U32(1); b.U32(0); b.U32(0x00FF00); b.U32(0); })
        .Add(mf::EMR_SELECTOBJECT, [](BinaryWriter& b) { b.U32(1); })
        .Add(mf::EMR_SAVEDC, [](BinaryWriter&) {})
        .Add(mf::EMR_INTERSECTCLIPRECT, [](BinaryWriter& b) { for (int v : {0, 0, 500, 1000}) b.I32(v); })
        .Add(mf::EMR_RECTANGLE, [](BinaryWriter& b) { for (int v : {0, 0, 999, 999}) b.I32(v); })  // green, left half
        .Add(mf::EMR_RESTOREDC, [](BinaryWriter& b) { b.I32(-1); })
        .Add(mf::EMR_SELECTOBJECT, [](BinaryWriter& b) { b.U32(mf::kStockObject | 4); })  // black brush
        .Add(mf::EMR_POLYGON16, [](BinaryWriter& b) {
            for (int v : {600, 600, 900, 900}) b.I32(v);
            b.U32(3);
            for (int v : {600, 600, 900, 600, 600, 900}) b.I16(static_cast<std::int16_t>(v));
        });
    const plat::Metafile m = plat::Metafile::FromData(e.Finish(100, 100, 2));
    ASSERT_FALSE(m.IsNull());
    EXPECT_EQ(m.Type(), plat::PictureType::EnhMetafile);
    EXPECT_EQ(m.Size(), QSize(100, 100));
    const QImage img = m.Render();
    EXPECT_EQ(img.pixel(20, 50), qRgb(0, 255, 0));
    EXPECT_EQ(img.pixel(70, 30), qRgb(255, 255, 255));  // the rectangle's right half was clipped
    EXPECT_EQ(img.pixel(65, 65), qRgb(0, 0, 0));        // the triangle, drawn after the clip came off
    EXPECT_EQ(img.pixel(85, 85), qRgb(255, 255, 255));
}

}  // namespace
