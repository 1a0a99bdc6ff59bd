// Stub bodies until the back end is written.
#include "platform/RasterCanvas.h"

namespace plat {

RasterCanvas::RasterCanvas(QImage& image) : image_(image) {}

QSize RasterCanvas::Size() const { return {}; }
void RasterCanvas::SetPixel(int x, int y, OleColor color) {}
OleColor RasterCanvas::GetPixel(int x, int y) const { return CLR_INVALID; }
void RasterCanvas::LineTo(int x, int y) {}
void RasterCanvas::Polyline(std::span<const QPoint> points) {}
void RasterCanvas::Rectangle(int left, int top, int right, int bottom) {}
void RasterCanvas::RoundRect(int left, int top, int right, int bottom, int w, int h) {}
void RasterCanvas::Ellipse(int left, int top, int right, int bottom) {}
void RasterCanvas::Arc(int left, int top, int right, int bottom, int xs, int ys, int xe, int ye) {}
void RasterCanvas::Pie(int left, int top, int right, int bottom, int xs, int ys, int xe, int ye) {}
void RasterCanvas::Polygon(std::span<const QPoint> points, FillMode mode) {}
void RasterCanvas::FillRect(const Rect& r, const Brush& brush) {}
void RasterCanvas::FrameRect(const Rect& r, const Brush& brush) {}
void RasterCanvas::InvertRect(const Rect& r) {}
void RasterCanvas::DrawFocusRect(const Rect& r) {}
bool RasterCanvas::DrawEdge(Rect& r, unsigned edge, unsigned flags) { return false; }
void RasterCanvas::GradientFill(const Rect& r, OleColor from, OleColor to, bool vertical) {}
void RasterCanvas::FillRgn(const Region& region, const Brush& brush) {}
void RasterCanvas::FrameRgn(const Region& region, const Brush& brush, int w, int h) {}
void RasterCanvas::InvertRgn(const Region& region) {}
void RasterCanvas::TextOut(int x, int y, const QString& text) {}
QSize RasterCanvas::TextExtent(const QString& text) const { return {}; }
int RasterCanvas::DrawText(const QString& text, Rect& r, unsigned format) { return 0; }
void RasterCanvas::PatBlt(int x, int y, int w, int h, std::uint32_t rop) {}
void RasterCanvas::BitBlt(int x, int y, int w, int h, const QImage& src, int sx, int sy, std::uint32_t rop) {}
void RasterCanvas::StretchBlt(int x, int y, int w, int h, const QImage& src, int sx, int sy, int sw, int sh, std::uint32_t rop) {}
void RasterCanvas::TransparentBlt(int x, int y, int w, int h, const QImage& src, int sx, int sy, int sw, int sh, OleColor transparent) {}
void RasterCanvas::AlphaBlend(int x, int y, int w, int h, const QImage& src, int sx, int sy, int sw, int sh, int constantAlpha) {}
void RasterCanvas::DrawIcon(int x, int y, const QImage& icon, int w, int h) {}

}  // namespace plat
