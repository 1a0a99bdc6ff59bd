// The file archiver: packs one file into a Huffman-coded, optionally enciphered archive and restores it.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>

#include "controls/DodorivuzRC4.h"

namespace ctl {

class DodorivuzCtl {
public:
    DodorivuzCtl() = default;
    DodorivuzCtl(const DodorivuzCtl&) = delete;
    DodorivuzCtl& operator=(const DodorivuzCtl&) = delete;

    // Archives P_Arquivo into P_ArquivoDest (default: the source followed by ".pre") with at most
    // P_Compactacao passes per block; true when the archive was written completely.
    bool Compactar(const QString& P_Arquivo, const QString& P_ArquivoDest = QString(), const QString& P_Senha = QString(),
                   std::int16_t P_Compactacao = 8);

    // Restores the archive P_Arquivo to P_ArquivoDest (default: the archive less its last four characters);
    // true when the file was restored completely. An existing destination is replaced only by a complete restore.
    bool Descompactar(const QString& P_Arquivo, const QString& P_ArquivoDest = QString(), const QString& P_Senha = QString());

    // Raised while either method works; setting P_Cancelar stops it.
    std::function<void(std::int16_t P_Percentual, bool& P_Cancelar)> Progress;

private:
    // Raises Progress and returns the cancel flag.
    bool RaiseProgress(long percentual);

    EstadoRC4 rc4_;
    bool cancelar_ = false;
};

}  // namespace ctl
