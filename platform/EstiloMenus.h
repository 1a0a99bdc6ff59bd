// The interface's style: the desktop's own, with the classic menus' check marks.
#pragma once

#include <QProxyStyle>

namespace plat {

// A checked menu item shows a check mark beside it and an unchecked one nothing, as the classic menus drew
// them (the desktop's style draws an empty box beside every unchecked item).
class EstiloMenus : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

}  // namespace plat
