// The tic-tac-toe settings: six keys in the program's section, read at start and written at exit.
#pragma once

namespace dadid {

struct DadidModulo;

// Reads the colours, the two options and the level. On a value that does not read: the "Erro" message, the
// whole section deleted and the program ended; returns false then, and nothing more may run.
bool LerCFG(DadidModulo& modulo);
// Writes the six values as text; false when the store could not take them.
bool SalvarCFG(const DadidModulo& modulo);

}  // namespace dadid
