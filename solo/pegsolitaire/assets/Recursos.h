// Every picture and data resource compiled into the peg-solitaire program, by the name the program loads it.
#pragma once

#include <array>
#include <string_view>

namespace pinolo::recursos {

struct Recurso {
    std::string_view nome;  // the Qt resource path
    int largura = 0;
    int altura = 0;
};

// The sprite sheet: shaded pegs on black at x 0, their masks at x 22, the columns at x 44 and 66 black.
inline constexpr Recurso Pedras{":/img/Pedras.png", 88, 66};
// The editor's buttons: new document, diskette, cross.
inline constexpr Recurso Novo{":/img/Novo.png", 16, 17};
inline constexpr Recurso Salvar{":/img/Salvar.png", 16, 17};
inline constexpr Recurso Excluir{":/img/Excluir.png", 16, 17};
inline constexpr Recurso ComoJogar{":/img/ComoJogar.png", 48, 48};

inline constexpr std::array<Recurso, 3> IconesJanela = {{
    {":/ico/Pinolo16.png", 16, 16},
    {":/ico/Pinolo32.png", 32, 32},
    {":/ico/Pinolo48.png", 48, 48},
}};

inline constexpr std::array Figuras = {Pedras, Novo, Salvar, Excluir, ComoJogar,
                                       IconesJanela[0], IconesJanela[1], IconesJanela[2]};

// The default custom boards ("CUSTOM" 101): 460 bytes, built from dados/Padroes.txt.
inline constexpr std::string_view Padroes = ":/custom/101";

// The pictures the start-up reads before the first frame, decoded ahead while the application is being built.
inline constexpr std::array<std::string_view, 1> FigurasDaAbertura = {
    ":/img/Pedras.png",
};

}  // namespace pinolo::recursos
