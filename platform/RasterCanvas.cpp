// The raster back end: every pixel set by our own scanline code, text through an aliased QPainter.
#include "platform/RasterCanvas.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <optional>
#include <vector>


namespace plat {

namespace {

constexpr QRgb kRgbMask = 0x00FFFFFFu;

QRgb Opaque(QRgb c) { return c | 0xFF000000u; }

OleColor ToOle(QRgb c) { return RGB(qRed(c), qGreen(c), qBlue(c)); }

// A binary raster operation on pen P and destination D, by its truth table (code − 1, bit 3 = P·D).
QRgb ApplyRop2(Rop2 mode, QRgb p, QRgb d) {
    const unsigned t = static_cast<unsigned>(mode) - 1;
    QRgb r = 0;
    if (t & 8) r |= p & d;
    if (t & 4) r |= p & ~d;
    if (t & 2) r |= ~p & d;
    if (t & 1) r |= ~p & ~d;
    return Opaque(r & kRgbMask);
}

// A ternary raster operation by its index: bit (4P + 2S + D) of the index gives the result bit.
QRgb ApplyRop3(unsigned index, QRgb p, QRgb s, QRgb d) {
    switch (index) {
    case 0xCC: return Opaque(s);
    case 0x88: return Opaque(s & d);
    case 0xEE: return Opaque(s | d);
    case 0x66: return Opaque(s ^ d);
    case 0xF0: return Opaque(p);
    case 0x55: return Opaque(~d);
    case 0x00: return 0xFF000000u;
    case 0xFF: return 0xFFFFFFFFu;
    default: break;
    }
    QRgb r = 0;
    for (unsigned k = 0; k < 8; ++k) {
        if (!(index & (1u << k))) continue;
        const QRgb mp = (k & 4) ? p : ~p;
        const QRgb ms = (k & 2) ? s : ~s;
        const QRgb md = (k & 1) ? d : ~d;
        r |= mp & ms & md;
    }
    return Opaque(r & kRgbMask);
}

unsigned RopIndex(std::uint32_t rop) { return (rop >> 16) & 0xFF; }

bool HatchBit(HatchStyle h, int x, int y) {
    const int mx = ((x % 8) + 8) % 8;
    const int my = ((y % 8) + 8) % 8;
    switch (h) {
    case HatchStyle::Horizontal: return my == 7;
    case HatchStyle::Vertical: return mx == 7;
    case HatchStyle::FDiagonal: return mx == my;
    case HatchStyle::BDiagonal: return mx == 7 - my;
    case HatchStyle::Cross: return mx == 7 || my == 7;
    case HatchStyle::DiagCross: return mx == my || mx == 7 - my;
    }
    return false;
}

// Dash patterns of one-pixel pens, as on/off runs in pixels.
std::span<const int> DashPattern(PenStyle style) {
    static constexpr int dash[] = {18, 6};
    static constexpr int dot[] = {3, 3};
    static constexpr int dashDot[] = {9, 6, 3, 6};
    static constexpr int dashDotDot[] = {9, 3, 3, 3, 3, 3};
    switch (style) {
    case PenStyle::Dash: return dash;
    case PenStyle::Dot: return dot;
    case PenStyle::DashDot: return dashDot;
    case PenStyle::DashDotDot: return dashDotDot;
    default: return {};
    }
}

// The pixels a wide pen covers around one point: a square up to 3 pixels, a disc beyond.
void Stamp(int x, int y, int w, std::vector<Region::Span>& out) {
    const int lo = -(w / 2);
    const double c = (w % 2 == 0) ? 0.5 : 0.0;
    const double r2 = (w / 2.0) * (w / 2.0);
    for (int dy = lo; dy < lo + w; ++dy) {
        if (w <= 3) {
            out.push_back({y + dy, x + lo, x + lo + w});
            continue;
        }
        int x0 = 0;
        int x1 = -1;
        for (int dx = lo; dx < lo + w; ++dx) {
            const double fx = dx + c;
            const double fy = dy + c;
            if (fx * fx + fy * fy <= r2 + 0.25) {
                if (x1 < x0) x0 = dx;
                x1 = dx;
            }
        }
        if (x1 >= x0) out.push_back({y + dy, x + x0, x + x1 + 1});
    }
}

// Calls f(x, y) for every point of the line from (x0, y0) to (x1, y1), the last point left out.
template <typename F>
void WalkLine(int x0, int y0, int x1, int y1, F f) {
    const int dx = std::abs(x1 - x0);
    const int dy = std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    if (dx >= dy) {
        int err = 2 * dy - dx;
        for (int i = 0, x = x0, y = y0; i < dx; ++i, x += sx) {
            f(x, y);
            if (err > 0 || (err == 0 && sx > 0)) {
                y += sy;
                err -= 2 * dx;
            }
            err += 2 * dy;
        }
    } else {
        int err = 2 * dx - dy;
        for (int i = 0, x = x0, y = y0; i < dy; ++i, y += sy) {
            f(x, y);
            if (err > 0 || (err == 0 && sy > 0)) {
                x += sx;
                err -= 2 * dy;
            }
            err += 2 * dx;
        }
    }
}

double AngleOf(double x, double y, double cx, double cy) { return std::atan2(cy - y, x - cx); }

// A ray's point names a pixel, so its angle is taken at the pixel's centre, as the ellipse's pixels are.
double RayAngle(int x, int y, double cx, double cy) { return AngleOf(x + 0.5, y + 0.5, cx, cy); }

double Normalised(double a) {
    const double twoPi = 2 * std::numbers::pi;
    a = std::fmod(a, twoPi);
    return a < 0 ? a + twoPi : a;
}

// The pixels of r whose centres lie counter-clockwise from angle a0 to a1 about (cx, cy); equal angles keep all.
Region Sector(const Region& r, double cx, double cy, double a0, double a1) {
    const double sweep = Normalised(a1 - a0);
    if (sweep < 1e-12) return r;
    std::vector<Region::Span> spans;
    for (const Region::Span& s : r.Spans()) {
        int runStart = 0;
        bool in = false;
        for (int x = s.x0; x <= s.x1; ++x) {
            const bool inside = x < s.x1 && Normalised(AngleOf(x + 0.5, s.y + 0.5, cx, cy) - a0) <= sweep + 1e-9;
            if (inside && !in) runStart = x;
            if (!inside && in) spans.push_back({s.y, runStart, x});
            in = inside;
        }
    }
    return Region::FromSpans(std::move(spans));
}

QImage AsRgb32(const QImage& src) {
    if (src.format() == QImage::Format_RGB32 || src.format() == QImage::Format_ARGB32) return src;
    return src.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

RasterCanvas::RasterCanvas(QImage& image) : image_(image) {
    if (!image_.isNull() && image_.format() != QImage::Format_RGB32)
        image_ = image_.convertToFormat(QImage::Format_RGB32);
}

QSize RasterCanvas::Size() const { return image_.size(); }

// ---- Span machinery ----

namespace {

// Calls f(y, x0, x1) for the parts of row y, columns [x0, x1), that lie on the image and in the clip.
template <typename F>
void ClippedRow(const QImage& image, const std::optional<Region>& clip, int y, int x0, int x1, F&& f) {
    if (y < 0 || y >= image.height()) return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, image.width());
    if (x0 >= x1) return;
    if (!clip) {
        f(y, x0, x1);
        return;
    }
    const auto& spans = clip->Spans();
    auto it = std::lower_bound(spans.begin(), spans.end(), y, [](const Region::Span& s, int row) { return s.y < row; });
    for (; it != spans.end() && it->y == y; ++it) {
        const int a = std::max(x0, it->x0);
        const int b = std::min(x1, it->x1);
        if (a < b) f(y, a, b);
    }
}

}  // namespace

// ---- Pixels and lines ----

void RasterCanvas::SetPixel(int x, int y, OleColor color) {
    const QRgb c = ToQRgb(color);
    ClippedRow(image_, Clip(), y, x, x + 1, [&](int yy, int xx, int) {
        reinterpret_cast<QRgb*>(image_.scanLine(yy))[xx] = c;
    });
}

OleColor RasterCanvas::GetPixel(int x, int y) const {
    OleColor result = CLR_INVALID;
    ClippedRow(image_, Clip(), y, x, x + 1, [&](int yy, int xx, int) {
        result = ToOle(reinterpret_cast<const QRgb*>(image_.constScanLine(yy))[xx]);
    });
    return result;
}

namespace {

// Paints a region with the pen colour through the binary raster operation.
void PaintPenRegion(QImage& image, const std::optional<Region>& clip, const Region& region, QRgb pen, Rop2 mode) {
    for (const Region::Span& s : region.Spans())
        ClippedRow(image, clip, s.y, s.x0, s.x1, [&](int y, int x0, int x1) {
            QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            if (mode == Rop2::CopyPen) std::fill(row + x0, row + x1, pen);
            else
                for (int x = x0; x < x1; ++x) row[x] = ApplyRop2(mode, pen, row[x]);
        });
}

}  // namespace

void RasterCanvas::LineTo(int x, int y) {
    const QPoint from = CurrentPosition();
    MoveTo(x, y);
    const Pen pen = CurrentPen();
    if (pen.style == PenStyle::Null) return;
    const QRgb c = ToQRgb(pen.color);
    const int width = std::max(pen.width, 1);
    if (width > 1) {
        // Wide pens are solid with round ends, both end points included.
        std::vector<Region::Span> spans;
        WalkLine(from.x(), from.y(), x, y, [&](int px, int py) { Stamp(px, py, width, spans); });
        Stamp(x, y, width, spans);
        PaintPenRegion(image_, Clip(), Region::FromSpans(std::move(spans)), c, GetRop2());
        return;
    }
    const auto dashes = DashPattern(pen.style);
    const Rop2 mode = GetRop2();
    if (dashes.empty() && from.y() == y) {
        // A solid row, as the owner-drawn buttons' gradients draw by the hundred: one span, not a pixel at a time.
        const int x0 = from.x() < x ? from.x() : x + 1;
        const int x1 = from.x() < x ? x : from.x() + 1;
        ClippedRow(image_, Clip(), y, x0, x1, [&](int yy, int a, int b) {
            QRgb* row = reinterpret_cast<QRgb*>(image_.scanLine(yy));
            if (mode == Rop2::CopyPen) std::fill(row + a, row + b, c);
            else
                for (int xx = a; xx < b; ++xx) row[xx] = ApplyRop2(mode, c, row[xx]);
        });
        return;
    }
    const bool opaqueGaps = GetBkMode() == BkMode::Opaque;
    const QRgb gap = ToQRgb(BkColor());
    int counter = 0;
    WalkLine(from.x(), from.y(), x, y, [&](int px, int py) {
        bool on = true;
        if (!dashes.empty()) {
            int total = 0;
            for (int d : dashes) total += d;
            int pos = counter++ % total;
            size_t i = 0;
            while (pos >= dashes[i]) pos -= dashes[i++];
            on = i % 2 == 0;
        }
        if (!on && !opaqueGaps) return;
        ClippedRow(image_, Clip(), py, px, px + 1, [&](int yy, int xx, int) {
            QRgb& d = reinterpret_cast<QRgb*>(image_.scanLine(yy))[xx];
            d = ApplyRop2(mode, on ? c : gap, d);
        });
    });
}


// ---- Brushes ----

namespace {

// Fills row y, columns [x0, x1), with a brush (pattern copy).
void BrushRow(QImage& image, int y, int x0, int x1, const Brush& brush, QRgb bk, bool opaque) {
    QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    const QRgb c = ToQRgb(brush.color);
    if (brush.style == BrushStyle::Solid) {
        std::fill(row + x0, row + x1, c);
    } else if (brush.style == BrushStyle::Hatched) {
        for (int x = x0; x < x1; ++x) {
            if (HatchBit(brush.hatch, x, y)) row[x] = c;
            else if (opaque) row[x] = bk;
        }
    }
}

QRgb PatternAt(const Brush& brush, int x, int y, QRgb bk) {
    if (brush.style == BrushStyle::Hatched && !HatchBit(brush.hatch, x, y)) return bk;
    if (brush.style == BrushStyle::Null) return bk;
    return ToQRgb(brush.color);
}

}  // namespace

void RasterCanvas::FillRgn(const Region& region, const Brush& brush) {
    if (brush.style == BrushStyle::Null) return;
    const QRgb bk = ToQRgb(BkColor());
    const bool opaque = GetBkMode() == BkMode::Opaque;
    for (const Region::Span& s : region.Spans())
        ClippedRow(image_, Clip(), s.y, s.x0, s.x1,
                   [&](int y, int x0, int x1) { BrushRow(image_, y, x0, x1, brush, bk, opaque); });
}

void RasterCanvas::FillRect(const Rect& r, const Brush& brush) {
    if (brush.style == BrushStyle::Null || r.IsEmpty()) return;
    const QRgb bk = ToQRgb(BkColor());
    const bool opaque = GetBkMode() == BkMode::Opaque;
    const int y0 = std::max(r.top, 0);
    const int y1 = std::min(r.bottom, image_.height());
    for (int y = y0; y < y1; ++y)
        ClippedRow(image_, Clip(), y, r.left, r.right,
                   [&](int yy, int x0, int x1) { BrushRow(image_, yy, x0, x1, brush, bk, opaque); });
}


void RasterCanvas::InvertRgn(const Region& region) {
    for (const Region::Span& s : region.Spans())
        ClippedRow(image_, Clip(), s.y, s.x0, s.x1, [&](int y, int x0, int x1) {
            QRgb* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
            for (int x = x0; x < x1; ++x) row[x] = Opaque(~row[x] & kRgbMask);
        });
}



void RasterCanvas::DrawFocusRect(const Rect& r) {
    if (r.IsEmpty()) return;
    // A checkered pattern exclusive-or'ed in: its set dots take the back colour, the others the text colour.
    const QRgb bk = ToQRgb(BkColor()) & kRgbMask;
    const QRgb fg = ToQRgb(TextColor()) & kRgbMask;
    const Region frame = Region::FromRect(r).Frame(1, 1);
    for (const Region::Span& s : frame.Spans())
        ClippedRow(image_, Clip(), s.y, s.x0, s.x1, [&](int y, int x0, int x1) {
            QRgb* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
            for (int x = x0; x < x1; ++x) row[x] = Opaque(row[x] ^ (((x + y) % 2 == 0) ? bk : fg));
        });
}



// ---- Shapes ----

namespace {

// The outline of a filled shape drawn with a pen of width w lies inside the shape.
struct Outlined {
    Region outline;
    Region inside;
};

Outlined Split(const Region& shape, const Pen& pen) {
    if (pen.style == PenStyle::Null) return {Region(), shape};
    const int w = std::max(pen.width, 1);
    Region outline = shape.Frame(w, w);
    return {outline, shape - outline};
}

}  // namespace

void RasterCanvas::Rectangle(int left, int top, int right, int bottom) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    const Pen pen = CurrentPen();
    if (pen.style == PenStyle::Null) {
        // Without a pen the platform fills one pixel less each way.
        FillRect({left, top, right - 1, bottom - 1}, CurrentBrush());
        return;
    }
    const int w = std::max(pen.width, 1);
    FillRect({left + w, top + w, right - w, bottom - w}, CurrentBrush());
    if (w == 1 && pen.style != PenStyle::Solid && pen.style != PenStyle::InsideFrame) {
        const QPoint pts[] = {{left, top}, {right - 1, top}, {right - 1, bottom - 1}, {left, bottom - 1}, {left, top}};
        Polyline(pts);
        return;
    }
    PaintPenRegion(image_, Clip(), Region::FromRect(left, top, right, bottom).Frame(w, w), ToQRgb(pen.color), GetRop2());
}

void RasterCanvas::RoundRect(int left, int top, int right, int bottom, int w, int h) {
    const Pen pen = CurrentPen();
    const int shrink = pen.style == PenStyle::Null ? 1 : 0;
    const auto parts = Split(Region::RoundRect(left, top, right - shrink, bottom - shrink, w, h), pen);
    FillRgn(parts.inside, CurrentBrush());
    PaintPenRegion(image_, Clip(), parts.outline, ToQRgb(pen.color), GetRop2());
}

void RasterCanvas::Ellipse(int left, int top, int right, int bottom) {
    const Pen pen = CurrentPen();
    const int shrink = pen.style == PenStyle::Null ? 1 : 0;
    const auto parts = Split(Region::Ellipse(left, top, right - shrink, bottom - shrink), pen);
    FillRgn(parts.inside, CurrentBrush());
    PaintPenRegion(image_, Clip(), parts.outline, ToQRgb(pen.color), GetRop2());
}

void RasterCanvas::Arc(int left, int top, int right, int bottom, int xs, int ys, int xe, int ye) {
    const Pen pen = CurrentPen();
    if (pen.style == PenStyle::Null) return;
    const double cx = (left + right) / 2.0;
    const double cy = (top + bottom) / 2.0;
    const Region outline = Region::Ellipse(left, top, right, bottom).Frame(std::max(pen.width, 1), std::max(pen.width, 1));
    const Region arc = Sector(outline, cx, cy, RayAngle(xs, ys, cx, cy), RayAngle(xe, ye, cx, cy));
    PaintPenRegion(image_, Clip(), arc, ToQRgb(pen.color), GetRop2());
}

void RasterCanvas::Pie(int left, int top, int right, int bottom, int xs, int ys, int xe, int ye) {
    const double cx = (left + right) / 2.0;
    const double cy = (top + bottom) / 2.0;
    const double a0 = RayAngle(xs, ys, cx, cy);
    const double a1 = RayAngle(xe, ye, cx, cy);
    const Region shape = Region::Ellipse(left, top, right, bottom);
    FillRgn(Sector(shape, cx, cy, a0, a1), CurrentBrush());
    Arc(left, top, right, bottom, xs, ys, xe, ye);
    // The two radii, from the centre to where the rays leave the ellipse.
    const double rx = (right - left) / 2.0 - 0.5;
    const double ry = (bottom - top) / 2.0 - 0.5;
    auto edgePoint = [&](double a) {
        return QPoint(static_cast<int>(std::floor(cx + rx * std::cos(a))),
                      static_cast<int>(std::floor(cy - ry * std::sin(a))));
    };
    const QPoint centre(static_cast<int>(std::floor(cx)), static_cast<int>(std::floor(cy)));
    const QPoint radii[] = {edgePoint(a0), centre, edgePoint(a1)};
    Polyline(radii);
}

void RasterCanvas::Polygon(std::span<const QPoint> points, FillMode mode) {
    if (points.size() < 2) return;
    FillRgn(Region::Polygon(points, mode), CurrentBrush());
    std::vector<QPoint> closed(points.begin(), points.end());
    closed.push_back(points.front());
    // Each side leaves out its end, which the next side starts on, so every vertex is set once.
    if (CurrentPen().style != PenStyle::Null) Polyline(closed);
}

// ---- Text ----

namespace {

void PrepareTextPainter(QPainter& p, const std::optional<Region>& clip, const QFont& font, OleColor color) {
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setFont(font);
    p.setPen(ToQColor(color));
    if (clip) p.setClipRegion(clip->ToQRegion());
}

}  // namespace

const QFont& RasterCanvas::QtFont() const {
    const Font current = CurrentFont();
    if (!qtFont_ || qtFontOf_ != current) {
        qtFont_ = current.ToQFont();
        qtFontOf_ = current;
    }
    return *qtFont_;
}

void RasterCanvas::TextOut(int x, int y, const QString& text) {
    if (text.isEmpty() || image_.isNull()) return;
    const QFont& font = QtFont();
    const QFontMetrics fm(font);
    if (GetBkMode() == BkMode::Opaque) {
        const SelectedBrush keep(*this, Brush::SolidColor(BkColor()));
        FillRect({x, y, x + fm.horizontalAdvance(text), y + fm.height()}, CurrentBrush());
    }
    QPainter p(&image_);
    PrepareTextPainter(p, Clip(), font, TextColor());
    p.drawText(QPoint(x, y + fm.ascent()), text);
}

QSize RasterCanvas::TextExtent(const QString& text) const {
    const QFontMetrics fm(QtFont());
    return {fm.horizontalAdvance(text), fm.height()};
}


// ---- Copies ----

namespace {

// Source pixels, with a private copy when source and target share their pixels.
struct Source {
    QImage image;
    int dx = 0;  // offset to add to source coordinates
    int dy = 0;
};

// Columns x0 to x1 of a destination row d by a raster operation, from the source pixels sp (sp[0] for column x0).
void BlitRow(QRgb* d, const QRgb* sp, int x0, int x1, unsigned index, const Brush& brush, int yy, QRgb bk) {
    d += x0;
    const int n = x1 - x0;
    switch (index) {
    case 0xCC:
        for (int i = 0; i < n; ++i) d[i] = Opaque(sp[i]);
        break;
    case 0x88:
        for (int i = 0; i < n; ++i) d[i] &= Opaque(sp[i]);
        break;
    case 0xEE:
        for (int i = 0; i < n; ++i) d[i] |= sp[i] & kRgbMask;
        break;
    case 0x66:
        for (int i = 0; i < n; ++i) d[i] ^= sp[i] & kRgbMask;
        break;
    default:
        for (int i = 0; i < n; ++i) d[i] = ApplyRop3(index, PatternAt(brush, x0 + i, yy, bk), sp[i], d[i]);
    }
}

Source PrepareSource(const QImage& target, const QImage& src, int sx, int sy, int sw, int sh) {
    if (src.constBits() == target.constBits()) {
        const QRect want = QRect(sx, sy, sw, sh).intersected(src.rect());
        return {src.copy(want), -want.x(), -want.y()};
    }
    return {AsRgb32(src), 0, 0};
}

}  // namespace

void RasterCanvas::PatBlt(int x, int y, int w, int h, std::uint32_t rop) {
    if (w < 0) { x += w; w = -w; }
    if (h < 0) { y += h; h = -h; }
    const unsigned index = RopIndex(rop);
    const Brush brush = CurrentBrush();
    const QRgb bk = ToQRgb(BkColor());
    for (int row = y; row < y + h; ++row)
        ClippedRow(image_, Clip(), row, x, x + w, [&](int yy, int x0, int x1) {
            QRgb* d = reinterpret_cast<QRgb*>(image_.scanLine(yy));
            for (int xx = x0; xx < x1; ++xx) d[xx] = ApplyRop3(index, PatternAt(brush, xx, yy, bk), 0, d[xx]);
        });
}

void RasterCanvas::BitBlt(int x, int y, int w, int h, const QImage& src, int sx, int sy, std::uint32_t rop) {
    if (w <= 0 || h <= 0 || src.isNull()) return;
    const Source s = PrepareSource(image_, src, sx, sy, w, h);
    const unsigned index = RopIndex(rop);
    const Brush brush = CurrentBrush();
    const QRgb bk = ToQRgb(BkColor());
    const int ox = sx + s.dx - x;  // source column = destination column + ox
    const int oy = sy + s.dy - y;
    for (int row = y; row < y + h; ++row) {
        const int srow = row + oy;
        if (srow < 0 || srow >= s.image.height()) continue;
        // Only where the source has pixels.
        const int lo = std::max(x, -ox);
        const int hi = std::min(x + w, s.image.width() - ox);
        const QRgb* sp = reinterpret_cast<const QRgb*>(s.image.constScanLine(srow));
        ClippedRow(image_, Clip(), row, lo, hi, [&](int yy, int x0, int x1) {
            BlitRow(reinterpret_cast<QRgb*>(image_.scanLine(yy)), sp + x0 + ox, x0, x1, index, brush, yy, bk);
        });
    }
}

namespace {

// Nearest-pixel mapping of a stretched copy: destination offset i of n to source offset of m.
inline int MapNearest(int i, int n, int m) { return static_cast<int>((static_cast<long long>(i) * m) / n); }

// One axis of a smooth stretch from m source pixels to n: for each destination offset, its first source offset
// and its weights, in 256ths that sum to 256. Enlarging blends the two source pixels nearest the destination
// pixel's centre by their distance to it; shrinking averages every source pixel the destination pixel covers, by
// how much of it it covers.
struct SmoothAxis {
    std::vector<int> first;
    std::vector<int> start;  // offset i's weights are weights[start[i]] up to weights[start[i + 1]]
    std::vector<std::uint32_t> weights;
};

SmoothAxis SmoothWeights(int n, int m) {
    SmoothAxis a;
    a.first.resize(static_cast<std::size_t>(n));
    a.start.resize(static_cast<std::size_t>(n) + 1);
    const long long nn = n, mm = m;
    for (int i = 0; i < n; ++i) {
        const auto ii = static_cast<std::size_t>(i);
        a.start[ii] = static_cast<int>(a.weights.size());
        if (n >= m) {
            // The centre of destination pixel i lies at ((2i + 1) m − n) / 2n source pixels.
            const long long at = std::max(0LL, (2 * i + 1) * mm - nn);
            long long s0 = at / (2 * nn);
            long long w1 = ((at % (2 * nn)) * 256 + nn) / (2 * nn);
            if (w1 == 256) { ++s0; w1 = 0; }
            // Two taps whenever there are two pixels, the last one's weight all on its second.
            if (s0 >= mm - 1) { s0 = std::max(0LL, mm - 2); w1 = mm > 1 ? 256 : 0; }
            a.first[ii] = static_cast<int>(s0);
            a.weights.push_back(static_cast<std::uint32_t>(256 - w1));
            if (mm > 1) a.weights.push_back(static_cast<std::uint32_t>(w1));
        } else {
            // Destination pixel i covers [i m, (i + 1) m) in n-ths of a source pixel.
            const long long from = i * mm, to = (i + 1) * mm;
            const long long s0 = from / nn, s1 = std::min(mm, (to + nn - 1) / nn);
            a.first[ii] = static_cast<int>(s0);
            const std::size_t own = a.weights.size();
            long long sum = 0;
            for (long long src = s0; src < s1; ++src) {
                const long long cover = std::min(to, (src + 1) * nn) - std::max(from, src * nn);
                const long long w = (cover * 256 + mm / 2) / mm;
                a.weights.push_back(static_cast<std::uint32_t>(w));
                sum += w;
            }
            // Rounding may leave the sum a little off 256: the largest share takes the difference.
            const auto largest =
                std::max_element(a.weights.begin() + static_cast<std::ptrdiff_t>(own), a.weights.end());
            *largest = static_cast<std::uint32_t>(static_cast<long long>(*largest) + 256 - sum);
        }
    }
    a.start[static_cast<std::size_t>(n)] = static_cast<int>(a.weights.size());
    return a;
}

// A halftone stretch of the source's (sx, sy, sw, sh) to w × h, a destination row at a time: each source row is
// stretched across once, as the rows come to need it, then the rows a destination row covers are blended down.
// Pixels beyond the source read as black. The sums are of bytes times weights in 256ths, in 16-bit lanes of the
// compiler's vectors, each below 2^16.
class SmoothRows {
public:
    SmoothRows(const QImage& image, int sx, int sy, int sw, int sh, int w, int h)
        : src_(image), sx_(sx), sy_(sy), w_(static_cast<std::size_t>(w)), across_(SmoothWeights(w, sw)),
          down_(SmoothWeights(h, sh)) {
        if (!image.rect().contains(QRect(sx, sy, sw, sh))) {
            src_ = image.copy(sx, sy, sw, sh);
            sx_ = sy_ = 0;
        }
        for (int y = 0; y < h; ++y) {
            const auto yy = static_cast<std::size_t>(y);
            slots_ = std::max(slots_, down_.start[yy + 1] - down_.start[yy]);
        }
        ring_.resize(static_cast<std::size_t>(slots_) * w_);
        ringRow_.assign(static_cast<std::size_t>(slots_), -1);
        taps_.resize(static_cast<std::size_t>(slots_));
        if (across_.weights.size() == 2 * w_) {
            pairs_.resize(w_);
            for (std::size_t x = 0; x < w_; ++x) {
                const auto w0 = static_cast<std::uint16_t>(across_.weights[2 * x]);
                const auto w1 = static_cast<std::uint16_t>(across_.weights[2 * x + 1]);
                pairs_[x] = Lanes8{w0, w0, w0, w0, w1, w1, w1, w1};
            }
        }
    }

