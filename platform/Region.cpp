// Regions as sorted pixel runs: building from shapes, combining, offsetting and framing.
#include "platform/Region.h"

#include <QList>

#include <algorithm>
#include <cmath>
#include <limits>

namespace plat {

namespace {

using Span = Region::Span;

// Floor and ceiling of a / b for b > 0, exact for negative numerators.
long long FloorDiv(long long a, long long b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
long long CeilDiv(long long a, long long b) { return -FloorDiv(-a, b); }

// Merges one row's runs of a and b by a boolean operation on "inside a" and "inside b".
template <typename Op>
void CombineRow(int y, std::span<const Span> a, std::span<const Span> b, Op op, std::vector<Span>& out) {
    // Each run contributes a start and an end event; sweep them in x order.
    std::vector<std::pair<int, int>> events;  // x, code: bit 0 = which region, bit 1 = start
    events.reserve((a.size() + b.size()) * 2);
    for (const Span& s : a) { events.push_back({s.x0, 2}); events.push_back({s.x1, 0}); }
    for (const Span& s : b) { events.push_back({s.x0, 3}); events.push_back({s.x1, 1}); }
    std::sort(events.begin(), events.end(), [](auto l, auto r) { return l.first < r.first; });
    bool inA = false;
    bool inB = false;
    bool inside = false;
    int start = 0;
    size_t i = 0;
    while (i < events.size()) {
        const int x = events[i].first;
        for (; i < events.size() && events[i].first == x; ++i) {
            const bool isStart = (events[i].second & 2) != 0;
            ((events[i].second & 1) ? inB : inA) = isStart;
        }
        const bool now = op(inA, inB);
        if (now && !inside) start = x;
        if (!now && inside && x > start) {
            if (!out.empty() && out.back().y == y && out.back().x1 == start) out.back().x1 = x;
            else out.push_back({y, start, x});
        }
        inside = now;
    }
}

template <typename Op>
std::vector<Span> CombineSpans(const std::vector<Span>& a, const std::vector<Span>& b, Op op) {
    std::vector<Span> out;
    out.reserve(a.size() + b.size());
    size_t ia = 0;
    size_t ib = 0;
    while (ia < a.size() || ib < b.size()) {
        const int y = std::min(ia < a.size() ? a[ia].y : std::numeric_limits<int>::max(),
                               ib < b.size() ? b[ib].y : std::numeric_limits<int>::max());
        size_t ea = ia;
        while (ea < a.size() && a[ea].y == y) ++ea;
        size_t eb = ib;
        while (eb < b.size() && b[eb].y == y) ++eb;
        CombineRow(y, std::span<const Span>(a.data() + ia, ea - ia), std::span<const Span>(b.data() + ib, eb - ib),
                   op, out);
        ia = ea;
        ib = eb;
    }
    return out;
}

}  // namespace

Region Region::FromSpans(std::vector<Span> spans) {
    std::erase_if(spans, [](const Span& s) { return s.x1 <= s.x0; });
    std::sort(spans.begin(), spans.end(), [](const Span& l, const Span& r) {
        return l.y != r.y ? l.y < r.y : l.x0 < r.x0;
    });
    Region result;
    for (const Span& s : spans) {
        auto& out = result.spans_;
        if (!out.empty() && out.back().y == s.y && s.x0 <= out.back().x1) out.back().x1 = std::max(out.back().x1, s.x1);
        else out.push_back(s);
    }
    return result;
}

Region Region::FromRect(int left, int top, int right, int bottom) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    Region r;
    if (left == right) return r;
    r.spans_.reserve(static_cast<size_t>(bottom - top));
    for (int y = top; y < bottom; ++y) r.spans_.push_back({y, left, right});
    return r;
}

Region Region::Ellipse(int left, int top, int right, int bottom) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    std::vector<Span> spans;
    const double rx = (right - left) / 2.0;
    const double ry = (bottom - top) / 2.0;
    const double cx = (left + right) / 2.0;
    const double cy = (top + bottom) / 2.0;
    if (rx <= 0 || ry <= 0) return {};
    for (int y = top; y < bottom; ++y) {
        const double dy = (y + 0.5 - cy) / ry;
        const double q = 1.0 - dy * dy;
        if (q < 0) continue;
        const double half = rx * std::sqrt(q);
        // Pixel centres within [cx - half, cx + half]; the right end mirrors the left one.
        const int x0 = static_cast<int>(std::ceil(cx - half - 0.5 - 1e-9));
        const int x1 = left + right - x0;
        if (x1 > x0) spans.push_back({y, x0, x1});
    }
    return FromSpans(std::move(spans));
}

Region Region::RoundRect(int left, int top, int right, int bottom, int w, int h) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    w = std::clamp(std::abs(w), 0, right - left);
    h = std::clamp(std::abs(h), 0, bottom - top);
    if (w < 2 || h < 2) return FromRect(left, top, right, bottom);
    // Quarter ellipses at the corners joined by a cross of two rectangles.
    Region r = FromRect(left + w / 2, top, right - w / 2, bottom) | FromRect(left, top + h / 2, right, bottom - h / 2);
    r = r | Ellipse(left, top, left + w, top + h) | Ellipse(right - w, top, right, top + h) |
        Ellipse(left, bottom - h, left + w, bottom) | Ellipse(right - w, bottom - h, right, bottom);
    return r;
}

