// The custom-board file Pinolo.Dat: records of a 32-byte name and the 121 cells, read checked and written whole.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include "solo/pegsolitaire/Tabuleiro.h"

namespace pinolo {

inline constexpr int TamanhoNome = 32;
inline constexpr int TamanhoRegistro = TamanhoNome + TamanhoCasas;  // 153
inline constexpr int MaxRegistros = 32;
// The three default boards and one zero byte, as embedded in the program.
inline constexpr int TamanhoPadroes = 3 * TamanhoRegistro + 1;  // 460
// A custom-board file is a few kilobytes; anything far larger is not one.
inline constexpr qint64 LimiteArquivoPers = 1 << 20;
inline const QString NomeArquivoPers = QStringLiteral("Pinolo.Dat");

constexpr qint64 PosicaoRegistro(int k) { return qint64(TamanhoRegistro) * k; }

struct Registro {
    QString nome;  // blanks around it dropped
    Casas casas;
};

// How many whole records the bytes hold, at most 32.
int RegistrosInteiros(QByteArrayView bytes);
// Record k as a board: every byte outside the cross reads as 0, a cross byte 2 as a peg and any other cross byte as
// an empty hole. A record past the end of the bytes, or past the 32nd, is an empty name and a board without holes.
Registro LerRegistro(QByteArrayView bytes, int k);
// The name of record k for display (Windows-1252, up to a zero byte, blanks around it dropped), "" past the end.
QString NomeRegistro(QByteArrayView bytes, int k);

// Leading and trailing blanks dropped (blanks only, as the runtime's Trim).
QString AparaBrancos(const QString& texto);
// The name as stored: trimmed, in Windows-1252 ('?' for what the code page lacks), cut or padded with blanks to 32.
QByteArray NomeNoArquivo(const QString& nome);

// Writes record k (name, then cells), growing the bytes with zeros when they are shorter.
void GravarRegistro(QByteArray& bytes, int k, const QString& nome, const Casas& casas);
// Moves records k + 1 to persTotal down by one; the length stays, so the old last record remains past the count.
void ExcluirRegistro(QByteArray& bytes, int k, int persTotal);
// The defaults over the start of the bytes; a longer tail stays.
QByteArray ComPadroes(const QByteArray& atual, QByteArrayView padroes);

// The counts at start-up with a file of `registros` whole records (at least one): PersTotal within the file, a
// lost count (-1) taking the file's, PersAtual within 0 to PersTotal.
struct Contagem {
    int PersTotal = -1;
    int PersAtual = 0;
};
Contagem ContagemInicial(int persTotal, int persAtual, int registros);

}  // namespace pinolo
