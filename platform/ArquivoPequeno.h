// The one way the suite reads a small file: never blocks, follows links, refuses what is not a regular file or is too big.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace plat {

struct ArquivoLido {
    enum class Falha { Nenhuma, NaoExiste, NaoRegular, Grande, Ilegivel };
    Falha falha = Falha::Nenhuma;
    QByteArray bytes;
    QString erro;  // the system's reason, for messages
    bool Ok() const { return falha == Falha::Nenhuma; }
};

// Opens without blocking, follows links, refuses anything but a regular file and anything above `limite` bytes.
ArquivoLido LerArquivoPequeno(const QString& caminho, qint64 limite);

// The first `quantos` bytes of a regular file (fewer when it is shorter), whatever its size: signatures.
ArquivoLido LerInicioDeArquivo(const QString& caminho, qint64 quantos);

// Opens a regular file of any size to be read in pieces (an archive's source), with the same checks and
// no read: on success arquivo is open for reading and owns the descriptor.
ArquivoLido AbrirArquivoComum(const QString& caminho, QFile& arquivo);

// The bytes, or the runtime's error for the caller's handler: 53 when the file is missing, 75 (with the
// path and the reason) when it is not a regular file, is above the limit or cannot be read.
QByteArray LerArquivoPequenoOuErro(const QString& caminho, qint64 limite);

// Text formats (settings, INI files, word lists) are refused above this size.
inline constexpr qint64 kLimiteTexto = 8 * 1024 * 1024;

}  // namespace plat
