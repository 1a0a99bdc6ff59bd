// The flat percentage bar: properties, the frame drawn on resize and the bar drawn on every new value.
#include "controls/ProgressBarCtl.h"


#include <algorithm>
#include <cmath>

#include "platform/PictureBox.h"
#include "platform/RasterCanvas.h"

namespace ctl {

namespace {
// A box given by two corner pixels, both inside it.
plat::Rect Caixa(int x1, int y1, int x2, int y2) { return {x1, y1, x2 + 1, y2 + 1}; }

// Colours are stored as whole numbers, system-colour codes as given.
plat::OleColor LerCor(const PropertyBag& bag, const char* key, plat::OleColor padrao) {
    return static_cast<plat::OleColor>(bag.Read<qint64>(key, static_cast<qint64>(padrao)) & 0xFFFFFFFF);
}
void GravarCor(PropertyBag& bag, const char* key, plat::OleColor c, plat::OleColor padrao) {
    bag.WriteProperty(key, QVariant::fromValue<qint64>(c), QVariant::fromValue<qint64>(padrao));
}
}  // namespace

ProgressBarCtl::ProgressBarCtl(QWidget* parent) : UserControl(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(108, 86);  // the designed 1620 x 1290 twips
}

void ProgressBarCtl::ReadProperties(const PropertyBag& bag) {
    backColor_ = LerCor(bag, "BackColor", plat::vbButtonFace);
    foreColor_ = LerCor(bag, "ForeColor", plat::vbHighlight);
    value_ = bag.Read<int>("Value", 50);  // as stored, not clamped
    borderLight_ = LerCor(bag, "BorderLight", plat::vb3DHighlight);
    borderShadow_ = LerCor(bag, "BorderShadow", plat::vbButtonShadow);
    UserControl_Resize();
}

void ProgressBarCtl::WriteProperties(PropertyBag& bag) const {
    GravarCor(bag, "BackColor", backColor_, plat::vbButtonFace);
    GravarCor(bag, "ForeColor", foreColor_, plat::vbHighlight);
    bag.WriteProperty("Value", value_, 50);
    GravarCor(bag, "BorderLight", borderLight_, plat::vb3DHighlight);
    GravarCor(bag, "BorderShadow", borderShadow_, plat::vbButtonShadow);
}

void ProgressBarCtl::SetBackColor(plat::OleColor New_BackColor) {
    backColor_ = New_BackColor;
    UserControl_Resize();
    emit PropertyChanged(QStringLiteral("BackColor"));
}

void ProgressBarCtl::SetForeColor(plat::OleColor New_ForeColor) {
    foreColor_ = New_ForeColor;
    UserControl_Resize();
    emit PropertyChanged(QStringLiteral("ForeColor"));
}

void ProgressBarCtl::SetBorderLight(plat::OleColor New_BorderLight) {
    borderLight_ = New_BorderLight;
    UserControl_Resize();
    emit PropertyChanged(QStringLiteral("BorderLight"));
}

void ProgressBarCtl::SetBorderShadow(plat::OleColor New_BorderShadow) {
    borderShadow_ = New_BorderShadow;
    UserControl_Resize();
    emit PropertyChanged(QStringLiteral("BorderShadow"));
}

void ProgressBarCtl::SetValue(int New_Value) {
    if (New_Value > 100) return SetValue(100);
    if (New_Value < 0) return SetValue(0);
    if (New_Value == value_) return;
    value_ = New_Value;
    emit PropertyChanged(QStringLiteral("Value"));
    DesenharBarra();
}

void ProgressBarCtl::resizeEvent(QResizeEvent*) { UserControl_Resize(); }

void ProgressBarCtl::UserControl_Resize() {
    const int W = width();
    const int H = height();
    // The bar needs room for the frame, the margin and one pixel; the resize that follows draws.
    if (W < 8 || H < 5) {
        resize(std::max(W, 8), std::max(H, 5));
        return;
    }
    image_ = QImage(W, H, QImage::Format_RGB32);
    plat::RasterCanvas dc(image_);
    dc.FillRect({0, 0, W, H}, plat::Brush::SolidColor(backColor_));
    larguraInterna_ = W - 4;
    alturaInterna_ = H - 4;
    dc.FrameRect(Caixa(0, 0, W - 1, H - 1), plat::Brush::SolidColor(borderShadow_));
    dc.FillRect(Caixa(W - 1, 0, W - 1, H - 1), plat::Brush::SolidColor(borderLight_));
    dc.FillRect(Caixa(0, H - 1, W - 1, H - 1), plat::Brush::SolidColor(borderLight_));
    DesenharBarra();
}

void ProgressBarCtl::DesenharBarra() {
    if (image_.isNull()) return;
    plat::RasterCanvas dc(image_);
    dc.FillRect(Caixa(2, 2, larguraInterna_ + 2, alturaInterna_ + 2), plat::Brush::SolidColor(backColor_));
    const int fim = static_cast<int>(std::nearbyint(value_ / 100.0 * larguraInterna_ + 1));
    if (fim > 1) dc.FillRect(Caixa(2, 2, fim, alturaInterna_ + 1), plat::Brush::SolidColor(foreColor_));
    ++drawCount_;
    repaint();
}

}  // namespace ctl
