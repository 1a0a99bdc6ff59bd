// Every picture and icon compiled into General, by the name the program loads it.
#pragma once

#include <array>
#include <string_view>

namespace general::recursos {

enum class Tipo { Imagem, Icone };

struct Recurso {
    std::string_view nome;  // the Qt resource path
    Tipo tipo;
    int largura = 0;  // pixels
    int altura = 0;
};

// Six faces in a row, one pip at x = 0 to six at the right, each on the tray's colour.
inline constexpr std::string_view DadosGrandes = ":/img/DadosGrandes.png";
inline constexpr std::string_view DadosMedios = ":/img/DadosMedios.png";
inline constexpr std::string_view DadosPequenos = ":/img/DadosPequenos.png";
// Turned dice for the roll and the idle animation.
inline constexpr std::string_view DadosGirando = ":/img/DadosGirando.png";
// Three lamps of 13 × 13: grey (no game), green (a roll left), red (a roll spent).
inline constexpr std::string_view Luzes = ":/img/Luzes.png";
// The preview label: yellow inside (1, 1)-(36, 14), black border, grey shadow.
inline constexpr std::string_view Etiqueta = ":/img/Etiqueta.png";
// The score sheet with its row labels and rules; the header band and the score columns free.
inline constexpr std::string_view Folha = ":/img/Folha.png";
// The row marker of the player to move, a black triangle pointing right.
inline constexpr std::string_view Marcador = ":/img/Marcador.png";
inline constexpr std::array<std::string_view, 3> Icones = {":/ico/General16.png", ":/ico/General32.png",
                                                           ":/ico/General48.png"};

struct Celula {
    int largura, altura;
};
inline constexpr Celula Grande{60, 68};
inline constexpr Celula Medio{45, 51};
inline constexpr Celula Pequeno{29, 32};
inline constexpr Celula Girando{27, 29};
inline constexpr int LadoLuz = 13;

inline constexpr std::array Todos = {
    Recurso{DadosGrandes, Tipo::Imagem, 6 * Grande.largura, Grande.altura},
    Recurso{DadosMedios, Tipo::Imagem, 6 * Medio.largura, Medio.altura},
    Recurso{DadosPequenos, Tipo::Imagem, 6 * Pequeno.largura, Pequeno.altura},
    Recurso{DadosGirando, Tipo::Imagem, 6 * Girando.largura, Girando.altura},
    Recurso{Luzes, Tipo::Imagem, 3 * LadoLuz, LadoLuz},
    Recurso{Etiqueta, Tipo::Imagem, 41, 18},
    Recurso{Folha, Tipo::Imagem, 471, 315},
    Recurso{Marcador, Tipo::Imagem, 4, 7},
    Recurso{Icones[0], Tipo::Icone, 16, 16},
    Recurso{Icones[1], Tipo::Icone, 32, 32},
    Recurso{Icones[2], Tipo::Icone, 48, 48},
};

// The pictures the start-up reads before the first frame, decoded ahead while the application is being built.
inline constexpr std::array<std::string_view, 8> FigurasDaAbertura = {
    DadosGrandes,
    DadosPequenos,
    DadosGirando,
    Luzes,
    Marcador,
    DadosMedios,
    Etiqueta,
    Folha,
};

}  // namespace general::recursos
