// Work a start-up does once its window stands painted on the screen.
#pragma once

#include <functional>

class QWidget;

namespace ctl {

// Runs `depois` once, from the event loop just after the first paint of `vigiado`; nothing when the widget goes
// before it was ever painted.
void DepoisDaPrimeiraPintura(QWidget* vigiado, std::function<void()> depois);

}  // namespace ctl
