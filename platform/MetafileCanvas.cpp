// Recording of canvas calls as metafile records: objects and modes written when a drawing first needs them.
#include "platform/MetafileCanvas.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "platform/Binary.h"
#include "platform/Cp1252.h"
#include "platform/MetafileRecords.h"

namespace plat {

namespace mf {

std::vector<Rect> BandRects(const Region& region) {
    // Rows with the same runs become one band; each run of a band is one rectangle.
    std::vector<Rect> out;
    const auto& spans = region.Spans();
    size_t i = 0;
    size_t bandStart = 0;  // index in out of the band that the current row may extend
    size_t bandEnd = 0;
    while (i < spans.size()) {
        const int y = spans[i].y;
        size_t j = i;
        while (j < spans.size() && spans[j].y == y) ++j;
        bool extends = bandEnd - bandStart == j - i && bandEnd > bandStart && out[bandStart].bottom == y;
        for (size_t k = 0; extends && k < j - i; ++k)
            extends = out[bandStart + k].left == spans[i + k].x0 && out[bandStart + k].right == spans[i + k].x1;
        if (extends) {
            for (size_t k = bandStart; k < bandEnd; ++k) out[k].bottom = y + 1;
        } else {
            bandStart = out.size();
            for (size_t k = i; k < j; ++k) out.push_back({spans[k].x0, y, spans[k].x1, y + 1});
            bandEnd = out.size();
        }
        i = j;
    }
    return out;
}

}  // namespace mf

namespace {

using namespace mf;

std::int16_t S16(int v) {
    return static_cast<std::int16_t>(std::clamp(v, -32768, 32767));
}

// The DIB of an image: a 40-byte header and bottom-up rows of 24-bit pixels padded to four bytes.
QByteArray Dib(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int w = image.width();
    const int h = image.height();
    const int stride = (w * 3 + 3) & ~3;
    QByteArray out;
    BinaryWriter b(out);
    b.U32(40);
    b.I32(w);
    b.I32(h);
    b.U16(1);
    b.U16(24);
    b.U32(0);
    b.U32(static_cast<std::uint32_t>(stride * h));
    b.I32(3780);  // 96 pixels per inch
    b.I32(3780);
    b.U32(0);
    b.U32(0);
    for (int y = h - 1; y >= 0; --y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            b.U8(static_cast<std::uint8_t>(qBlue(row[x])));
            b.U8(static_cast<std::uint8_t>(qGreen(row[x])));
            b.U8(static_cast<std::uint8_t>(qRed(row[x])));
        }
        for (int p = w * 3; p < stride; ++p) b.U8(0);
    }
    return out;
}

// The part of src at (sx, sy) of sw × sh, mirrored for negative sizes; pixels beyond the source are black.
QImage Cut(const QImage& src, int sx, int sy, int sw, int sh) {
    const bool flipX = sw < 0;
    const bool flipY = sh < 0;
    if (flipX) { sx += sw + 1; sw = -sw; }
    if (flipY) { sy += sh + 1; sh = -sh; }
    QImage part(std::max(sw, 1), std::max(sh, 1), QImage::Format_RGB32);
    part.fill(Qt::black);
    const QImage s = src.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < part.height(); ++y) {
        if (sy + y < 0 || sy + y >= s.height()) continue;
        const QRgb* in = reinterpret_cast<const QRgb*>(s.constScanLine(sy + y));
        QRgb* out = reinterpret_cast<QRgb*>(part.scanLine(y));
        for (int x = 0; x < part.width(); ++x)
            if (sx + x >= 0 && sx + x < s.width()) out[x] = in[sx + x] | 0xFF000000u;
    }
    return part.mirrored(flipX, flipY);
}

void Point32(BinaryWriter& b, int x, int y) {
    b.I32(x);
    b.I32(y);
}

void Rect32(BinaryWriter& b, const Rect& r) {
    b.I32(r.left);
    b.I32(r.top);
    b.I32(r.right);
    b.I32(r.bottom);
}

// RGNDATA of the region's rectangles, for enhanced metafiles.
QByteArray RegionData(const std::vector<Rect>& rects) {
    QByteArray out;
    BinaryWriter b(out);
    Rect box{0, 0, 0, 0};
    if (!rects.empty()) {
        box = rects.front();
        for (const Rect& r : rects) {
            box.left = std::min(box.left, r.left);
            box.top = std::min(box.top, r.top);
            box.right = std::max(box.right, r.right);
            box.bottom = std::max(box.bottom, r.bottom);
        }
    }
    b.U32(32);
    b.U32(1);  // rectangles
    b.U32(static_cast<std::uint32_t>(rects.size()));
    b.U32(static_cast<std::uint32_t>(rects.size() * 16));
    Rect32(b, box);
    for (const Rect& r : rects) Rect32(b, r);
    return out;
}

