// The memory game's rules: the deal, turning cards, pairs, the sounds' names and the score at the end.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

#include "solo/memory/VaraduzModulo.h"

namespace plat {
class Random;
}

namespace varaduz {

struct Carta {
    int col = 0;
    int row = 0;
    friend bool operator==(const Carta&, const Carta&) = default;
};

// The picture set, then every picture on exactly two cards (columns outer, rows inner); no card waits, no cards
// turned. The caller seeds the generator.
void Distribuir(VaraduzModulo& modulo, plat::Random& random);

// The card under a point of the window, or none outside the board.
std::optional<Carta> CartaEm(double x, double y);
// Origin of a card in the window.
inline int OrigemX(int col) { return Margem + LarguraCarta * col; }
inline int OrigemY(int row) { return Margem + AlturaCarta * row; }
inline bool FaceParaCima(std::int16_t valor) { return valor > 100; }

// What turning a card did.
enum class Virada {
    Nenhuma,    // face up, matched or waiting: nothing happens
    Primeira,   // now waits for its partner
    Par,        // matched the waiting card
    Fim,        // the last pair
    Diferente,  // does not match: both go back face down, this one first
};
// Turns the card face up and counts it (the window plays and animates in between); on a pair or a mismatch the
// first card stops waiting, and `primeira` tells which card it was.
Virada Virar(VaraduzModulo& modulo, Carta carta, Carta* primeira = nullptr);
// Turns a card face down again.
void Esconder(VaraduzModulo& modulo, Carta carta);

// "B01" to "B13", "OK1" to "OK4", each from one draw of the generator.
QString SomVirada(plat::Random& random);
QString SomPar(plat::Random& random);

// The end of a game: whole seconds of play (at least 1), errors beyond the 24 turns that found pairs, and points.
std::int64_t Segundos(std::int64_t milissegundos);
std::int32_t Erros(std::int32_t jogadas);
std::int64_t Pontos(std::int64_t segundos, std::int32_t erros);
// "Pontos: ", two carriage returns, "Erros: ", ..., "Deseja jogar novamente?".
QString TextoFim(std::int64_t pontos, std::int32_t erros, std::int64_t segundos);

// A number as the runtime's numeric print puts it on a surface: the sign's place before it, a blank after it.
QString NumeroImpresso(long n);

}  // namespace varaduz
