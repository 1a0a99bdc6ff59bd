// The lock keys' lights through XKB on a connection of our own, so any Qt platform plugin can ask.
#include "platform/LockKeysX11.h"

#include <X11/XKBlib.h>
#include <X11/keysym.h>

namespace plat {

namespace {

// One connection for the run; none when there is no X server.
Display* Conexao() {
    static Display* const display = XOpenDisplay(nullptr);
    return display;
}

}  // namespace

bool X11LockKeyOn(LockKey key) {
    Display* d = Conexao();
    if (!d) return false;
    const char* nome = key == LockKey::Caps ? "Caps Lock" : key == LockKey::Num ? "Num Lock" : "Scroll Lock";
    const KeySym simbolo = key == LockKey::Caps ? XK_Caps_Lock : key == LockKey::Num ? XK_Num_Lock : XK_Scroll_Lock;
    const Atom indicador = XInternAtom(d, nome, True);
    if (indicador == 0) return false;
    Bool aceso = False;
    if (!XkbGetNamedIndicator(d, indicador, nullptr, &aceso, nullptr, nullptr) || !aceso) return false;
    // A key held down reads off, as the runtime's state byte then has its high bit set too.
    const KeyCode codigo = XKeysymToKeycode(d, simbolo);
    char teclas[32] = {};
    XQueryKeymap(d, teclas);
    if (codigo != 0 && ((static_cast<unsigned char>(teclas[codigo / 8]) >> (codigo % 8)) & 1)) return false;
    return true;
}

}  // namespace plat
