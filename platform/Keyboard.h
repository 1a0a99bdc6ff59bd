// The key-state query: whether a key is down now, by the runtime's virtual-key code (GetKeyState).
#pragma once

#include <QObject>

#include <map>

#include "platform/Services.h"

class QKeyEvent;

namespace plat {

class Keyboard {
public:
    virtual ~Keyboard() = default;
    // True while the key of virtual-key code `vk` (plat::VirtualKey's codes: 65 "A", 37 left, 96 keypad 0, ...)
    // is held down.
    virtual bool KeyDown(int vk) const = 0;
};

inline bool KeyDown(int vk) { return Current().keyboard->KeyDown(vk); }

// Watches every key event of the application: a press marks its key down, a release up. The release and press
// pairs that X11 sends for every repeat of a held key are not releases; every key counts as up once the
// application loses the focus, so nothing stays held after the window is left. Shift, Ctrl and Alt are asked of
// the system, as the modifier state.
class RealKeyboard : public QObject, public Keyboard {
public:
    // Installs itself on the application; a keyboard made before the application exists sees no keys.
    RealKeyboard();
    bool KeyDown(int vk) const override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Pressionada(const QKeyEvent& tecla);
    void Solta(const QKeyEvent& tecla);
    // The key down, by the physical key that sent it (its scan code, or its virtual-key code when the event has
    // none), so a release whose text changed with Shift still finds its press.
    std::map<int, int> abaixadas_;
};

}  // namespace plat
