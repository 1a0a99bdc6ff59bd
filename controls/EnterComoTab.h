// Enter and Return move the focus on like Tab in a dialog, before any of its controls sees the key.
#pragma once

class QWidget;

namespace ctl {

// Makes Enter (main keyboard or keypad) move the focus to the next control of `janela`'s focus chain, whatever
// control of it has the focus, so no button is pressed and no field takes the key; an open combo list keeps its
// own Enter (its popup is a window of its own). Lasts as long as `janela`; a second call changes nothing.
void EnterComoTab(QWidget* janela);

}  // namespace ctl
