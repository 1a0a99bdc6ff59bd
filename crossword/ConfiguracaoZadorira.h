// The crossword's settings table: key, type, default and the module variable each one fills.
#pragma once

#include <QString>

#include <vector>

#include "controls/ConfiguracaoPrograma.h"

namespace zadorira {

struct ZadoriraModulo;

inline const QString& NomeAplicativo = ctl::NomeAplicativo;
// The program's title: its settings section, captions and message titles.
inline const QString TituloPrograma = QStringLiteral("Zedizovo-Deruvuru 8.0");

// Every setting in the order it is written and read; numeroDeCores picks the background's default.
std::vector<ctl::ItemConfiguracao<ZadoriraModulo>> TabelaConfiguracao(double numeroDeCores);

// Reads every setting into the module. On any failure: the settings-error rule (message, the whole section
// deleted, the program ended); returns false then, and nothing more may run.
bool LerArquivoConfiguracao(ZadoriraModulo& modulo, double numeroDeCores);
// Writes every setting from the module; false when the store refused a write.
bool SalvarArquivoConfiguracao(const ZadoriraModulo& modulo);

}  // namespace zadorira
