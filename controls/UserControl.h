// A control that shows an image it draws itself and raises the runtime's mouse events with the runtime's codes.
#pragma once

#include <QImage>
#include <QWidget>

#include "platform/Colors.h"

namespace ctl {

class UserControl : public QWidget {
    Q_OBJECT
public:
    explicit UserControl(QWidget* parent = nullptr);

    // The control's drawing as it stands.
    const QImage& Image() const { return image_; }

signals:
    void Click();
    void DblClick();
    void MouseDown(int& Button, int& Shift, float& X, float& Y);
    void MouseMove(int& Button, int& Shift, float& X, float& Y);
    void MouseUp(int& Button, int& Shift, float& X, float& Y);
    // The container's change notification: the property stored under key changed.
    void PropertyChanged(const QString& key);

protected:
    // Where a press and release make a Click; the whole control unless a shape says otherwise.
    virtual bool ClickArea(const QPoint& at) const { return rect().contains(at); }
    // Painted while there is no drawing yet.
    virtual plat::OleColor EmptyColor() const = 0;

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

    QImage image_;

private:
    bool clickArmed_ = false;
};

}  // namespace ctl
