// The canvas calls that every back end builds alike from its primitives.
#include "platform/CanvasBase.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>

#include "platform/DrawText.h"

namespace plat {

void CanvasBase::Polyline(std::span<const QPoint> points) {
    if (points.empty()) return;
    const QPoint saved = MoveTo(points[0].x(), points[0].y());
    for (size_t i = 1; i < points.size(); ++i) LineTo(points[i].x(), points[i].y());
    MoveTo(saved.x(), saved.y());
}

void CanvasBase::FrameRect(const Rect& r, const Brush& brush) {
    if (r.IsEmpty()) return;
    FillRect({r.left, r.top, r.right, r.top + 1}, brush);
    if (r.Height() > 1) FillRect({r.left, r.bottom - 1, r.right, r.bottom}, brush);
    FillRect({r.left, r.top + 1, r.left + 1, r.bottom - 1}, brush);
    if (r.Width() > 1) FillRect({r.right - 1, r.top + 1, r.right, r.bottom - 1}, brush);
}

void CanvasBase::InvertRect(const Rect& r) {
    if (!r.IsEmpty()) InvertRgn(Region::FromRect(r));
}

bool CanvasBase::DrawEdge(Rect& r, unsigned edge, unsigned flags) {
    if (r.IsEmpty()) return false;
    const bool soft = flags & BF_SOFT;
    struct Pair {
        OleColor topLeft, bottomRight;
    };
    // Outer and inner bevels: raised or sunken, in the 3-D system colours.
    auto outer = [&]() -> std::optional<Pair> {
        if (flags & BF_MONO) return Pair{vbWindowFrame, vbWindowFrame};
        if (flags & BF_FLAT) return Pair{vbButtonShadow, vbButtonShadow};
        if (edge & BDR_RAISEDOUTER) return Pair{soft ? vb3DHighlight : vb3DLight, vb3DDKShadow};
        if (edge & BDR_SUNKENOUTER) return Pair{soft ? vb3DDKShadow : vbButtonShadow, vb3DHighlight};
        return std::nullopt;
    }();
    auto inner = [&]() -> std::optional<Pair> {
        if (flags & BF_MONO) return Pair{vbWindowBackground, vbWindowBackground};
        if (flags & BF_FLAT) return Pair{vbButtonFace, vbButtonFace};
        if (edge & BDR_RAISEDINNER) return Pair{soft ? vb3DLight : vb3DHighlight, vbButtonShadow};
        if (edge & BDR_SUNKENINNER) return Pair{soft ? vbButtonShadow : vb3DDKShadow, vb3DLight};
        return std::nullopt;
    }();
    if ((flags & (BF_MONO | BF_FLAT)) && !(edge & (BDR_RAISEDOUTER | BDR_SUNKENOUTER))) outer.reset();
    if ((flags & (BF_MONO | BF_FLAT)) && !(edge & (BDR_RAISEDINNER | BDR_SUNKENINNER))) inner.reset();
    Rect area = r;
    // The top-left colour owns the top row and left column except their far ends; the other colour the rest.
    auto ring = [&](const Pair& p) {
        const Brush tl = Brush::SolidColor(p.topLeft);
        const Brush br = Brush::SolidColor(p.bottomRight);
        if (flags & BF_TOP) FillRect({area.left, area.top, area.right - 1, area.top + 1}, tl);
        if (flags & BF_LEFT) FillRect({area.left, area.top, area.left + 1, area.bottom - 1}, tl);
        if (flags & BF_BOTTOM) FillRect({area.left, area.bottom - 1, area.right, area.bottom}, br);
        if (flags & BF_RIGHT) FillRect({area.right - 1, area.top, area.right, area.bottom}, br);
        if (flags & BF_LEFT) ++area.left;
        if (flags & BF_TOP) ++area.top;
        if (flags & BF_RIGHT) --area.right;
        if (flags & BF_BOTTOM) --area.bottom;
    };
    if (outer) ring(*outer);
    if (inner && !area.IsEmpty()) ring(*inner);
    if ((flags & BF_MIDDLE) && !area.IsEmpty())
        FillRect(area, Brush::SolidColor((flags & BF_MONO) ? vbWindowBackground : vbButtonFace));
    if (flags & BF_ADJUST) r = area;
    return true;
}

void CanvasBase::GradientFill(const Rect& r, OleColor from, OleColor to, bool vertical) {
    if (r.IsEmpty()) return;
    const QRgb a = ToQRgb(from);
    const QRgb b = ToQRgb(to);
    const int n = vertical ? r.Height() : r.Width();
    for (int i = 0; i < n; ++i) {
        auto mix = [&](int ca, int cb) {
            return n == 1 ? ca : static_cast<int>(std::lround(ca + (cb - ca) * static_cast<double>(i) / (n - 1)));
        };
        const Brush brush = Brush::SolidColor(RGB(mix(qRed(a), qRed(b)), mix(qGreen(a), qGreen(b)), mix(qBlue(a), qBlue(b))));
        if (vertical) FillRect({r.left, r.top + i, r.right, r.top + i + 1}, brush);
        else FillRect({r.left + i, r.top, r.left + i + 1, r.bottom}, brush);
    }
}

void CanvasBase::FrameRgn(const Region& region, const Brush& brush, int w, int h) {
    FillRgn(region.Frame(w, h), brush);
}

int CanvasBase::DrawText(const QString& text, Rect& r, unsigned format) {
    const QFontMetrics fm(CurrentFont().ToQFont(FontDpi()));
    const TextLayout layout = LayoutText(text, format, r.Width(), fm);
    if (format & DT_CALCRECT) {
        r.right = r.left + layout.width;
        r.bottom = r.top + layout.height;
        return layout.height;
    }
    const int top = LayoutTop(layout, r, format);
    const std::optional<Region> saved = Clip();
    if (!(format & DT_NOCLIP)) SelectClipRgn(saved ? (*saved & Region::FromRect(r)) : Region::FromRect(r));
    // Each line is one TextOut, so a recording back end writes what it can replay.
    const BkMode mode = SetBkMode(BkMode::Transparent);
    int y = r.top + top;
    for (const TextLine& line : layout.lines) {
        const int x = LineLeft(line, r, format);
        if (mode == BkMode::Opaque && !line.text.isEmpty())
            FillRect({x, y, x + line.width, y + layout.lineHeight}, Brush::SolidColor(BkColor()));
        TextOut(x, y, line.text);
        if (line.underline >= 0) {
            const int ux = x + fm.horizontalAdvance(line.text.left(line.underline));
            const int uw = fm.horizontalAdvance(line.text.mid(line.underline, 1));
            const int uy = y + fm.ascent() + std::max(1, fm.underlinePos());
            FillRect({ux, uy, ux + uw, uy + std::max(1, fm.lineWidth())}, Brush::SolidColor(TextColor()));
        }
        y += layout.lineHeight;
    }
    SetBkMode(mode);
    SelectClipRgn(saved);
    return top + layout.height;
}

}  // namespace plat
