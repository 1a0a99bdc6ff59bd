// Playing metafile records through a canvas, every size and count checked against its record first.
#include "platform/MetafilePlayer.h"

#include <QFontMetrics>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <numbers>
#include <optional>
#include <variant>
#include <vector>

#include "platform/Cp1252.h"
#include "platform/MetafileRecords.h"

namespace plat::mf {

namespace {

struct Damaged {};

// A bounds-checked view of one record; any read past it means the file lies about its sizes.
class Params {
public:
    Params(const char* data, size_t size, size_t start) : d_(data), n_(size), at_(start) {}
    size_t Size() const { return n_; }
    size_t Remaining() const { return at_ <= n_ ? n_ - at_ : 0; }
    void Seek(size_t at) {
        if (at > n_) throw Damaged{};
        at_ = at;
    }
    void Skip(size_t count) { Seek(Need(count) + count); }
    const char* Bytes(size_t count) {
        const size_t at = Need(count);
        at_ += count;
        return d_ + at;
    }
    std::uint8_t U8() { return static_cast<std::uint8_t>(*Bytes(1)); }
    std::uint16_t U16() {
        const auto* p = reinterpret_cast<const unsigned char*>(Bytes(2));
        return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
    }
    std::int16_t I16() { return static_cast<std::int16_t>(U16()); }
    std::uint32_t U32() {
        const std::uint32_t lo = U16();
        return lo | (static_cast<std::uint32_t>(U16()) << 16);
    }
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
    float F32() {
        const std::uint32_t bits = U32();
        float f = 0;
        std::memcpy(&f, &bits, sizeof f);
        return f;
    }

private:
    size_t Need(size_t count) const {
        if (at_ > n_ || count > n_ - at_) throw Damaged{};
        return at_;
    }
    const char* d_;
    size_t n_;
    size_t at_;
};

struct LogFont {
    int height = 0;
    int weight = 0;
    bool italic = false, underline = false, strike = false;
    QString face;
};
struct Palette {};
using Object = std::variant<Palette, Pen, Brush, LogFont, std::vector<Rect>>;

struct DcState {
    Pen pen{PenStyle::Solid, 0, 0};
    Brush brush = Brush::SolidColor(RGB(255, 255, 255));
    std::optional<LogFont> font;
    OleColor text = 0;
    OleColor bk = RGB(255, 255, 255);
    BkMode bkMode = BkMode::Opaque;
    Rop2 rop2 = Rop2::CopyPen;
    FillMode polyFill = FillMode::Alternate;
    StretchMode stretch = StretchMode::ColorOnColor;
    unsigned align = 0;
    int mapMode = 1;
    QPointF winOrg, winExt{1, 1}, vpOrg, vpExt{1, 1};
    QPoint pos;
    std::optional<Region> clip;  // in canvas units
};

constexpr int kMaxPenWidth = 256;
constexpr int kMaxFontPixels = 1024;
constexpr size_t kMaxSaved = 1024;
constexpr int kMaxDibSide = 16384;
constexpr long long kMaxDibPixels = 16LL * 1024 * 1024;

// A decoded DIB's description; pixels only when asked for.
struct Dib {
    int width = 0, height = 0;
    bool topDown = false;
    QImage image;
};

OleColor ColorRef(std::uint32_t v) { return v & 0x00FFFFFFu; }

class Player {
public:
    Player(const QByteArray& data, const Layout& layout, Canvas& canvas, const Rect& target, bool dry)
        : data_(data), layout_(layout), canvas_(canvas), target_(target), dry_(dry) {
        const QSize s = canvas.Size();
        const int margin = 1024 + std::max(s.width(), s.height());
        window_ = {-margin, -margin, s.width() + margin, s.height() + margin};
        visible_ = {-64, -64, s.width() + 64, s.height() + 64};
        if (!layout.emf) {
            state_.winOrg = QPointF(layout.frame.left, layout.frame.top);
            state_.winExt = QPointF(std::max(1, layout.frame.Width()), std::max(1, layout.frame.Height()));
        }
    }

    bool Run() {
        bool ok = false;
        try {
            ok = layout_.emf ? RunEmf() : RunWmf();
        } catch (const Damaged&) {
            ok = false;
        }
        // The canvas cannot tell its own clip, so a picture that clipped leaves it unclipped.
        if (clipTouched_ && !dry_) canvas_.SelectClipRgn(std::nullopt);
        return ok;
    }

private:
    // ---- Coordinates ----
    QPointF ToFrame(double x, double y) const {
        const DcState& s = state_;
        if (!layout_.emf) {
            // A Windows metafile's window is stretched over the whole picture.
            return {layout_.frame.left + (x - s.winOrg.x()) * layout_.frame.Width() / NonZero(s.winExt.x()),
                    layout_.frame.top + (y - s.winOrg.y()) * layout_.frame.Height() / NonZero(s.winExt.y())};
        }
        double sx = 1, sy = 1;
        switch (s.mapMode) {
        case 1: break;
        case 2: sx = layout_.refPixelsPerMm.width() / 10; sy = -layout_.refPixelsPerMm.height() / 10; break;
        case 3: sx = layout_.refPixelsPerMm.width() / 100; sy = -layout_.refPixelsPerMm.height() / 100; break;
        case 4: sx = layout_.refPixelsPerMm.width() * 0.254; sy = -layout_.refPixelsPerMm.height() * 0.254; break;
        case 5: sx = layout_.refPixelsPerMm.width() * 0.0254; sy = -layout_.refPixelsPerMm.height() * 0.0254; break;
        case 6: sx = layout_.refPixelsPerMm.width() * 25.4 / 1440; sy = -layout_.refPixelsPerMm.height() * 25.4 / 1440; break;
        case 7:
        case 8: {
            sx = s.vpExt.x() / NonZero(s.winExt.x());
            sy = s.vpExt.y() / NonZero(s.winExt.y());
            if (s.mapMode == 7) {
                const double m = std::min(std::abs(sx), std::abs(sy));
                sx = std::copysign(m, sx);
                sy = std::copysign(m, sy);
            }
            break;
        }
        default: break;
        }
        return {s.vpOrg.x() + (x - s.winOrg.x()) * sx, s.vpOrg.y() + (y - s.winOrg.y()) * sy};
    }
    static double NonZero(double v) { return v == 0 ? 1 : v; }

    QPoint Dev(double x, double y) const {
        const QPointF f = ToFrame(x, y);
        const double fx = target_.left + (f.x() - layout_.frame.left) * target_.Width() / NonZero(layout_.frame.Width());
        const double fy = target_.top + (f.y() - layout_.frame.top) * target_.Height() / NonZero(layout_.frame.Height());
        return {static_cast<int>(std::lround(std::clamp(fx, -1e9, 1e9))),
                static_cast<int>(std::lround(std::clamp(fy, -1e9, 1e9)))};
    }
    double ScaleX() const {
        const QPointF a = ToFrame(0, 0), b = ToFrame(1, 0);
        return std::abs(b.x() - a.x()) * target_.Width() / NonZero(layout_.frame.Width());
    }
    double ScaleY() const {
        const QPointF a = ToFrame(0, 0), b = ToFrame(0, 1);
        return std::abs(b.y() - a.y()) * target_.Height() / NonZero(layout_.frame.Height());
    }
    Rect DevRect(double l, double t, double r, double b) const {
        const QPoint p = Dev(l, t), q = Dev(r, b);
        return {std::min(p.x(), q.x()), std::min(p.y(), q.y()), std::max(p.x(), q.x()), std::max(p.y(), q.y())};
    }
    bool Inside(const QPoint& p) const {
        return p.x() >= window_.left && p.x() <= window_.right && p.y() >= window_.top && p.y() <= window_.bottom;
    }
    static Rect Clamped(Rect r, const Rect& to) {
        r.left = std::clamp(r.left, to.left, to.right);
        r.right = std::clamp(r.right, to.left, to.right);
        r.top = std::clamp(r.top, to.top, to.bottom);
        r.bottom = std::clamp(r.bottom, to.top, to.bottom);
        return r;
    }

