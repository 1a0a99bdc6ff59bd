// The custom-game text file ".pcp": its header, its 104 lines of words and hints, and the word alphabet's cleaning.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <optional>

#include "crossword/ZadoriraModulo.h"

namespace zadorira {

// One row of the editor: the word, then its easy, medium and hard hint.
using LinhaPersonalizada = std::array<QString, 4>;
// The editor's 26 rows, row r at index r - 1.
using TabelaEditor = std::array<LinhaPersonalizada, NumRuvuzeze>;

// The header the writer puts on line 1: the signature and the program's title.
QString CabecalhoPCP();
// Whether a first line is one of the headers of the versions that wrote this format (exact, case included).
bool CabecalhoPCPAceito(const QString& linha);

// The whole file: header and 104 lines, each ending in CR LF, in the 8-bit code page.
QByteArray EscreverPCP(const TabelaEditor& tabela);

enum class ErroPCP {
    Nenhum,
    Ilegivel,           // the file could not be read at all
    CabecalhoInvalido,  // line 1 is none of the accepted headers
    Incompleto,         // the file ends before line 105
};

struct LeituraPCP {
    ErroPCP erro = ErroPCP::Nenhum;
    TabelaEditor tabela;  // only meaningful without an error; words not yet cleaned
};

// Reads the bytes of a file; lines may end in CR LF, CR or LF, and anything after line 105 is ignored.
LeituraPCP LerPCP(QByteArrayView bytes);
LeituraPCP LerArquivoPCP(const QString& caminho);
// Replaces the file in one step; false with a reason when it could not be written.
bool SalvarArquivoPCP(const QString& caminho, const TabelaEditor& tabela, QString* erro = nullptr);

// A word as its field keeps it: blanks trimmed at both ends, then only the letters whose capital form is
// in the word alphabet (A to Z and the accented capitals words may carry), each as its capital.
QString LimparPalavra(const QString& texto);
// A character typed into a word field: its capital when it may stand there (or a backspace, tab or Enter),
// nothing when it is refused.
std::optional<QChar> TeclaPalavra(QChar tecla);

// The ending that picks a file's format: its last four characters in lower case.
QString TerminacaoArquivo(const QString& caminho);

}  // namespace zadorira