// The Windows metafile region object: bands of left/right pairs.
QByteArray WmfRegion(const std::vector<Rect>& rects) {
    struct Band {
        int top, bottom;
        std::vector<std::pair<int, int>> runs;
    };
    std::vector<Band> bands;
    for (const Rect& r : rects) {
        if (bands.empty() || bands.back().top != r.top || bands.back().bottom != r.bottom)
            bands.push_back({r.top, r.bottom, {}});
        bands.back().runs.push_back({r.left, r.right});
    }
    Rect box{0, 0, 0, 0};
    size_t maxScan = 0;
    size_t bytes = 22;
    for (size_t i = 0; i < bands.size(); ++i) {
        const Band& band = bands[i];
        maxScan = std::max(maxScan, band.runs.size() * 2);
        bytes += 8 + band.runs.size() * 4;
        for (const auto& run : band.runs) {
            if (i == 0 && &run == &band.runs.front()) box = {run.first, band.top, run.second, band.bottom};
            box.left = std::min(box.left, run.first);
            box.right = std::max(box.right, run.second);
            box.top = std::min(box.top, band.top);
            box.bottom = std::max(box.bottom, band.bottom);
        }
    }
    QByteArray out;
    BinaryWriter b(out);
    b.I16(0);  // next in chain
    b.I16(6);  // region object
    b.I32(0);
    b.I16(S16(static_cast<int>(std::min<size_t>(bytes, 32767))));
    b.I16(S16(static_cast<int>(bands.size())));
    b.I16(S16(static_cast<int>(maxScan)));
    b.I16(S16(box.left));
    b.I16(S16(box.top));
    b.I16(S16(box.right));
    b.I16(S16(box.bottom));
    for (const Band& band : bands) {
        b.U16(static_cast<std::uint16_t>(band.runs.size() * 2));
        b.I16(S16(band.top));
        b.I16(S16(band.bottom));
        for (const auto& run : band.runs) {
            b.I16(S16(run.first));
            b.I16(S16(run.second));
        }
        b.U16(static_cast<std::uint16_t>(band.runs.size() * 2));
    }
    return out;
}

Pen Normalised(Pen p) {
    p.color = ResolveColor(p.color);
    if (p.width < 1) p.width = 1;
    if (p.style == PenStyle::Null) p = Pen{PenStyle::Null, 1, 0};
    return p;
}

Brush Normalised(Brush b) {
    b.color = ResolveColor(b.color);
    if (b.style == BrushStyle::Null) b = Brush::Hollow();
    if (b.style == BrushStyle::Solid) b.hatch = HatchStyle::Horizontal;
    return b;
}

}  // namespace

MetafileCanvas::MetafileCanvas(MetafileKind kind, QSize size, double fontDpi)
    : kind_(kind), size_(size), fontDpi_(fontDpi) {}

void MetafileCanvas::Record(std::uint32_t function, const QByteArray& params) {
    if (finished_) return;
    QByteArray body = params;
    BinaryWriter b(records_);
    if (Wmf()) {
        if (body.size() % 2) body.append('\0');
        const auto words = static_cast<std::uint32_t>(3 + body.size() / 2);
        b.U32(words);
        b.U16(static_cast<std::uint16_t>(function));
        maxRecordWords_ = std::max(maxRecordWords_, words);
    } else {
        while (body.size() % 4) body.append('\0');
        b.U32(function);
        b.U32(static_cast<std::uint32_t>(8 + body.size()));
    }
    b.Bytes(body);
    ++recordCount_;
}

int MetafileCanvas::NewSlot() {
    auto free = std::find(slots_.begin(), slots_.end(), false);
    const int i = static_cast<int>(free - slots_.begin());
    if (free == slots_.end()) slots_.push_back(true);
    else *free = true;
    peakSlots_ = std::max(peakSlots_, static_cast<int>(slots_.size()));
    return Wmf() ? i : i + 1;  // enhanced metafiles keep index 0 for themselves
}

void MetafileCanvas::FreeSlot(int slot) {
    const int i = Wmf() ? slot : slot - 1;
    if (i >= 0 && i < static_cast<int>(slots_.size())) slots_[static_cast<size_t>(i)] = false;
}

void MetafileCanvas::Bound(const Rect& r) {
    Rect n{std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
           std::max(r.top, r.bottom)};
    if (n.right == n.left) ++n.right;
    if (n.bottom == n.top) ++n.bottom;
    if (!bounds_) {
        bounds_ = n;
        return;
    }
    bounds_->left = std::min(bounds_->left, n.left);
    bounds_->top = std::min(bounds_->top, n.top);
    bounds_->right = std::max(bounds_->right, n.right);
    bounds_->bottom = std::max(bounds_->bottom, n.bottom);
}

namespace {

QByteArray Params(const std::function<void(BinaryWriter&)>& fill) {
    QByteArray out;
    BinaryWriter b(out);
    fill(b);
    return out;
}

}  // namespace

// ---- Objects and modes ----

void MetafileCanvas::SyncPen() { SyncPen(CurrentPen()); }