    // ---- The canvas's objects from the state ----
    void Apply() {
        if (dry_) return;
        Pen pen = state_.pen;
        pen.width = static_cast<int>(std::clamp(std::round(pen.width * ScaleX()), 1.0, static_cast<double>(kMaxPenWidth)));
        canvas_.SelectPen(pen);
        canvas_.SelectBrush(state_.brush);
        canvas_.SelectFont(CanvasFont());
        canvas_.SetTextColor(state_.text);
        canvas_.SetBkColor(state_.bk);
        canvas_.SetBkMode(state_.bkMode);
        canvas_.SetRop2(state_.rop2);
        canvas_.SetStretchMode(state_.stretch);
        if (clipDirty_) {
            canvas_.SelectClipRgn(state_.clip);
            clipDirty_ = false;
            clipTouched_ = true;
        }
    }

    Font CanvasFont() const {
        Font f;
        if (!state_.font) return f;
        const LogFont& lf = *state_.font;
        f.name = lf.face.isEmpty() ? QStringLiteral("MS Sans Serif") : lf.face;
        f.bold = lf.weight >= 600;
        f.italic = lf.italic;
        f.underline = lf.underline;
        f.strikethrough = lf.strike;
        double px = std::abs(static_cast<double>(lf.height)) * ScaleY();
        if (lf.height > 0) {
            // A positive height is the cell's; the em is the part of it without the internal leading.
            QFont probe = f.ToQFont();
            probe.setPixelSize(100);
            px *= 100.0 / std::max(1, QFontMetrics(probe).height());
        } else if (lf.height == 0) {
            px = 16;
        }
        f.size = std::clamp(std::round(px), 1.0, static_cast<double>(kMaxFontPixels)) * 72.0 / 96.0;
        return f;
    }

    // ---- Shapes, kept finite ----
    void DrawPolygon(std::vector<QPoint> pts, FillMode mode) {
        if (dry_ || pts.size() < 2) return;
        if (!std::all_of(pts.begin(), pts.end(), [&](const QPoint& p) { return Inside(p); })) pts = ClipPolygon(pts);
        if (pts.size() < 2) return;
        Apply();
        canvas_.Polygon(pts, mode);
    }

    void DrawPolyPolygon(const std::vector<std::vector<QPoint>>& rings, FillMode mode) {
        if (dry_) return;
        if (rings.size() == 1) return DrawPolygon(rings[0], mode);
        // One fill of all rings joined by bridges that cancel out, then each ring's outline on its own.
        std::vector<QPoint> joined;
        for (const auto& ring : rings) {
            if (ring.empty()) continue;
            joined.insert(joined.end(), ring.begin(), ring.end());
            joined.push_back(ring.front());
        }
        if (!joined.empty()) joined.push_back(joined.front());
        if (!std::all_of(joined.begin(), joined.end(), [&](const QPoint& p) { return Inside(p); }))
            joined = ClipPolygon(joined);
        Apply();
        const Pen pen = canvas_.SelectPen({PenStyle::Null, 1, 0});
        if (joined.size() >= 3) canvas_.Polygon(joined, mode);
        canvas_.SelectPen(pen);
        for (const auto& ring : rings) {
            if (ring.size() < 2) continue;
            std::vector<QPoint> closed = ring;
            closed.push_back(ring.front());
            DrawPolyline(closed);
        }
    }

    void DrawPolyline(const std::vector<QPoint>& pts) {
        if (dry_ || pts.size() < 2) return;
        Apply();
        if (std::all_of(pts.begin(), pts.end(), [&](const QPoint& p) { return Inside(p); })) {
            canvas_.Polyline(pts);
            return;
        }
        const QPoint saved = canvas_.CurrentPosition();
        for (size_t i = 0; i + 1 < pts.size(); ++i) {
            QPointF a = pts[i], b = pts[i + 1];
            if (!ClipSegment(a, b)) continue;
            canvas_.MoveTo(static_cast<int>(std::lround(a.x())), static_cast<int>(std::lround(a.y())));
            canvas_.LineTo(static_cast<int>(std::lround(b.x())), static_cast<int>(std::lround(b.y())));
        }
        canvas_.MoveTo(saved.x(), saved.y());
    }

    // Liang-Barsky against the drawing window.
    bool ClipSegment(QPointF& a, QPointF& b) const {
        double t0 = 0, t1 = 1;
        const double dx = b.x() - a.x(), dy = b.y() - a.y();
        const double p[4] = {-dx, dx, -dy, dy};
        const double q[4] = {a.x() - window_.left, window_.right - a.x(), a.y() - window_.top, window_.bottom - a.y()};
        for (int i = 0; i < 4; ++i) {
            if (p[i] == 0) {
                if (q[i] < 0) return false;
                continue;
            }
            const double t = q[i] / p[i];
            if (p[i] < 0) t0 = std::max(t0, t);
            else t1 = std::min(t1, t);
        }
        if (t0 > t1) return false;
        const QPointF a0 = a;
        a = a0 + QPointF(dx * t0, dy * t0);
        b = a0 + QPointF(dx * t1, dy * t1);
        return true;
    }

    // Sutherland-Hodgman against the drawing window, which keeps every point inside it as it was.
    std::vector<QPoint> ClipPolygon(const std::vector<QPoint>& in) const {
        std::vector<QPointF> poly(in.begin(), in.end());
        auto edge = [&](auto inside, auto cross) {
            std::vector<QPointF> out;
            for (size_t i = 0; i < poly.size(); ++i) {
                const QPointF cur = poly[i], prev = poly[(i + poly.size() - 1) % poly.size()];
                if (inside(cur)) {
                    if (!inside(prev)) out.push_back(cross(prev, cur));
                    out.push_back(cur);
                } else if (inside(prev)) {
                    out.push_back(cross(prev, cur));
                }
            }
            poly = std::move(out);
        };
        auto atX = [](double x) {
            return [x](QPointF a, QPointF b) { return QPointF(x, a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x())); };
        };
        auto atY = [](double y) {
            return [y](QPointF a, QPointF b) { return QPointF(a.x() + (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y()), y); };
        };
        const Rect w = window_;
        edge([&](QPointF p) { return p.x() >= w.left; }, atX(w.left));
        edge([&](QPointF p) { return p.x() <= w.right; }, atX(w.right));
        edge([&](QPointF p) { return p.y() >= w.top; }, atY(w.top));
        edge([&](QPointF p) { return p.y() <= w.bottom; }, atY(w.bottom));
        std::vector<QPoint> out;
        out.reserve(poly.size());
        for (const QPointF& p : poly) out.emplace_back(static_cast<int>(std::lround(p.x())), static_cast<int>(std::lround(p.y())));
        return out;
    }

    // Points along the ellipse in box r, counter-clockwise on screen from angle a0 to a1.
    static std::vector<QPoint> EllipsePoints(const Rect& r, double a0, double a1) {
        const double cx = (r.left + r.right) / 2.0, cy = (r.top + r.bottom) / 2.0;
        const double rx = r.Width() / 2.0, ry = r.Height() / 2.0;
        while (a1 <= a0) a1 += 2 * std::numbers::pi;
        const int n = static_cast<int>(std::clamp((rx + ry) * (a1 - a0) / 4, 16.0, 1024.0));
        std::vector<QPoint> pts;
        for (int i = 0; i <= n; ++i) {
            const double a = a0 + (a1 - a0) * i / n;
            pts.emplace_back(static_cast<int>(std::lround(std::clamp(cx + rx * std::cos(a), -1e9, 1e9))),
                             static_cast<int>(std::lround(std::clamp(cy - ry * std::sin(a), -1e9, 1e9))));
        }
        return pts;
    }
    static double Angle(const QPoint& p, const Rect& r) {
        return std::atan2(-(p.y() - (r.top + r.bottom) / 2.0), p.x() - (r.left + r.right) / 2.0);
    }

