// The word file's rules that the editor, the import and the backup share: limits, order and rewriting.
#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <memory>

#include "platform/FileLock.h"

#include "controls/Palavras.h"

namespace zadorira {

// Letters a word may have, and the lengths the editor's fields and the import allow.
constexpr int LimitePalavra = 16;
constexpr int LimiteDica = 32;
// Record numbers are the runtime's 16-bit integers.
constexpr int MaximoRegistros = 32767;

// The word file the games are made from: the player's copy when there is one, else the shipped file.
QString CaminhoArquivoRuvuzeze();
// The word file the editor, the import and the restore write: the player's own.
QString CaminhoGravavelRuvuzeze();

// The suite's word alphabet and its filter.
using ctl::FiltrarPalavra;
using ctl::LetraDoAlfabeto;

// The number of records as an exact quotient, the bound the editor's forward moves compare with.
double QuocienteRegistros(std::int64_t bytes);

// The order of the reorganised word file.
using ctl::ColacaoPortuguesa;

// The file's contents with every record whose first character is a blank dropped and the rest in ascending
// order of their whole 128-character text; equal records all stay, in their old order.
QByteArray ConteudoReorganizado(const QByteArray& conteudo);

// Serialises the writers of the word file at caminho, in this program and in any other copy: the lock is
// on its folder, since the file itself is replaced by renaming. Error() says why it could not be taken.
std::unique_ptr<plat::FileLock> TravarRuvuzeze(const QString& caminho);

// Rewrites the word file at path in that order, beside it and then over it; on failure the file is as it
// was and plat::Error is raised.
void ReorganizarRuvuzeze(const QString& caminho);

// Whether bytes are a word file the editor could have written: whole 128-byte records, at most
// MaximoRegistros, each either blank in its first character or holding a word of 1 to LimitePalavra letters
// of the alphabet padded with blanks, and three hints without control characters.
bool ConteudoRuvuzezeValido(const QByteArray& conteudo);

// Empties the word file in one step; error 53 when there is none, error 75 when it cannot be replaced.
void ApagarRuvuzeze(const QString& caminho);

}  // namespace zadorira
