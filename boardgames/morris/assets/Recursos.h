// Every picture and icon compiled into Zudaro, by the name the program loads it.
#pragma once

#include <array>
#include <string_view>

namespace zudaro::recursos {

enum class Tipo { Imagem, Mascara, Icone };

struct Recurso {
    std::string_view nome;  // the Qt resource path
    Tipo tipo;
    int largura = 0;  // pixels
    int altura = 0;
};

// The board texture: its top-left 430 × 43 pixels are stacked ten times, so its rows wrap without a seam.
inline constexpr std::string_view Textura = ":/img/Textura.png";
// Twelve large pieces, 55 × 56 each, colour c at x = 55·c, on black; and their one mask.
inline constexpr std::string_view Pecas = ":/img/Pecas.png";
inline constexpr std::string_view MascaraPeca = ":/img/MascaraPeca.png";
// Twelve small pieces of 33 × 33 in the same order, their mask at x = 396.
inline constexpr std::string_view PecasPequenas = ":/img/PecasPequenas.png";
// The mill picture, 136 × 96 at x = 0 on black, its mask at x = 136.
inline constexpr std::string_view Moinho = ":/img/Moinho.png";
inline constexpr std::array<std::string_view, 3> Icones = {":/ico/Zudaro16.png", ":/ico/Zudaro32.png",
                                                           ":/ico/Zudaro48.png"};

inline constexpr int LarguraPeca = 55;
inline constexpr int AlturaPeca = 56;
inline constexpr int LadoPequena = 33;
inline constexpr int MascaraPequenaX = 396;
inline constexpr int LarguraMoinho = 136;
inline constexpr int AlturaMoinho = 96;

inline constexpr std::array Todos = {
    Recurso{Textura, Tipo::Imagem, 430, 43},
    Recurso{Pecas, Tipo::Imagem, 660, 56},
    Recurso{MascaraPeca, Tipo::Mascara, 55, 56},
    Recurso{PecasPequenas, Tipo::Imagem, 429, 33},
    Recurso{Moinho, Tipo::Imagem, 272, 96},
    Recurso{Icones[0], Tipo::Icone, 16, 16},
    Recurso{Icones[1], Tipo::Icone, 32, 32},
    Recurso{Icones[2], Tipo::Icone, 48, 48},
};

// The pictures the start-up reads before the first frame, decoded ahead while the application is being built.
inline constexpr std::array<std::string_view, 5> FigurasDaAbertura = {
    Textura,
    Pecas,
    MascaraPeca,
    PecasPequenas,
    Moinho,
};

}  // namespace zudaro::recursos
