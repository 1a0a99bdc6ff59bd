// The Shape control's pixels for each figure, border, back and fill, and the mouse passing through it.
#include <gtest/gtest.h>

#include <QWidget>

#include "platform/Shape.h"

namespace {

using plat::Shape;

constexpr QRgb kNada = 0;
const QRgb kVermelho = qRgb(255, 0, 0), kAzul = qRgb(0, 0, 255), kVerde = qRgb(0, 255, 0);

QRgb Em(const Shape& s, int x, int y) { return s.Image().pixel(x, y); }

TEST(Shape, ARectanglesBorderLiesInsideAndATransparentFillShowsWhatIsBelow) {
    Shape s;
    s.resize(20, 10);
    s.SetBorderColor(plat::RGB(255, 0, 0));
    s.SetBorderWidth(2);
    for (const QPoint p : {QPoint(0, 0), QPoint(1, 1), QPoint(19, 9), QPoint(18, 5), QPoint(10, 1)})
        EXPECT_EQ(Em(s, p.x(), p.y()), kVermelho) << p.x() << "," << p.y();
    EXPECT_EQ(Em(s, 2, 2), kNada);
    EXPECT_EQ(Em(s, 17, 7), kNada);

    s.SetFillStyle(Shape::vbFSSolid);
    s.SetFillColor(plat::RGB(0, 0, 255));
    EXPECT_EQ(Em(s, 2, 2), kAzul);
    EXPECT_EQ(Em(s, 17, 7), kAzul);
    EXPECT_EQ(Em(s, 1, 1), kVermelho);
    // No border: the fill reaches the edge.
    s.SetBorderStyle(Shape::vbBSNone);
    EXPECT_EQ(Em(s, 0, 0), kAzul);
    EXPECT_EQ(Em(s, 19, 9), kAzul);
}

TEST(Shape, HatchesShowTheBackColourOnlyWhenTheBackIsOpaque) {
    Shape s;
    s.resize(24, 24);
    s.SetBorderStyle(Shape::vbBSNone);
    s.SetFillStyle(Shape::vbCross);
    s.SetFillColor(plat::RGB(0, 0, 255));
    int linhas = 0, vazios = 0;
    for (int x = 0; x < 24; ++x) (Em(s, x, 3) == kAzul ? linhas : vazios) += 1;
    // Every pixel is either a hatch line or shows through.
    EXPECT_GT(linhas, 0);
    EXPECT_GT(vazios, 0);
    for (int x = 0; x < 24; ++x) EXPECT_TRUE(Em(s, x, 3) == kAzul || Em(s, x, 3) == kNada) << x;

    s.SetBackStyle(Shape::vbOpaque);
    s.SetBackColor(plat::RGB(0, 255, 0));
    for (int x = 0; x < 24; ++x) EXPECT_TRUE(Em(s, x, 3) == kAzul || Em(s, x, 3) == kVerde) << x;
    int linhasOpaco = 0;
    for (int x = 0; x < 24; ++x) linhasOpaco += Em(s, x, 3) == kAzul;
    EXPECT_EQ(linhasOpaco, linhas);
}

TEST(Shape, CirclesAndSquaresStandCentredAndRoundedCornersShowThrough) {
    Shape s;
    s.resize(40, 20);
    s.SetFigure(Shape::vbShapeCircle);
    s.SetFillStyle(Shape::vbFSSolid);
    s.SetFillColor(plat::RGB(0, 0, 255));
    s.SetBorderColor(plat::RGB(255, 0, 0));
    // A circle of diameter 20 from x 10 to 29.
    EXPECT_EQ(Em(s, 20, 10), kAzul);
    EXPECT_EQ(Em(s, 10, 10), kVermelho);
    EXPECT_EQ(Em(s, 29, 10), kVermelho);
    EXPECT_EQ(Em(s, 20, 0), kVermelho);
    EXPECT_EQ(Em(s, 9, 10), kNada);
    EXPECT_EQ(Em(s, 10, 0), kNada);
    EXPECT_EQ(Em(s, 0, 10), kNada);

    s.SetFigure(Shape::vbShapeOval);
    EXPECT_EQ(Em(s, 0, 10), kVermelho);
    EXPECT_EQ(Em(s, 0, 0), kNada);

    s.SetFigure(Shape::vbShapeRoundedSquare);
    EXPECT_EQ(Em(s, 10, 0), kNada);
    EXPECT_EQ(Em(s, 20, 0), kVermelho);
    EXPECT_EQ(Em(s, 10, 10), kVermelho);
    EXPECT_EQ(Em(s, 20, 10), kAzul);
    EXPECT_EQ(Em(s, 30, 10), kNada);

    s.SetFigure(Shape::vbShapeSquare);
    EXPECT_EQ(Em(s, 10, 0), kVermelho);
    EXPECT_EQ(Em(s, 29, 19), kVermelho);
    EXPECT_EQ(Em(s, 30, 19), kNada);

    s.SetFigure(Shape::vbShapeRoundedRectangle);
    EXPECT_EQ(Em(s, 0, 0), kNada);
    EXPECT_EQ(Em(s, 0, 10), kVermelho);
    EXPECT_EQ(Em(s, 20, 0), kVermelho);
    // Resizing draws anew at the new size.
    s.resize(60, 30);
    EXPECT_EQ(s.Image().size(), QSize(60, 30));
    EXPECT_EQ(Em(s, 59, 15), kVermelho);
}

TEST(Shape, TheMousePassesThroughToWhatLiesBelow) {
    QWidget janela;
    janela.resize(100, 100);
    auto* abaixo = new QWidget(&janela);
    abaixo->setGeometry(0, 0, 100, 100);
    auto* forma = new Shape(&janela);
    forma->setGeometry(10, 10, 50, 50);
    forma->raise();
    EXPECT_EQ(janela.childAt(30, 30), abaixo);
    EXPECT_EQ(forma->focusPolicy(), Qt::NoFocus);
}

}  // namespace
