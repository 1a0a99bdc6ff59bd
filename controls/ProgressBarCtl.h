// The flat percentage bar of the progress windows: a sunken frame and a bar growing from the left.
#pragma once

#include <QImage>
#include <QWidget>

#include "controls/PropertyBag.h"
#include "controls/UserControl.h"
#include "platform/Colors.h"

namespace ctl {

class ProgressBarCtl : public UserControl {
    Q_OBJECT
public:
    explicit ProgressBarCtl(QWidget* parent = nullptr);

    // ---- Persisted settings ----
    // Loads a stored instance; absent keys take their defaults.
    void ReadProperties(const PropertyBag& bag);
    // Stores the settings; a value equal to its default is left out.
    void WriteProperties(PropertyBag& bag) const;

    // ---- Properties ----
    plat::OleColor BackColor() const { return backColor_; }
    void SetBackColor(plat::OleColor New_BackColor);
    plat::OleColor ForeColor() const { return foreColor_; }
    void SetForeColor(plat::OleColor New_ForeColor);
    // Percentage shown, 0 to 100; values outside are clamped.
    int Value() const { return value_; }
    void SetValue(int New_Value);
    plat::OleColor BorderLight() const { return borderLight_; }
    void SetBorderLight(plat::OleColor New_BorderLight);
    plat::OleColor BorderShadow() const { return borderShadow_; }
    void SetBorderShadow(plat::OleColor New_BorderShadow);

    // Repaints the inside of the frame and the bar from the current state.
    void DesenharBarra();

    // ---- What the drawing left, for hosts and tests ----
    int LarguraInterna() const { return larguraInterna_; }
    int AlturaInterna() const { return alturaInterna_; }
    // How many times the bar was drawn.
    int DrawCount() const { return drawCount_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    plat::OleColor EmptyColor() const override { return backColor_; }

private:
    void UserControl_Resize();

    plat::OleColor backColor_ = plat::vbButtonFace;
    plat::OleColor foreColor_ = plat::vbHighlight;
    plat::OleColor borderLight_ = plat::vb3DHighlight;
    plat::OleColor borderShadow_ = plat::vbButtonShadow;
    int value_ = 50;
    int larguraInterna_ = 0;
    int alturaInterna_ = 0;
    int drawCount_ = 0;
};

}  // namespace ctl
