// Nine men's morris rules: the board's points, the hit test, placing, moving, mills, removals and the turn check.
#pragma once

#include <array>
#include <optional>

namespace zudaro {

// What a cell of the board holds.
inline constexpr int PecaJogador0 = 0;
inline constexpr int PecaJogador1 = 1;
inline constexpr int Vazio = 2;
inline constexpr int NaoPonto = 3;  // the centre of a square
// The count of placed pieces once all eight are on the board.
inline constexpr int ColocacaoEncerrada = 255;
inline constexpr int PecasPorJogador = 8;

// A point of the board: ring 1 (outer) to 3 (inner), row 1 (top) to 3, column 1 (left) to 3.
struct Ponto {
    int anel = 1;
    int linha = 1;
    int coluna = 1;
    friend bool operator==(const Ponto&, const Ponto&) = default;
};

// A top-left corner in the window's pixels.
struct Canto {
    int x = 0;
    int y = 0;
    friend bool operator==(const Canto&, const Canto&) = default;
};

inline constexpr int OutroJogador(int p) { return p == 0 ? 1 : 0; }

// The centre of a point in the window's pixels.
int CentroX(const Ponto& p);
int CentroY(const Ponto& p);
// The point whose 57 × 57 square holds (x, y); nothing between points or on a square's centre.
std::optional<Ponto> PontoEm(int x, int y);
// The 55 × 56 cell a piece on the point is drawn in.
Canto CelulaPeca(const Ponto& p);
// The cell of reserve piece k (0 to 7) of player p: two zigzag columns at the player's side.
Canto CelulaReserva(int jogador, int k);
// Where the 136 × 96 mill picture goes for a mill closed at the point, kept on the board.
Canto CantoMoinho(const Ponto& p);

// What is selected: nothing, the next reserve piece of the player to move, or a piece picked on the board.
enum class Selecao { Nenhuma, Reserva, Peca };

struct Jogo {
    // Casas[ring - 1][row - 1][column - 1].
    std::array<std::array<std::array<int, 3>, 3>, 3> Casas{};
    int Vez = 0;
    std::array<int, 2> PecasColocadas{};
    bool RetirarPeca = false;
    bool JogoEmAndamento = false;
    Selecao selecao = Selecao::Nenhuma;
    Ponto origem{};  // the picked piece while selecao is Peca

    Jogo();
    int& Casa(const Ponto& p) { return Casas[p.anel - 1][p.linha - 1][p.coluna - 1]; }
    int Casa(const Ponto& p) const { return Casas[p.anel - 1][p.linha - 1][p.coluna - 1]; }
    int Casa(int anel, int linha, int coluna) const { return Casas[anel - 1][linha - 1][coluna - 1]; }
    bool Colocando(int jogador) const { return PecasColocadas[jogador] != ColocacaoEncerrada; }
};

// Empties the board, clears the selection and the pending removal, and draws the first player from a random
// fraction r in [0, 1): the nearest whole number to 20·r, halves to even, modulo 2. The first player's next
// reserve piece is selected. The caller sets JogoEmAndamento once the board is drawn.
void IniciarJogo(Jogo& jogo, float r);

// True when the piece just put at the point by player p closes a row, a column or a line across the rings.
bool FechouMoinho(const Jogo& jogo, const Ponto& p, int jogador);
// Pieces of the player on the board.
int PecasNoTabuleiro(const Jogo& jogo, int jogador);
// True when some piece of the player has an empty neighbour along a line.
bool PodeMover(const Jogo& jogo, int jogador);
// The start-of-turn check for Vez: fewer than three pieces (those still to place included), or no move once
// placing is over.
bool PerdeuAVez(const Jogo& jogo);

// What a click on the board did, in the order the window draws it.
struct Lance {
    enum class Tipo {
        Nada,       // no game, no point, or a click the rules ignore
        Recusado,   // a removal is pending and the point holds no opposing piece
        Escolhido,  // an own piece picked for moving
        Colocado,   // a reserve piece placed on the point
        Movido,     // the picked piece moved from origem to the point
        Retirado,   // an opposing piece removed from the point
    };
    Tipo tipo = Tipo::Nada;
    Ponto ponto{};
    Ponto origem{};
    bool moinho = false;     // the piece closed a mill: the same player removes a piece next
    bool vezPassou = false;  // Vez is now the other player
    std::optional<int> vencedor;  // the turn check found that the new Vez has lost
    bool selecionarReserva = false;  // the new Vez is placing: select its next reserve piece
};

// The click at (x, y) in the window's pixels; every mouse button acts alike.
Lance Clicar(Jogo& jogo, int x, int y);

// True when a click at (x, y) would act: the hand pointer shows there.
bool ClicavelEm(const Jogo& jogo, int x, int y);

// The players dialog's colour steps among twelve colours, skipping the other player's colour.
int ProximaCor(int cor, int outra);
int CorAnterior(int cor, int outra);

}  // namespace zudaro
