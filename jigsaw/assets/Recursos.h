// What the jigsaw ships: the edge curves compiled in and the pictures of the three level folders beside it.
#pragma once

#include <array>
#include <string_view>

namespace dazove::recursos {

// Curves by type and number: ":/H/1001" to ":/H/1052" and ":/H/5001" to ":/H/5052"; "V" likewise from 2001
// and 6001. Each is a bare array of (x, y) pairs of little-endian 32-bit integers.
inline constexpr std::string_view TipoHorizontal = "H";
inline constexpr std::string_view TipoVertical = "V";
inline constexpr std::array<int, 4> BasesDasCurvas = {1000, 2000, 5000, 6000};

struct Figura {
    std::string_view caminho;  // relative to the program's folder
    int largura;
    int altura;
};

// The pictures of each level, the sizes they are drawn at.
inline constexpr std::array Figuras = {
    Figura{"Facil/Azulejos.bmp", 256, 192},  Figura{"Facil/Barcos.jpg", 256, 192},
    Figura{"Facil/Casario.emf", 256, 192},   Figura{"Facil/Farol.jpg", 256, 192},
    Figura{"Facil/Frutas.jpg", 256, 192},    Figura{"Facil/Praia.jpg", 256, 192},
    Figura{"Medio/Baia.jpg", 384, 256},      Figura{"Medio/Farol.jpg", 384, 256},
    Figura{"Medio/Flores.jpg", 384, 256},    Figura{"Medio/Frutas.bmp", 384, 256},
    Figura{"Medio/Passaros.jpg", 384, 256},  Figura{"Medio/Pipas.emf", 384, 256},
    Figura{"Dificil/Azulejos.bmp", 384, 384}, Figura{"Dificil/Baia.jpg", 384, 384},
    Figura{"Dificil/Barcos.jpg", 384, 384},  Figura{"Dificil/Flores.jpg", 384, 384},
    Figura{"Dificil/Passaros.jpg", 384, 384}, Figura{"Dificil/Praia.jpg", 384, 384},
    Figura{"Dificil/Vitral.emf", 384, 384},
};

// The program's icon and the saved game's icon (16, 32 and 48 pixels; the PNG is the 48 for the desktop entry).
inline constexpr std::string_view IconePrograma = ":/ico/Dazove.ico";
inline constexpr std::string_view IconeProgramaPng = ":/ico/Dazove.png";
inline constexpr std::string_view IconeArquivo = ":/ico/qce.ico";
inline constexpr std::string_view IconeArquivoPng = ":/ico/qce.png";
// The colour button's picture: its magenta RGB(255, 0, 255) lets the chosen colour show.
inline constexpr std::string_view FiguraBorda = ":/img/Borda.bmp";
// Sounds, played by name under the type "SOM".
inline constexpr std::string_view TipoSom = "SOM";
inline constexpr std::string_view SomEncaixe = "ENCAIXE";
inline constexpr std::array<std::string_view, 2> SonsFim = {"FIM1", "FIM2"};

}  // namespace dazove::recursos
