// The jigsaw's settings: one table of key, field and default, read at start and written at exit.
#pragma once

#include <span>

#include "controls/ConfiguracaoPrograma.h"
#include "jigsaw/DazoveModulo.h"

namespace dazove {

// The section the settings live under: the program title.
inline const QString SecaoConfiguracao = QStringLiteral("Redeze-Deriru 3.0");

std::span<const ctl::ItemConfiguracao<DazoveModulo>> TabelaConfiguracao();

// Every key with its default when missing or when its text does not convert; out-of-range values read as defaults.
void LerCFG(DazoveModulo& m);
// False when the store refused a write.
bool SalvarCFG(const DazoveModulo& m);

}  // namespace dazove
