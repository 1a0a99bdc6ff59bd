// The battleship's rules: dealing two fleets, a shot and what it sets off, the letter keys and the aiming cursor.
#pragma once

#include <QPoint>
#include <QString>

#include <optional>
#include <vector>

#include "boardgames/battleship/NavalModulo.h"
#include "platform/Services.h"

namespace naval {

// A random fraction times the factor, to the nearest whole number, halves to even.
int Numero(plat::Random& aleatorio, int fator);

// Clears both seas, seeds the generator from the time of day, deals the two fleets, picks the styles and the
// first board to shoot at, and starts the game.
void DistribuirFrotas(NavalModulo& modulo, plat::Random& aleatorio, const plat::Clock& relogio);

// The letter of a cell: row 0 "A" to "H", row 1 "I" to "P", row 2 "Q" to "X".
QChar LetraDaCelula(int coluna, int linha);
// The cell of an upper-case letter "A" to "X"; nothing for any other text.
std::optional<QPoint> CelulaDaLetra(const QString& tecla);

enum class Efeito {
    SemJogo,     // no game runs: nothing happens
    ForaDaVez,   // the board that is not to be shot at: only a warning
    Agua,        // a miss
    Acerto,      // a ship part hit
    JaAtirado,   // a cell shot before: a beep, the same player again
};

// A shot and everything the window draws and plays for it; the game data has already moved on.
struct Tiro {
    Efeito efeito = Efeito::SemJogo;
    int tabuleiro = 0;
    int coluna = 0;
    int linha = 0;
    int x0 = 0;  // the cell's top-left corner
    int y0 = 0;
    int parte = 0;     // the ship part hit, 1 to 6
    QString som;       // "B01" to "B13" for a miss, "OK1" to "OK4" for a hit
    int origemX = 0;   // the part's cell in the ship picture
    int origemY = 0;
    // A three- or two-cell ship sank: its whole picture, 62 high from the ship picture's (afundadoOrigemX,
    // origemY + 2), goes to (inicioNavio + 2, y0 + 2).
    bool afundou = false;
    int inicioNavio = 0;
    int afundadoOrigemX = 0;
    int afundadoLargura = 0;
    // The sixth part of the board: the game is over and the turn stays.
    bool venceu = false;
};

// A shot on board tabuleiro at (X, Y) in its pixels (the margin right of and below the grid counts as the
// last column or row).
Tiro Atirar(NavalModulo& modulo, plat::Random& aleatorio, int tabuleiro, double X, double Y);

// The aiming cursor belongs over the target board's open cells while a game runs.
bool MiraSobre(const NavalModulo& modulo, int tabuleiro, double X, double Y);

// The cells of a board whose ship part has not been found.
std::vector<QPoint> PartesRestantes(const NavalModulo& modulo, int tabuleiro);

}  // namespace naval
