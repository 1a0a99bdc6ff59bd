// Bounded random mutations of recorded metafiles: the loader accepts or refuses each, never crashes or hangs,
// and whatever it accepts plays back.
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <random>

#include "platform/Binary.h"
#include "platform/Metafile.h"
#include "platform/MetafileCanvas.h"
#include "platform/MetafileRecords.h"
#include "platform/RasterCanvas.h"

namespace {

using plat::Metafile;

// One of every record the recorder writes.
void DrawEverything(plat::Canvas& dc) {
    dc.SelectPen({plat::PenStyle::Dash, 2, plat::RGB(200, 0, 0)});
    dc.SelectBrush(plat::Brush::Hatch(plat::HatchStyle::DiagCross, plat::RGB(0, 0, 255)));
    dc.MoveTo(1, 1);
    dc.LineTo(30, 20);
    dc.Rectangle(2, 2, 20, 14);
    dc.RoundRect(22, 2, 40, 14, 6, 6);
    dc.Ellipse(2, 16, 20, 30);
    dc.Arc(22, 16, 40, 30, 40, 23, 22, 23);
    dc.Pie(2, 30, 20, 46, 20, 38, 2, 38);
    const std::vector<QPoint> tri = {{24, 32}, {40, 34}, {30, 46}};
    dc.Polygon(tri, plat::FillMode::Winding);
    dc.SelectClipRgn(plat::Region::Ellipse(0, 0, 40, 40));
    dc.FillRgn(plat::Region::FromRect(5, 5, 12, 12) | plat::Region::FromRect(8, 8, 16, 20), plat::Brush::SolidColor(0));
    dc.SelectClipRgn(std::nullopt);
    dc.InvertRect({30, 30, 36, 36});
    dc.SelectFont({"Courier New", 8, true, true});
    dc.SetTextColor(plat::RGB(0, 128, 0));
    dc.SetBkMode(plat::BkMode::Transparent);
    dc.TextOut(4, 34, "Aç");
    QImage bits(3, 2, QImage::Format_RGB32);
    bits.fill(Qt::yellow);
    dc.StretchBlt(30, 4, 9, 6, bits, 0, 0, 3, 2, plat::SRCCOPY);
    dc.TransparentBlt(30, 12, 6, 4, bits, 0, 0, 3, 2, plat::RGB(0, 0, 0));
    dc.SetPixel(0, 47, plat::RGB(1, 2, 3));
}

QByteArray Seed(plat::MetafileKind kind) {
    plat::MetafileCanvas rec(kind, {42, 48});
    DrawEverything(rec);
    QByteArray bytes = rec.Finish();
    if (kind == plat::MetafileKind::Emf) return bytes;
    QByteArray header;
    plat::BinaryWriter b(header);
    b.U32(plat::mf::kPlaceableKey);
    b.U16(0);
    b.I16(0);
    b.I16(0);
    b.I16(42);
    b.I16(48);
    b.U16(96);
    b.U32(0);
    b.U16(0);
    return header + bytes;
}

// A byte flip, a value from the ends of the ranges, a cut, a copied stretch or a removed one.
QByteArray Mutate(QByteArray d, std::mt19937& rng) {
    const int steps = 1 + static_cast<int>(rng() % 4);
    for (int s = 0; s < steps && !d.isEmpty(); ++s) {
        const auto at = static_cast<qsizetype>(rng() % static_cast<std::uint32_t>(d.size()));
        switch (rng() % 6) {
        case 0: d[at] = static_cast<char>(d[at] ^ (1 << (rng() % 8))); break;
        case 1: {
            static const std::uint32_t values[] = {0, 1, 2, 3, 0x7F, 0x80, 0xFF, 0x7FFF, 0x8000, 0xFFFF,
                                                   0x7FFFFFFF, 0x80000000u, 0xFFFFFFFFu, 0x10000, 40, 8};
            const std::uint32_t v = values[rng() % std::size(values)];
            const int width = (rng() % 2) ? 2 : 4;
            for (int i = 0; i < width && at + i < d.size(); ++i) d[at + i] = static_cast<char>(v >> (8 * i));
            break;
        }
        case 2: d.truncate(at); break;
        case 3: {
            const qsizetype len = std::min<qsizetype>(1 + rng() % 64, d.size() - at);
            d.insert(static_cast<qsizetype>(rng() % static_cast<std::uint32_t>(d.size())), d.mid(at, len));
            break;
        }
        case 4: d.remove(at, std::min<qsizetype>(1 + rng() % 16, d.size() - at)); break;
        default: d[at] = static_cast<char>(rng()); break;
        }
    }
    return d;
}

TEST(MetafileFuzz, MutatedFilesAreAcceptedOrRefusedAndAlwaysPlay) {
    std::mt19937 rng(20240517);
    for (const auto kind : {plat::MetafileKind::Wmf, plat::MetafileKind::Emf}) {
        const QByteArray seed = Seed(kind);
        ASSERT_FALSE(Metafile::FromData(seed).IsNull());
        int accepted = 0;
        QElapsedTimer slowest;
        qint64 worst = 0;
        for (int i = 0; i < 4000; ++i) {
            const QByteArray data = Mutate(seed, rng);
            slowest.start();
            const Metafile m = Metafile::FromData(data);
            if (!m.IsNull()) {
                ++accepted;
                EXPECT_FALSE(m.Render(QSize(48, 40)).isNull());
                if (m.Width() <= 512 && m.Height() <= 512) {
                    EXPECT_FALSE(m.Render().isNull());
                }
            }
            worst = std::max(worst, slowest.elapsed());
        }
        // Most mutations of a file still read as one, so the records behind the headers are exercised.
        EXPECT_GT(accepted, 400);
        EXPECT_LT(worst, 2000) << "one mutation took " << worst << " ms";
    }
}

}  // namespace