    enum class Shape { Rectangle, RoundRect, Ellipse, Arc, Pie, Chord };
    void DrawShape(Shape shape, Rect r, QPoint start = {}, QPoint end = {}, QSize corner = {}) {
        if (dry_) return;
        const bool inside = Inside({r.left, r.top}) && Inside({r.right, r.bottom});
        switch (shape) {
        case Shape::Rectangle:
        case Shape::RoundRect:
            // Clamping moves only edges that lie far outside the surface.
            if (!inside) r = Clamped(r, window_);
            Apply();
            if (shape == Shape::Rectangle) canvas_.Rectangle(r.left, r.top, r.right, r.bottom);
            else canvas_.RoundRect(r.left, r.top, r.right, r.bottom, std::min(corner.width(), 4 * window_.Width()),
                                   std::min(corner.height(), 4 * window_.Height()));
            return;
        case Shape::Ellipse:
            if (inside) {
                Apply();
                canvas_.Ellipse(r.left, r.top, r.right, r.bottom);
            } else {
                auto pts = EllipsePoints(r, 0, 2 * std::numbers::pi);
                pts.pop_back();
                DrawPolygon(pts, FillMode::Alternate);
            }
            return;
        case Shape::Arc:
            if (inside) {
                Apply();
                canvas_.Arc(r.left, r.top, r.right, r.bottom, start.x(), start.y(), end.x(), end.y());
            } else {
                DrawPolyline(EllipsePoints(r, Angle(start, r), Angle(end, r)));
            }
            return;
        case Shape::Pie:
            if (inside) {
                Apply();
                canvas_.Pie(r.left, r.top, r.right, r.bottom, start.x(), start.y(), end.x(), end.y());
            } else {
                auto pts = EllipsePoints(r, Angle(start, r), Angle(end, r));
                pts.emplace_back((r.left + r.right) / 2, (r.top + r.bottom) / 2);
                DrawPolygon(pts, FillMode::Alternate);
            }
            return;
        case Shape::Chord:
            DrawPolygon(EllipsePoints(r, Angle(start, r), Angle(end, r)), FillMode::Alternate);
            return;
        }
    }

    // ---- Regions ----
    Region DeviceRegion(const std::vector<Rect>& rects) const {
        std::vector<Region::Span> spans;
        for (const Rect& lr : rects) {
            const Rect r = Clamped(DevRect(lr.left, lr.top, lr.right, lr.bottom), visible_);
            for (int y = r.top; y < r.bottom && r.left < r.right; ++y) spans.push_back({y, r.left, r.right});
        }
        return Region::FromSpans(std::move(spans));
    }

    void SetClip(std::optional<Region> clip) {
        state_.clip = std::move(clip);
        clipDirty_ = true;
    }

    Region CurrentClipOrAll() const { return state_.clip ? *state_.clip : Region::FromRect(visible_); }

    void ClipRect(int l, int t, int r, int b, bool exclude) {
        if (dry_) return;
        const Region rect = DeviceRegion({{std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)}});
        SetClip(exclude ? CurrentClipOrAll() - rect : (state_.clip ? *state_.clip & rect : rect));
    }

    void FillRegion(const std::vector<Rect>& rects, const Brush& brush) {
        if (dry_) return;
        Apply();
        canvas_.FillRgn(DeviceRegion(rects), brush);
    }