    // Destination row y into out (w pixels; their alpha bytes are left to the copy).
    void Row(int y, QRgb* out) {
        const auto yy = static_cast<std::size_t>(y);
        const int k0 = down_.start[yy], k1 = down_.start[yy + 1];
        const std::size_t bytes = w_ * 4;
        for (int k = k0; k < k1; ++k)
            if (down_.weights[static_cast<std::size_t>(k)] == 256) {
                std::memcpy(out, Across(down_.first[yy] + (k - k0)), bytes);
                return;
            }
        const std::uint8_t** in = taps_.data();
        for (int k = k0; k < k1; ++k)
            in[k - k0] = reinterpret_cast<const std::uint8_t*>(Across(down_.first[yy] + (k - k0)));
        auto* o = reinterpret_cast<std::uint8_t*>(out);
        std::size_t b = 0;
        for (; b + 8 <= bytes; b += 8) {
            Lanes8 sum = Lanes8{} + 128;
            for (int k = k0; k < k1; ++k) {
                Bytes8 eight;
                std::memcpy(&eight, in[k - k0] + b, 8);
                sum += __builtin_convertvector(eight, Lanes8) *
                       static_cast<std::uint16_t>(down_.weights[static_cast<std::size_t>(k)]);
            }
            const Bytes8 result = __builtin_convertvector(sum >> 8, Bytes8);
            std::memcpy(o + b, &result, 8);
        }
        for (; b < bytes; ++b) {
            unsigned sum = 128;
            for (int k = k0; k < k1; ++k) sum += in[k - k0][b] * down_.weights[static_cast<std::size_t>(k)];
            o[b] = static_cast<std::uint8_t>(sum >> 8);
        }
    }

private:
    using Bytes8 = std::uint8_t __attribute__((vector_size(8)));
    using Lanes8 = std::uint16_t __attribute__((vector_size(16)));

