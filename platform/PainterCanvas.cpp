// Stub bodies until the back end is written.
#include "platform/PainterCanvas.h"

namespace plat {

PainterCanvas::PainterCanvas(QPainter& painter, QSize size, const QTransform& toDevice, double dpi)
    : painter_(painter), size_(size), toDevice_(toDevice), dpi_(dpi) {}

void PainterCanvas::SetPixel(int x, int y, OleColor color) {}
void PainterCanvas::LineTo(int x, int y) {}
void PainterCanvas::Polyline(std::span<const QPoint> points) {}
void PainterCanvas::Rectangle(int left, int top, int right, int bottom) {}
void PainterCanvas::RoundRect(int left, int top, int right, int bottom, int w, int h) {}
void PainterCanvas::Ellipse(int left, int top, int right, int bottom) {}
void PainterCanvas::Arc(int left, int top, int right, int bottom, int xs, int ys, int xe, int ye) {}
void PainterCanvas::Pie(int left, int top, int right, int bottom, int xs, int ys, int xe, int ye) {}
void PainterCanvas::Polygon(std::span<const QPoint> points, FillMode mode) {}
void PainterCanvas::FillRect(const Rect& r, const Brush& brush) {}
void PainterCanvas::FrameRect(const Rect& r, const Brush& brush) {}
void PainterCanvas::InvertRect(const Rect& r) {}
void PainterCanvas::DrawFocusRect(const Rect& r) {}
bool PainterCanvas::DrawEdge(Rect& r, unsigned edge, unsigned flags) { return false; }
void PainterCanvas::GradientFill(const Rect& r, OleColor from, OleColor to, bool vertical) {}
void PainterCanvas::FillRgn(const Region& region, const Brush& brush) {}
void PainterCanvas::FrameRgn(const Region& region, const Brush& brush, int w, int h) {}
void PainterCanvas::InvertRgn(const Region& region) {}
void PainterCanvas::TextOut(int x, int y, const QString& text) {}
QSize PainterCanvas::TextExtent(const QString& text) const { return {}; }
int PainterCanvas::DrawText(const QString& text, Rect& r, unsigned format) { return 0; }
void PainterCanvas::PatBlt(int x, int y, int w, int h, std::uint32_t rop) {}
void PainterCanvas::BitBlt(int x, int y, int w, int h, const QImage& src, int sx, int sy, std::uint32_t rop) {}
void PainterCanvas::StretchBlt(int x, int y, int w, int h, const QImage& src, int sx, int sy, int sw, int sh, std::uint32_t rop) {}
void PainterCanvas::TransparentBlt(int x, int y, int w, int h, const QImage& src, int sx, int sy, int sw, int sh, OleColor transparent) {}
void PainterCanvas::AlphaBlend(int x, int y, int w, int h, const QImage& src, int sx, int sy, int sw, int sh, int constantAlpha) {}
void PainterCanvas::DrawIcon(int x, int y, const QImage& icon, int w, int h) {}

}  // namespace plat
