// A region of whole pixels with the desktop platform's rasterisation rules; a value type.
#pragma once

#include <QPoint>
#include <QRect>
#include <QRegion>

#include <span>
#include <vector>

namespace plat {

// A rectangle as the platform gives one: right and bottom lie just outside.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
    constexpr void Offset(int dx, int dy) { left += dx; right += dx; top += dy; bottom += dy; }
    constexpr void Inflate(int dx, int dy) { left -= dx; right += dx; top -= dy; bottom += dy; }
    QRect ToQRect() const { return QRect(left, top, right - left, bottom - top); }
    static Rect FromQRect(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

enum class FillMode { Alternate = 1, Winding = 2 };
enum class CombineMode { And = 1, Or = 2, Xor = 3, Diff = 4, Copy = 5 };

class Region {
public:
    // One horizontal run of pixels [x0, x1) on row y.
    struct Span {
        int y;
        int x0;
        int x1;
        friend bool operator==(const Span&, const Span&) = default;
    };

    Region() = default;  // empty

    // CreateRectRgn: columns left..right-1, rows top..bottom-1.
    static Region FromRect(int left, int top, int right, int bottom);
    static Region FromRect(const Rect& r) { return FromRect(r.left, r.top, r.right, r.bottom); }
    // CreateEllipticRgn: the pixels whose centres lie inside the ellipse inscribed in the box.
    static Region Ellipse(int left, int top, int right, int bottom);
    // CreateRoundRectRgn: corners are quarter ellipses of width w and height h.
    static Region RoundRect(int left, int top, int right, int bottom, int w, int h);
    // CreatePolygonRgn: scanline fill, a pixel belongs when its top-left corner lies inside;
    // right and bottom borders stay out, so neighbours sharing an edge never overlap.
    static Region Polygon(std::span<const QPoint> points, FillMode mode);
    static Region FromQRegion(const QRegion& region);
    // Runs in any order, overlapping or not.
    static Region FromSpans(std::vector<Span> spans);

    // CombineRgn; Copy gives a.
    static Region Combine(const Region& a, const Region& b, CombineMode mode);
    Region operator|(const Region& o) const { return Combine(*this, o, CombineMode::Or); }
    Region operator&(const Region& o) const { return Combine(*this, o, CombineMode::And); }
    Region operator^(const Region& o) const { return Combine(*this, o, CombineMode::Xor); }
    Region operator-(const Region& o) const { return Combine(*this, o, CombineMode::Diff); }

    void Offset(int dx, int dy);  // OffsetRgn
    Region Offsetted(int dx, int dy) const { Region r = *this; r.Offset(dx, dy); return r; }
    // The pixels of the region within w columns or h rows of its outside: what FrameRgn paints.
    Region Frame(int w, int h) const;

    bool IsEmpty() const { return spans_.empty(); }
    bool Contains(int x, int y) const;  // PtInRegion
    Rect Bounds() const;                // GetRgnBox; all zero when empty
    long long Area() const;             // number of pixels
    const std::vector<Span>& Spans() const { return spans_; }  // sorted by row, then column
    QRegion ToQRegion() const;  // for QWidget::setMask and painter clipping

    friend bool operator==(const Region&, const Region&) = default;

private:
    std::vector<Span> spans_;
};

}  // namespace plat
