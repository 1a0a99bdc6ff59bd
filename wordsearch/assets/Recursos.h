// Every picture, icon and sound compiled into the word search, by the name the program loads it.
#pragma once

#include <array>
#include <string_view>

namespace ruvuzeze::recursos {

enum class Tipo { Som, Imagem, Icone };

struct Recurso {
    std::string_view nome;  // the Qt resource path
    Tipo tipo;
    int largura = 0;  // pixels; 0 for sounds
    int altura = 0;
};

// Sounds are played by resource type and name: ":/" type "/" name.
inline constexpr std::string_view TipoSons = "OUTROS";
inline constexpr std::array<std::string_view, 3> SonsAchou = {"OK1", "OK2", "OK3"};
inline constexpr std::array<std::string_view, 4> SonsDesistir = {"DESISTIR1", "DESISTIR2", "DESISTIR3", "DESISTIR4"};
inline constexpr std::string_view SomFim = "FIM";

// The word list's background: pixel (0, 0) the dark line colour, (1, 1) the paper, a heading above y = 56 and
// two clear columns for the labels (x 30 and 140, y 60 to 300).
inline constexpr std::string_view FundoPalavras = ":/img/Picture2.png";
inline constexpr std::string_view IconePrograma = ":/ico/Ruvuzeze.png";
inline constexpr std::string_view IconeProgramaArquivo = ":/ico/Ruvuzeze.ico";
inline constexpr std::string_view IconeDocumento = ":/ico/cpe.png";
inline constexpr std::string_view IconeDocumentoArquivo = ":/ico/cpe.ico";

inline constexpr std::array Todos = {
    Recurso{":/OUTROS/OK1", Tipo::Som},
    Recurso{":/OUTROS/OK2", Tipo::Som},
    Recurso{":/OUTROS/OK3", Tipo::Som},
    Recurso{":/OUTROS/DESISTIR1", Tipo::Som},
    Recurso{":/OUTROS/DESISTIR2", Tipo::Som},
    Recurso{":/OUTROS/DESISTIR3", Tipo::Som},
    Recurso{":/OUTROS/DESISTIR4", Tipo::Som},
    Recurso{":/OUTROS/FIM", Tipo::Som},
    Recurso{FundoPalavras, Tipo::Imagem, 238, 340},
    Recurso{IconePrograma, Tipo::Icone, 48, 48},
    Recurso{IconeProgramaArquivo, Tipo::Icone, 48, 48},
    Recurso{IconeDocumento, Tipo::Icone, 48, 48},
    Recurso{IconeDocumentoArquivo, Tipo::Icone, 48, 48},
};

// The pictures the start-up reads before the first frame, decoded ahead while the application is being built.
inline constexpr std::array<std::string_view, 1> FigurasDaAbertura = {
    FundoPalavras,
};

}  // namespace ruvuzeze::recursos
