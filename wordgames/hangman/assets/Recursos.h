// Every picture, pointer and icon compiled into the hangman, by the name the program loads it.
#pragma once

#include <array>
#include <string_view>

namespace rodir::recursos {

struct Recurso {
    std::string_view nome;  // the Qt resource path
    int largura;
    int altura;
};

inline constexpr std::string_view Figuras = ":/img/Figuras.png";
inline constexpr std::string_view Forca = ":/img/Forca.png";
inline constexpr std::string_view Enforcado = ":/img/Enforcado.png";
inline constexpr std::string_view Digitos = ":/img/Digitos.png";
inline constexpr std::string_view Dica = ":/img/Dica.png";
inline constexpr std::string_view DicaAberta = ":/img/DicaAberta.png";
inline constexpr std::array<std::string_view, 2> Perdeu = {":/img/Perdeu0.png", ":/img/Perdeu1.png"};
inline constexpr std::string_view Venceu = ":/img/Venceu.png";
inline constexpr std::string_view Urubu = ":/img/Urubu.png";
inline constexpr std::string_view Ponteiro = ":/cur/Dica.cur";
inline constexpr std::string_view Icone = ":/ico/Rodir.ico";

inline constexpr std::array<Recurso, 12> Todos = {{
    {Figuras, 197, 874},
    {Forca, 73, 146},
    {Enforcado, 105, 146},
    {Digitos, 130, 21},
    {Dica, 87, 33},
    {DicaAberta, 620, 33},
    {Perdeu[0], 36, 50},
    {Perdeu[1], 36, 50},
    {Venceu, 36, 50},
    {Urubu, 72, 72},
    {Ponteiro, 32, 32},
    {Icone, 48, 48},
}};

// The pictures the start-up reads before the first frame, decoded ahead while the application is being built.
inline constexpr std::array<std::string_view, 11> FigurasDaAbertura = {
    Figuras,
    Forca,
    Enforcado,
    Digitos,
    Dica,
    DicaAberta,
    Venceu,
    ":/img/Perdeu0.png",
    ":/img/Perdeu1.png",
    Urubu,
    Ponteiro,
};

}  // namespace rodir::recursos
