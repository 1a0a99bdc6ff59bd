// The recent-files list: four paths in the settings store, newest first.
#pragma once

#include <QString>

#include "crossword/ZadoriraModulo.h"

namespace zadorira {

using ListaRecentes = Fixo<QString, 4>;

// "Arquivo recente 1" .. "Arquivo recente 4".
QString ChaveRecente(int i);

// The list with `atual` first and the others in their order below it, its old copy left out.
ListaRecentes NovaOrdemRecentes(const ListaRecentes& antiga, const QString& atual);

// Puts `ArquivoAtual` first in the store (nothing when it is empty), then rereads the list.
void GravarRecentes(ZadoriraModulo& modulo);
// Reads the keys into `ArquivosRecentesLista`, stopping at the first empty one; returns how many were read.
int LerRecentes(ZadoriraModulo& modulo);
// Empties the four keys and the list.
void ExcluirRecentes(ZadoriraModulo& modulo);

// The menu caption of entry n: its digit as access key and the file's name.
QString LegendaRecente(int n, const QString& caminho);

}  // namespace zadorira
