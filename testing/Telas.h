// Pictures of real windows for the screen tests.
#pragma once

#include <QImage>

class QWidget;

namespace plat::testing {

// The window as drawn once it is on the screen; reading it back from the X server could race its first paint.
QImage FotoJanela(QWidget& janela);

// Waits until the window is on the screen and, when a window manager runs, until it has put its frame around it:
// frameGeometry() is the window's own geometry until then.
void EsperarMoldura(QWidget& janela);

}  // namespace plat::testing