void MetafileCanvas::SyncPen(const Pen& pen) {
    const Pen want = Normalised(pen);
    if (file_.pen ? *file_.pen == want : want == Pen{}) return;
    const int slot = NewSlot();
    if (Wmf()) {
        Record(META_CREATEPENINDIRECT, Params([&](BinaryWriter& b) {
                   b.U16(static_cast<std::uint16_t>(want.style));
                   b.I16(S16(want.width));
                   b.I16(0);
                   b.U32(want.color);
               }));
        Record(META_SELECTOBJECT, Params([&](BinaryWriter& b) { b.U16(static_cast<std::uint16_t>(slot)); }));
        if (file_.penSlot >= 0)
            Record(META_DELETEOBJECT, Params([&](BinaryWriter& b) { b.U16(static_cast<std::uint16_t>(file_.penSlot)); }));
    } else {
        Record(EMR_CREATEPEN, Params([&](BinaryWriter& b) {
                   b.U32(static_cast<std::uint32_t>(slot));
                   b.U32(static_cast<std::uint32_t>(want.style));
                   Point32(b, want.width, 0);
                   b.U32(want.color);
               }));
        Record(EMR_SELECTOBJECT, Params([&](BinaryWriter& b) { b.U32(static_cast<std::uint32_t>(slot)); }));
        if (file_.penSlot >= 0)
            Record(EMR_DELETEOBJECT, Params([&](BinaryWriter& b) { b.U32(static_cast<std::uint32_t>(file_.penSlot)); }));
    }
    if (file_.penSlot >= 0) FreeSlot(file_.penSlot);
    file_.pen = want;
    file_.penSlot = slot;
}

void MetafileCanvas::SyncBrush(const Brush& brush) {
    const Brush want = Normalised(brush);
    if (file_.brush ? *file_.brush == want : want == Normalised(Brush{})) return;
    const int slot = NewSlot();
    if (Wmf()) {
        Record(META_CREATEBRUSHINDIRECT, Params([&](BinaryWriter& b) {
                   b.U16(static_cast<std::uint16_t>(want.style));
                   b.U32(want.color);
                   b.U16(static_cast<std::uint16_t>(want.hatch));
               }));
        Record(META_SELECTOBJECT, Params([&](BinaryWriter& b) { b.U16(static_cast<std::uint16_t>(slot)); }));
        if (file_.brushSlot >= 0)
            Record(META_DELETEOBJECT, Params([&](BinaryWriter& b) { b.U16(static_cast<std::uint16_t>(file_.brushSlot)); }));
    } else {
        Record(EMR_CREATEBRUSHINDIRECT, Params([&](BinaryWriter& b) {
                   b.U32(static_cast<std::uint32_t>(slot));
                   b.U32(static_cast<std::uint32_t>(want.style));
                   b.U32(want.color);
                   b.U32(static_cast<std::uint32_t>(want.hatch));
               }));
        Record(EMR_SELECTOBJECT, Params([&](BinaryWriter& b) { b.U32(static_cast<std::uint32_t>(slot)); }));
        if (file_.brushSlot >= 0)
            Record(EMR_DELETEOBJECT, Params([&](BinaryWriter& b) { b.U32(static_cast<std::uint32_t>(file_.brushSlot)); }));
    }
    if (file_.brushSlot >= 0) FreeSlot(file_.brushSlot);
    file_.brush = want;
    file_.brushSlot = slot;
}

void MetafileCanvas::SyncFont() {
    const Font want = CurrentFont();
    if (file_.font && *file_.font == want) return;
    const int slot = NewSlot();
    const int height = -want.PixelHeight(fontDpi_);
    const int weight = want.bold ? 700 : 0;
    const QString face = want.name.trimmed().left(31);
    if (Wmf()) {
        Record(META_CREATEFONTINDIRECT, Params([&](BinaryWriter& b) {
                   b.I16(S16(height));
                   b.I16(0);
                   b.I16(0);
                   b.I16(0);
                   b.I16(S16(weight));
                   b.U8(want.italic ? 1 : 0);
                   b.U8(want.underline ? 1 : 0);
                   b.U8(want.strikethrough ? 1 : 0);
                   for (int i = 0; i < 5; ++i) b.U8(0);  // character set, precisions, quality, pitch
                   QByteArray name = ToCp1252(face).left(31);
                   name.resize(32, '\0');
                   b.Bytes(name);
               }));
        Record(META_SELECTOBJECT, Params([&](BinaryWriter& b) { b.U16(static_cast<std::uint16_t>(slot)); }));
        if (file_.fontSlot >= 0)
            Record(META_DELETEOBJECT, Params([&](BinaryWriter& b) { b.U16(static_cast<std::uint16_t>(file_.fontSlot)); }));
    } else {
        Record(EMR_EXTCREATEFONTINDIRECTW, Params([&](BinaryWriter& b) {
                   b.U32(static_cast<std::uint32_t>(slot));
                   b.I32(height);
                   b.I32(0);
                   b.I32(0);
                   b.I32(0);
                   b.I32(weight);
                   b.U8(want.italic ? 1 : 0);
                   b.U8(want.underline ? 1 : 0);
                   b.U8(want.strikethrough ? 1 : 0);
                   for (int i = 0; i < 5; ++i) b.U8(0);
                   for (int i = 0; i < 32; ++i) b.U16(i < face.size() ? face[i].unicode() : 0);
               }));
        Record(EMR_SELECTOBJECT, Params([&](BinaryWriter& b) { b.U32(static_cast<std::uint32_t>(slot)); }));
        if (file_.fontSlot >= 0)
            Record(EMR_DELETEOBJECT, Params([&](BinaryWriter& b) { b.U32(static_cast<std::uint32_t>(file_.fontSlot)); }));
    }
    if (file_.fontSlot >= 0) FreeSlot(file_.fontSlot);
    file_.font = want;
    file_.fontSlot = slot;
}

