// The image-backed control base: painting its image and the runtime's mouse events.
#include "controls/UserControl.h"

#include <QMouseEvent>
#include <QPainter>

#include <utility>

#include "platform/PictureBox.h"

namespace ctl {

namespace {

struct MouseArgs {
    int Button;
    int Shift;
    float X;
    float Y;
};

MouseArgs Args(const QMouseEvent* event, Qt::MouseButtons buttons) {
    return {plat::ButtonCode(buttons), plat::ShiftCodeOf(event->modifiers()), static_cast<float>(event->position().x()),
            static_cast<float>(event->position().y())};
}

}  // namespace

UserControl::UserControl(QWidget* parent) : QWidget(parent) {}

void UserControl::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (image_.isNull()) {
        p.fillRect(rect(), plat::ToQColor(EmptyColor()));
        return;
    }
    p.drawImage(0, 0, image_);
}

void UserControl::mousePressEvent(QMouseEvent* event) {
    clickArmed_ = true;
    MouseArgs a = Args(event, event->button());
    emit MouseDown(a.Button, a.Shift, a.X, a.Y);
}

void UserControl::mouseMoveEvent(QMouseEvent* event) {
    MouseArgs a = Args(event, event->buttons());
    emit MouseMove(a.Button, a.Shift, a.X, a.Y);
}

void UserControl::mouseReleaseEvent(QMouseEvent* event) {
    MouseArgs a = Args(event, event->button());
    emit MouseUp(a.Button, a.Shift, a.X, a.Y);
    // A click is a press and a release over the control, once every button is up.
    const bool armed = std::exchange(clickArmed_, false);
    if (armed && ClickArea(event->position().toPoint()) && event->buttons() == Qt::NoButton) emit Click();
}

void UserControl::mouseDoubleClickEvent(QMouseEvent*) {
    clickArmed_ = false;
    emit DblClick();
}

}  // namespace ctl
