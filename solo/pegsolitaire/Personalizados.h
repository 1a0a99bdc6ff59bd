// The custom boards at start and after the editor: the file made from the defaults when needed, and the counts.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace pinolo {

struct PinoloModulo;

// The three default boards embedded in the program (460 bytes).
QByteArray Padroes();

// Ensures the file: at start a missing file or one without a whole record gets the defaults written (PersTotal 2,
// PersAtual 0, TipoJogo 1), a present one sets the counts by it; after the editor (`aoFecharEditor`) an empty set
// (PersTotal -1) gets the defaults written. A file that can be neither read nor made leaves the defaults in memory.
void CarregarPersonalizados(PinoloModulo& modulo, QByteArrayView padroes, bool aoFecharEditor = false);

// Replaces the file with the bytes in one step; false and the reason when it could not.
bool SalvarPersonalizados(const QString& caminho, const QByteArray& bytes, QString* erro = nullptr);
// The suite's failed-save message for the file.
void AvisarFalhaGravacao(const QString& caminho, const QString& erro);

}  // namespace pinolo