void MetafileCanvas::SyncTextColor() {
    const OleColor want = ResolveColor(TextColor());
    if (file_.textColor == want) return;
    Record(Wmf() ? std::uint32_t{META_SETTEXTCOLOR} : std::uint32_t{EMR_SETTEXTCOLOR}, Params([&](BinaryWriter& b) { b.U32(want); }));
    file_.textColor = want;
}

void MetafileCanvas::SyncBackground() {
    const OleColor color = ResolveColor(BkColor());
    if (file_.bkColor != color) {
        Record(Wmf() ? std::uint32_t{META_SETBKCOLOR} : std::uint32_t{EMR_SETBKCOLOR}, Params([&](BinaryWriter& b) { b.U32(color); }));
        file_.bkColor = color;
    }
    if (file_.bkMode != GetBkMode()) {
        const auto mode = static_cast<std::uint16_t>(GetBkMode());
        if (Wmf()) Record(META_SETBKMODE, Params([&](BinaryWriter& b) { b.U16(mode); b.U16(0); }));
        else Record(EMR_SETBKMODE, Params([&](BinaryWriter& b) { b.U32(mode); }));
        file_.bkMode = GetBkMode();
    }
}

void MetafileCanvas::SyncRop2() { SyncRop2(GetRop2()); }

void MetafileCanvas::SyncRop2(Rop2 want) {
    if (file_.rop2 == want) return;
    const auto mode = static_cast<std::uint16_t>(want);
    if (Wmf()) Record(META_SETROP2, Params([&](BinaryWriter& b) { b.U16(mode); b.U16(0); }));
    else Record(EMR_SETROP2, Params([&](BinaryWriter& b) { b.U32(mode); }));
    file_.rop2 = want;
}

void MetafileCanvas::SyncStretchMode() {
    const int want = static_cast<int>(GetStretchMode());
    if (file_.stretchMode == want) return;
    if (Wmf()) Record(META_SETSTRETCHBLTMODE, Params([&](BinaryWriter& b) { b.U16(static_cast<std::uint16_t>(want)); b.U16(0); }));
    else Record(EMR_SETSTRETCHBLTMODE, Params([&](BinaryWriter& b) { b.U32(static_cast<std::uint32_t>(want)); }));
    file_.stretchMode = want;
}

void MetafileCanvas::SyncPolyFill(FillMode mode) {
    if (file_.polyFill == mode) return;
    const auto m = static_cast<std::uint16_t>(mode);
    if (Wmf()) Record(META_SETPOLYFILLMODE, Params([&](BinaryWriter& b) { b.U16(m); b.U16(0); }));
    else Record(EMR_SETPOLYFILLMODE, Params([&](BinaryWriter& b) { b.U32(m); }));
    file_.polyFill = mode;
}

void MetafileCanvas::SyncClip() {
    if (file_.clip == Clip()) return;
    if (Wmf()) {
        // A metafile cannot select "no clip"; a region over the whole coordinate range stands for it.
        const std::vector<Rect> rects = Clip() ? BandRects(*Clip()) : std::vector<Rect>{{-32767, -32767, 32767, 32767}};
        const int slot = NewSlot();
        Record(META_CREATEREGION, WmfRegion(rects));
        Record(META_SELECTCLIPREGION, Params([&](BinaryWriter& b) { b.U16(static_cast<std::uint16_t>(slot)); }));
        Record(META_DELETEOBJECT, Params([&](BinaryWriter& b) { b.U16(static_cast<std::uint16_t>(slot)); }));
        FreeSlot(slot);
    } else if (Clip()) {
        const QByteArray data = RegionData(BandRects(*Clip()));
        Record(EMR_EXTSELECTCLIPRGN, Params([&](BinaryWriter& b) {
                   b.U32(static_cast<std::uint32_t>(data.size()));
                   b.U32(5);  // copy
                   b.Bytes(data);
               }));
    } else {
        Record(EMR_EXTSELECTCLIPRGN, Params([&](BinaryWriter& b) { b.U32(0); b.U32(5); }));
    }
    file_.clip = Clip();
}

