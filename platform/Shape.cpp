// Drawing the Shape control through the pixel-exact canvas, with a mask for what it leaves transparent.
#include "platform/Shape.h"

#include <QPainter>

#include <algorithm>

#include "platform/PictureBox.h"
#include "platform/RasterCanvas.h"
#include "platform/Region.h"

namespace plat {

namespace {

constexpr OleColor kBranco = RGB(255, 255, 255);

// The figure's region in a w x h box: the square kinds take the largest centred square.
Region FigureRegion(int figure, int w, int h) {
    const bool square = figure == Shape::vbShapeSquare || figure == Shape::vbShapeCircle ||
                        figure == Shape::vbShapeRoundedSquare;
    const int side = std::min(w, h);
    const int left = square ? (w - side) / 2 : 0;
    const int top = square ? (h - side) / 2 : 0;
    const int right = square ? left + side : w;
    const int bottom = square ? top + side : h;
    switch (figure) {
    case Shape::vbShapeOval:
    case Shape::vbShapeCircle: return Region::Ellipse(left, top, right, bottom);
    case Shape::vbShapeRoundedRectangle:
    case Shape::vbShapeRoundedSquare: {
        // Corners rounded by a sixth of the shorter side.
        const int corner = std::max(2, std::min(right - left, bottom - top) / 3);
        return Region::RoundRect(left, top, right, bottom, corner, corner);
    }
    default: return Region::FromRect(left, top, right, bottom);
    }
}

}  // namespace

Shape::Shape(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void Shape::SetFigure(int figure) {
    figure_ = figure;
    Changed();
}
void Shape::SetBorderWidth(int width) {
    borderWidth_ = std::max(width, 1);
    Changed();
}
void Shape::SetBorderColor(OleColor color) {
    borderColor_ = color;
    Changed();
}
void Shape::SetBorderStyle(int style) {
    borderStyle_ = style;
    Changed();
}
void Shape::SetBackStyle(int style) {
    backStyle_ = style;
    Changed();
}
void Shape::SetBackColor(OleColor color) {
    backColor_ = color;
    Changed();
}
void Shape::SetFillStyle(int style) {
    fillStyle_ = style;
    Changed();
}
void Shape::SetFillColor(OleColor color) {
    fillColor_ = color;
    Changed();
}

void Shape::Changed() {
    image_ = QImage();
    update();
}

QImage Shape::Image() const {
    if (!image_.isNull() && image_.size() == size()) return image_;
    const int w = std::max(width(), 1), h = std::max(height(), 1);
    const Region figura = FigureRegion(figure_, w, h);
    const bool comBorda = borderStyle_ != vbBSNone;
    const Region borda = comBorda ? figura.Frame(borderWidth_, borderWidth_) : Region();
    const Region dentro = comBorda ? figura - borda : figura;

    // The colours on one picture, what they cover as white on another, painted by the same calls.
    QImage cores(w, h, QImage::Format_RGB32), mascara(w, h, QImage::Format_RGB32);
    cores.fill(Qt::black);
    mascara.fill(Qt::black);
    RasterCanvas dcCores(cores), dcMascara(mascara);
    dcCores.SetBkMode(BkMode::Transparent);
    dcMascara.SetBkMode(BkMode::Transparent);
    auto pintar = [&](const Region& onde, int estilo, OleColor cor) {
        dcCores.FillRgn(onde, FillStyleBrush(estilo, cor));
        dcMascara.FillRgn(onde, FillStyleBrush(estilo, kBranco));
    };
    if (backStyle_ == vbOpaque) pintar(dentro, vbFSSolid, backColor_);
    pintar(dentro, fillStyle_, fillColor_);
    if (comBorda) pintar(borda, vbFSSolid, borderColor_);

    image_ = QImage(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        const auto* c = reinterpret_cast<const QRgb*>(cores.constScanLine(y));
        const auto* m = reinterpret_cast<const QRgb*>(mascara.constScanLine(y));
        auto* d = reinterpret_cast<QRgb*>(image_.scanLine(y));
        for (int x = 0; x < w; ++x) d[x] = (m[x] & 0xFFFFFF) ? (c[x] | 0xFF000000u) : 0;
    }
    return image_;
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, Image());
}

void Shape::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Changed();
}

}  // namespace plat
