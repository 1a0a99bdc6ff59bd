// The painter back end: the canvas calls as vector drawing on a printer page or PDF file.
#include "platform/PainterCanvas.h"

#include <QPainterPath>

#include <cmath>
#include <numbers>

#include "platform/Picture.h"

namespace plat {

namespace {

Qt::PenStyle ToQtStyle(PenStyle s) {
    switch (s) {
    case PenStyle::Dash: return Qt::DashLine;
    case PenStyle::Dot: return Qt::DotLine;
    case PenStyle::DashDot: return Qt::DashDotLine;
    case PenStyle::DashDotDot: return Qt::DashDotDotLine;
    case PenStyle::Null: return Qt::NoPen;
    default: return Qt::SolidLine;
    }
}

Qt::BrushStyle ToQtHatch(HatchStyle h) {
    switch (h) {
    case HatchStyle::Horizontal: return Qt::HorPattern;
    case HatchStyle::Vertical: return Qt::VerPattern;
    case HatchStyle::FDiagonal: return Qt::FDiagPattern;
    case HatchStyle::BDiagonal: return Qt::BDiagPattern;
    case HatchStyle::Cross: return Qt::CrossPattern;
    case HatchStyle::DiagCross: return Qt::DiagCrossPattern;
    }
    return Qt::SolidPattern;
}

QPainter::CompositionMode ModeOf(std::uint32_t rop) {
    switch ((rop >> 16) & 0xFF) {
    case 0x88: return QPainter::CompositionMode_Multiply;  // AND over white paper
    case 0xEE: return QPainter::CompositionMode_Lighten;   // OR of a sprite on black
    case 0x66: return QPainter::CompositionMode_Difference;
    default: return QPainter::CompositionMode_SourceOver;
    }
}

double Angle(double x, double y, double cx, double cy) { return std::atan2(cy - y, x - cx) * 180.0 / std::numbers::pi; }

}  // namespace

PainterCanvas::PainterCanvas(QPainter& painter, QSize size, const QTransform& toDevice, double dpi)
    : painter_(painter), size_(size), toDevice_(toDevice * painter.worldTransform()), dpi_(dpi) {}

// Every call draws in canvas units under the caller's mapping, with the canvas's clip.
class PainterCanvas::Scope {
public:
    explicit Scope(PainterCanvas& c) : p_(c.painter_) {
        p_.save();
        p_.setWorldTransform(c.toDevice_);
        p_.setRenderHint(QPainter::Antialiasing, false);
        if (c.Clip()) p_.setClipRegion(c.Clip()->ToQRegion());
    }
    ~Scope() { p_.restore(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    QPainter& p_;
};

QPen PainterCanvas::QtPen() const {
    const Pen pen = CurrentPen();
    QPen q(ToQColor(pen.color));
    q.setStyle(ToQtStyle(pen.style));
    q.setWidthF(std::max(pen.width, 1));
    q.setCapStyle(pen.width > 1 ? Qt::RoundCap : Qt::FlatCap);
    q.setJoinStyle(Qt::MiterJoin);
    return q;
}

QBrush PainterCanvas::QtBrush(const Brush& b) const {
    switch (b.style) {
    case BrushStyle::Null: return Qt::NoBrush;
    case BrushStyle::Hatched: return QBrush(ToQColor(b.color), ToQtHatch(b.hatch));
    default: return QBrush(ToQColor(b.color));
    }
}

void PainterCanvas::FillWithBrush(const QPainterPath& path, const Brush& brush) {
    if (brush.style == BrushStyle::Null) return;
    if (brush.style == BrushStyle::Hatched && GetBkMode() == BkMode::Opaque) painter_.fillPath(path, ToQColor(BkColor()));
    painter_.fillPath(path, QtBrush(brush));
}

void PainterCanvas::SetPixel(int x, int y, OleColor color) {
    Scope s(*this);
    painter_.fillRect(QRectF(x, y, 1, 1), ToQColor(color));
}

void PainterCanvas::LineTo(int x, int y) {
    const QPoint from = MoveTo(x, y);
    if (CurrentPen().style == PenStyle::Null) return;
    Scope s(*this);
    painter_.setPen(QtPen());
    painter_.drawLine(QPointF(from) + QPointF(0.5, 0.5), QPointF(x, y) + QPointF(0.5, 0.5));
}

void PainterCanvas::Rectangle(int left, int top, int right, int bottom) {
    Scope s(*this);
    const QRectF box = QRectF(QPointF(left, top), QPointF(right, bottom)).normalized();
    QPainterPath path;
    path.addRect(box);
    FillWithBrush(path, CurrentBrush());
    if (CurrentPen().style == PenStyle::Null) return;
    const double w = std::max(CurrentPen().width, 1);
    painter_.setPen(QtPen());
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(box.adjusted(w / 2, w / 2, -w / 2, -w / 2));
}

void PainterCanvas::RoundRect(int left, int top, int right, int bottom, int w, int h) {
    Scope s(*this);
    const QRectF box = QRectF(QPointF(left, top), QPointF(right, bottom)).normalized();
    QPainterPath path;
    path.addRoundedRect(box, w / 2.0, h / 2.0);
    FillWithBrush(path, CurrentBrush());
    painter_.strokePath(path, QtPen());
}

void PainterCanvas::Ellipse(int left, int top, int right, int bottom) {
    Scope s(*this);
    const QRectF box = QRectF(QPointF(left, top), QPointF(right, bottom)).normalized();
    QPainterPath path;
    path.addEllipse(box);
    FillWithBrush(path, CurrentBrush());
    if (CurrentPen().style != PenStyle::Null) {
        const double w = std::max(CurrentPen().width, 1);
        QPainterPath inner;
        inner.addEllipse(box.adjusted(w / 2, w / 2, -w / 2, -w / 2));
        painter_.strokePath(inner, QtPen());
    }
}

void PainterCanvas::Arc(int left, int top, int right, int bottom, int xs, int ys, int xe, int ye) {
    if (CurrentPen().style == PenStyle::Null) return;
    Scope s(*this);
    const QRectF box = QRectF(QPointF(left, top), QPointF(right, bottom)).normalized();
    const QPointF c = box.center();
    const double a0 = Angle(xs + 0.5, ys + 0.5, c.x(), c.y());
    double sweep = Angle(xe + 0.5, ye + 0.5, c.x(), c.y()) - a0;
    if (sweep <= 0) sweep += 360;
    QPainterPath path;
    path.arcMoveTo(box, a0);
    path.arcTo(box, a0, sweep);
    painter_.strokePath(path, QtPen());
}

void PainterCanvas::Pie(int left, int top, int right, int bottom, int xs, int ys, int xe, int ye) {
    Scope s(*this);
    const QRectF box = QRectF(QPointF(left, top), QPointF(right, bottom)).normalized();
    const QPointF c = box.center();
    const double a0 = Angle(xs + 0.5, ys + 0.5, c.x(), c.y());
    double sweep = Angle(xe + 0.5, ye + 0.5, c.x(), c.y()) - a0;
    if (sweep <= 0) sweep += 360;
    QPainterPath path;
    path.moveTo(c);
    path.arcTo(box, a0, sweep);
    path.closeSubpath();
    FillWithBrush(path, CurrentBrush());
    if (CurrentPen().style != PenStyle::Null) painter_.strokePath(path, QtPen());
}

void PainterCanvas::Polygon(std::span<const QPoint> points, FillMode mode) {
    if (points.size() < 2) return;
    Scope s(*this);
    QPolygonF poly;
    for (const QPoint& p : points) poly << QPointF(p) + QPointF(0.5, 0.5);
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    path.setFillRule(mode == FillMode::Winding ? Qt::WindingFill : Qt::OddEvenFill);
    FillWithBrush(path, CurrentBrush());
    if (CurrentPen().style != PenStyle::Null) painter_.strokePath(path, QtPen());
}

void PainterCanvas::FillRect(const Rect& r, const Brush& brush) {
    if (r.IsEmpty()) return;
    Scope s(*this);
    QPainterPath path;
    path.addRect(QRectF(r.left, r.top, r.Width(), r.Height()));
    FillWithBrush(path, brush);
}

void PainterCanvas::DrawFocusRect(const Rect& r) {
    if (r.IsEmpty()) return;
    Scope s(*this);
    QPen pen(ToQColor(TextColor()));
    pen.setStyle(Qt::DotLine);
    pen.setWidthF(1);
    painter_.setPen(pen);
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(QRectF(r.left + 0.5, r.top + 0.5, r.Width() - 1, r.Height() - 1));
}

void PainterCanvas::FillRgn(const Region& region, const Brush& brush) {
    Scope s(*this);
    QPainterPath path;
    path.addRegion(region.ToQRegion());
    FillWithBrush(path, brush);
}

void PainterCanvas::InvertRgn(const Region& region) {
    // Paper has no pixels to invert; what prints is the inverse of white.
    Scope s(*this);
    QPainterPath path;
    path.addRegion(region.ToQRegion());
    painter_.setCompositionMode(QPainter::CompositionMode_Difference);
    painter_.fillPath(path, Qt::white);
}

void PainterCanvas::TextOut(int x, int y, const QString& text) {
    if (text.isEmpty()) return;
    Scope s(*this);
    const QFont font = CurrentFont().ToQFont(dpi_, true);
    const QFontMetricsF fm(font);
    if (GetBkMode() == BkMode::Opaque)
        painter_.fillRect(QRectF(x, y, fm.horizontalAdvance(text), fm.height()), ToQColor(BkColor()));
    painter_.setFont(font);
    painter_.setPen(ToQColor(TextColor()));
    painter_.drawText(QPointF(x, y + fm.ascent()), text);
}

QSize PainterCanvas::TextExtent(const QString& text) const {
    const QFontMetrics fm(CurrentFont().ToQFont(dpi_, true));
    return {fm.horizontalAdvance(text), fm.height()};
}

void PainterCanvas::PatBlt(int x, int y, int w, int h, std::uint32_t rop) {
    const unsigned index = (rop >> 16) & 0xFF;
    const QRectF box = QRectF(x, y, w, h).normalized();
    Scope s(*this);
    if (index == 0x00) painter_.fillRect(box, Qt::black);
    else if (index == 0xFF) painter_.fillRect(box, Qt::white);
    else if (index == 0x55) {
        painter_.setCompositionMode(QPainter::CompositionMode_Difference);
        painter_.fillRect(box, Qt::white);
    } else {
        QPainterPath path;
        path.addRect(box);
        FillWithBrush(path, CurrentBrush());
    }
}

void PainterCanvas::BitBlt(int x, int y, int w, int h, const QImage& src, int sx, int sy, std::uint32_t rop) {
    StretchBlt(x, y, w, h, src, sx, sy, w, h, rop);
}

void PainterCanvas::StretchBlt(int x, int y, int w, int h, const QImage& src, int sx, int sy, int sw, int sh,
                               std::uint32_t rop) {
    if (w == 0 || h == 0 || sw == 0 || sh == 0 || src.isNull()) return;
    const unsigned index = (rop >> 16) & 0xFF;
    if (index != 0xCC && index != 0x88 && index != 0xEE && index != 0x66 && index != 0x33) {
        PatBlt(x, y, w, h, rop);
        return;
    }
    QImage part = src.copy(QRect(QPoint(sx, sy), QSize(std::abs(sw), std::abs(sh))).normalized());
    if (index == 0x33) part.invertPixels();
    const bool flipX = (w < 0) != (sw < 0);
    const bool flipY = (h < 0) != (sh < 0);
    if (flipX || flipY) part = part.mirrored(flipX, flipY);
    Scope s(*this);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, GetStretchMode() == StretchMode::Halftone);
    painter_.setCompositionMode(ModeOf(rop));
    painter_.drawImage(QRectF(x, y, w, h).normalized(), part);
}

void PainterCanvas::TransparentBlt(int x, int y, int w, int h, const QImage& src, int sx, int sy, int sw, int sh,
                                   OleColor transparent) {
    if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0 || src.isNull()) return;
    Scope s(*this);
    painter_.drawImage(QRectF(x, y, w, h), WithMaskColor(src.copy(sx, sy, sw, sh), transparent));
}

void PainterCanvas::AlphaBlend(int x, int y, int w, int h, const QImage& src, int sx, int sy, int sw, int sh,
                               int constantAlpha) {
    if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0 || src.isNull()) return;
    Scope s(*this);
    painter_.setOpacity(std::clamp(constantAlpha, 0, 255) / 255.0);
    painter_.drawImage(QRectF(x, y, w, h), src.convertToFormat(QImage::Format_RGB32), QRectF(sx, sy, sw, sh));
}

void PainterCanvas::DrawIcon(int x, int y, const QImage& icon, int w, int h) {
    if (icon.isNull()) return;
    Scope s(*this);
    painter_.drawImage(QRectF(x, y, w > 0 ? w : icon.width(), h > 0 ? h : icon.height()), icon);
}

}  // namespace plat
