// Every picture and icon compiled into the unscrambler, by the name the program loads it.
#pragma once

#include <array>
#include <string_view>

namespace shuffrel::recursos {

// The window's ground, RGB(192, 227, 249), which every picture of the balloon strip is drawn on.
inline constexpr unsigned CorFundo = 0xF9E3C0;  // &HBBGGRR

// The clouds along the top of the window, 633 x 100, fading into the ground.
inline constexpr std::string_view Nuvens = ":/img/Nuvens.png";
// The lettering "Qual é a palavra?", about 160 x 22.
inline constexpr std::string_view Titulo = ":/img/Titulo.png";
// The banner behind the hint, 451 x 44.
inline constexpr std::string_view BannerDica = ":/img/Dica.png";
// The balloon with 4, 3, 2 and 1 sandbags, 109 x 158 each.
inline constexpr std::array<std::string_view, 4> Sacos = {":/img/Sacos0.png", ":/img/Sacos1.png", ":/img/Sacos2.png",
                                                          ":/img/Sacos3.png"};
inline constexpr int LarguraBalao = 109;
inline constexpr int AlturaBalao = 158;
// The six frames of a balloon without sandbags flying away, growing smaller.
inline constexpr std::array<std::string_view, 6> Voo = {":/img/Voo0.png", ":/img/Voo1.png", ":/img/Voo2.png",
                                                        ":/img/Voo3.png", ":/img/Voo4.png", ":/img/Voo5.png"};
struct Tamanho {
    int largura, altura;
};
inline constexpr std::array<Tamanho, 6> TamanhosVoo = {{{109, 158}, {100, 147}, {88, 126}, {48, 68}, {21, 31}, {14, 21}}};
// The round key buttons of seats 0 to 4, showing 1, 3, 5, 7 and 9, 29 x 30.
inline constexpr std::array<std::string_view, 5> Botoes = {":/img/Botao1.png", ":/img/Botao3.png", ":/img/Botao5.png",
                                                           ":/img/Botao7.png", ":/img/Botao9.png"};
// The answer dialog's digit strip, 130 x 21: digit d in the 12 x 21 pixels from x = 13 d.
inline constexpr std::string_view Digitos = ":/img/Digitos.png";
// The end dialog's trophy, 63 x 90.
inline constexpr std::string_view Trofeu = ":/img/Trofeu.png";
// The window icon: a 48 x 48 picture and an icon file of 16, 32 and 48.
inline constexpr std::string_view IconePrograma = ":/ico/Shuffrel.png";
inline constexpr std::string_view IconeArquivo = ":/ico/Shuffrel.ico";

// The pictures the start-up reads before the first frame, decoded ahead while the application is being built.
inline constexpr std::array<std::string_view, 20> FigurasDaAbertura = {
    ":/img/Sacos0.png",
    ":/img/Sacos1.png",
    ":/img/Sacos2.png",
    ":/img/Sacos3.png",
    ":/img/Voo0.png",
    ":/img/Voo1.png",
    ":/img/Voo2.png",
    ":/img/Voo3.png",
    ":/img/Voo4.png",
    ":/img/Voo5.png",
    Digitos,
    Trofeu,
    Nuvens,
    Titulo,
    BannerDica,
    ":/img/Botao1.png",
    ":/img/Botao3.png",
    ":/img/Botao5.png",
    ":/img/Botao7.png",
    ":/img/Botao9.png",
};

}  // namespace shuffrel::recursos
