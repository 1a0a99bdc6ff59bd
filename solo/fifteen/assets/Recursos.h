// Every resource compiled into the fifteen-puzzle, by the name the program loads it.
#pragma once

#include <array>
#include <string_view>

namespace sortilo::recursos {

// The window icon: a 48 x 48 picture and an icon file of 16, 32 and 48; the tiles are drawn by the button.
inline constexpr std::string_view IconePrograma = ":/ico/Sortilo.png";
inline constexpr std::string_view IconeArquivo = ":/ico/Sortilo.ico";

inline constexpr std::array Todos = {IconePrograma, IconeArquivo};

}  // namespace sortilo::recursos
