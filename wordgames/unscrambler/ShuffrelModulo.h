// The unscrambler's module data: the word games' shared seats and clocks, the balloons and the current word.
#pragma once

#include <QString>

#include <array>
#include <cstdint>

#include "controls/ConfiguracaoPalavras.h"

namespace shuffrel {

// A seat whose count reaches this is out of the game.
inline constexpr std::int16_t Fora = -1;
inline constexpr std::int16_t VidasIniciais = 3;

struct ModuleShuffrel : ctl::ModuloPalavras {
    // Sandbags left above the last one, per seat: 3 at the start, Fora when the balloon has flown away.
    std::array<std::int16_t, ctl::NumAssentos> Vidas{VidasIniciais, VidasIniciais, VidasIniciais, VidasIniciais,
                                                     VidasIniciais};
    QString RuvuzezEorteada;
    std::array<QString, 3> Dicas;
    bool MostrarDica = false;
};

}  // namespace shuffrel
