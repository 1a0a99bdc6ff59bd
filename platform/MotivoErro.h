// The reasons the system gives for a failed file operation, in the suite's language.
#pragma once

#include <QString>

#include <exception>

namespace plat {

// The Portuguese text of an errno value: the errors a file can meet (no such file, permission, a folder, too
// large, no space, a read-only file system, input/output, too many links, a name too long and their kin) each
// have their own; any other value gets "Erro do sistema" and its number. Never a library's English text.
QString MotivoDoErro(int erro);

// A path that exists but is no regular file (a FIFO, a device, a socket).
QString MotivoNaoRegular();

// The general reason, for a failure that says nothing more.
QString MotivoGeral();

// The reason of a failure that was thrown: a runtime error's own description, a system error's errno from the
// table, memory that ran out, and the general reason for anything else (never the exception's English text).
QString MotivoDaExcecao(const std::exception& erro);

}  // namespace plat