void MetafileCanvas::SyncPosition() {
    const QPoint p = CurrentPosition();
    if (file_.position == p) return;
    if (Wmf()) Record(META_MOVETO, Params([&](BinaryWriter& b) { b.I16(S16(p.y())); b.I16(S16(p.x())); }));
    else Record(EMR_MOVETOEX, Params([&](BinaryWriter& b) { Point32(b, p.x(), p.y()); }));
    file_.position = p;
}

void MetafileCanvas::PrepareShape() {
    SyncClip();
    SyncPen();
    SyncBrush(CurrentBrush());
    SyncBackground();
    SyncRop2();
}

// ---- Drawing ----

void MetafileCanvas::SetPixel(int x, int y, OleColor color) {
    SyncClip();
    const OleColor c = ResolveColor(color);
    if (Wmf()) Record(META_SETPIXEL, Params([&](BinaryWriter& b) { b.U32(c); b.I16(S16(y)); b.I16(S16(x)); }));
    else Record(EMR_SETPIXELV, Params([&](BinaryWriter& b) { Point32(b, x, y); b.U32(c); }));
    Bound({x, y, x + 1, y + 1});
}

void MetafileCanvas::LineTo(int x, int y) {
    SyncClip();
    SyncPen();
    SyncBackground();
    SyncRop2();
    SyncPosition();
    const QPoint from = CurrentPosition();
    if (Wmf()) Record(META_LINETO, Params([&](BinaryWriter& b) { b.I16(S16(y)); b.I16(S16(x)); }));
    else Record(EMR_LINETO, Params([&](BinaryWriter& b) { Point32(b, x, y); }));
    Bound({from.x(), from.y(), x, y});
    file_.position = QPoint(x, y);
    MoveTo(x, y);
}

void MetafileCanvas::BoxRecord(std::uint32_t wmf, std::uint32_t emf, int left, int top, int right, int bottom,
                               const std::vector<int>& extra) {
    // The platform's records list the box last-first in Windows metafiles and first-last in enhanced ones.
    PrepareShape();
    if (Wmf()) {
        Record(wmf, Params([&](BinaryWriter& b) {
                   for (auto it = extra.rbegin(); it != extra.rend(); ++it) b.I16(S16(*it));
                   b.I16(S16(bottom));
                   b.I16(S16(right));
                   b.I16(S16(top));
                   b.I16(S16(left));
               }));
    } else {
        // Enhanced metafiles keep boxes with their right and bottom edges included.
        Record(emf, Params([&](BinaryWriter& b) {
                   Rect32(b, {left, top, right - 1, bottom - 1});
                   for (int v : extra) b.I32(v);
               }));
    }
    Bound({left, top, right, bottom});
}

void MetafileCanvas::Rectangle(int left, int top, int right, int bottom) {
    BoxRecord(META_RECTANGLE, EMR_RECTANGLE, left, top, right, bottom, {});
}

void MetafileCanvas::RoundRect(int left, int top, int right, int bottom, int w, int h) {
    BoxRecord(META_ROUNDRECT, EMR_ROUNDRECT, left, top, right, bottom, {w, h});
}

void MetafileCanvas::Ellipse(int left, int top, int right, int bottom) {
    BoxRecord(META_ELLIPSE, EMR_ELLIPSE, left, top, right, bottom, {});
}

void MetafileCanvas::Arc(int left, int top, int right, int bottom, int xs, int ys, int xe, int ye) {
    BoxRecord(META_ARC, EMR_ARC, left, top, right, bottom, {xs, ys, xe, ye});
}

void MetafileCanvas::Pie(int left, int top, int right, int bottom, int xs, int ys, int xe, int ye) {
    BoxRecord(META_PIE, EMR_PIE, left, top, right, bottom, {xs, ys, xe, ye});
}

void MetafileCanvas::Polygon(std::span<const QPoint> points, FillMode mode) {
    if (points.size() < 2) return;
    PrepareShape();
    SyncPolyFill(mode);
    Rect box{points[0].x(), points[0].y(), points[0].x(), points[0].y()};
    for (const QPoint& p : points) {
        box.left = std::min(box.left, p.x());
        box.top = std::min(box.top, p.y());
        box.right = std::max(box.right, p.x());
        box.bottom = std::max(box.bottom, p.y());
    }
    if (Wmf()) {
        Record(META_POLYGON, Params([&](BinaryWriter& b) {
                   b.I16(S16(static_cast<int>(points.size())));
                   for (const QPoint& p : points) {
                       b.I16(S16(p.x()));
                       b.I16(S16(p.y()));
                   }
               }));
    } else {
        Record(EMR_POLYGON, Params([&](BinaryWriter& b) {
                   Rect32(b, box);
                   b.U32(static_cast<std::uint32_t>(points.size()));
                   for (const QPoint& p : points) Point32(b, p.x(), p.y());
               }));
    }
    Bound({box.left, box.top, box.right + 1, box.bottom + 1});
}

