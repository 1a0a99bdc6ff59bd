// The fifteen-puzzle's game data: the board, the start of the clock and the moves made.
#pragma once

#include <array>
#include <cstdint>

namespace sortilo {

inline constexpr int Lado = 4;
inline constexpr int Pecas = 15;
// The gap's cell once the puzzle is solved, element 15.
inline constexpr int CasaFinal = Lado * Lado - 1;

struct SortiloModulo {
    // Cell (x, y) is element 4y + x and holds the number of its tile, 0 for the gap.
    std::array<std::int16_t, Lado * Lado> Casas{};
    // Monotonic milliseconds at the deal, so the clock never runs backwards at midnight.
    std::int64_t Inicio = 0;
    std::int32_t Movimentos = 0;

    std::int16_t Casa(int x, int y) const { return Casas[static_cast<std::size_t>(Lado * y + x)]; }
    std::int16_t& Casa(int x, int y) { return Casas[static_cast<std::size_t>(Lado * y + x)]; }
};

}  // namespace sortilo
