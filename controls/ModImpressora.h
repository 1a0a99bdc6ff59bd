// The printer checks a print command runs around the printer dialog.
#pragma once

#include <QString>

namespace ctl {

// True when at least one printer is installed; otherwise False, with a message under titulo when P_Avisar.
bool ExisteImpressora(bool P_Avisar, const QString& titulo);

// A failure flag: True when the current printer cannot give a drawing context (off-line or out of paper),
// with a message under titulo when P_Avisar; False when it is ready, and when no printer is installed.
bool ImpressoraPronta(bool P_Avisar, const QString& titulo);

}  // namespace ctl
