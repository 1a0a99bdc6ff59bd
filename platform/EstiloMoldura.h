// The suite's window style: Qt's Fusion look with the classic desktop's frames.
#pragma once

#include <QProxyStyle>

namespace plat {

// A frame's title sits on its top border, which runs through the title's middle, as the windows were laid out for:
// Fusion draws the border under the title, through the controls placed just below it.
class EstiloMoldura : public QProxyStyle {
public:
    EstiloMoldura();

    QRect subControlRect(ComplexControl cc, const QStyleOptionComplex* opt, SubControl sc,
                         const QWidget* widget) const override;
    void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                            const QWidget* widget) const override;
};

}  // namespace plat
