// The hall of fame: one holder and one time for each level and variant in the settings store, the rating of a
// time and the texts of the end of a game.
#pragma once

#include <QString>

#include <cstdint>

#include "blockpuzzle/TessalyneModulo.h"

namespace tessalyne {

inline const QString RecordistaPadrao = QStringLiteral("Orlim Quarvenich");
inline constexpr std::int32_t RecordePadrao = 5000;

// "Recordista l, v" and "Recorde l, v".
QString ChaveRecordista(int nivel, int variante);
QString ChaveRecorde(int nivel, int variante);
// LerRecordes: false when the store cannot be read or a time is not a number (the table then half read).
bool LerRecordes(ModTessalyne& m);
// GravarRecorde: stores a record of one level and variant as another running copy may have left the table:
// under the store's lock the stored entry is read again and replaced only when segundos is still below it,
// and only its two keys are written; m's entry then holds what is stored. False when the store could not be
// written, motivo then the store's reason (m's entry then holds the new record for this run).
bool GravarRecorde(ModTessalyne& m, int nivel, int variante, const QString& nome, std::int32_t segundos,
                   QString& motivo);

// The rating by whole minutes: 0-6, 7-10, 11-20, 21-60, above 60.
QString Avaliacao(std::int64_t segundos);
// The line that names a variant's options ("" for variant 1).
QString LinhaVariante(int variante);
// Ten blanks, the holder, the level, the time and, for variants 2 to 8, two returns and the variant line.
QString TextoRecorde(const ModTessalyne& m, int nivel, int variante);

}  // namespace tessalyne
