// The suite's window style: Qt's Fusion look with the classic desktop's frames and menus.
#pragma once

#include <QProxyStyle>

namespace plat {

// A frame's title sits on its top border, which runs through the title's middle, as the windows were laid out for
// (Fusion draws the border under the title, through the controls placed just below it). A checked menu item shows
// a check mark beside it and an unchecked one nothing, as the classic menus drew them (the desktop's style draws
// an empty box beside every unchecked item). A drop-down list is a plain list, as the classic combo boxes dropped
// one (Fusion drops a menu that marks the current entry with a check drawn over its text).
class EstiloClassico : public QProxyStyle {
public:
    EstiloClassico();

    QRect subControlRect(ComplexControl cc, const QStyleOptionComplex* opt, SubControl sc,
                         const QWidget* widget) const override;
    void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                            const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    QIcon standardIcon(StandardPixmap icone, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace plat
