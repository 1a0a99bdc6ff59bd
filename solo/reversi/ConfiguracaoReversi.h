// The reversi program's one setting, "ExibirPotenciais", in the program's section of the settings store.
#pragma once

#include <QString>

#include <array>

#include "controls/ConfiguracaoPrograma.h"
#include "solo/reversi/ReversiModulo.h"

namespace reversi {

// The settings section and the title of the program's message boxes.
inline const QString TituloPrograma = QStringLiteral("Reversi 1.0");

// Key, field and stored default, declared once for reading and writing.
inline const std::array<ctl::ItemConfiguracao<ReversiModulo>, 1> TabelaConfiguracao = {{
    {QStringLiteral("ExibirPotenciais"), &ReversiModulo::ExibirPotenciais, QStringLiteral("True")},
}};

// Reads the settings; a value that is no Boolean, or a store that cannot be read, gives the default. This program
// has no settings-error message: it never deletes its section or ends.
void LerCFG(ReversiModulo& modulo);
// Writes "True" or "False"; a store that cannot be written keeps its old value and the program closes anyway.
void SalvarCFG(const ReversiModulo& modulo);

}  // namespace reversi
