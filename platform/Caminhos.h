// Paths as the file system spells them, and the allowance the window frame takes around a window's inside.
#pragma once

#include <QString>

namespace plat {

// `caminho` with each of its folders spelled as the file system stores it (a folder found only by a different case
// takes the stored spelling); the file name is kept as given. A path whose folders cannot all be found comes back
// unchanged, and so does a bare file name.
QString NomeCorreto(const QString& caminho);

// What the classic window frame takes around a window's inside, in pixels: two 3-pixel borders across, and the
// borders and the caption down. Sizes given as a window's outer size (twips / 15) lose these to become the size
// of its inside, menu bar included.
constexpr int MolduraLargura() { return 6; }
constexpr int MolduraAltura() { return 25; }

}  // namespace plat
