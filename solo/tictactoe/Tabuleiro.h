// The tic-tac-toe board: cells, the moves of the game so far and the line test.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace dadid {

// 0 empty, 1 X, 2 O; cell index x + 3y, (0, 0) at the top left.
using Celulas = std::array<std::uint8_t, 9>;

constexpr int Vazio = 0;
constexpr int SimboloX = 1;
constexpr int SimboloO = 2;

constexpr int Oposto(int simbolo) { return simbolo == SimboloX ? SimboloO : SimboloX; }

// The lines in the order they are tested: columns 0 to 2, rows 0 to 2, the diagonal 0-4-8, the diagonal 6-4-2.
enum class Linha { Coluna0, Coluna1, Coluna2, Linha0, Linha1, Linha2, DiagonalBaixo, DiagonalCima };
inline constexpr int NumLinhas = 8;
const std::array<int, 3>& CelulasDaLinha(Linha linha);

// The last complete line in test order, or nothing.
std::optional<Linha> VerLinha(const Celulas& celulas);
bool TabuleiroCheio(const Celulas& celulas);

// Where a struck line's dots start and end, in pixels of the 289 x 289 board.
struct Traco {
    int x1, y1, x2, y2;
};
Traco TracoDaLinha(Linha linha);

// One game in progress: the board, the symbol to play next and the moves as digits x + 3y + 1.
struct Jogo {
    Celulas celulas{};
    int Simbolo = SimboloX;
    std::string Partida;
    bool JogoAtivo = false;

    void Limpar();
    // Records a move of the symbol to play at (x, y) and passes the turn.
    void Jogar(int x, int y);
    bool Ocupada(int x, int y) const { return celulas[static_cast<size_t>(x + 3 * y)] != Vazio; }
};

// A cell a search found, and the rule's name for the developer overlay; x = y = -1 when nothing was found.
struct Jogada {
    int x = -1;
    int y = -1;
    bool encontrou = false;
    QString texto;

    static Jogada Em(int celula, const QString& texto) { return {celula % 3, celula / 3, true, texto}; }
};

// The digit of cell (x, y) in Partida, 1 to 9.
constexpr char DigitoCelula(int x, int y) { return static_cast<char>('1' + x + 3 * y); }

}  // namespace dadid
