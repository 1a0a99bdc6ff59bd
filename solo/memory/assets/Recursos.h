// Every picture, icon and sound compiled into the memory game, by the name the program loads it.
#pragma once

#include <array>
#include <string_view>

namespace varaduz::recursos {

// Bitmaps "101" to "124" (fruits and vegetables) and "201" to "224" (flags flying on a pole), 72 x 64, of which
// the 70 x 62 area from (1, 2) shows; "125" the red check mark on white.
inline constexpr std::string_view TipoFigura = "BITMAP";
inline constexpr int PrimeiroConjunto = 100;
inline constexpr int SegundoConjunto = 200;
inline constexpr int LarguraFigura = 72;
inline constexpr int AlturaFigura = 64;
inline constexpr int Certo = 125;
// The window icon: a 48 x 48 picture and an icon file of 16, 32 and 48. The pointer is the hand of controls/.
inline constexpr std::string_view IconePrograma = ":/ico/Varaduz.png";
inline constexpr std::string_view IconeArquivo = ":/ico/Varaduz.ico";

// Sounds are played by name under the type "SOM": thirteen card turns, four pairs found, the start and the end.
inline constexpr std::string_view TipoSom = "SOM";
inline constexpr std::array<std::string_view, 13> SonsVirada = {"B01", "B02", "B03", "B04", "B05", "B06", "B07",
                                                                 "B08", "B09", "B10", "B11", "B12", "B13"};
inline constexpr std::array<std::string_view, 4> SonsPar = {"OK1", "OK2", "OK3", "OK4"};
inline constexpr std::string_view SomInicio = "INICIO";
inline constexpr std::string_view SomFim = "FIM";

}  // namespace varaduz::recursos
