// Every picture, pointer and icon compiled into the block puzzle, by the name the program loads it.
#pragma once

#include <QString>

#include <array>
#include <string_view>

namespace tessalyne::recursos {

enum class Tipo { Cursor, Icone, Figura };

struct Recurso {
    std::string_view nome;  // the Qt resource path
    Tipo tipo;
    int largura = 0;
    int altura = 0;
    int pontoX = 0;  // hot spot, for the pointers
    int pontoY = 0;
};

inline QString Nome(const Recurso& r) { return QString::fromLatin1(r.nome.data(), static_cast<qsizetype>(r.nome.size())); }

// The board pointers of kinds 0 to 6 (icon resources 11, 21, 22, 31 to 34): the piece at 16-pixel cells, the
// hot spot in the cell the pointer stands in when the shadow follows it.
inline constexpr std::array<Recurso, 7> Cursores = {{
    {":/cur/11.png", Tipo::Cursor, 32, 32, 8, 8},
    {":/cur/21.png", Tipo::Cursor, 32, 32, 8, 8},
    {":/cur/22.png", Tipo::Cursor, 32, 32, 8, 8},
    {":/cur/31.png", Tipo::Cursor, 32, 32, 8, 8},
    {":/cur/32.png", Tipo::Cursor, 32, 32, 24, 8},
    {":/cur/33.png", Tipo::Cursor, 32, 32, 24, 24},
    {":/cur/34.png", Tipo::Cursor, 32, 32, 8, 24},
}};

// The window's and the "tsy" type's icon.
inline constexpr std::array<Recurso, 2> IconesJanela = {{
    {":/ico/Tessalyne32.png", Tipo::Icone, 32, 32},
    {":/ico/Tessalyne48.png", Tipo::Icone, 48, 48},
}};
inline constexpr Recurso IconeTSY{":/ico/tsy.png", Tipo::Icone, 48, 48};

// Image2, the selection arrow; Picture6, the padlock and its mask.
inline constexpr Recurso Seta{":/img/Seta.png", Tipo::Figura, 27, 32};
inline constexpr Recurso Cadeado{":/img/Cadeado.png", Tipo::Figura, 30, 18};
// Picture4 and Picture7, the counters' digit strips, black on transparent.
inline constexpr Recurso DigitosGrandes{":/img/DigitosGrandes.png", Tipo::Figura, 170, 32};
inline constexpr Recurso DigitosPequenos{":/img/DigitosPequenos.png", Tipo::Figura, 100, 15};
// Picture11, the built-in symbols on black (animals on top, fruits below); Picture10, their masks.
inline constexpr Recurso Simbolos{":/img/Simbolos.png", Tipo::Figura, 192, 96};
inline constexpr Recurso Mascaras{":/img/Mascaras.png", Tipo::Figura, 192, 96};
// The help window's picture.
inline constexpr Recurso FiguraAjuda{":/img/Ajuda.png", Tipo::Figura, 638, 477};

inline constexpr std::array Todos = {Cursores[0], Cursores[1], Cursores[2], Cursores[3], Cursores[4],
                                     Cursores[5], Cursores[6], IconesJanela[0], IconesJanela[1], IconeTSY, Seta,
                                     Cadeado, DigitosGrandes, DigitosPequenos, Simbolos, Mascaras, FiguraAjuda};

// The pictures the start-up reads before the first frame, decoded ahead while the application is being built.
inline constexpr std::array<std::string_view, 14> FigurasDaAbertura = {
    ":/controls/Mao.png",
    ":/img/Seta.png",
    ":/img/Mascaras.png",
    ":/img/Simbolos.png",
    ":/img/Cadeado.png",
    ":/img/DigitosGrandes.png",
    ":/img/DigitosPequenos.png",
    ":/cur/11.png",
    ":/cur/21.png",
    ":/cur/22.png",
    ":/cur/31.png",
    ":/cur/32.png",
    ":/cur/33.png",
    ":/cur/34.png",
};

}  // namespace tessalyne::recursos
