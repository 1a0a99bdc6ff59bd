// The shaped outline that marks a word on the grid: a thick stroke between two centre points, with round or
// square ends, showing the picture beneath tinted with its back colour, framed in light grey.
#pragma once

#include <QImage>

#include "controls/PropertyBag.h"
#include "controls/UserControl.h"
#include "platform/Colors.h"
#include "platform/Region.h"

namespace sb {

class ContornoCtl : public ctl::UserControl {
    Q_OBJECT
public:
    explicit ContornoCtl(QWidget* parent = nullptr);

    // ---- Stored settings ----
    void ReadProperties(const ctl::PropertyBag& bag);
    void WriteProperties(ctl::PropertyBag& bag) const;

    // ---- Properties ----
    plat::OleColor BackColor() const { return backColor_; }
    void SetBackColor(plat::OleColor cor);
    plat::OleColor ForeColor() const { return foreColor_; }
    void SetForeColor(plat::OleColor cor);
    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool ativo);
    bool Retangulo() const { return retangulo_; }
    void SetRetangulo(bool v);
    bool Transparente() const { return transparente_; }
    void SetTransparente(bool v);
    int Raio() const { return raio_; }
    void SetRaio(int v);
    bool LeftDown() const { return leftDown_; }
    void SetLeftDown(bool v);
    int ClipLeft() const { return clipLeft_; }
    void SetClipLeft(int v);
    int ClipTop() const { return clipTop_; }
    void SetClipTop(int v);
    // The host's image that lies beneath; borrowed, never owned; nullptr for none.
    void SetClipHDC(const QImage* origem) { clipHDC_ = origem; }

    // The ambient user mode: False while the container designs the window.
    void SetUserMode(bool userMode) { userMode_ = userMode; }
    bool UserMode() const { return userMode_; }

    // Draws the shape anew from the current settings.
    void Refresh();
    void DesenharContorno();

    // ---- What the drawing left, for hosts and tests ----
    // The window's shape as the last drawing gave it.
    const plat::Region& Regiao() const { return regiao_; }
    int DrawCount() const { return drawCount_; }

protected:
    plat::OleColor EmptyColor() const override { return backColor_; }
    bool ClickArea(const QPoint& at) const override { return regiao_.Contains(at.x(), at.y()); }
    void resizeEvent(QResizeEvent* event) override;

private:
    void UserControl_Resize();

    plat::OleColor backColor_ = plat::vbButtonFace;
    plat::OleColor foreColor_ = plat::vbButtonText;
    bool retangulo_ = false;
    bool transparente_ = true;
    int raio_ = 16;
    bool leftDown_ = false;
    int clipTop_ = 0;
    int clipLeft_ = 0;
    const QImage* clipHDC_ = nullptr;
    bool userMode_ = true;
    plat::Region regiao_;
    int drawCount_ = 0;
};

}  // namespace sb
