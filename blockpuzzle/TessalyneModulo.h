// The block puzzle's module data: the board's grids, the counters, the options, the selection and the look,
// one state that the main window and every dialog share.
#pragma once

#include <QString>

#include <array>
#include <cstdint>

#include "controls/ConfiguracaoPrograma.h"
#include "platform/Colors.h"

namespace tessalyne {

using ctl::NomeAplicativo;
// The program's title: its settings section and the name in its captions.
inline const QString TituloPrograma = QStringLiteral("Tessalyne 3.0");
// The title of the program's warnings.
inline const QString TituloAdverte = QStringLiteral("Orlim Quarvenich adverte");

inline constexpr int Colunas = 7;
inline constexpr int Linhas = 8;
inline constexpr int LadoCelula = 48;
// The code of the cells of a solution piece other than its anchor (the character "F").
inline constexpr std::uint8_t CodigoOutraCelula = 70;

// A grid indexed [column][row]; the columns 1..8 and rows 1..9 hold the board and its margin, index 0 is unused.
using Grade = std::array<std::array<std::uint8_t, Linhas + 2>, Colunas + 2>;

// The colour of the shadow markers when a piece is available, and when none of its kind is left.
inline constexpr plat::OleColor CorSombraLivre = plat::RGB(0, 0, 0);
inline constexpr plat::OleColor CorSombraEsgotada = plat::RGB(255, 0, 0);
// A custom figure's transparent colour before one is picked: button face, never a pixel's colour.
inline constexpr std::int32_t SemMascara = static_cast<std::int32_t>(0x8000000Fu);

struct ModTessalyne {
    // ---- The puzzle ----
    Grade Solucao{};
    Grade Montagem{};
    Grade GradePartes{};
    Grade GradeSimbolos{};
    std::array<std::uint8_t, 9> PecasRestantes{};   // kinds 0..8
    std::array<std::uint8_t, 9> PecasIniciais{};
    std::array<std::uint8_t, 4> ClassesRestantes{};  // classes 1..3
    std::array<std::uint8_t, 4> ClassesIniciais{};
    std::array<std::int16_t, 10> ColunasTravadas{};  // locked pieces 1..9
    std::array<std::int16_t, 10> LinhasTravadas{};
    std::array<std::uint8_t, 4> OrdemSimbolos{0, 0, 1, 2};  // symbols 1..3

    // ---- Options of the puzzle ----
    std::uint8_t Nivel = 2;
    bool TravarPecas = false;
    bool RotacaoLivre = true;
    bool ExibirSimbolosJogo = true;

    // The monotonic clock's seconds (Relogio) at which the play started; voided by moving it 50000 s back.
    double TempoInicial = 0;

    // ---- Selection, palette and shadow ----
    std::uint8_t TipoSelecionado = 0;
    bool SimbolosInvertidos = false;
    std::array<bool, 4> MascaraPeca{};
    std::int16_t ColunaSombra = 1;
    std::int16_t LinhaSombra = 1;
    bool PosicaoLivre = false;
    // The orientation values shown by the domino and the L pictures of the palette, 1 to 4.
    int OrientacaoDomino = 1;
    int OrientacaoL = 1;
    // The four shadow markers as the clicks read them: shown or not, and their colour.
    std::array<bool, 4> SombraVisivel{};
    plat::OleColor CorSombra = CorSombraLivre;
    plat::OleColor CorBordaSombra = CorSombraLivre;
    // The board shows the selected kind's pointer (false: the default arrow, over an occupied window).
    bool PonteiroPersonalizado = true;

    // ---- The generator ----
    bool CriacaoTerminada = true;
    bool CriacaoCancelada = false;

    // ---- Hall of fame: [level 1..3][variant 1..8] ----
    std::array<std::array<QString, 9>, 4> Recordistas;
    std::array<std::array<std::int32_t, 9>, 4> Recordes{};

    // ---- Files and dialogs ----
    QString ArquivoAtual;
    bool Alterado = false;
    bool NomeDefinido = false;
    bool NomeAbrirDefinido = false;
    std::array<QString, 5> ArquivosRecentesLista;  // 1..4
    int Retorno = 0;

    // ---- Look: [class 1..3][shade 1 face, 2 dark, 3 light] ----
    std::array<std::array<std::int32_t, 4>, 4> CoresPecas{};
    std::uint8_t Figura = 1;
    std::array<QString, 5> PersonalFigura;                                    // 1..4
    std::array<std::int32_t, 5> PersonalFiguraMascara{SemMascara, SemMascara, SemMascara, SemMascara, SemMascara};
    bool SimbolosIncompletos = false;

    ModTessalyne();
};

// Seconds on the monotonic clock: the play's start and elapsed time, immune to midnight.
double Relogio();
// Elapsed seconds above this mean the game ended or was given up.
inline constexpr double SegundosAnulados = 50000;
// The clock voided: the next press on the board offers the restart.
void AnularTempo(ModTessalyne& m);
// Whole seconds since the play started, counted in whole milliseconds so no rounding loses one.
std::int64_t SegundosDecorridos(const ModTessalyne& m);

// The class of a kind: 1 monomino (0), 2 domino (1, 2, 7, 8), 3 L tromino (3 to 6).
int ClasseDoTipo(int tipo);
// 1 + 1 with locked pieces + 2 with fixed rotation + 4 with symbols.
int Variante(const ModTessalyne& m);
// Some class still has pieces to place.
bool JogoEmAndamento(const ModTessalyne& m);
// The nine default colours, and the bevels that follow from a face colour.
std::array<std::array<std::int32_t, 4>, 4> CoresPadrao();
std::int32_t CorClara(std::int32_t face);
std::int32_t CorEscura(std::int32_t face);

}  // namespace tessalyne
