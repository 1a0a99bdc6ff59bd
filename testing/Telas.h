// Pictures of real windows for the screen tests.
#pragma once

#include <QImage>

class QWidget;

namespace plat::testing {

// The window as drawn once it is on the screen; reading it back from the X server could race its first paint.
QImage FotoJanela(QWidget& janela);

}  // namespace plat::testing
