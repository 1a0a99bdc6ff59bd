// The hangman's module data: the shared seats and clock, each seat's errors left, the turn and the word state.
#pragma once

#include <QString>

#include <array>
#include <cstdint>

#include "controls/ConfiguracaoPalavras.h"

namespace rodir {

inline constexpr int Letras = 26;
// The letter index of a turn whose clock ran out.
inline constexpr int LetraTempoEsgotado = 26;
inline constexpr int VidasIniciais = 7;

struct ModuloRodir : ctl::ModuloPalavras {
    // Errors each seat may still make; 0 for an empty or hanged seat.
    std::array<std::uint8_t, ctl::NumAssentos> Vidas{};
    // The seat to play; plus 10 in a one-player game.
    std::int16_t Vez = 0;
    bool DicaAberta = false;
    // Monotonic milliseconds before which letters are refused (just after the turn passed).
    std::int64_t BloqueioTeclas = 0;

    // The drawn word as stored, its accent-free capitals, and what the strip shows.
    QString RuvuzezEorteada;
    QString RuvuzezEemAcentos;
    QString Mascara;
    std::array<QString, 3> Dicas;
    // The hint the bar shows.
    QString DicaMostrada;
    std::array<bool, Letras> LetraLivre{};

    bool UmJogador() const { return Vez > 4; }
    // The seat to play, 0 to 4.
    int Assento() const { return UmJogador() ? Vez - 10 : Vez; }
};

}  // namespace rodir
