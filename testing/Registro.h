// What a first start registered for the user.
#pragma once

#include <QString>

#include "testing/Fakes.h"

namespace plat::testing {

// After a first start without a file: the type's package names its icon, the icon is in the user's theme at the
// sizes of the menu, and the mime cache was refreshed. Empty when all is there, else what is missing.
QString FaltaNoRegistro(const FakeShell& shell, const QString& extensao);

}  // namespace plat::testing
