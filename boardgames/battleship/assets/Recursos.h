// Every picture, cursor, icon and sound compiled into the battleship, by the name the program loads it.
#pragma once

#include <array>
#include <string_view>

namespace naval::recursos {

enum class Tipo { Som, Imagem, Cursor, Icone };

struct Recurso {
    std::string_view nome;  // the Qt resource path
    Tipo tipo;
    int largura = 0;        // pixels; 0 for sounds
    int altura = 0;
};

// Ship pictures: four styles of one 64-pixel row; three-cell ship x 0..215, two-cell 216..359, one-cell 360..431.
inline constexpr std::string_view FiguraNavios = ":/img/Navios.png";
inline constexpr std::string_view FiguraOndas = ":/img/Ondas.png";
inline constexpr std::string_view FiguraBandeira = ":/img/Bandeira.png";
// The skull is drawn with OR over its mask drawn with AND: black around the figure, white around the mask's.
inline constexpr std::string_view FiguraCaveira = ":/img/Caveira.png";
inline constexpr std::string_view FiguraMascara = ":/img/Mascara.png";
// Cursor resource 101, the crosshair; its hot spot is its centre.
inline constexpr std::string_view CursorMira = ":/CURSOR/101";
inline constexpr int MiraX = 16;
inline constexpr int MiraY = 16;
inline constexpr std::string_view IconePrograma = ":/ico/Naval.png";
inline constexpr std::string_view IconeArquivo = ":/ico/Naval.ico";

// Sounds are played by name under the type "SOM": thirteen splashes, four explosions and the fanfare.
inline constexpr std::string_view TipoSom = "SOM";
inline constexpr std::array<std::string_view, 13> SonsAgua = {"B01", "B02", "B03", "B04", "B05", "B06", "B07",
                                                               "B08", "B09", "B10", "B11", "B12", "B13"};
inline constexpr std::array<std::string_view, 4> SonsAcerto = {"OK1", "OK2", "OK3", "OK4"};
inline constexpr std::string_view SomFim = "FIM";

inline constexpr std::array Todos = {
    Recurso{":/SOM/B01", Tipo::Som}, Recurso{":/SOM/B02", Tipo::Som}, Recurso{":/SOM/B03", Tipo::Som},
    Recurso{":/SOM/B04", Tipo::Som}, Recurso{":/SOM/B05", Tipo::Som}, Recurso{":/SOM/B06", Tipo::Som},
    Recurso{":/SOM/B07", Tipo::Som}, Recurso{":/SOM/B08", Tipo::Som}, Recurso{":/SOM/B09", Tipo::Som},
    Recurso{":/SOM/B10", Tipo::Som}, Recurso{":/SOM/B11", Tipo::Som}, Recurso{":/SOM/B12", Tipo::Som},
    Recurso{":/SOM/B13", Tipo::Som}, Recurso{":/SOM/OK1", Tipo::Som}, Recurso{":/SOM/OK2", Tipo::Som},
    Recurso{":/SOM/OK3", Tipo::Som}, Recurso{":/SOM/OK4", Tipo::Som}, Recurso{":/SOM/FIM", Tipo::Som},

    Recurso{FiguraNavios, Tipo::Imagem, 432, 256},
    Recurso{FiguraOndas, Tipo::Imagem, 72, 64},
    Recurso{FiguraBandeira, Tipo::Imagem, 72, 64},
    Recurso{FiguraCaveira, Tipo::Imagem, 124, 188},
    Recurso{FiguraMascara, Tipo::Imagem, 124, 188},
    Recurso{CursorMira, Tipo::Cursor, 32, 32},
    // The window icon: a 48 x 48 picture and an icon file of 16, 32 and 48.
    Recurso{IconePrograma, Tipo::Icone, 48, 48},
    Recurso{IconeArquivo, Tipo::Icone, 48, 48},
};

// The pictures the start-up reads before the first frame, decoded ahead while the application is being built.
inline constexpr std::array<std::string_view, 6> FigurasDaAbertura = {
    IconePrograma,
    FiguraNavios,
    FiguraOndas,
    FiguraCaveira,
    FiguraMascara,
    FiguraBandeira,
};

}  // namespace naval::recursos
