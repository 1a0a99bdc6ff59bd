// Zudaro's settings: the two player names, read and written by the players dialog.
#pragma once

#include <QString>

#include <array>

#include "controls/ConfiguracaoPrograma.h"

namespace zudaro {

// The names as last confirmed with OK, as typed.
struct NomesGuardados {
    QString Jogador1;
    QString Jogador2;
};

inline const std::array<ctl::ItemConfiguracao<NomesGuardados>, 2> TabelaConfiguracao = {{
    {QStringLiteral("Jogador 1"), &NomesGuardados::Jogador1, QString()},
    {QStringLiteral("Jogador 2"), &NomesGuardados::Jogador2, QString()},
}};

// The stored names; a key that is missing or cannot be read gives its default, an empty name. This program
// has no settings-error rule: the dialog opens all the same.
NomesGuardados LerNomes();
// Stores both names; false when the store could not be written.
bool GravarNomes(const NomesGuardados& nomes);

}  // namespace zudaro
