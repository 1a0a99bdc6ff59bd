// The runtime's Shape control: a rectangle, square, oval, circle or rounded figure with a border and a fill,
// drawn over its container; the mouse passes through it to what lies below.
#pragma once

#include <QImage>
#include <QWidget>

#include "platform/Colors.h"

namespace plat {

class Shape : public QWidget {
public:
    // The runtime's Shape values.
    enum Figures {
        vbShapeRectangle = 0,
        vbShapeSquare = 1,
        vbShapeOval = 2,
        vbShapeCircle = 3,
        vbShapeRoundedRectangle = 4,
        vbShapeRoundedSquare = 5,
    };
    enum BackStyles { vbTransparent = 0, vbOpaque = 1 };
    enum BorderStyles { vbBSNone = 0, vbBSSolid = 1 };
    // FillStyle: 0 solid, 1 transparent, 2 to 7 the hatches of plat::FillStyleBrush.
    enum FillStyles { vbFSSolid = 0, vbFSTransparent = 1, vbCross = 6, vbDiagonalCross = 7 };

    explicit Shape(QWidget* parent = nullptr);

    int Figure() const { return figure_; }
    void SetFigure(int figure);
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int width);
    OleColor BorderColor() const { return borderColor_; }
    void SetBorderColor(OleColor color);
    int BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(int style);
    int BackStyle() const { return backStyle_; }
    void SetBackStyle(int style);
    OleColor BackColor() const { return backColor_; }
    void SetBackColor(OleColor color);
    int FillStyle() const { return fillStyle_; }
    void SetFillStyle(int style);
    OleColor FillColor() const { return fillColor_; }
    void SetFillColor(OleColor color);

    // The figure as it shows over its container: transparent where nothing is drawn (ARGB32, the widget's size).
    QImage Image() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Changed();

    int figure_ = vbShapeRectangle;
    int borderWidth_ = 1;
    OleColor borderColor_ = vbWindowText;
    int borderStyle_ = vbBSSolid;
    int backStyle_ = vbTransparent;
    OleColor backColor_ = vbWindowBackground;
    int fillStyle_ = vbFSTransparent;
    OleColor fillColor_ = 0;
    mutable QImage image_;
};

}  // namespace plat
