// Every picture, cursor, icon and sound compiled into the crossword, by the name the program loads it.
#pragma once

#include <array>
#include <string_view>

namespace zadorira::recursos {

enum class Tipo { Som, Imagem, Cursor, Icone };

struct Recurso {
    std::string_view nome;  // the Qt resource path
    Tipo tipo;
    int largura = 0;        // pixels; 0 for sounds
    int altura = 0;
    int pontoX = 0;         // cursor hot spot
    int pontoY = 0;
};

// Sounds are played by resource type and name: ":/" type "/" name.
inline constexpr std::array<std::string_view, 4> SonsTecla = {"B01", "B02", "B03", "B04"};
inline constexpr std::string_view TipoSomTecla = "BOTAO";
inline constexpr std::string_view TipoOutrosSons = "OUTROS";

// One hint-panel background per identifier colour 8..15, element (colour - 8) of imgBack.
inline constexpr std::array<std::string_view, 8> FundosDicas = {
    ":/img/imgBack0.png", ":/img/imgBack1.png", ":/img/imgBack2.png", ":/img/imgBack3.png",
    ":/img/imgBack4.png", ":/img/imgBack5.png", ":/img/imgBack6.png", ":/img/imgBack7.png",
};

constexpr std::string_view FundoDicas(int corIdentificador) {
    // A colour outside 8..15 can only come from an edited settings store; it gets the default, 9.
    return (corIdentificador >= 8 && corIdentificador <= 15) ? FundosDicas[corIdentificador - 8] : FundosDicas[1];
}

// The board's start-screen picture for each cell size of the layouts (16, 18, 20).
constexpr std::string_view FiguraInicial(int tamanhoCelula) {
    return tamanhoCelula >= 20 ? ":/img/picJogoGrande.png"
         : tamanhoCelula >= 18 ? ":/img/picJogoMedio.png"
                               : ":/img/picJogo.png";
}

// The pointing hand of the board, the hint labels, the start menu and the links.
inline constexpr std::string_view CursorMao = ":/cur/Mao.png";
inline constexpr int CursorMaoX = 5;
inline constexpr int CursorMaoY = 0;

inline constexpr std::array Todos = {
    Recurso{":/BOTAO/B01", Tipo::Som},
    Recurso{":/BOTAO/B02", Tipo::Som},
    Recurso{":/BOTAO/B03", Tipo::Som},
    Recurso{":/BOTAO/B04", Tipo::Som},
    Recurso{":/OUTROS/OK1", Tipo::Som},
    Recurso{":/OUTROS/OK2", Tipo::Som},
    Recurso{":/OUTROS/OK3", Tipo::Som},
    Recurso{":/OUTROS/OK4", Tipo::Som},
    Recurso{":/OUTROS/ERROU1", Tipo::Som},
    Recurso{":/OUTROS/ERROU2", Tipo::Som},
    Recurso{":/OUTROS/FIM", Tipo::Som},
    Recurso{":/OUTROS/DESISTIR1", Tipo::Som},
    Recurso{":/OUTROS/DESISTIR2", Tipo::Som},

    // Glyph strip: capitals 8 x 14 at y 0, lower case 10 x 11 at y 15 and outlined at y 26, red capitals at y 37.
    Recurso{":/img/picFonte.png", Tipo::Imagem, 400, 56},
    // Cell texture tile.
    Recurso{":/img/picFundo.png", Tipo::Imagem, 19, 19},
    Recurso{FundosDicas[0], Tipo::Imagem, 237, 415},
    Recurso{FundosDicas[1], Tipo::Imagem, 237, 415},
    Recurso{FundosDicas[2], Tipo::Imagem, 237, 415},
    Recurso{FundosDicas[3], Tipo::Imagem, 237, 415},
    Recurso{FundosDicas[4], Tipo::Imagem, 237, 415},
    Recurso{FundosDicas[5], Tipo::Imagem, 237, 415},
    Recurso{FundosDicas[6], Tipo::Imagem, 237, 415},
    Recurso{FundosDicas[7], Tipo::Imagem, 237, 415},
    // Progress window's disc: three frames of 32 x 32 side by side.
    Recurso{":/img/picAni.png", Tipo::Imagem, 96, 32},
    // Start screen behind the start menu, one per board size.
    Recurso{":/img/picJogo.png", Tipo::Imagem, 360, 408},
    Recurso{":/img/picJogoMedio.png", Tipo::Imagem, 404, 458},
    Recurso{":/img/picJogoGrande.png", Tipo::Imagem, 448, 508},
    // About box banner (Image1, 4365 x 1470 twips).
    Recurso{":/img/Autor.png", Tipo::Imagem, 291, 98},
    // Custom-game editor: button pictures, the balloon's signs and the spreadsheet panel's picture.
    Recurso{":/img/btnNovo.png", Tipo::Imagem, 16, 16},
    Recurso{":/img/btnAbrir.png", Tipo::Imagem, 16, 16},
    Recurso{":/img/btnSalvar.png", Tipo::Imagem, 16, 16},
    Recurso{":/img/btnCriar.png", Tipo::Imagem, 16, 16},
    Recurso{":/img/btnSair.png", Tipo::Imagem, 16, 16},
    Recurso{":/img/imgInfo.png", Tipo::Imagem, 32, 32},
    Recurso{":/img/imgFechar.png", Tipo::Imagem, 16, 16},
    Recurso{":/img/imgPlanilha.png", Tipo::Imagem, 32, 32},

    Recurso{CursorMao, Tipo::Cursor, 32, 32, CursorMaoX, CursorMaoY},

    // Program and document icons: a 48 x 48 picture and an icon file of 16, 32 and 48.
    Recurso{":/ico/Zadorira.png", Tipo::Icone, 48, 48},
    Recurso{":/ico/Zadorira.ico", Tipo::Icone, 48, 48},
    Recurso{":/ico/kwc.png", Tipo::Icone, 48, 48},
    Recurso{":/ico/kwc.ico", Tipo::Icone, 48, 48},
    Recurso{":/ico/pcp.png", Tipo::Icone, 48, 48},
    Recurso{":/ico/pcp.ico", Tipo::Icone, 48, 48},
    Recurso{":/ico/pcb.png", Tipo::Icone, 48, 48},
    Recurso{":/ico/pcb.ico", Tipo::Icone, 48, 48},
};

// The pictures the start-up reads before the first frame, decoded ahead while the application is being built.
inline constexpr std::array<std::string_view, 5> FigurasDaAbertura = {
    ":/ico/Zadorira.png",
    ":/img/picFonte.png",
    ":/img/picFundo.png",
    ":/img/imgBack1.png",
    ":/img/picJogoGrande.png",
};

}  // namespace zadorira::recursos
