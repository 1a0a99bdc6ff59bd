// The restore's block loop, shared by the control's file restore and the in-memory codec: on one thread, or with
// the blocks decoded side by side on several and handed over in order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "controls/DodorivuzRC4.h"

namespace ctl {

struct Restauro {
    // Reads up to n bytes of the archive, fewer only at its end; throws on a failed read.
    std::function<std::size_t(std::uint8_t* destino, std::size_t n)> ler;
    // Or the whole archive in memory, read where it lies (ler is then not used).
    const std::uint8_t* memoria = nullptr;
    // The archive's length, and how much of it was read before the blocks (the header).
    std::uint64_t tamanho = 0;
    std::uint64_t lidos = 0;
    // Raised after each block is read, with the archive bytes read so far; true cancels the restore.
    std::function<bool(std::uint64_t posicao)> progresso;
    // Takes each decoded block in archive order; throws on a failed write.
    std::function<void(const std::uint8_t* dados, std::size_t n)> escrever;
};

// Reads, decodes and hands over every block after the header; false when progresso cancelled. Whatever the number
// of threads, progresso and escrever are called on the caller's thread with the same values in the same order, and
// what the reader, the writer or the decoder throws comes out at the same point of that sequence, as on one thread.
bool RestaurarBlocos(const Restauro& restauro, EstadoRC4& rc4, const std::string& senha, int trabalhadores);

// How many threads suit an archive of that many bytes on this machine (1 for small archives).
int TrabalhadoresPara(std::uint64_t tamanhoArquivo);

}  // namespace ctl
