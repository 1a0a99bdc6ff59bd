// The canvas on a QPainter, for printer pages and PDF files, in the device units the caller sets.
#pragma once

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include "platform/CanvasBase.h"

namespace plat {

class PainterCanvas : public CanvasBase {
public:
    // Draws through painter (already begun on its device). toDevice maps this canvas's units onto the
    // painter's coordinates (for instance twips to printer dots); size is the surface in canvas units.
    // Fonts are sized for dpi canvas units per inch.
    PainterCanvas(QPainter& painter, QSize size, const QTransform& toDevice = QTransform(), double dpi = 96.0);

    QSize Size() const override { return size_; }

    void SetPixel(int x, int y, OleColor color) override;
    OleColor GetPixel(int x, int y) const override { return CLR_INVALID; }
    void LineTo(int x, int y) override;

    void Rectangle(int left, int top, int right, int bottom) override;
    void RoundRect(int left, int top, int right, int bottom, int w, int h) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void Arc(int left, int top, int right, int bottom, int xs, int ys, int xe, int ye) override;
    void Pie(int left, int top, int right, int bottom, int xs, int ys, int xe, int ye) override;
    void Polygon(std::span<const QPoint> points, FillMode mode = FillMode::Alternate) override;

    void FillRect(const Rect& r, const Brush& brush) override;
    void DrawFocusRect(const Rect& r) override;

    void FillRgn(const Region& region, const Brush& brush) override;
    void InvertRgn(const Region& region) override;

    void TextOut(int x, int y, const QString& text) override;
    QSize TextExtent(const QString& text) const override;

    void PatBlt(int x, int y, int w, int h, std::uint32_t rop) override;
    void BitBlt(int x, int y, int w, int h, const QImage& src, int sx, int sy, std::uint32_t rop) override;
    void StretchBlt(int x, int y, int w, int h, const QImage& src, int sx, int sy, int sw, int sh,
                    std::uint32_t rop) override;
    void TransparentBlt(int x, int y, int w, int h, const QImage& src, int sx, int sy, int sw, int sh,
                        OleColor transparent) override;
    void AlphaBlend(int x, int y, int w, int h, const QImage& src, int sx, int sy, int sw, int sh,
                    int constantAlpha) override;
    void DrawIcon(int x, int y, const QImage& icon, int w = 0, int h = 0) override;

protected:
    double FontDpi() const override { return dpi_; }

private:
    class Scope;
    QPen QtPen() const;
    QBrush QtBrush(const Brush& b) const;
    void FillWithBrush(const QPainterPath& path, const Brush& brush);

    QPainter& painter_;
    QSize size_;
    QTransform toDevice_;
    double dpi_;
};

}  // namespace plat