    // Source row r stretched across, from the ring of the rows a destination row can cover at once.
    const QRgb* Across(int r) {
        const auto slot = static_cast<std::size_t>(r % slots_);
        QRgb* out = ring_.data() + slot * w_;
        if (ringRow_[slot] == r) return out;
        ringRow_[slot] = r;
        const QRgb* in = reinterpret_cast<const QRgb*>(src_.constScanLine(sy_ + r)) + sx_;
        if (!pairs_.empty()) {
            // Enlarging: each pixel from two neighbours, both in one load of eight bytes.
            const auto* bytes = reinterpret_cast<const std::uint8_t*>(in);
            for (std::size_t x = 0; x < w_; ++x) {
                Bytes8 two;
                std::memcpy(&two, bytes + 4 * static_cast<std::size_t>(across_.first[x]), 8);
                const Lanes8 parts = __builtin_convertvector(two, Lanes8) * pairs_[x];
                const Lanes8 sum = (parts + __builtin_shufflevector(parts, parts, 4, 5, 6, 7, 0, 1, 2, 3) + 128) >> 8;
                const Bytes8 pixel = __builtin_convertvector(sum, Bytes8);
                std::memcpy(out + x, &pixel, 4);
            }
            return out;
        }
        // Shrinking (or one column): any number of taps, two channels at a time in each 32-bit sum.
        for (std::size_t x = 0; x < w_; ++x) {
            const QRgb* p = in + across_.first[x];
            std::uint32_t rb = 0x00800080u, ag = 0x00800080u;
            for (int k = across_.start[x]; k < across_.start[x + 1]; ++k, ++p) {
                const std::uint32_t weight = across_.weights[static_cast<std::size_t>(k)];
                rb += (*p & 0x00FF00FFu) * weight;
                ag += ((*p >> 8) & 0x00FF00FFu) * weight;
            }
            out[x] = ((rb >> 8) & 0x00FF00FFu) | (ag & 0xFF00FF00u);
        }
        return out;
    }

