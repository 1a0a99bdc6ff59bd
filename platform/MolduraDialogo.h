// The title bar of a fixed dialog that has a close box only.
#pragma once

class QWidget;

namespace plat {

// A top-level dialog with a fixed border and no minimise or maximise box. Its window flags already ask for none,
// but some window managers (openbox) draw both on any dialog or utility window; the toolbar window type, named
// first before the dialog's own, is what they read as "a close box only". Call after the window's flags are set.
void SoBotaoFechar(QWidget& janela);

// True when the window carries that rule.
bool TemSoBotaoFechar(const QWidget& janela);

}  // namespace plat
