// The learning file Dadid.IA: the two tables' 10002 records of 6 bytes, bytes to tables and back, checked before use.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <memory>

#include "solo/tictactoe/TabelaIA.h"

namespace dadid {

inline constexpr qint64 TamanhoArquivoIA = 60012;
inline const QString NomeArquivoIA = QStringLiteral("Dadid.IA");

// Record (t, i) starts at byte ((t - 1) + 2i) x 6.
constexpr qint64 PosicaoRegistro(int tabela, int entrada) { return (qint64(tabela - 1) + 2 * qint64(entrada)) * 6; }

// The tables in the bytes, or nullptr when the bytes are not a learning file: the wrong size, a count outside
// 0 to 5000, or an entry in use that is no real game (one to nine moves 1 to 9, none twice) or counts outside
// 1 to 10000. An entry that is not a game won by its table's side (a game that ends without a line, or with one
// made before its last move, or a win of the other side) is left out, the later ones moving up. Records past the
// counts and the header letters are taken as they stand.
std::unique_ptr<TabelaIA> DecodificarIA(QByteArrayView bytes);
QByteArray CodificarIA(const TabelaIA& tabela);

// What reading the file at start came to.
enum class LeituraIA { Lida, Criada, NaoCriada, Invalida };

// Reads the file into the tables. A missing file is made from empty tables; a bad one leaves them empty.
LeituraIA LerIA(const QString& caminho, TabelaIA& tabela);
// Replaces the file with the tables in one step; false and the reason when it could not.
bool SalvarIA(const QString& caminho, const TabelaIA& tabela, QString* erro = nullptr);

// Where a learning file that could not be read is kept: its own name and ".danificado".
inline const QString SufixoDanificado = QStringLiteral(".danificado");
// Moves the file at caminho, whatever it holds, to caminho + SufixoDanificado (replacing an older copy), so
// that the next write lays a fresh file beside it instead of over it. True when nothing is at caminho any more;
// false and the reason otherwise: nothing may be written there then.
bool GuardarDanificado(const QString& caminho, QString* erro = nullptr);

}  // namespace dadid
