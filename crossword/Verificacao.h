// Judging a typed word: the comparison, the solved marks, the words left and the sounds of each outcome.
#pragma once

#include <QString>

#include "crossword/ZadoriraModulo.h"

namespace zadorira {

enum class Veredito { Errada, Certa, Ultima };

// PalavraDigitada against the open word: the accented form with "Exigir Acentos" on, the plain form otherwise.
bool PalavraConfere(const ZadoriraModulo& modulo);

// Judges the open word; a right one is marked solved and counted off, and the game counts as changed
// only while words remain.
Veredito JulgarPalavra(ZadoriraModulo& modulo);

// After a wrong word with "Tentar Novamente" on the word is reopened, unless no cell is left to type in
// (it would be checked again at once, for ever).
bool ReabrirAposErro(const ZadoriraModulo& modulo);

// The sounds picked by the time of day in whole seconds.
QString SomErrou(float agora);
QString SomAcertou(float agora);

inline const QString TextoPalavraIncorreta = QStringLiteral("Palavra incorreta!\r\rTente novamente.");

}  // namespace zadorira
