// The archiver's stream cipher RC4 with its cached key schedule, and the archive header built with it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace ctl {

// Keys are the password's ANSI bytes, one per character. The schedule of the last password is kept,
// and every call starts the keystream afresh from it.
class EstadoRC4 {
public:
    // Makes sure the cached schedule belongs to senha.
    void RC4Chave(const std::string& senha);
    // Enciphers (or deciphers: the same operation) n bytes in place; an empty password changes nothing.
    void RC4Cifrar(std::uint8_t* dados, std::size_t n, const std::string& senha);
    // The same with the schedule RC4Chave last made, leaving the cache alone: several threads may share it.
    void RC4CifrarAgendado(std::uint8_t* dados, std::size_t n) const;
    // The bytes of texto enciphered under senha.
    std::string CifrarTexto(const std::string& texto, const std::string& senha);

private:
    std::string ultimaSenha_;
    std::array<std::uint8_t, 256> tabela_{};
};

// The header an archive opens with: "Dodorivuz 1.0" without a password, otherwise the password enciphered under itself.
std::string CabecalhoArquivo(EstadoRC4& rc4, const std::string& senha);

}  // namespace ctl
