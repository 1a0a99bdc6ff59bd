// The reversi program's one setting, "ExibirPotenciais", in the program's section of the settings store.
#pragma once

#include <QString>

#include "solo/reversi/ReversiModulo.h"

namespace reversi {

inline const QString NomeAplicativo = QStringLiteral("Zambrix Zoz");
// The settings section and the title of the program's message boxes.
inline const QString TituloPrograma = QStringLiteral("Reversi 1.0");
inline const QString ChaveExibirPotenciais = QStringLiteral("ExibirPotenciais");

// Reads the setting; a value that is no Boolean, or a store that cannot be read, gives the default True.
void LerCFG(ReversiModulo& modulo);
// Writes "True" or "False"; a store that cannot be written keeps its old value and the program closes anyway.
void SalvarCFG(const ReversiModulo& modulo);

}  // namespace reversi