    // ---- Bitmaps ----
    // A DIB at p: header, colours, then bits at bitsAt (or right after the colours when bitsAt is 0).
    std::optional<Dib> ReadDib(Params& p, size_t headerAt, size_t bitsAt, bool palIndices) {
        p.Seek(headerAt);
        const std::uint32_t headerSize = p.U32();
        Dib dib;
        int bits = 0;
        std::uint32_t compression = 0, used = 0;
        bool core = false;
        if (headerSize == 12) {
            core = true;
            dib.width = p.I16();
            dib.height = p.I16();
            p.U16();
            bits = p.U16();
        } else if (headerSize >= 40 && headerSize <= 256) {
            dib.width = p.I32();
            dib.height = p.I32();
            p.U16();
            bits = p.U16();
            compression = p.U32();
            p.Skip(12);
            used = p.U32();
            p.Seek(headerAt + headerSize);
        } else {
            throw Damaged{};
        }
        if (dib.height < 0) {
            if (dib.height == std::numeric_limits<int>::min()) throw Damaged{};
            dib.topDown = true;
            dib.height = -dib.height;
        }
        if (dib.width <= 0 || dib.height <= 0 || dib.width > kMaxDibSide || dib.height > kMaxDibSide ||
            static_cast<long long>(dib.width) * dib.height > kMaxDibPixels)
            throw Damaged{};
        if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) throw Damaged{};
        std::uint32_t masks[3] = {0, 0, 0};
        if (compression == 3 && (bits == 16 || bits == 32)) {
            if (headerSize == 40) {
                for (auto& m : masks) m = p.U32();
            } else {
                p.Seek(headerAt + 40);
                for (auto& m : masks) m = p.U32();
                p.Seek(headerAt + headerSize);
            }
        } else if (compression != 0) {
            return std::nullopt;  // run-length and embedded formats are not played
        }
        std::vector<QRgb> colours;
        if (bits <= 8) {
            const std::uint32_t max = 1u << bits;
            const std::uint32_t count = used == 0 || used > max ? max : used;
            for (std::uint32_t i = 0; i < count; ++i) {
                if (palIndices) {
                    p.U16();
                    colours.push_back(qRgb(0, 0, 0));
                    continue;
                }
                const std::uint8_t b = p.U8(), g = p.U8(), r = p.U8();
                if (!core) p.U8();
                colours.push_back(qRgb(r, g, b));
            }
            colours.resize(max, qRgb(0, 0, 0));
        }
        if (bitsAt) p.Seek(bitsAt);
        const size_t stride = ((static_cast<size_t>(dib.width) * bits + 31) / 32) * 4;
        const char* pixels = p.Bytes(stride * static_cast<size_t>(dib.height));
        if (dry_) return dib;
        dib.image = QImage(dib.width, dib.height, QImage::Format_RGB32);
        auto channel = [](std::uint32_t v, std::uint32_t mask) -> int {
            if (!mask) return 0;
            const int shift = std::countr_zero(mask);
            const std::uint32_t top = mask >> shift;
            return static_cast<int>(static_cast<std::uint64_t>((v & mask) >> shift) * 255 / top);
        };
        if (compression != 3) {
            if (bits == 16) { masks[0] = 0x7C00; masks[1] = 0x03E0; masks[2] = 0x001F; }
            if (bits == 32) { masks[0] = 0xFF0000; masks[1] = 0xFF00; masks[2] = 0xFF; }
        }
        for (int y = 0; y < dib.height; ++y) {
            const auto* row = reinterpret_cast<const unsigned char*>(pixels + stride * static_cast<size_t>(y));
            QRgb* out = reinterpret_cast<QRgb*>(dib.image.scanLine(dib.topDown ? y : dib.height - 1 - y));
            for (int x = 0; x < dib.width; ++x) {
                switch (bits) {
                case 1: out[x] = colours[(row[x / 8] >> (7 - x % 8)) & 1]; break;
                case 4: out[x] = colours[(row[x / 2] >> (x % 2 ? 0 : 4)) & 15]; break;
                case 8: out[x] = colours[row[x]]; break;
                case 24: out[x] = qRgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]); break;
                case 16: {
                    const std::uint32_t v = row[2 * x] | (row[2 * x + 1] << 8);
                    out[x] = qRgb(channel(v, masks[0]), channel(v, masks[1]), channel(v, masks[2]));
                    break;
                }
                default: {
                    const std::uint32_t v = row[4 * x] | (row[4 * x + 1] << 8) | (row[4 * x + 2] << 16) |
                                            (static_cast<std::uint32_t>(row[4 * x + 3]) << 24);
                    out[x] = qRgb(channel(v, masks[0]), channel(v, masks[1]), channel(v, masks[2]));
                    break;
                }
                }
            }
        }
        return dib;
    }

    // A stretched copy cut to what can show, so a huge destination never makes a huge image.
    void Blit(int x, int y, int w, int h, const QImage* src, long long sx, long long sy, long long sw, long long sh,
              std::uint32_t rop) {
        if (dry_ || w == 0 || h == 0) return;
        const QPoint p = Dev(x, y), q = Dev(static_cast<double>(x) + w, static_cast<double>(y) + h);
        const double dx0 = p.x(), dy0 = p.y(), dw = q.x() - p.x(), dh = q.y() - p.y();
        if (dw == 0 || dh == 0) return;
        const Rect box{static_cast<int>(std::min(dx0, dx0 + dw)), static_cast<int>(std::min(dy0, dy0 + dh)),
                       static_cast<int>(std::max(dx0, dx0 + dw)), static_cast<int>(std::max(dy0, dy0 + dh))};
        const QSize size = canvas_.Size();
        const Rect vis = Clamped(box, {0, 0, size.width(), size.height()});
        if (vis.IsEmpty()) return;
        Apply();
        if (!src || sw == 0 || sh == 0) {
            canvas_.PatBlt(vis.left, vis.top, vis.Width(), vis.Height(), rop);
            return;
        }
        QImage part(vis.Width(), vis.Height(), QImage::Format_RGB32);
        for (int j = 0; j < part.height(); ++j) {
            const double v = ((vis.top + j + 0.5) - dy0) / dh;  // 0..1 across the destination
            const long long syy = sy + static_cast<long long>(std::floor(v * sh));
            QRgb* out = reinterpret_cast<QRgb*>(part.scanLine(j));
            const bool rowOk = syy >= 0 && syy < src->height();
            const QRgb* in = rowOk ? reinterpret_cast<const QRgb*>(src->constScanLine(syy)) : nullptr;
            for (int i = 0; i < part.width(); ++i) {
                const double u = ((vis.left + i + 0.5) - dx0) / dw;
                const long long sxx = sx + static_cast<long long>(std::floor(u * sw));
                out[i] = in && sxx >= 0 && sxx < src->width() ? in[sxx] : qRgb(0, 0, 0);
            }
        }
        canvas_.BitBlt(vis.left, vis.top, vis.Width(), vis.Height(), part, 0, 0, rop);
    }

    void BlitDib(Params& p, size_t dibAt, size_t bitsAt, bool palIndices, int x, int y, int w, int h, int sx, int sy,
                 int sw, int sh, std::uint32_t rop, bool bottomUpSource) {
        const auto dib = ReadDib(p, dibAt, bitsAt, palIndices);
        if (!dib) return;
        // StretchDIBits counts the source's y from the bottom row of a bottom-up bitmap.
        long long top = sy;
        if (bottomUpSource && !dib->topDown) top = static_cast<long long>(dib->height) - sy - sh;
        Blit(x, y, w, h, dry_ ? nullptr : &dib->image, sx, top, sw, sh, rop);
    }

    // ---- Text ----
    void Text(int x, int y, const QString& text, unsigned options, const std::optional<Rect>& rect) {
        if (dry_) return;
        Apply();
        const QPoint at = (state_.align & 1) ? Dev(state_.pos.x(), state_.pos.y()) : Dev(x, y);
        if (rect && (options & 2)) {  // opaque: the rectangle in the back colour first
            const Rect r = Clamped(DevRect(rect->left, rect->top, rect->right, rect->bottom), visible_);
            canvas_.FillRect(r, Brush::SolidColor(state_.bk));
        }
        if (text.isEmpty() || !Inside(at)) return;
        const QSize extent = canvas_.TextExtent(text);
        int left = at.x(), top = at.y();
        switch (state_.align & 6) {
        case 2: left -= extent.width(); break;
        case 6: left -= extent.width() / 2; break;
        default: break;
        }
        if ((state_.align & 24) == 24) top -= QFontMetrics(canvas_.CurrentFont().ToQFont()).ascent();
        else if (state_.align & 8) top -= extent.height();
        const std::optional<Region> saved = state_.clip;
        if (rect && (options & 4)) {
            const Region r = DeviceRegion({*rect});
            canvas_.SelectClipRgn(saved ? *saved & r : r);
            clipTouched_ = true;
        }
        canvas_.TextOut(left, top, text);
        if (rect && (options & 4)) canvas_.SelectClipRgn(saved);
        if (state_.align & 1)
            state_.pos.rx() = static_cast<int>(std::clamp(state_.pos.x() + extent.width() / NonZero(ScaleX()), -1e9, 1e9));
    }

    // ---- Objects ----
    void Create(Object object, std::optional<std::uint32_t> index = std::nullopt) {
        if (index) {
            if (*index == 0 || *index >= objects_.size()) throw Damaged{};
            objects_[*index] = std::move(object);
            return;
        }
        // Windows metafiles put a new object in the lowest free slot.
        for (auto& slot : objects_) {
            if (!slot) {
                slot = std::move(object);
                return;
            }
        }
        if (objects_.size() >= 65535) throw Damaged{};
        objects_.push_back(std::move(object));
    }

    void Select(std::uint32_t index) {
        if (layout_.emf && (index & kStockObject)) {
            switch (index & 0x7FFFFFFFu) {
            case 0: case 1: case 2: case 3: case 4: case 5:
                state_.brush = StockBrush(static_cast<int>(index & 0x7FFFFFFFu)); break;
            case 6: state_.pen = {PenStyle::Solid, 0, RGB(255, 255, 255)}; break;
            case 7: state_.pen = {PenStyle::Solid, 0, 0}; break;
            case 8: state_.pen = {PenStyle::Null, 0, 0}; break;
            default: if ((index & 0x7FFFFFFFu) <= 17) state_.font.reset(); break;
            }
            return;
        }
        if (index >= objects_.size() || !objects_[index]) return;  // the platform ignores a bad handle
        const Object& o = *objects_[index];
        if (const auto* pen = std::get_if<Pen>(&o)) state_.pen = *pen;
        else if (const auto* brush = std::get_if<Brush>(&o)) state_.brush = *brush;
        else if (const auto* font = std::get_if<LogFont>(&o)) state_.font = *font;
        else if (const auto* rects = std::get_if<std::vector<Rect>>(&o)) {
            if (!dry_) SetClip(DeviceRegion(*rects));
        }
    }

    void Delete(std::uint32_t index) {
        if (index < objects_.size()) objects_[index].reset();
    }

    const std::vector<Rect>* RegionAt(std::uint32_t index) const {
        if (index >= objects_.size() || !objects_[index]) return nullptr;
        return std::get_if<std::vector<Rect>>(&*objects_[index]);
    }
    std::optional<Brush> BrushAt(std::uint32_t index) const {
        if (layout_.emf && (index & kStockObject) && (index & 0x7FFFFFFFu) <= 5)
            return StockBrush(static_cast<int>(index & 0x7FFFFFFFu));
        if (index >= objects_.size() || !objects_[index]) return std::nullopt;
        if (const auto* b = std::get_if<Brush>(&*objects_[index])) return *b;
        return std::nullopt;
    }

    static Pen MakePen(std::uint32_t style, int width, std::uint32_t color) {
        const auto s = static_cast<int>(style & 0xF);
        const auto w = static_cast<int>(std::min<long long>(std::llabs(width), 1 << 20));
        return {s <= 6 ? static_cast<PenStyle>(s) : PenStyle::Solid, w, ColorRef(color)};
    }
    static Brush MakeBrush(std::uint32_t style, std::uint32_t color, std::uint32_t hatch) {
        switch (style) {
        case 0: return Brush::SolidColor(ColorRef(color));
        case 1: return Brush::Hollow();
        case 2: return Brush::Hatch(hatch <= 5 ? static_cast<HatchStyle>(hatch) : HatchStyle::Cross, ColorRef(color));
        default: return Brush::SolidColor(RGB(128, 128, 128));  // pattern brushes paint as a mid grey
        }
    }

    void SaveDc() {
        if (saved_.size() >= kMaxSaved) throw Damaged{};
        saved_.push_back(state_);
    }
    void RestoreDc(int relative) {
        // A negative number counts back from the newest saved state, a positive one names a state from the oldest.
        size_t keep;
        if (relative < 0) {
            if (static_cast<size_t>(-static_cast<long long>(relative)) > saved_.size()) return;
            keep = saved_.size() - static_cast<size_t>(-static_cast<long long>(relative));
        } else {
            if (relative == 0 || static_cast<size_t>(relative) > saved_.size()) return;
            keep = static_cast<size_t>(relative) - 1;
        }
        state_ = saved_[keep];
        saved_.resize(keep);
        clipDirty_ = true;
    }

    // ---- Windows metafiles ----
    std::vector<Rect> WmfRegionObject(Params& p) {
        p.Skip(10);  // chain, type, count, size
        const int scans = p.I16();
        p.I16();
        p.Skip(8);
        std::vector<Rect> rects;
        for (int i = 0; i < scans; ++i) {
            const int count = p.U16();
            const int top = p.I16(), bottom = p.I16();
            if (count % 2) throw Damaged{};
            for (int k = 0; k < count / 2; ++k) {
                const int left = p.I16(), right = p.I16();
                rects.push_back({left, top, right, bottom});
            }
            p.U16();
        }
        return rects;
    }

    std::vector<QPoint> WmfPoints(Params& p, int count) {
        if (count < 0 || static_cast<size_t>(count) * 4 > p.Remaining()) throw Damaged{};
        std::vector<QPoint> pts;
        pts.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            const int x = p.I16();
            const int y = p.I16();
            pts.push_back(dry_ ? QPoint() : Dev(x, y));
        }
        return pts;
    }

    QString WmfString(Params& p, int count) {
        if (count < 0) throw Damaged{};
        const char* s = p.Bytes(static_cast<size_t>(count));
        if (count % 2) p.Skip(std::min<size_t>(1, p.Remaining()));
        return FromCp1252(QByteArrayView(s, count));
    }

    bool RunWmf() {
        Params header(data_.constData(), static_cast<size_t>(data_.size()), static_cast<size_t>(layout_.recordsAt));
        const std::uint16_t type = header.U16();
        const std::uint16_t headerWords = header.U16();
        const std::uint16_t version = header.U16();
        header.U32();
        const std::uint16_t objects = header.U16();
        if ((type != 1 && type != 2) || headerWords != 9 || (version != 0x100 && version != 0x300)) return false;
        objects_.resize(objects);
        size_t at = static_cast<size_t>(layout_.recordsAt) + kWmfHeaderSize;
        const size_t end = static_cast<size_t>(data_.size());
        while (at + 6 <= end) {
            Params head(data_.constData(), end, at);
            const std::uint32_t words = head.U32();
            const std::uint16_t fn = head.U16();
            if (words < 3 || words > (end - at) / 2) return false;
            const size_t size = static_cast<size_t>(words) * 2;
            if (fn == META_EOF) return true;
            Params p(data_.constData() + at, size, 6);
            WmfRecord(fn, p);
            at += size;
        }
        // A file may end without its end record; one cut off inside a record is damaged.
        return at == end;
    }

    void WmfRecord(std::uint16_t fn, Params& p) {
        DcState& s = state_;
        switch (fn) {
        case META_SAVEDC: SaveDc(); break;
        case META_RESTOREDC: RestoreDc(p.I16()); break;
        case META_SETBKCOLOR: s.bk = ColorRef(p.U32()); break;
        case META_SETTEXTCOLOR: s.text = ColorRef(p.U32()); break;
        case META_SETBKMODE: s.bkMode = p.U16() == 1 ? BkMode::Transparent : BkMode::Opaque; break;
        case META_SETMAPMODE: s.mapMode = p.U16(); break;
        case META_SETROP2: {
            const int r = p.U16();
            if (r >= 1 && r <= 16) s.rop2 = static_cast<Rop2>(r);
            break;
        }
        case META_SETPOLYFILLMODE: s.polyFill = p.U16() == 2 ? FillMode::Winding : FillMode::Alternate; break;
        case META_SETSTRETCHBLTMODE: s.stretch = p.U16() == 4 ? StretchMode::Halftone : StretchMode::ColorOnColor; break;
        case META_SETTEXTALIGN: s.align = p.U16(); break;
        case META_SETWINDOWORG: { const int y = p.I16(); s.winOrg = QPointF(p.I16(), y); break; }
        case META_SETWINDOWEXT: { const int y = p.I16(); s.winExt = QPointF(p.I16(), y); break; }
        case META_OFFSETWINDOWORG: { const int y = p.I16(); s.winOrg += QPointF(p.I16(), y); break; }
        case META_SETVIEWPORTORG: case META_SETVIEWPORTEXT: case META_OFFSETVIEWPORTORG:
            break;  // a picture's viewport is where it is shown
        case META_MOVETO: { const int y = p.I16(); s.pos = QPoint(p.I16(), y); break; }
        case META_LINETO: {
            const int y = p.I16();
            const int x = p.I16();
            if (!dry_) DrawPolyline({Dev(s.pos.x(), s.pos.y()), Dev(x, y)});
            s.pos = QPoint(x, y);
            break;
        }
        case META_RECTANGLE: case META_ELLIPSE: {
            const int b = p.I16(), r = p.I16(), t = p.I16(), l = p.I16();
            DrawShape(fn == META_RECTANGLE ? Shape::Rectangle : Shape::Ellipse, DevRect(l, t, r, b));
            break;
        }
        case META_ROUNDRECT: {
            const int h = p.I16(), w = p.I16(), b = p.I16(), r = p.I16(), t = p.I16(), l = p.I16();
            DrawShape(Shape::RoundRect, DevRect(l, t, r, b), {}, {},
                      QSize(static_cast<int>(std::min(1e6, std::abs(w) * ScaleX())), static_cast<int>(std::min(1e6, std::abs(h) * ScaleY()))));
            break;
        }
        case META_ARC: case META_PIE: case META_CHORD: {
            const int ye = p.I16(), xe = p.I16(), ys = p.I16(), xs = p.I16();
            const int b = p.I16(), r = p.I16(), t = p.I16(), l = p.I16();
            const Shape shape = fn == META_ARC ? Shape::Arc : fn == META_PIE ? Shape::Pie : Shape::Chord;
            DrawShape(shape, DevRect(l, t, r, b), Dev(xs, ys), Dev(xe, ye));
            break;
        }
        case META_SETPIXEL: {
            const OleColor c = ColorRef(p.U32());
            const int y = p.I16(), x = p.I16();
            if (!dry_) {
                Apply();
                const QPoint d = Dev(x, y);
                canvas_.SetPixel(d.x(), d.y(), c);
            }
            break;
        }
        case META_POLYGON: case META_POLYLINE: {
            const auto pts = WmfPoints(p, p.I16());
            if (fn == META_POLYGON) DrawPolygon(pts, s.polyFill);
            else DrawPolyline(pts);
            break;
        }
        case META_POLYPOLYGON: {
            const int n = p.U16();
            std::vector<int> counts;
            for (int i = 0; i < n; ++i) counts.push_back(p.U16());
            std::vector<std::vector<QPoint>> rings;
            for (int c : counts) rings.push_back(WmfPoints(p, c));
            DrawPolyPolygon(rings, s.polyFill);
            break;
        }
        case META_TEXTOUT: {
            const QString text = WmfString(p, p.I16());
            const int y = p.I16(), x = p.I16();
            Text(x, y, text, 0, std::nullopt);
            break;
        }
        case META_EXTTEXTOUT: {
            const int y = p.I16(), x = p.I16();
            const int count = p.I16();
            const unsigned options = p.U16();
            std::optional<Rect> rect;
            if (options & 6) {
                const int l = p.I16(), t = p.I16(), r = p.I16(), b = p.I16();
                rect = Rect{l, t, r, b};
            }
            Text(x, y, WmfString(p, count), options, rect);
            break;
        }
        case META_PATBLT: {
            const std::uint32_t rop = p.U32();
            const int h = p.I16(), w = p.I16(), y = p.I16(), x = p.I16();
            Blit(x, y, w, h, nullptr, 0, 0, 0, 0, rop);
            break;
        }
        case META_STRETCHDIB: {
            const std::uint32_t rop = p.U32();
            const bool pal = p.U16() == 1;
            const int sh = p.I16(), sw = p.I16(), sy = p.I16(), sx = p.I16();
            const int h = p.I16(), w = p.I16(), y = p.I16(), x = p.I16();
            BlitDib(p, 28, 0, pal, x, y, w, h, sx, sy, sw, sh, rop, true);
            break;
        }
        case META_DIBSTRETCHBLT: case META_DIBBITBLT: {
            const bool stretch = fn == META_DIBSTRETCHBLT;
            const bool noBitmap = p.Size() / 2 == static_cast<size_t>((fn >> 8) + 3);
            const std::uint32_t rop = p.U32();
            int sh = 0, sw = 0;
            if (stretch) { sh = p.I16(); sw = p.I16(); }
            const int sy = p.I16(), sx = p.I16();
            if (noBitmap) p.I16();
            const int h = p.I16(), w = p.I16(), y = p.I16(), x = p.I16();
            if (!stretch) { sw = w; sh = h; }
            if (noBitmap) Blit(x, y, w, h, nullptr, 0, 0, 0, 0, rop);
            else BlitDib(p, p.Size() - p.Remaining(), 0, false, x, y, w, h, sx, sy, sw, sh, rop, false);
            break;
        }
        case META_CREATEPENINDIRECT: {
            const std::uint16_t style = p.U16();
            const int width = p.I16();
            p.I16();
            Create(MakePen(style, width, p.U32()));
            break;
        }
        case META_CREATEBRUSHINDIRECT: {
            const std::uint16_t style = p.U16();
            const std::uint32_t color = p.U32();
            Create(MakeBrush(style, color, p.U16()));
            break;
        }
        case META_CREATEFONTINDIRECT: {
            LogFont f;
            f.height = p.I16();
            p.Skip(6);
            f.weight = p.I16();
            f.italic = p.U8();
            f.underline = p.U8();
            f.strike = p.U8();
            p.Skip(5);
            const size_t n = std::min<size_t>(32, p.Remaining());
            const char* face = p.Bytes(n);
            f.face = FromCp1252(QByteArrayView(face, static_cast<qsizetype>(strnlen(face, n))));
            Create(f);
            break;
        }
        case META_CREATEREGION: Create(WmfRegionObject(p)); break;
        case META_CREATEPALETTE: case META_CREATEPATTERNBRUSH: Create(Palette{}); break;
        case META_DIBCREATEPATTERNBRUSH: Create(Brush::SolidColor(RGB(128, 128, 128))); break;
        case META_SELECTOBJECT: Select(p.U16()); break;
        case META_DELETEOBJECT: Delete(p.U16()); break;
        case META_SELECTCLIPREGION: Select(p.U16()); break;
        case META_INTERSECTCLIPRECT: case META_EXCLUDECLIPRECT: {
            const int b = p.I16(), r = p.I16(), t = p.I16(), l = p.I16();
            ClipRect(l, t, r, b, fn == META_EXCLUDECLIPRECT);
            break;
        }
        case META_FILLREGION: {
            const std::uint16_t region = p.U16();
            const auto brush = BrushAt(p.U16());
            if (const auto* rects = RegionAt(region); rects && brush) FillRegion(*rects, *brush);
            break;
        }
        case META_PAINTREGION: {
            if (const auto* rects = RegionAt(p.U16())) FillRegion(*rects, s.brush);
            break;
        }
        case META_FRAMEREGION: {
            const std::uint16_t region = p.U16();
            const auto brush = BrushAt(p.U16());
            const int h = p.I16(), w = p.I16();
            if (const auto* rects = RegionAt(region); rects && brush && !dry_) {
                Apply();
                canvas_.FrameRgn(DeviceRegion(*rects), *brush, static_cast<int>(std::clamp(std::round(w * ScaleX()), 1.0, 32.0)),
                                 static_cast<int>(std::clamp(std::round(h * ScaleY()), 1.0, 32.0)));
            }
            break;
        }
        case META_INVERTREGION: {
            if (const auto* rects = RegionAt(p.U16()); rects && !dry_) {
                Apply();
                canvas_.InvertRgn(DeviceRegion(*rects));
            }
            break;
        }
        default: break;  // escapes, palettes and the rest draw nothing
        }
    }

    // ---- Enhanced metafiles ----
    std::vector<QPoint> EmfPoints(Params& p, std::uint32_t count, bool small) {
        if (static_cast<unsigned long long>(count) * (small ? 4 : 8) > p.Remaining()) throw Damaged{};
        std::vector<QPoint> pts;
        pts.reserve(count);
        for (std::uint32_t i = 0; i < count; ++i) {
            const int x = small ? p.I16() : p.I32();
            const int y = small ? p.I16() : p.I32();
            pts.push_back(dry_ ? QPoint() : Dev(x, y));
        }
        return pts;
    }
    QPoint LogicalPoint(Params& p, bool small) {
        const int x = small ? p.I16() : p.I32();
        const int y = small ? p.I16() : p.I32();
        return {x, y};
    }

    // Cubic pieces flattened into lines.
    static std::vector<QPoint> Bezier(const std::vector<QPoint>& pts) {
        if (pts.empty()) return {};
        std::vector<QPoint> out{pts[0]};
        for (size_t i = 0; i + 3 < pts.size(); i += 3) {
            const QPointF a = pts[i], b = pts[i + 1], c = pts[i + 2], d = pts[i + 3];
            for (int k = 1; k <= 16; ++k) {
                const double t = k / 16.0, u = 1 - t;
                const QPointF q = a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t);
                out.emplace_back(static_cast<int>(std::lround(q.x())), static_cast<int>(std::lround(q.y())));
            }
        }
        return out;
    }

    std::vector<Rect> EmfRegionData(Params& p, std::uint32_t size) {
        if (size < 32 || size > p.Remaining()) throw Damaged{};
        const size_t start = p.Size() - p.Remaining();
        p.U32();
        p.U32();
        const std::uint32_t count = p.U32();
        p.U32();
        p.Skip(16);
        if (static_cast<unsigned long long>(count) * 16 > size - 32) throw Damaged{};
        std::vector<Rect> rects;
        rects.reserve(count);
        for (std::uint32_t i = 0; i < count; ++i) {
            const int l = p.I32(), t = p.I32(), r = p.I32(), b = p.I32();
            rects.push_back({l, t, r, b});
        }
        p.Seek(start + size);
        return rects;
    }

    bool RunEmf() {
        const size_t end = static_cast<size_t>(data_.size());
        Params header(data_.constData(), end, static_cast<size_t>(layout_.recordsAt) + 56);
        objects_.resize(std::max<std::uint16_t>(header.U16(), 1));
        size_t at = static_cast<size_t>(layout_.recordsAt);
        while (at + 8 <= end) {
            Params head(data_.constData(), end, at);
            const std::uint32_t type = head.U32();
            const std::uint32_t size = head.U32();
            if (size < 8 || size % 4 || size > end - at) return false;
            if (type == EMR_EOF) return true;
            Params p(data_.constData() + at, size, 8);
            if (type != EMR_HEADER) EmfRecord(type, p);
            at += size;
        }
        return false;  // an enhanced metafile always ends with its end record
    }

    void EmfRecord(std::uint32_t type, Params& p) {
        DcState& s = state_;
        switch (type) {
        case EMR_SAVEDC: SaveDc(); break;
        case EMR_RESTOREDC: RestoreDc(p.I32()); break;
        case EMR_SETBKCOLOR: s.bk = ColorRef(p.U32()); break;
        case EMR_SETTEXTCOLOR: s.text = ColorRef(p.U32()); break;
        case EMR_SETBKMODE: s.bkMode = p.U32() == 1 ? BkMode::Transparent : BkMode::Opaque; break;
        case EMR_SETMAPMODE: s.mapMode = static_cast<int>(p.U32()); break;
        case EMR_SETROP2: {
            const std::uint32_t r = p.U32();
            if (r >= 1 && r <= 16) s.rop2 = static_cast<Rop2>(r);
            break;
        }
        case EMR_SETPOLYFILLMODE: s.polyFill = p.U32() == 2 ? FillMode::Winding : FillMode::Alternate; break;
        case EMR_SETSTRETCHBLTMODE: s.stretch = p.U32() == 4 ? StretchMode::Halftone : StretchMode::ColorOnColor; break;
        case EMR_SETTEXTALIGN: s.align = p.U32(); break;
        case EMR_SETWINDOWEXTEX: { const int x = p.I32(); s.winExt = QPointF(x, p.I32()); break; }
        case EMR_SETWINDOWORGEX: { const int x = p.I32(); s.winOrg = QPointF(x, p.I32()); break; }
        case EMR_SETVIEWPORTEXTEX: { const int x = p.I32(); s.vpExt = QPointF(x, p.I32()); break; }
        case EMR_SETVIEWPORTORGEX: { const int x = p.I32(); s.vpOrg = QPointF(x, p.I32()); break; }
        case EMR_MOVETOEX: s.pos = LogicalPoint(p, false); break;
        case EMR_LINETO: {
            const QPoint to = LogicalPoint(p, false);
            if (!dry_) DrawPolyline({Dev(s.pos.x(), s.pos.y()), Dev(to.x(), to.y())});
            s.pos = to;
            break;
        }
        case EMR_SETPIXELV: {
            const QPoint at = LogicalPoint(p, false);
            const OleColor c = ColorRef(p.U32());
            if (!dry_) {
                Apply();
                const QPoint d = Dev(at.x(), at.y());
                canvas_.SetPixel(d.x(), d.y(), c);
            }
            break;
        }
        case EMR_RECTANGLE: case EMR_ELLIPSE: case EMR_ROUNDRECT: {
            const int l = p.I32(), t = p.I32(), r = p.I32(), b = p.I32();
            QSize corner;
            if (type == EMR_ROUNDRECT) {
                const int w = p.I32(), h = p.I32();
                corner = QSize(static_cast<int>(std::min(1e6, std::abs(static_cast<double>(w)) * ScaleX())),
                               static_cast<int>(std::min(1e6, std::abs(static_cast<double>(h)) * ScaleY())));
            }
            // Enhanced metafile boxes include their right and bottom edges.
            const Shape shape = type == EMR_RECTANGLE ? Shape::Rectangle : type == EMR_ELLIPSE ? Shape::Ellipse : Shape::RoundRect;
            DrawShape(shape, DevRect(l, t, r + 1.0, b + 1.0), {}, {}, corner);
            break;
        }
        case EMR_ARC: case EMR_PIE: case EMR_CHORD: {
            const int l = p.I32(), t = p.I32(), r = p.I32(), b = p.I32();
            const QPoint a = LogicalPoint(p, false), e = LogicalPoint(p, false);
            const Shape shape = type == EMR_ARC ? Shape::Arc : type == EMR_PIE ? Shape::Pie : Shape::Chord;
            DrawShape(shape, DevRect(l, t, r + 1.0, b + 1.0), Dev(a.x(), a.y()), Dev(e.x(), e.y()));
            break;
        }
        case EMR_POLYGON: case EMR_POLYGON16: case EMR_POLYLINE: case EMR_POLYLINE16:
        case EMR_POLYBEZIER: case EMR_POLYBEZIER16: case EMR_POLYLINETO: case EMR_POLYLINETO16:
        case EMR_POLYBEZIERTO: case EMR_POLYBEZIERTO16: {
            const bool small = type >= EMR_POLYBEZIER16;
            p.Skip(16);
            const std::uint32_t count = p.U32();
            std::vector<QPoint> logical;
            if (static_cast<unsigned long long>(count) * (small ? 4 : 8) > p.Remaining()) throw Damaged{};
            for (std::uint32_t i = 0; i < count; ++i) logical.push_back(LogicalPoint(p, small));
            const bool to = type == EMR_POLYLINETO || type == EMR_POLYLINETO16 || type == EMR_POLYBEZIERTO ||
                            type == EMR_POLYBEZIERTO16;
            const bool bezier = type == EMR_POLYBEZIER || type == EMR_POLYBEZIER16 || type == EMR_POLYBEZIERTO ||
                                type == EMR_POLYBEZIERTO16;
            if (to) logical.insert(logical.begin(), s.pos);
            if (to && !logical.empty()) s.pos = logical.back();
            if (dry_) break;
            std::vector<QPoint> pts;
            for (const QPoint& q : logical) pts.push_back(Dev(q.x(), q.y()));
            if (bezier) pts = Bezier(pts);
            if (type == EMR_POLYGON || type == EMR_POLYGON16) DrawPolygon(pts, s.polyFill);
            else DrawPolyline(pts);
            break;
        }
        case EMR_POLYPOLYGON: case EMR_POLYPOLYGON16: case EMR_POLYPOLYLINE: case EMR_POLYPOLYLINE16: {
            const bool small = type == EMR_POLYPOLYGON16 || type == EMR_POLYPOLYLINE16;
            p.Skip(16);
            const std::uint32_t n = p.U32();
            const std::uint32_t total = p.U32();
            if (static_cast<unsigned long long>(n) * 4 > p.Remaining()) throw Damaged{};
            std::vector<std::uint32_t> counts;
            unsigned long long sum = 0;
            for (std::uint32_t i = 0; i < n; ++i) {
                counts.push_back(p.U32());
                sum += counts.back();
            }
            if (sum != total) throw Damaged{};
            std::vector<std::vector<QPoint>> rings;
            for (std::uint32_t c : counts) rings.push_back(EmfPoints(p, c, small));
            if (type == EMR_POLYPOLYGON || type == EMR_POLYPOLYGON16) DrawPolyPolygon(rings, s.polyFill);
            else
                for (const auto& ring : rings) DrawPolyline(ring);
            break;
        }
        case EMR_CREATEPEN: {
            const std::uint32_t index = p.U32();
            const std::uint32_t style = p.U32();
            const int width = p.I32();
            p.I32();
            Create(MakePen(style, width, p.U32()), index);
            break;
        }
        case EMR_EXTCREATEPEN: {
            const std::uint32_t index = p.U32();
            p.Skip(16);  // the pattern bitmap's place
            const std::uint32_t style = p.U32();
            const int width = static_cast<int>(std::min<std::uint32_t>(p.U32(), 1u << 20));
            p.U32();
            const std::uint32_t color = p.U32();
            Create(MakePen(style, (style & 0x00010000u) ? width : 0, color), index);  // cosmetic pens are one pixel
            break;
        }
        case EMR_CREATEBRUSHINDIRECT: {
            const std::uint32_t index = p.U32();
            const std::uint32_t style = p.U32();
            const std::uint32_t color = p.U32();
            Create(MakeBrush(style, color, p.U32()), index);
            break;
        }
        case EMR_EXTCREATEFONTINDIRECTW: {
            const std::uint32_t index = p.U32();
            LogFont f;
            f.height = p.I32();
            p.Skip(12);
            f.weight = p.I32();
            f.italic = p.U8();
            f.underline = p.U8();
            f.strike = p.U8();
            p.Skip(5);
            for (int i = 0; i < 32; ++i) {
                const char16_t c = p.U16();
                if (!c) break;
                f.face += QChar(c);
            }
            Create(f, index);
            break;
        }
        case EMR_SELECTOBJECT: Select(p.U32()); break;
        case EMR_DELETEOBJECT: {
            const std::uint32_t index = p.U32();
            if (!(index & kStockObject)) Delete(index);
            break;
        }
        case EMR_INTERSECTCLIPRECT: case EMR_EXCLUDECLIPRECT: {
            const int l = p.I32(), t = p.I32(), r = p.I32(), b = p.I32();
            ClipRect(l, t, r, b, type == EMR_EXCLUDECLIPRECT);
            break;
        }
        case EMR_EXTSELECTCLIPRGN: {
            const std::uint32_t size = p.U32();
            const std::uint32_t mode = p.U32();
            if (size == 0) {
                if (mode == 5 && !dry_) SetClip(std::nullopt);
                break;
            }
            const std::vector<Rect> rects = EmfRegionData(p, size);
            if (dry_) break;
            const Region r = DeviceRegion(rects);
            const Region all = CurrentClipOrAll();
            switch (mode) {
            case 1: SetClip(all & r); break;
            case 2: SetClip(all | r); break;
            case 3: SetClip(all ^ r); break;
            case 4: SetClip(all - r); break;
            default: SetClip(r); break;
            }
            break;
        }
        case EMR_FILLRGN: case EMR_PAINTRGN: case EMR_INVERTRGN: case EMR_FRAMERGN: {
            p.Skip(16);
            const std::uint32_t size = p.U32();
            std::optional<Brush> brush = s.brush;
            int fw = 1, fh = 1;
            if (type == EMR_FILLRGN || type == EMR_FRAMERGN) brush = BrushAt(p.U32());
            if (type == EMR_FRAMERGN) {
                fw = std::clamp(p.I32(), 1, 32);
                fh = std::clamp(p.I32(), 1, 32);
            }
            const std::vector<Rect> rects = EmfRegionData(p, size);
            if (dry_ || !brush) break;
            Apply();
            const Region region = DeviceRegion(rects);
            if (type == EMR_INVERTRGN) canvas_.InvertRgn(region);
            else if (type == EMR_FRAMERGN) canvas_.FrameRgn(region, *brush, fw, fh);
            else canvas_.FillRgn(region, *brush);
            break;
        }
        case EMR_BITBLT: case EMR_STRETCHBLT: {
            p.Skip(16);
            const int x = p.I32(), y = p.I32(), w = p.I32(), h = p.I32();
            const std::uint32_t rop = p.U32();
            const int sx = p.I32(), sy = p.I32();
            p.Skip(24);
            p.U32();
            const bool pal = p.U32() == 1;
            const std::uint32_t offBmi = p.U32(), cbBmi = p.U32(), offBits = p.U32(), cbBits = p.U32();
            int sw = w, sh = h;
            if (type == EMR_STRETCHBLT) { sw = p.I32(); sh = p.I32(); }
            if (cbBmi == 0) {
                Blit(x, y, w, h, nullptr, 0, 0, 0, 0, rop);
                break;
            }
            if (offBmi + static_cast<unsigned long long>(cbBmi) > p.Size() ||
                offBits + static_cast<unsigned long long>(cbBits) > p.Size())
                throw Damaged{};
            BlitDib(p, offBmi, offBits, pal, x, y, w, h, sx, sy, sw, sh, rop, false);
            break;
        }
        case EMR_STRETCHDIBITS: {
            p.Skip(16);
            const int x = p.I32(), y = p.I32(), sx = p.I32(), sy = p.I32(), sw = p.I32(), sh = p.I32();
            const std::uint32_t offBmi = p.U32(), cbBmi = p.U32(), offBits = p.U32(), cbBits = p.U32();
            const bool pal = p.U32() == 1;
            const std::uint32_t rop = p.U32();
            const int w = p.I32(), h = p.I32();
            if (cbBmi == 0) break;
            if (offBmi + static_cast<unsigned long long>(cbBmi) > p.Size() ||
                offBits + static_cast<unsigned long long>(cbBits) > p.Size())
                throw Damaged{};
            BlitDib(p, offBmi, offBits, pal, x, y, w, h, sx, sy, sw, sh, rop, true);
            break;
        }
        case EMR_EXTTEXTOUTW: case EMR_EXTTEXTOUTA: {
            p.Skip(16 + 12);
            const QPoint ref = LogicalPoint(p, false);
            const std::uint32_t chars = p.U32();
            const std::uint32_t offString = p.U32();
            const std::uint32_t options = p.U32();
            const int l = p.I32(), t = p.I32(), r = p.I32(), b = p.I32();
            const bool wide = type == EMR_EXTTEXTOUTW;
            if (chars > p.Size() || offString > p.Size()) throw Damaged{};
            p.Seek(offString);
            QString text;
            if (wide) {
                if (static_cast<unsigned long long>(chars) * 2 > p.Remaining()) throw Damaged{};
                text.reserve(static_cast<qsizetype>(chars));
                for (std::uint32_t i = 0; i < chars; ++i) text += QChar(static_cast<char16_t>(p.U16()));
            } else {
                text = FromCp1252(QByteArrayView(p.Bytes(chars), chars));
            }
            std::optional<Rect> rect;
            if ((options & 6) && r > l && b > t) rect = Rect{l, t, r, b};
            Text(ref.x(), ref.y(), text, options, rect);
            break;
        }
        default: break;  // comments, paths, transforms and the rest draw nothing here
        }
    }

    const QByteArray& data_;
    const Layout& layout_;
    Canvas& canvas_;
    Rect target_;
    bool dry_;
    Rect window_;   // drawing further out than this is cut, so no shape grows without bound
    Rect visible_;  // regions are cut to this, a little beyond the surface so frames stay outside it
    DcState state_;
    std::vector<DcState> saved_;
    std::vector<std::optional<Object>> objects_;
    bool clipDirty_ = false;
    bool clipTouched_ = false;
};

}  // namespace

bool PlayRecords(const QByteArray& data, const Layout& layout, Canvas& canvas, const Rect& target, bool dry) {
    if (target.IsEmpty() || layout.frame.IsEmpty()) return dry ? false : true;
    return Player(data, layout, canvas, target, dry).Run();
}

}  // namespace plat::mf
