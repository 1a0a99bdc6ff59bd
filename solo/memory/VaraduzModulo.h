// The memory game's data: the 48 cards, the picture set, the waiting first card, the cards turned and the clock.
#pragma once

#include <array>
#include <cstdint>

namespace varaduz {

inline constexpr int Colunas = 8;
inline constexpr int Linhas = 6;
inline constexpr int Cartas = Colunas * Linhas;
inline constexpr int Figuras = 24;
inline constexpr int LarguraCarta = 72;
inline constexpr int AlturaCarta = 64;
inline constexpr int Margem = 32;
// The memorise phase lasts this many ticks of 100 ms.
inline constexpr int TicksMemorizar = 65;
// Resource number of the check mark drawn over found pairs.
inline constexpr int FiguraCerto = 125;

struct VaraduzModulo {
    // Card (col, row) is element 8 row + col: its picture 1 to 24 face down, the picture plus Conjunto face up.
    std::array<std::int16_t, Cartas> Casas{};
    // 100 or 200: picture p is bitmap p + Conjunto.
    std::int16_t Conjunto = 100;
    // The first card of the turn, both -1 when none waits.
    std::int16_t PrimeiraColuna = -1;
    std::int16_t PrimeiraLinha = -1;
    // Cards turned face up in this game, two a turn.
    std::int32_t Jogadas = 0;
    // Monotonic milliseconds at the start of play, so midnight does not upset the time.
    std::int64_t Inicio = 0;
    std::int16_t Contador = 0;

    std::int16_t Casa(int col, int row) const { return Casas[static_cast<std::size_t>(Colunas * row + col)]; }
    std::int16_t& Casa(int col, int row) { return Casas[static_cast<std::size_t>(Colunas * row + col)]; }
    bool Esperando() const { return PrimeiraColuna >= 0; }
};

}  // namespace varaduz
