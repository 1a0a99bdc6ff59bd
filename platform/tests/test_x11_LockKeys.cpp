// On a real X server: the lock keys' lights as the keyboard extension reports them follow the locked modifiers.
#include <gtest/gtest.h>

// The platform's headers bring Qt's, which must come before Xlib's macros (Status, Bool).
#include "platform/LockKeysX11.h"

#include <X11/XKBlib.h>

TEST(X11LockKeys, CapsLockFollowsTheLockedModifier) {
    Display* d = XOpenDisplay(nullptr);
    if (!d) GTEST_SKIP() << "no X server";
    XkbStateRec estado{};
    XkbGetState(d, XkbUseCoreKbd, &estado);
    const unsigned antes = estado.locked_mods & LockMask;

    XkbLockModifiers(d, XkbUseCoreKbd, LockMask, LockMask);
    XSync(d, False);
    EXPECT_TRUE(plat::X11LockKeyOn(plat::LockKey::Caps));
    XkbLockModifiers(d, XkbUseCoreKbd, LockMask, 0);
    XSync(d, False);
    EXPECT_FALSE(plat::X11LockKeyOn(plat::LockKey::Caps));

    XkbLockModifiers(d, XkbUseCoreKbd, LockMask, antes);  // the server's state as it was
    XCloseDisplay(d);
}
