// The one way the suite reads a small file: never blocks, follows links, refuses what is not a regular file or is too big.
#pragma once

#include <QByteArray>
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

// Text formats (settings, INI files, word lists) are refused above this size.
inline constexpr qint64 kLimiteTexto = 8 * 1024 * 1024;

}  // namespace plat
