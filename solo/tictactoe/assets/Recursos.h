// Every cursor and icon compiled into the tic-tac-toe program, by the name the program loads it.
#pragma once

#include <array>
#include <string_view>

namespace dadid::recursos {

enum class Tipo { Cursor, Icone };

struct Recurso {
    std::string_view nome;  // the Qt resource path
    Tipo tipo;
    int largura = 0;
    int altura = 0;
    int pontoX = 0;  // hot spot, for the pointers
    int pontoY = 0;
};

// The pointers over the board: the symbol to play, and the no-entry sign (icon 101); hot spots at the centre.
inline constexpr Recurso CursorX{":/cur/X.png", Tipo::Cursor, 32, 32, 16, 16};
inline constexpr Recurso CursorO{":/cur/O.png", Tipo::Cursor, 32, 32, 16, 16};
inline constexpr Recurso Icone101{":/ico/101.png", Tipo::Cursor, 32, 32, 16, 16};

// The window icon in its three sizes.
inline constexpr std::array<Recurso, 3> IconesJanela = {{
    {":/ico/Dadid16.png", Tipo::Icone, 16, 16},
    {":/ico/Dadid32.png", Tipo::Icone, 32, 32},
    {":/ico/Dadid48.png", Tipo::Icone, 48, 48},
}};

inline constexpr std::array Todos = {CursorX, CursorO, Icone101, IconesJanela[0], IconesJanela[1], IconesJanela[2]};

// The pictures the start-up reads before the first frame, decoded ahead while the application is being built.
inline constexpr std::array<std::string_view, 3> FigurasDaAbertura = {
    ":/cur/X.png",
    ":/cur/O.png",
    ":/ico/101.png",
};

}  // namespace dadid::recursos