    QImage src_;
    int sx_, sy_;
    std::size_t w_;
    SmoothAxis across_, down_;
    std::vector<Lanes8> pairs_;
    int slots_ = 1;
    std::vector<QRgb> ring_;
    std::vector<int> ringRow_;
    std::vector<const std::uint8_t*> taps_;  // the rows of the destination row being blended
};

}  // namespace

void RasterCanvas::StretchBlt(int x, int y, int w, int h, const QImage& src, int sx, int sy, int sw, int sh,
                              std::uint32_t rop) {
    if (w == 0 || h == 0 || sw == 0 || sh == 0 || src.isNull()) return;
    // Mirroring: a negative width on one side only flips the picture.
    bool flipX = false;
    bool flipY = false;
    if (w < 0) { x += w + 1; w = -w; flipX = !flipX; }
    if (sw < 0) { sx += sw + 1; sw = -sw; flipX = !flipX; }
    if (h < 0) { y += h + 1; h = -h; flipY = !flipY; }
    if (sh < 0) { sy += sh + 1; sh = -sh; flipY = !flipY; }
    const Source s = PrepareSource(image_, src, sx, sy, sw, sh);
    const unsigned index = RopIndex(rop);
    const Brush brush = CurrentBrush();
    const QRgb bk = ToQRgb(BkColor());
    std::optional<SmoothRows> smooth;
    if (GetStretchMode() == StretchMode::Halftone) smooth.emplace(s.image, sx + s.dx, sy + s.dy, sw, sh, w, h);
    // A destination row at a time, then copied by the raster operation like a row of BitBlt.
    std::vector<QRgb> line(static_cast<std::size_t>(w));
    for (int j = 0; j < h; ++j) {
        const int row = flipY ? h - 1 - j : j;
        if (smooth) {
            smooth->Row(row, line.data());
            if (flipX) std::reverse(line.begin(), line.end());
        } else {
            // Pixels beyond the source read as black, as a copy from outside a bitmap does.
            const int syy = sy + s.dy + MapNearest(row, h, sh);
            const bool rowOk = syy >= 0 && syy < s.image.height();
            const QRgb* in = rowOk ? reinterpret_cast<const QRgb*>(s.image.constScanLine(syy)) : nullptr;
            for (int i = 0; i < w; ++i) {
                const int sxx = sx + s.dx + MapNearest(flipX ? w - 1 - i : i, w, sw);
                line[static_cast<std::size_t>(i)] = (in && sxx >= 0 && sxx < s.image.width()) ? in[sxx] : 0xFF000000u;
            }
        }
        ClippedRow(image_, Clip(), y + j, x, x + w, [&](int yy, int x0, int x1) {
            BlitRow(reinterpret_cast<QRgb*>(image_.scanLine(yy)), line.data() + (x0 - x), x0, x1, index, brush, yy, bk);
        });
    }
}

namespace {

// Visits every target pixel of a stretched copy that has a source pixel, nearest neighbour, inside the clip.
template <typename Clip, typename Op>
void ForEachMappedPixel(QImage& target, const Clip& clip, int x, int y, int w, int h, const QImage& src, int sx, int sy,
                        int sw, int sh, Op op) {
    const Source s = PrepareSource(target, src, sx, sy, sw, sh);
    for (int j = 0; j < h; ++j) {
        const int syy = sy + s.dy + MapNearest(j, h, sh);
        if (syy < 0 || syy >= s.image.height()) continue;
        const QRgb* in = reinterpret_cast<const QRgb*>(s.image.constScanLine(syy));
        ClippedRow(target, clip, y + j, x, x + w, [&](int yy, int x0, int x1) {
            QRgb* d = reinterpret_cast<QRgb*>(target.scanLine(yy));
            for (int xx = x0; xx < x1; ++xx) {
                const int sxx = sx + s.dx + MapNearest(xx - x, w, sw);
                if (sxx >= 0 && sxx < s.image.width()) op(d[xx], in[sxx]);
            }
        });
    }
}

}  // namespace

void RasterCanvas::TransparentBlt(int x, int y, int w, int h, const QImage& src, int sx, int sy, int sw, int sh,
                                  OleColor transparent) {
    if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0 || src.isNull()) return;
    const QRgb key = ToQRgb(transparent) & kRgbMask;
    ForEachMappedPixel(image_, Clip(), x, y, w, h, src, sx, sy, sw, sh, [key](QRgb& d, QRgb p) {
        p &= kRgbMask;
        if (p != key) d = Opaque(p);
    });
}

