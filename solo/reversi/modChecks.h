// The rules of reversi: the eight direction scans, the legal-move table with pass and end, a move and the counts.
#pragma once

#include <cstdint>

#include "solo/reversi/ReversiModulo.h"

namespace reversi {

// The discs a disc of JogadorAtual on s would flip in one direction: a run of opponent discs closed by an own
// disc, never wrapping past the board's edge.
std::int16_t ContarCimaEsquerda(const ReversiModulo& m, std::int16_t s);
std::int16_t ContarCima(const ReversiModulo& m, std::int16_t s);
std::int16_t ContarCimaDireita(const ReversiModulo& m, std::int16_t s);
std::int16_t ContarEsquerda(const ReversiModulo& m, std::int16_t s);
std::int16_t ContarDireita(const ReversiModulo& m, std::int16_t s);
std::int16_t ContarBaixoEsquerda(const ReversiModulo& m, std::int16_t s);
std::int16_t ContarBaixo(const ReversiModulo& m, std::int16_t s);
std::int16_t ContarBaixoDireita(const ReversiModulo& m, std::int16_t s);

// Recomputes Potenciais and TemJogada for JogadorAtual. True when the game is over: the side to move has no
// legal square and either owns no disc or the board is full (TemJogada then stays True). The caller ends the game.
[[nodiscard]] bool CalcularPotenciais(ReversiModulo& m);

// Places a disc of JogadorAtual on s and flips; a square whose entry is below 1 changes nothing.
void ExecutarJogada(ReversiModulo& m, std::int16_t s);

std::int16_t ContarPedras(const ReversiModulo& m, std::int16_t cor);
std::int16_t ContarVazias(const ReversiModulo& m);
void LimparPotenciais(ReversiModulo& m);
// The picture of a square value: 0 gives 3 (the plain square), 1 gives 1, -1 gives 2, anything else 0.
std::int16_t IndicePeca(std::int16_t valor);
bool BordaDireita(std::int16_t s);
// Walks from start by step over own discs: True at the first opponent disc, False at an empty square or at a
// corner holding an own disc. The step runs along an edge, so a corner comes before the board's end.
bool AdversarioAlem(const ReversiModulo& m, std::int16_t inicio, std::int16_t passo, std::int16_t adversario,
                    std::int16_t proprio);

}  // namespace reversi
