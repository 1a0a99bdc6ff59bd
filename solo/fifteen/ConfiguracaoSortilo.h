// The fifteen-puzzle's one setting, the tiles' style "Estilo" in section "Sortilo 1.0".
#pragma once

#include <QString>

namespace sortilo {

inline const QString TituloPrograma = QStringLiteral("Sortilo 1.0");
inline const QString ChaveEstilo = QStringLiteral("Estilo");
inline constexpr int EstiloPadrao = 3;

// The stored style, 2 or 3; a store that cannot be read gives the default.
int LerEstilo();
// Stores the style as its number in text; false when the store refused it.
bool GravarEstilo(int estilo);

}  // namespace sortilo
