// Every picture and icon compiled into Ravazuziv, by the name the program loads it.
#pragma once

#include <array>
#include <string_view>

namespace ravazuziv::recursos {

enum class Tipo { Imagem, Icone };

struct Recurso {
    std::string_view nome;  // the Qt resource path
    Tipo tipo;
    int largura = 0;  // pixels
    int altura = 0;
};

// The wait animation: three 32 × 32 frames side by side.
inline constexpr std::string_view Aguarde = ":/img/Aguarde.png";
// Taps and drain (16 colours): five 17 × 17 valves at x = 17·i and the 21 × 21 grate at (86, 0), their masks at y = 21.
inline constexpr std::string_view Torneira = ":/img/Torneira.png";
// The marker strip: player 1's frame at rows 0..49, the grey template at 50..99, player 2's at 100..149.
inline constexpr std::string_view Marcador = ":/img/Marcador.png";
// The water clock in colour (race on) and greyed (race off); the dial's centre is (11, 14).
inline constexpr std::string_view Cronometro = ":/img/Cronometro.png";
inline constexpr std::string_view CronometroCinza = ":/img/CronometroCinza.png";
// The shadow masks of the three sizes, 2S × S: the black window on white, then white on black.
inline constexpr std::array<std::string_view, 3> Sombras = {":/img/Sombra1.png", ":/img/Sombra2.png",
                                                            ":/img/Sombra3.png"};
// The end-of-game pictures: the trophy of a win, the pineapple and the apple core of a loss.
inline constexpr std::string_view Trofeu = ":/img/Trofeu.png";
inline constexpr std::string_view Abacaxi = ":/img/Abacaxi.png";
inline constexpr std::string_view Maca = ":/img/Maca.png";
// Six 32 × 32 frames of a splash: rows 0, 32, 64 in red, green, blue on black, masks at row 96.
inline constexpr std::string_view Respingo = ":/img/Respingo.png";
// The movement keys of both players and of the keypad.
inline constexpr std::string_view Teclas = ":/img/Teclas.png";
inline constexpr std::array<std::string_view, 2> Icones = {":/ico/Ravazuziv32.png", ":/ico/Ravazuziv48.png"};
// The "kwl" type's icon, a page with the program's picture.
inline constexpr std::string_view IconeKWL = ":/ico/kwl.png";

inline constexpr std::array Todos = {
    Recurso{Aguarde, Tipo::Imagem, 96, 32},
    Recurso{Torneira, Tipo::Imagem, 107, 42},
    Recurso{Marcador, Tipo::Imagem, 50, 150},
    Recurso{Cronometro, Tipo::Imagem, 23, 25},
    Recurso{CronometroCinza, Tipo::Imagem, 23, 25},
    Recurso{Sombras[0], Tipo::Imagem, 236, 118},
    Recurso{Sombras[1], Tipo::Imagem, 172, 86},
    Recurso{Sombras[2], Tipo::Imagem, 108, 54},
    Recurso{Trofeu, Tipo::Imagem, 42, 50},
    Recurso{Abacaxi, Tipo::Imagem, 36, 50},
    Recurso{Maca, Tipo::Imagem, 36, 50},
    Recurso{Respingo, Tipo::Imagem, 192, 128},
    Recurso{Teclas, Tipo::Imagem, 237, 94},
    Recurso{Icones[0], Tipo::Icone, 32, 32},
    Recurso{Icones[1], Tipo::Icone, 48, 48},
    Recurso{IconeKWL, Tipo::Icone, 48, 48},
};

// The pictures the start-up reads before the first frame, decoded ahead while the application is being built.
inline constexpr std::array<std::string_view, 11> FigurasDaAbertura = {
    Torneira,
    Marcador,
    Respingo,
    ":/img/Sombra1.png",
    ":/img/Sombra2.png",
    ":/img/Sombra3.png",
    Cronometro,
    CronometroCinza,
    Abacaxi,
    Maca,
    Trofeu,
};

}  // namespace ravazuziv::recursos
