// The morris program's module data: the game, the players' names and colours, the program's names.
#pragma once

#include <QString>

#include <array>

#include "boardgames/morris/Regras.h"

namespace zudaro {

// The program's title: the settings section, the caption of its messages.
inline constexpr char TituloPrograma[] = "Zudaro 2.0";
inline constexpr int NumeroDeCores = 12;

struct ZudaroModulo {
    Jogo jogo;
    // At most 16 characters each, as typed in the players dialog.
    std::array<QString, 2> NomeJogador;
    // Cells of the piece strips, 0 to 11; the two always differ.
    std::array<int, 2> CorJogador{0, 1};
};

}  // namespace zudaro
