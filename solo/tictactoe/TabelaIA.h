// The learning tables of won games: storing a game under its eight symmetric forms and choosing a move from them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "solo/tictactoe/Tabuleiro.h"

namespace plat {
class Random;
}

namespace dadid {

struct RegistroIA {
    std::int32_t codigo = 0;    // entry 0: the header letters; then a won game's moves as decimal digits
    std::int16_t contagem = 0;  // entry 0: entries in use; then how often this form was stored
    friend bool operator==(const RegistroIA&, const RegistroIA&) = default;
};

inline constexpr int MaxEntradas = 5000;
inline constexpr int MaxContagem = 10000;
// "KW" in the two low bytes, lowest first.
inline constexpr std::int32_t CabecalhoIA = 0x574B;

// Table 1 holds games won by X, table 2 games won by O; entry 0 of each is its header.
class TabelaIA {
public:
    TabelaIA();
    RegistroIA& Registro(int tabela, int entrada) { return r_[static_cast<size_t>(tabela - 1)][static_cast<size_t>(entrada)]; }
    const RegistroIA& Registro(int tabela, int entrada) const {
        return r_[static_cast<size_t>(tabela - 1)][static_cast<size_t>(entrada)];
    }
    int Quantidade(int tabela) const { return Registro(tabela, 0).contagem; }
    // Both headers with the letters and no entries, every other record zero.
    void Esvaziar();
    friend bool operator==(const TabelaIA&, const TabelaIA&) = default;

private:
    std::array<std::array<RegistroIA, MaxEntradas + 1>, 2> r_{};
};

// The j-th symmetric form (1 to 8) of a game's digits; form 1 is the game itself.
std::string FormaSimetrica(const std::string& partida, int j);

// Stores a won game (the last mover won) under its eight forms.
void JogoSalvar(TabelaIA& tabela, const std::string& partida);

// The computer's next cell for symbol s from the tables, by the game so far; "IA Sim" or "IA Não".
Jogada UsarIA(const TabelaIA& tabela, const std::string& partida, int s, plat::Random& aleatorio);

}  // namespace dadid
