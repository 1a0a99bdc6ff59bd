// The lock keys' lights as the X server's keyboard extension reports them, kept apart from Qt's headers.
#pragma once

#include "platform/Services.h"

namespace plat {

// On when the light is on and the key is not held down; off without an X server.
bool X11LockKeyOn(LockKey key);

}  // namespace plat
