// The peg-solitaire settings: four keys in the program's section, read at start and written at exit.
#pragma once

namespace pinolo {

struct PinoloModulo;

// Reads the colour, the layout and the two custom-board counts. On a value that does not read: the "Erro"
// message, the whole section deleted and the program ended; returns false then, and nothing more may run.
bool LerCFG(PinoloModulo& modulo);
// Writes the four values as decimal text; false when the store could not take them.
bool SalvarCFG(const PinoloModulo& modulo);
// Writes the two custom-board counts alone, after the editor changed the file.
bool SalvarContagem(const PinoloModulo& modulo);

}  // namespace pinolo
