// The archive layout: header, block heads and the coding of one stored block, plus whole archives in memory.
#pragma once

#include "controls/DodorivuzHuffman.h"
#include "controls/DodorivuzRC4.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ctl {

constexpr std::size_t kTamanhoBloco = 262144;
constexpr std::size_t kTamanhoCabecalhoBloco = 5;
// No block the archiver writes is near this; a larger count is a damaged archive, not a reason to reserve memory.
constexpr std::size_t kMaximoArmazenado = kMaximoDecodificado;

struct CabecalhoBloco {
    std::size_t tamanho = 0;  // stored bytes after the head
    int passagens = 0;
};

// Reads a 5-byte block head; restante is what the archive holds after it. Throws ErroDodorivuz for a
// count that is negative, too large or past the end, and for a passes byte outside 1 to 8.
CabecalhoBloco LerCabecalhoBloco(const std::uint8_t* cabeca, std::uint64_t restante);

// Throws the error for an archive that ends inside a block head.
[[noreturn]] void FalhaArquivoIncompleto();

// Codes a source block (passes, then the cipher) and returns it with its head in front.
Bytes CodificarBloco(const std::uint8_t* fonte, std::size_t n, int maximoPassagens, EstadoRC4& rc4,
                     const std::string& senha);

// Turns n stored bytes back into the source block, left in dados; entrada may be dados' own bytes. cifra holds the
// key schedule already made (RC4Chave), or is null for no password; several threads may share it.
// rascunho is working room kept by the caller across blocks, so that no block reserves fresh memory.
void DecodificarBloco(const std::uint8_t* entrada, std::size_t n, int passagens, const EstadoRC4* cifra, Bytes& dados,
                      Bytes& rascunho);

// A whole archive in memory, as the control writes it to a file.
Bytes CompactarBytes(const Bytes& fonte, const std::string& senha, int maximoPassagens, EstadoRC4& rc4);

// The source of a whole archive in memory; nothing when the header does not match senha. Throws ErroDodorivuz.
// trabalhadores: how many threads decode blocks (0: as many as suit the machine and the archive).
std::optional<Bytes> DescompactarBytes(const Bytes& arquivo, const std::string& senha, EstadoRC4& rc4,
                                       int trabalhadores = 0);
// The same into fonte, whose room is kept for the next call; false when the header does not match.
bool DescompactarBytes(const Bytes& arquivo, const std::string& senha, EstadoRC4& rc4, Bytes& fonte,
                       int trabalhadores = 0);

}  // namespace ctl