void MetafileCanvas::FillRect(const Rect& r, const Brush& brush) {
    if (!r.IsEmpty()) FillRgn(Region::FromRect(r), brush);
}

void MetafileCanvas::DrawFocusRect(const Rect& r) {
    // Metafiles have no dotted inversion; the frame is inverted solid, so a second call still takes it away.
    if (r.IsEmpty()) return;
    PatBlt(r.left, r.top, r.Width(), 1, DSTINVERT);
    if (r.Height() > 1) PatBlt(r.left, r.bottom - 1, r.Width(), 1, DSTINVERT);
    if (r.Height() > 2) {
        PatBlt(r.left, r.top + 1, 1, r.Height() - 2, DSTINVERT);
        if (r.Width() > 1) PatBlt(r.right - 1, r.top + 1, 1, r.Height() - 2, DSTINVERT);
    }
}

void MetafileCanvas::RegionRecords(const Region& region, bool invert, int brushSlot) {
    const std::vector<Rect> rects = BandRects(region);
    if (rects.empty()) return;
    const Rect box = region.Bounds();
    if (Wmf() && invert) {
        for (const Rect& r : rects) {
            Record(META_PATBLT, Params([&](BinaryWriter& b) {
                       b.U32(DSTINVERT);
                       b.I16(S16(r.Height()));
                       b.I16(S16(r.Width()));
                       b.I16(S16(r.top));
                       b.I16(S16(r.left));
                   }));
        }
    } else if (Wmf()) {
        // Rectangles without a pen fill exactly the region's pixels and every reader draws them.
        SyncPen({PenStyle::Null, 1, 0});
        SyncRop2(Rop2::CopyPen);
        for (const Rect& r : rects) {
            Record(META_RECTANGLE, Params([&](BinaryWriter& b) {
                       b.I16(S16(r.bottom + 1));
                       b.I16(S16(r.right + 1));
                       b.I16(S16(r.top));
                       b.I16(S16(r.left));
                   }));
        }
    } else {
        const QByteArray data = RegionData(rects);
        Record(invert ? std::uint32_t{EMR_INVERTRGN} : std::uint32_t{EMR_FILLRGN}, Params([&](BinaryWriter& b) {
                   Rect32(b, {box.left, box.top, box.right - 1, box.bottom - 1});
                   b.U32(static_cast<std::uint32_t>(data.size()));
                   if (!invert) b.U32(static_cast<std::uint32_t>(brushSlot));
                   b.Bytes(data);
               }));
    }
    Bound(box);
}

void MetafileCanvas::FillRgn(const Region& region, const Brush& brush) {
    if (region.IsEmpty()) return;
    SyncClip();
    SyncBrush(brush);
    SyncBackground();
    // Without a brush object of its own the file paints with the stock white brush, the default one.
    const int slot = file_.brushSlot >= 0 ? file_.brushSlot : static_cast<int>(kStockObject | WHITE_BRUSH);
    RegionRecords(region, false, slot);
}

void MetafileCanvas::InvertRgn(const Region& region) {
    if (region.IsEmpty()) return;
    SyncClip();
    RegionRecords(region, true, 0);
}

void MetafileCanvas::TextOut(int x, int y, const QString& text) {
    if (text.isEmpty()) return;
    SyncClip();
    SyncFont();
    SyncTextColor();
    SyncBackground();
    const QSize extent = TextExtent(text);
    if (Wmf()) {
        const QByteArray bytes = ToCp1252(text);
        Record(META_TEXTOUT, Params([&](BinaryWriter& b) {
                   b.I16(S16(static_cast<int>(bytes.size())));
                   b.Bytes(bytes);
                   if (bytes.size() % 2) b.U8(0);
                   b.I16(S16(y));
                   b.I16(S16(x));
               }));
    } else {
        const QFontMetrics fm(CurrentFont().ToQFont(fontDpi_));
        const qsizetype n = text.size();
        const std::uint32_t offString = 76;
        const std::uint32_t offDx = offString + static_cast<std::uint32_t>((n * 2 + 3) & ~qsizetype(3));
        Record(EMR_EXTTEXTOUTW, Params([&](BinaryWriter& b) {
                   Rect32(b, {x, y, x + extent.width() - 1, y + extent.height() - 1});
                   b.U32(1);  // compatible graphics mode
                   const float scale = refPixels_.width() > 0 ? 100.0f * static_cast<float>(refMm_.width()) / static_cast<float>(refPixels_.width()) : 0.0f;
                   b.F32(scale);
                   b.F32(scale);
                   Point32(b, x, y);
                   b.U32(static_cast<std::uint32_t>(n));
                   b.U32(offString);
                   b.U32(0);  // options
                   Rect32(b, {0, 0, -1, -1});
                   b.U32(offDx);
                   for (QChar c : text) b.U16(c.unicode());
                   if (n % 2) b.U16(0);
                   for (QChar c : text) b.U32(static_cast<std::uint32_t>(fm.horizontalAdvance(c)));
               }));
    }
    Bound({x, y, x + extent.width(), y + extent.height()});
}

