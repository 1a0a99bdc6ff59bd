// The speech-balloon panel: a container cut to a rounded rectangle with an arrow in one of eight places.
#pragma once

#include <QImage>
#include <QWidget>

#include <optional>

#include "controls/PropertyBag.h"
#include "controls/UserControl.h"
#include "platform/Colors.h"
#include "platform/Region.h"

namespace ctl {

class MensagemCtl : public UserControl {
    Q_OBJECT
public:
    explicit MensagemCtl(QWidget* parent = nullptr);

    // ---- Persisted settings ----
    // Loads a stored instance; absent keys take their defaults.
    void ReadProperties(const PropertyBag& bag);
    // Stores the settings; a value equal to its default is left out.
    void WriteProperties(PropertyBag& bag) const;

    // ---- Properties ----
    plat::OleColor BackColor() const { return backColor_; }
    void SetBackColor(plat::OleColor c);
    // The control's own state, whatever its window's.
    bool Enabled() const { return !testAttribute(Qt::WA_ForceDisabled); }
    void SetEnabled(bool on);
    // Where the arrow is, 1 to 8; other values are kept and leave the balloon empty.
    int PosSeta() const { return posSeta_; }
    void SetPosSeta(int New_PosSeta);

    // Repaints from the persistent image; the balloon is not rebuilt.
    void Refresh();

    // ---- What the drawing left, for hosts and tests ----
    // The shape given to the window; none before the first build.
    const std::optional<plat::Region>& Balao() const { return balao_; }
    // How many times the balloon was built.
    int BuildCount() const { return buildCount_; }

    // The corner diameter of a balloon of w x h pixels.
    static int DiametroCanto(int w, int h);
    // The balloon of a panel of w x h pixels with the arrow at posSeta.
    static plat::Region FormaBalao(int w, int h, int posSeta);

signals:
    void KeyDown(int& KeyCode, int& Shift);
    void KeyPress(int& KeyAscii);
    void KeyUp(int& KeyCode, int& Shift);

protected:
    void resizeEvent(QResizeEvent* event) override;
    plat::OleColor EmptyColor() const override { return backColor_; }
    // Only the balloon's shape takes clicks.
    bool ClickArea(const QPoint& at) const override { return balao_ && balao_->Contains(at.x(), at.y()); }
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void UserControl_Resize();
    void DesenharBalao();

    plat::OleColor backColor_ = plat::vbInfoBackground;
    int posSeta_ = 3;
    std::optional<plat::Region> balao_;
    int buildCount_ = 0;
};

}  // namespace ctl