Region Region::Polygon(std::span<const QPoint> points, FillMode mode) {
    struct Edge {
        int yTop, yBottom;       // rows yTop..yBottom-1
        long long x0, y0, dx, dy;  // dy > 0
        int dir;
    };
    std::vector<Edge> edges;
    const size_t n = points.size();
    if (n < 3) return {};
    int minY = std::numeric_limits<int>::max();
    int maxY = std::numeric_limits<int>::min();
    for (size_t i = 0; i < n; ++i) {
        QPoint a = points[i];
        QPoint b = points[(i + 1) % n];
        if (a.y() == b.y()) continue;
        int dir = 1;
        if (a.y() > b.y()) { std::swap(a, b); dir = -1; }
        edges.push_back({a.y(), b.y(), a.x(), a.y(), b.x() - a.x(), b.y() - a.y(), dir});
        minY = std::min(minY, a.y());
        maxY = std::max(maxY, b.y());
    }
    std::vector<Span> spans;
    std::vector<std::pair<int, int>> crossings;  // ceil of the crossing x, direction
    for (int y = minY; y < maxY; ++y) {
        crossings.clear();
        for (const Edge& e : edges) {
            if (y < e.yTop || y >= e.yBottom) continue;
            // A pixel is inside when its top-left corner is: columns from ceil(crossing).
            const long long num = e.x0 * e.dy + (y - e.y0) * e.dx;
            crossings.push_back({static_cast<int>(CeilDiv(num, e.dy)), e.dir});
        }
        std::sort(crossings.begin(), crossings.end());
        if (mode == FillMode::Alternate) {
            for (size_t i = 0; i + 1 < crossings.size(); i += 2)
                spans.push_back({y, crossings[i].first, crossings[i + 1].first});
        } else {
            int winding = 0;
            for (size_t i = 0; i + 1 < crossings.size(); ++i) {
                winding += crossings[i].second;
                if (winding != 0) spans.push_back({y, crossings[i].first, crossings[i + 1].first});
            }
        }
    }
    return FromSpans(std::move(spans));
}

Region Region::FromQRegion(const QRegion& region) {
    std::vector<Span> spans;
    for (const QRect& r : region)
        for (int y = r.top(); y <= r.bottom(); ++y) spans.push_back({y, r.left(), r.left() + r.width()});
    return FromSpans(std::move(spans));
}

Region Region::Combine(const Region& a, const Region& b, CombineMode mode) {
    Region r;
    switch (mode) {
    case CombineMode::And: r.spans_ = CombineSpans(a.spans_, b.spans_, [](bool x, bool y) { return x && y; }); break;
    case CombineMode::Or: r.spans_ = CombineSpans(a.spans_, b.spans_, [](bool x, bool y) { return x || y; }); break;
    case CombineMode::Xor: r.spans_ = CombineSpans(a.spans_, b.spans_, [](bool x, bool y) { return x != y; }); break;
    case CombineMode::Diff: r.spans_ = CombineSpans(a.spans_, b.spans_, [](bool x, bool y) { return x && !y; }); break;
    case CombineMode::Copy: r = a; break;
    }
    return r;
}

void Region::Offset(int dx, int dy) {
    for (Span& s : spans_) {
        s.y += dy;
        s.x0 += dx;
        s.x1 += dx;
    }
}

Region Region::Frame(int w, int h) const {
    w = std::max(w, 0);
    h = std::max(h, 0);
    // The inside is what stays in the region when moved by up to w sideways and up to h up or down.
    Region inside = *this;
    for (int d = 1; d <= w; ++d) inside = inside & Offsetted(-d, 0) & Offsetted(d, 0);
    for (int d = 1; d <= h; ++d) inside = inside & Offsetted(0, -d) & Offsetted(0, d);
    return *this - inside;
}

bool Region::Contains(int x, int y) const {
    auto it = std::lower_bound(spans_.begin(), spans_.end(), Span{y, x, x}, [](const Span& s, const Span& key) {
        return s.y != key.y ? s.y < key.y : s.x1 <= key.x0;
    });
    return it != spans_.end() && it->y == y && it->x0 <= x && x < it->x1;
}

Rect Region::Bounds() const {
    if (spans_.empty()) return {};
    Rect r{spans_.front().x0, spans_.front().y, spans_.front().x1, spans_.back().y + 1};
    for (const Span& s : spans_) {
        r.left = std::min(r.left, s.x0);
        r.right = std::max(r.right, s.x1);
    }
    return r;
}

long long Region::Area() const {
    long long a = 0;
    for (const Span& s : spans_) a += s.x1 - s.x0;
    return a;
}

QRegion Region::ToQRegion() const {
    // Consecutive rows with the same runs become one band, which keeps the region small for setMask.
    struct Band {
        int y0, y1;
        size_t first, count;
    };
    std::vector<Band> bands;
    for (size_t i = 0; i < spans_.size();) {
        size_t e = i;
        while (e < spans_.size() && spans_[e].y == spans_[i].y) ++e;
        const int y = spans_[i].y;
        bool merged = false;
        if (!bands.empty() && bands.back().y1 == y && bands.back().count == e - i) {
            const Band& b = bands.back();
            merged = std::equal(spans_.begin() + static_cast<long>(i), spans_.begin() + static_cast<long>(e),
                                spans_.begin() + static_cast<long>(b.first),
                                [](const Span& l, const Span& r) { return l.x0 == r.x0 && l.x1 == r.x1; });
        }
        if (merged) ++bands.back().y1;
        else bands.push_back({y, y + 1, i, e - i});
        i = e;
    }
    QList<QRect> rects;
    for (const Band& b : bands)
        for (size_t k = b.first; k < b.first + b.count; ++k)
            rects.push_back(QRect(spans_[k].x0, b.y0, spans_[k].x1 - spans_[k].x0, b.y1 - b.y0));
    QRegion region;
    region.setRects(rects.constData(), static_cast<int>(rects.size()));
    return region;
}

}  // namespace plat
