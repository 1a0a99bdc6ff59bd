// Every picture and icon compiled into the reversi program, by the name the program loads it.
#pragma once

#include <array>
#include <string_view>

namespace reversi::recursos {

struct Recurso {
    std::string_view nome;  // the Qt resource path
    int largura;            // pixels; an icon file lists its largest image
    int altura;
};

// imgJogo 1 to 7: White and Black disc, plain square, legal-move marker (40 x 40), small White and Black disc
// (20 x 20), the hint and computer-move marker (40 x 40). Element 0 is unused, as the pictures count from 1.
inline constexpr std::array<std::string_view, 8> FigurasJogo = {
    "", ":/img/imgJogo1.png", ":/img/imgJogo2.png", ":/img/imgJogo3.png", ":/img/imgJogo4.png",
    ":/img/imgJogo5.png", ":/img/imgJogo6.png", ":/img/imgJogo7.png",
};

inline constexpr std::string_view IconePrograma = ":/ico/Reversi.ico";

// The squares' green in every 40 x 40 picture, RGB.
inline constexpr int VerdeCasaR = 0, VerdeCasaG = 128, VerdeCasaB = 0;

inline constexpr std::array Todos = {
    Recurso{":/img/imgJogo1.png", 40, 40}, Recurso{":/img/imgJogo2.png", 40, 40},
    Recurso{":/img/imgJogo3.png", 40, 40}, Recurso{":/img/imgJogo4.png", 40, 40},
    Recurso{":/img/imgJogo5.png", 20, 20}, Recurso{":/img/imgJogo6.png", 20, 20},
    Recurso{":/img/imgJogo7.png", 40, 40}, Recurso{":/ico/Reversi.ico", 48, 48},
    Recurso{":/ico/Reversi.png", 48, 48},
};

// The pictures the start-up reads before the first frame, decoded ahead while the application is being built.
inline constexpr std::array<std::string_view, 8> FigurasDaAbertura = {
    ":/img/imgJogo1.png",
    ":/img/imgJogo2.png",
    ":/img/imgJogo3.png",
    ":/img/imgJogo4.png",
    ":/img/imgJogo5.png",
    ":/img/imgJogo6.png",
    ":/img/imgJogo7.png",
    ":/controls/Mao.png",
};

}  // namespace reversi::recursos