QSize MetafileCanvas::TextExtent(const QString& text) const {
    const QFontMetrics fm(CurrentFont().ToQFont(fontDpi_));
    return {fm.horizontalAdvance(text), fm.height()};
}

void MetafileCanvas::PatBlt(int x, int y, int w, int h, std::uint32_t rop) {
    if (w == 0 || h == 0) return;
    SyncClip();
    SyncBrush(CurrentBrush());
    SyncBackground();
    if (Wmf()) {
        Record(META_PATBLT, Params([&](BinaryWriter& b) {
                   b.U32(rop);
                   b.I16(S16(h));
                   b.I16(S16(w));
                   b.I16(S16(y));
                   b.I16(S16(x));
               }));
    } else {
        Record(EMR_BITBLT, Params([&](BinaryWriter& b) {
                   Rect32(b, {std::min(x, x + w), std::min(y, y + h), std::max(x, x + w) - 1, std::max(y, y + h) - 1});
                   b.I32(x);
                   b.I32(y);
                   b.I32(w);
                   b.I32(h);
                   b.U32(rop);
                   b.I32(0);
                   b.I32(0);
                   for (float f : {1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f}) b.F32(f);
                   b.U32(0);
                   b.U32(0);
                   for (int i = 0; i < 4; ++i) b.U32(0);  // no source bitmap
               }));
    }
    Bound({x, y, x + w, y + h});
}

void MetafileCanvas::WriteDib(int x, int y, int w, int h, const QImage& image, std::uint32_t rop) {
    SyncClip();
    SyncBrush(CurrentBrush());
    SyncStretchMode();
    const QByteArray dib = Dib(image);
    const int sw = image.width();
    const int sh = image.height();
    if (Wmf()) {
        Record(META_STRETCHDIB, Params([&](BinaryWriter& b) {
                   b.U32(rop);
                   b.U16(0);  // colours are RGB values
                   b.I16(S16(sh));
                   b.I16(S16(sw));
                   b.I16(0);
                   b.I16(0);
                   b.I16(S16(h));
                   b.I16(S16(w));
                   b.I16(S16(y));
                   b.I16(S16(x));
                   b.Bytes(dib);
               }));
    } else {
        Record(EMR_STRETCHDIBITS, Params([&](BinaryWriter& b) {
                   Rect32(b, {x, y, x + w - 1, y + h - 1});
                   b.I32(x);
                   b.I32(y);
                   b.I32(0);
                   b.I32(0);
                   b.I32(sw);
                   b.I32(sh);
                   b.U32(80);
                   b.U32(40);
                   b.U32(120);
                   b.U32(static_cast<std::uint32_t>(dib.size() - 40));
                   b.U32(0);
                   b.U32(rop);
                   b.I32(w);
                   b.I32(h);
                   b.Bytes(dib);
               }));
    }
    Bound({x, y, x + w, y + h});
}

void MetafileCanvas::BitBlt(int x, int y, int w, int h, const QImage& src, int sx, int sy, std::uint32_t rop) {
    if (w <= 0 || h <= 0) return;
    WriteDib(x, y, w, h, Cut(src, sx, sy, w, h), rop);
}

void MetafileCanvas::StretchBlt(int x, int y, int w, int h, const QImage& src, int sx, int sy, int sw, int sh,
                                std::uint32_t rop) {
    if (w == 0 || h == 0 || sw == 0 || sh == 0) return;
    // Mirroring is done on the pixels, so the records keep positive sizes that every reader takes.
    const bool flipX = (w < 0) != (sw < 0);
    const bool flipY = (h < 0) != (sh < 0);
    if (w < 0) { x += w + 1; w = -w; }
    if (h < 0) { y += h + 1; h = -h; }
    WriteDib(x, y, w, h, Cut(src, sx, sy, std::abs(sw), std::abs(sh)).mirrored(flipX, flipY), rop);
}

void MetafileCanvas::TransparentBlt(int x, int y, int w, int h, const QImage& src, int sx, int sy, int sw, int sh,
                                    OleColor transparent) {
    if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0) return;
    // A mask ANDed, then the picture with black holes ORed: what the platform's sprite copies do.
    const QImage part = Cut(src, sx, sy, sw, sh);
    const QRgb key = ToQRgb(ResolveColor(transparent)) & 0x00FFFFFFu;
    QImage mask = part;
    QImage sprite = part;
    for (int j = 0; j < part.height(); ++j) {
        QRgb* m = reinterpret_cast<QRgb*>(mask.scanLine(j));
        QRgb* s = reinterpret_cast<QRgb*>(sprite.scanLine(j));
        for (int i = 0; i < part.width(); ++i) {
            const bool hole = (s[i] & 0x00FFFFFFu) == key;
            m[i] = hole ? 0xFFFFFFFFu : 0xFF000000u;
            if (hole) s[i] = 0xFF000000u;
        }
    }
    WriteDib(x, y, w, h, mask, SRCAND);
    WriteDib(x, y, w, h, sprite, SRCPAINT);
}

