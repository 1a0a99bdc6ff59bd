// The reasons the system gives for a failed file operation, in the suite's language.
#pragma once

#include <QString>

namespace plat {

// The Portuguese text of an errno value: the errors a file can meet (no such file, permission, a folder, too
// large, no space, a read-only file system, input/output, too many links, a name too long and their kin) each
// have their own; any other value gets "Erro do sistema" and its number. Never a library's English text.
QString MotivoDoErro(int erro);

// A path that exists but is no regular file (a FIFO, a device, a socket).
QString MotivoNaoRegular();

}  // namespace plat
