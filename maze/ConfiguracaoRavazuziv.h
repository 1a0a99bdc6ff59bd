// The maze's ten settings in the program's section, read at start and written at exit.
#pragma once

namespace ravazuziv {

struct ModRavazuziv;

// Reads the ten values. On a value that does not read: the "Erro" message, the whole section deleted and the
// program ended; returns false then, and nothing more may run.
bool LerArquivo(ModRavazuziv& modulo);
// Writes the ten values as text; false when the store could not take them.
bool SalvarArquivo(const ModRavazuziv& modulo);
// The five colours of a first start.
void CorPadrao(ModRavazuziv& modulo);

}  // namespace ravazuziv
