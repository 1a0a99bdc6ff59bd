// The battleship's game data: the two seas, the parts hit, whose turn it is and each board's ship style.
#pragma once

#include <array>
#include <cstdint>

namespace naval {

inline constexpr int Tabuleiros = 2;
inline constexpr int Colunas = 8;
inline constexpr int Linhas = 3;
inline constexpr int LarguraCelula = 72;
inline constexpr int AlturaCelula = 64;
inline constexpr int Estilos = 4;

// Cell codes of a sea.
inline constexpr std::int16_t Agua = 0;         // water, not shot
inline constexpr std::int16_t PrimeiraParte = 1; // 1, 2, 3 the three-cell ship; 4, 5 the two-cell ship; 6 the one-cell ship
inline constexpr std::int16_t UltimaParte = 6;
inline constexpr std::int16_t Atirado = 7;      // shot, water or ship

struct NavalModulo {
    // Mar[b][c][r]: board b (0 top, 1 bottom), column c, row r.
    std::array<std::array<std::array<std::int16_t, Linhas>, Colunas>, Tabuleiros> Mar{};
    // Atingido[b][k], k = 1 to 6: that ship part has been hit (element 0 unused).
    std::array<std::array<bool, UltimaParte + 1>, Tabuleiros> Atingido{};
    // The board the player to move shoots at.
    std::int16_t TabuleiroDaVez = 0;
    bool JogoEmAndamento = false;
    // Each board's ship style, the row of the ship picture its hits are drawn from.
    std::array<int, Tabuleiros> Estilo{};

    std::int16_t Celula(int b, int c, int r) const {
        return Mar[static_cast<std::size_t>(b)][static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
    }
    std::int16_t& Celula(int b, int c, int r) {
        return Mar[static_cast<std::size_t>(b)][static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
    }
    bool Parte(int b, int k) const { return Atingido[static_cast<std::size_t>(b)][static_cast<std::size_t>(k)]; }
};

}  // namespace naval
