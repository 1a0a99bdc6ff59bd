// The speech-balloon panel: a container cut to a rounded rectangle with an arrow in one of eight places.
#pragma once

#include <QImage>
#include <QWidget>

#include <optional>

#include "controls/PropertyBag.h"
#include "platform/Colors.h"
#include "platform/Region.h"

namespace ctl {

class MensagemCtl : public QWidget {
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
    const QImage& Image() const { return image_; }
    // The shape given to the window; none before the first build.
    const std::optional<plat::Region>& Balao() const { return balao_; }
    // How many times the balloon was built.
    int BuildCount() const { return buildCount_; }

    // The corner diameter of a balloon of w x h pixels.
    static int DiametroCanto(int w, int h);
    // The balloon of a panel of w x h pixels with the arrow at posSeta.
    static plat::Region FormaBalao(int w, int h, int posSeta);

signals:
    void Click();
    void DblClick();
    void KeyDown(int& KeyCode, int& Shift);
    void KeyPress(int& KeyAscii);
    void KeyUp(int& KeyCode, int& Shift);
    void MouseDown(int& Button, int& Shift, float& X, float& Y);
    void MouseMove(int& Button, int& Shift, float& X, float& Y);
    void MouseUp(int& Button, int& Shift, float& X, float& Y);
    // The container's change notification: the property stored under key changed.
    void PropertyChanged(const QString& key);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void UserControl_Resize();
    void DesenharBalao();

    QImage image_;
    plat::OleColor backColor_ = plat::vbInfoBackground;
    int posSeta_ = 3;
    std::optional<plat::Region> balao_;
    int buildCount_ = 0;
    bool clickArmed_ = false;
};

}  // namespace ctl