void RasterCanvas::AlphaBlend(int x, int y, int w, int h, const QImage& src, int sx, int sy, int sw, int sh,
                              int constantAlpha) {
    if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0 || src.isNull()) return;
    const int a = std::clamp(constantAlpha, 0, 255);
    auto mix = [a](int sc, int dc) { return (sc * a + dc * (255 - a) + 127) / 255; };
    ForEachMappedPixel(image_, Clip(), x, y, w, h, src, sx, sy, sw, sh, [&mix](QRgb& d, QRgb p) {
        d = qRgb(mix(qRed(p), qRed(d)), mix(qGreen(p), qGreen(d)), mix(qBlue(p), qBlue(d)));
    });
}

void RasterCanvas::DrawIcon(int x, int y, const QImage& icon, int w, int h) {
    if (icon.isNull()) return;
    QImage img = icon.convertToFormat(QImage::Format_ARGB32);
    if (w <= 0) w = img.width();
    if (h <= 0) h = img.height();
    if (w != img.width() || h != img.height()) img = img.scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    for (int j = 0; j < h; ++j) {
        const QRgb* in = reinterpret_cast<const QRgb*>(img.constScanLine(j));
        ClippedRow(image_, Clip(), y + j, x, x + w, [&](int yy, int x0, int x1) {
            QRgb* d = reinterpret_cast<QRgb*>(image_.scanLine(yy));
            for (int xx = x0; xx < x1; ++xx) {
                const QRgb p = in[xx - x];
                const int a = qAlpha(p);
                if (a == 255) d[xx] = Opaque(p);
                else if (a > 0) {
                    auto m = [a](int sc, int dc) { return (sc * a + dc * (255 - a) + 127) / 255; };
                    d[xx] = qRgb(m(qRed(p), qRed(d[xx])), m(qGreen(p), qGreen(d[xx])), m(qBlue(p), qBlue(d[xx])));
                }
            }
        });
    }
}

}  // namespace plat
