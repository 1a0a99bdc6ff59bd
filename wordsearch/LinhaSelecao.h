// The selection line over the grid picture: a line drawn over the picture without touching its image, so hiding it
// leaves the grid as it was; the mouse passes through it to the picture.
#pragma once

#include <QPointF>
#include <QWidget>

#include "platform/Colors.h"

namespace ruvuzeze {

class LinhaSelecao : public QWidget {
    Q_OBJECT
public:
    // Covers the whole of its parent and follows its size.
    explicit LinhaSelecao(QWidget* parent);

    double X1() const { return p1_.x(); }
    double Y1() const { return p1_.y(); }
    double X2() const { return p2_.x(); }
    double Y2() const { return p2_.y(); }
    void SetPonto1(double x, double y);
    void SetPonto2(double x, double y);

    plat::OleColor BorderColor() const { return cor_; }
    void SetBorderColor(plat::OleColor cor);
    // In pixels; at least 1.
    int BorderWidth() const { return largura_; }
    void SetBorderWidth(int largura);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QPointF p1_;
    QPointF p2_;
    plat::OleColor cor_ = 0;
    int largura_ = 1;
};

}  // namespace ruvuzeze
