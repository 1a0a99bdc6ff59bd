// The maze program's module data: the grid, the sizes, the solution walks, the taps and drains, the settings and
// the game state that every window of the program shares.
#pragma once

#include <QString>

#include <array>
#include <cstdint>

#include "controls/ConfiguracaoPrograma.h"
#include "platform/Colors.h"

namespace ravazuziv {

using ctl::NomeAplicativo;
// The program's title: its settings section and its messages' title.
inline const QString TituloPrograma = QStringLiteral("Ravazuziv 2.0");

// The board every size fills, in pixels.
inline constexpr int LarguraTabuleiro = 576;
inline constexpr int AlturaTabuleiro = 384;
// The grid holds the largest maze plus a spare column and row; files store all of it.
inline constexpr int ColunasGrade = 37;
inline constexpr int LinhasGrade = 25;

// The open sides of a cell.
enum Lado : std::uint8_t { Norte = 1, Leste = 2, Sul = 4, Oeste = 8 };

struct Tamanho {
    int MaximoX, MaximoY, LadoCelula;
};
// The maze of a difficulty 1..3; any other value takes the medium size.
Tamanho TamanhoDaDificuldade(int dificuldade);

// The default colours.
inline constexpr std::int32_t CorLinhaPadrao = static_cast<std::int32_t>(plat::RGB(0, 128, 192));
inline constexpr std::int32_t CorFundoPadrao = static_cast<std::int32_t>(plat::RGB(0, 0, 128));
inline constexpr std::int32_t CorLinhaHPadrao = static_cast<std::int32_t>(plat::RGB(0, 144, 224));
inline constexpr std::int32_t CorLinhaLPadrao = static_cast<std::int32_t>(plat::RGB(0, 80, 128));

struct ModRavazuziv {
    // ---- The maze ----
    std::array<std::array<std::uint8_t, LinhasGrade>, ColunasGrade> GradeRavazuziv{};  // [x][y]
    int MaximoX = 23, MaximoY = 15, LadoCelula = 24;
    // Player p's walk at index p - 1: 5-character entries "xxyy|" from the tap to the drain.
    std::array<QString, 2> CaminhoSolucao;
    std::array<int, 2> ColunaTorneira{};
    std::array<int, 2> ColunaRalo{};

    // ---- Settings ----
    std::uint8_t Dificuldade = 2;
    bool Dupla = false;
    bool SepararTela = false;
    bool ComTempo = true;
    bool M_UsarSombra = false;
    std::int32_t CorLinha = CorLinhaPadrao;
    std::int32_t CorLinhaH = CorLinhaHPadrao;
    std::int32_t CorLinhaL = CorLinhaLPadrao;
    std::int32_t CorFundo = CorFundoPadrao;
    std::int32_t M_CorSombra = 0;

    // ---- Game state ----
    bool RavazuzivPronto = false;
    bool Jogando = false;
    std::array<int, 8> TeclasJogadores{38, 39, 40, 37, 82, 71, 70, 68};
    float IntervaloRepeticao = 0.08f;
    // Monotonic seconds when a held key steps next.
    std::array<double, 8> ProximaRepeticao{};
    std::array<std::uint8_t, 8> TeclaPressionada{};
    // Index 0 player 1, 1 player 2.
    std::array<int, 2> JogadorX{}, JogadorY{};
    std::array<QString, 2> CaminhoJogador;
    std::array<QString, 2> MovimentosJogador;
    // 3 × 3-cell blocks uncovered from the shadow, [bx][by].
    std::array<std::array<bool, 8>, 12> BlocoRevelado{};
    // The water race: its tick counter and the trail entries filled.
    int EtapaAgua = 0;
    int AvancoAgua = 0;
    // The weakest channel of each player's colour (0 red, 1 green, 2 blue): the water's colour.
    std::array<std::uint8_t, 2> CorContraste{};
    // The wait window's frame counter and when its next frame is due (monotonic milliseconds).
    int QuadroAguarde = 0;
    std::int64_t ProximoQuadro = 0;
    int Retorno = 0;

    void AplicarTamanho() {
        const Tamanho t = TamanhoDaDificuldade(Dificuldade);
        MaximoX = t.MaximoX;
        MaximoY = t.MaximoY;
        LadoCelula = t.LadoCelula;
    }
};

// The entry "xxyy|" of a cell.
QString Entrada(int x, int y);

}  // namespace ravazuziv
