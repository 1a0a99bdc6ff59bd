// The reversi program's module data: the board, the legal-move table and the game's flags, shared by rules and window.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace reversi {

inline constexpr int NumCasas = 64;
inline constexpr std::int16_t Branco = 1;
inline constexpr std::int16_t Preto = -1;
inline constexpr std::int16_t Vazia = 0;

// Picture numbers of imgJogo.
inline constexpr std::int16_t FiguraBranca = 1;
inline constexpr std::int16_t FiguraPreta = 2;
inline constexpr std::int16_t FiguraCasa = 3;
inline constexpr std::int16_t FiguraPotencial = 4;
inline constexpr std::int16_t FiguraBrancaPequena = 5;
inline constexpr std::int16_t FiguraPretaPequena = 6;
inline constexpr std::int16_t FiguraSugestao = 7;

using Tabuleiro = std::array<std::int16_t, NumCasas>;

struct ReversiModulo {
    // Square = row x 8 + column, row 0 at the top: 1 White, -1 Black, 0 empty.
    Tabuleiro Casas{};
    // For the side to move: the discs a disc on each empty square would flip (plus the computer's bonus after a
    // choice); 0 where the square is not legal.
    Tabuleiro Potenciais{};
    std::int16_t JogadorAtual = Branco;
    // False when the side to move must pass.
    bool TemJogada = true;
    bool ExibirPotenciais = true;

    std::int16_t NumeroJogadores = 0;
    std::int16_t CasaSugerida = 0;
    // Developer display of the computer's square scores; never switched off during a run.
    bool MostrarPontos = false;
    // The legal squares of the side to move, ascending.
    std::vector<std::int16_t> ListaJogadas;
};

// The four start discs, every other square empty and no legal-move entries.
void PosicaoInicial(ReversiModulo& modulo);

}  // namespace reversi