void MetafileCanvas::AlphaBlend(int x, int y, int w, int h, const QImage& src, int sx, int sy, int sw, int sh,
                                int constantAlpha) {
    // The formats have no blending every reader plays; the source is copied as a fully opaque blend would.
    if (constantAlpha <= 0) return;
    StretchBlt(x, y, w, h, src, sx, sy, sw, sh, SRCCOPY);
}

void MetafileCanvas::DrawIcon(int x, int y, const QImage& icon, int w, int h) {
    if (icon.isNull()) return;
    if (w <= 0) w = icon.width();
    if (h <= 0) h = icon.height();
    const QImage argb = icon.convertToFormat(QImage::Format_ARGB32);
    QImage mask(argb.size(), QImage::Format_RGB32);
    QImage sprite(argb.size(), QImage::Format_RGB32);
    for (int j = 0; j < argb.height(); ++j) {
        const QRgb* in = reinterpret_cast<const QRgb*>(argb.constScanLine(j));
        QRgb* m = reinterpret_cast<QRgb*>(mask.scanLine(j));
        QRgb* s = reinterpret_cast<QRgb*>(sprite.scanLine(j));
        for (int i = 0; i < argb.width(); ++i) {
            const bool hole = qAlpha(in[i]) < 128;
            m[i] = hole ? 0xFFFFFFFFu : 0xFF000000u;
            s[i] = hole ? 0xFF000000u : (in[i] | 0xFF000000u);
        }
    }
    WriteDib(x, y, w, h, mask, SRCAND);
    WriteDib(x, y, w, h, sprite, SRCPAINT);
}

// ---- The file ----

QByteArray MetafileCanvas::EmfHeader() const {
    QString description = description_;
    if (!description.isEmpty()) description += QString(2, QChar(0));
    const auto descBytes = static_cast<std::uint32_t>(((description.size() * 2) + 3) & ~qsizetype(3));
    const std::uint32_t headerSize = 108 + descBytes;
    Rect frame = frame_;
    if (frame == Rect{} && refPixels_.width() > 0 && refPixels_.height() > 0) {
        frame.right = static_cast<int>(std::lround(refMm_.width() * 100.0 / refPixels_.width() * (size_.width() - 1)));
        frame.bottom = static_cast<int>(std::lround(refMm_.height() * 100.0 / refPixels_.height() * (size_.height() - 1)));
    }
    const Rect bounds = bounds_ ? Rect{bounds_->left, bounds_->top, bounds_->right - 1, bounds_->bottom - 1} : Rect{0, 0, -1, -1};
    QByteArray out;
    BinaryWriter b(out);
    b.U32(EMR_HEADER);
    b.U32(headerSize);
    Rect32(b, bounds);
    Rect32(b, frame);
    b.U32(kEmfSignature);
    b.U32(0x10000);
    b.U32(static_cast<std::uint32_t>(headerSize + records_.size() + 20));
    b.U32(recordCount_ + 2);
    b.U16(static_cast<std::uint16_t>(std::min(peakSlots_ + 1, 65535)));
    b.U16(0);
    b.U32(static_cast<std::uint32_t>(description.size()));
    b.U32(description.isEmpty() ? 0 : 108);
    b.U32(0);
    b.I32(refPixels_.width());
    b.I32(refPixels_.height());
    b.I32(refMm_.width());
    b.I32(refMm_.height());
    b.U32(0);
    b.U32(0);
    b.U32(0);
    b.I32(refMm_.width() * 1000);
    b.I32(refMm_.height() * 1000);
    for (QChar c : description) b.U16(c.unicode());
    while (static_cast<std::uint32_t>(out.size()) < headerSize) b.U8(0);
    return out;
}

QByteArray MetafileCanvas::Finish() {
    if (finished_) return result_;
    if (Wmf()) {
        Record(META_EOF, {});
        QByteArray out;
        BinaryWriter b(out);
        b.U16(1);  // a metafile in memory or on disk alike
        b.U16(9);
        b.U16(0x0300);
        b.U32(static_cast<std::uint32_t>(9 + records_.size() / 2));
        b.U16(static_cast<std::uint16_t>(std::min(peakSlots_, 65535)));
        b.U32(maxRecordWords_);
        b.U16(0);
        result_ = out + records_;
    } else {
        QByteArray eof;
        BinaryWriter b(eof);
        b.U32(EMR_EOF);
        b.U32(20);
        b.U32(0);
        b.U32(16);
        b.U32(20);
        result_ = EmfHeader() + records_ + eof;
    }
    finished_ = true;
    return result_;
}

}  // namespace plat
