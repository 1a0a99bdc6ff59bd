// The word files "*.CP": the count, each word with its length, then the trailer; bytes to words and back.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace ruvuzeze {

// The highest count field (words minus one) a reader accepts, and so the most words a list may hold.
inline constexpr int MaximoIndiceCP = 16000;
inline constexpr int MaximoPalavrasCP = MaximoIndiceCP + 1;
// A word file bigger than this is refused unread.
inline constexpr qint64 LimiteArquivoCP = 16 * 1024 * 1024;

// What follows the last word; no reader looks at it.
QByteArray TrailerCP();

// The words of a word file's bytes, or nothing when the count lies outside 0..16000 or the bytes end before
// the last word does. Whatever follows the last word is ignored.
std::optional<QStringList> DecodificarCP(QByteArrayView bytes);
// The count, the words in their order and the trailer. A list of no words has nothing to write: the caller
// deletes the file instead.
QByteArray CodificarCP(const QStringList& palavras);

// One word file of a folder: its list name (the file name less its last three characters) and its path.
struct ArquivoCP {
    QString nome;
    QString caminho;
};

// The word files of a folder, matched as "*.CP" in any case, in the lists' Portuguese order.
std::vector<ArquivoCP> ListarArquivosCP(const QString& pasta);
// The word files of several folders; a name found in an earlier folder hides the same name, in any case, in later ones.
std::vector<ArquivoCP> ListarArquivosCP(const QStringList& pastas);
// The listed file of that name, compared without case; the first one when two differ only in case.
std::optional<ArquivoCP> ProcurarArquivoCP(const std::vector<ArquivoCP>& arquivos, const QString& nome);
// Where a new list of that name is written: the folder, the name and ".CP".
QString CaminhoNovoArquivoCP(const QString& pasta, const QString& nome);

// The file's words, or nothing when it cannot be read or is not a word file.
std::optional<QStringList> LerArquivoCP(const QString& caminho);
// Replaces the file with the list in one step; false, with the reason, when it could not (the old file stays).
bool SalvarArquivoCP(const QString& caminho, const QStringList& palavras, QString* erro = nullptr);

}  // namespace ruvuzeze
