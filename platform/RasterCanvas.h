// The pixel-exact canvas on an RGB32 image: lines without their last point, scanline regions, no antialiasing.
#pragma once

#include <QFont>
#include <QImage>

#include <optional>

#include "platform/CanvasBase.h"

namespace plat {

class RasterCanvas : public CanvasBase {
public:
    // Draws into image, which must outlive the canvas; it is converted to RGB32 first if it is not.
    explicit RasterCanvas(QImage& image);

    QSize Size() const override;
    const QImage* Image() const override { return &image_; }
    QImage& Target() { return image_; }

    void SetPixel(int x, int y, OleColor color) override;
    OleColor GetPixel(int x, int y) const override;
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

private:
    // The Qt font of the selected font, made once per font: a grid of letters selects one font for all of them.
    const QFont& QtFont() const;

    QImage& image_;
    mutable std::optional<QFont> qtFont_;
    mutable Font qtFontOf_;
};

}  // namespace plat
