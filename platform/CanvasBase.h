// The selected objects, modes and current position that every canvas back end keeps alike.
#pragma once

#include "platform/Canvas.h"

namespace plat {

class CanvasBase : public Canvas {
public:
    Pen SelectPen(const Pen& pen) override { return Swap(pen_, pen); }
    Brush SelectBrush(const Brush& brush) override { return Swap(brush_, brush); }
    Font SelectFont(const Font& font) override { return Swap(font_, font); }
    Pen CurrentPen() const override { return pen_; }
    Brush CurrentBrush() const override { return brush_; }
    Font CurrentFont() const override { return font_; }
    OleColor SetTextColor(OleColor color) override { return Swap(textColor_, color); }
    OleColor TextColor() const override { return textColor_; }
    OleColor SetBkColor(OleColor color) override { return Swap(bkColor_, color); }
    OleColor BkColor() const override { return bkColor_; }
    BkMode SetBkMode(BkMode mode) override { return Swap(bkMode_, mode); }
    BkMode GetBkMode() const override { return bkMode_; }
    Rop2 SetRop2(Rop2 mode) override { return Swap(rop2_, mode); }
    Rop2 GetRop2() const override { return rop2_; }
    StretchMode SetStretchMode(StretchMode mode) override { return Swap(stretchMode_, mode); }
    void SelectClipRgn(const std::optional<Region>& region) override { clip_ = region; }
    QPoint MoveTo(int x, int y) override { return Swap(position_, QPoint(x, y)); }
    QPoint CurrentPosition() const override { return position_; }

    // Built from the primitives below them, alike for every back end (and recorded as those primitives).
    void Polyline(std::span<const QPoint> points) override;
    void FrameRect(const Rect& r, const Brush& brush) override;
    void InvertRect(const Rect& r) override;
    bool DrawEdge(Rect& r, unsigned edge, unsigned flags) override;
    void GradientFill(const Rect& r, OleColor from, OleColor to, bool vertical) override;
    void FrameRgn(const Region& region, const Brush& brush, int w, int h) override;
    int DrawText(const QString& text, Rect& r, unsigned format) override;

protected:
    // Canvas units per inch for font sizes.
    virtual double FontDpi() const { return 96.0; }
    const std::optional<Region>& Clip() const { return clip_; }
    StretchMode GetStretchMode() const { return stretchMode_; }

private:
    template <typename T>
    static T Swap(T& slot, const T& value) {
        T old = slot;
        slot = value;
        return old;
    }

    Pen pen_;
    Brush brush_;
    Font font_;
    OleColor textColor_ = 0;
    OleColor bkColor_ = RGB(255, 255, 255);
    BkMode bkMode_ = BkMode::Opaque;
    Rop2 rop2_ = Rop2::CopyPen;
    StretchMode stretchMode_ = StretchMode::ColorOnColor;
    std::optional<Region> clip_;
    QPoint position_;
};

}  // namespace plat
