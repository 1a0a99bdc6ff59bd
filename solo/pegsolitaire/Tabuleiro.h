// The peg-solitaire board: the 121-cell block, the cross, the five layouts, the jump rule, a click and the end test.
#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace plat {
class Random;
}

namespace pinolo {

enum Celula : std::uint8_t { SemFuro = 0, FuroVazio = 1, Pedra = 2 };

// Columns and rows run from -1 to 9; the two-cell margin stays 0 so that a jump test two cells away stays inside.
inline constexpr int TamanhoCasas = 121;
constexpr int Indice(int c, int r) { return (c + 1) + (r + 1) * 11; }

struct Casas {
    std::array<std::uint8_t, TamanhoCasas> bytes{};
    std::uint8_t& operator()(int c, int r) { return bytes[static_cast<size_t>(Indice(c, r))]; }
    std::uint8_t operator()(int c, int r) const { return bytes[static_cast<size_t>(Indice(c, r))]; }
    friend bool operator==(const Casas&, const Casas&) = default;
};

// The 33 holes: rows 3 to 5 of columns 1 to 7 and columns 3 to 5 of rows 1 to 7.
constexpr bool NaCruz(int c, int r) {
    return (r >= 3 && r <= 5 && c >= 1 && c <= 7) || (c >= 3 && c <= 5 && r >= 1 && r <= 7);
}

// Every cell 0, then every cross cell `valor`.
Casas Cruz(std::uint8_t valor = FuroVazio);

// The layouts, each over the empty cross.
void JogoPadrao(Casas& casas);
void JogoDiamante(Casas& casas);
void JogoPiramide(Casas& casas);
void JogoAleatorio(Casas& casas, plat::Random& aleatorio);

int ContarPedras(const Casas& casas);
// True when the peg at (sc, sr) can jump into the empty hole (c, r): two cells away in a line, over a peg.
bool PodePular(const Casas& casas, int sc, int sr, int c, int r);
// True when some peg of columns and rows 1 to 7 has a jump left.
bool ExisteJogada(const Casas& casas);
// The end message for n pegs left: the rating, two carriage returns and the count.
QString MensagemFim(int n);

// The board being played and its selected peg.
struct Jogo {
    Casas casas = Cruz();
    int ColunaSelecionada = -1;
    int LinhaSelecionada = -1;
    bool TemSelecao() const { return ColunaSelecionada >= 0; }
};

// What a click on the window did, for the window to draw.
struct Clique {
    enum Tipo { Nada, Soltar, Selecionar, Pular } tipo = Nada;
    int c = 0, r = 0;          // the clicked cell
    int pc = 0, pr = 0;        // the jumped cell, for Pular
    int sc = 0, sr = 0;        // where the peg came from, for Pular
};

// The cell under a window pixel, or false outside the board (32 to 255 on both axes).
bool CelulaSob(int x, int y, int& c, int& r);
// Applies a click at pixel (x, y) to the board: a jump moves the pegs and selects the landing peg, a click on the
// selected peg or outside clears the selection, another peg is selected.
Clique Clicar(Jogo& jogo, int x, int y);

}  // namespace pinolo
