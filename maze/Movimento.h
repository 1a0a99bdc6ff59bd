// The players' steps and pipes, the shadow's windows, the water race and the end of a game, as rules on the module
// data that say what the window copies from which picture to where.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

#include "maze/ModRavazuziv.h"

namespace ravazuziv {

// The hidden picture a piece is copied from onto the board.
enum class Fonte { Marcador, Borracha, Amostra };

// A plain copy of a w × h rectangle from (sx, sy) of the source to (x, y) of the board.
struct Copia {
    Fonte fonte = Fonte::Marcador;
    int x = 0, y = 0;
    int sx = 0, sy = 0;
    int w = 0, h = 0;
    int amostra = 0;  // the player whose water swatch an Amostra copy takes
    friend bool operator==(const Copia&, const Copia&) = default;
};

// The directions of a step, as the trail's move digits hold them.
enum Direcao : int { Nenhuma = 0, ParaNorte = 1, ParaLeste = 2, ParaSul = 3, ParaOeste = 4 };

// The direction a key moves the one player: arrows, R G F D and the keypad's 8 6 2 4 and 5.
Direcao DirecaoDaTecla(int tecla);
// The key number 1..8 of a key code among TeclasJogadores, or 0 for any other key.
int NumeroDaTecla(const ModRavazuziv& m, int tecla);
// The player index a key number moves in the two-player mode: the arrows (1..4) player 2.
inline int JogadorDaTecla(int numero) { return numero <= 4 ? 1 : 0; }

// The pipe piece a step forward lays in the cell it leaves, by its direction and the step before it; (cx, cy) is
// the centre of the cell entered.
Copia PecaLigacao(Direcao passo, Direcao anterior, int L, int cx, int cy, int jogador);
// The eraser over the piece a step back takes away.
Copia Apagador(Direcao passo, int L, int cx, int cy);
// The short head of the pipe in the player's cell, by the direction that entered it.
Copia Cabeca(Direcao ultimo, int cx, int cy, int jogador);

// What one step did and what the window draws for it.
struct Passo {
    bool andou = false;
    bool voltou = false;
    // With the shadow on, the cell whose block is uncovered before the piece is laid.
    std::optional<std::pair<int, int>> revelar;
    std::vector<Copia> copias;  // in this order
    bool afogou = false;        // stepped back into the water: lost
    bool chegou = false;        // stands on the player's own drain: won
};
// One step of player `jogador` (0 or 1) by a key: moves the player and the trail in m.
Passo Movimentar(ModRavazuziv& m, int tecla, int jogador);

// The bend from the last step into the drain stub, when that step was a turn.
std::optional<Copia> CurvaRalo(const ModRavazuziv& m, int jogador);
QString MensagemVitoria(const ModRavazuziv& m, int jogador);
QString MensagemDerrota(const ModRavazuziv& m, int jogador);
// Play stops: no key moves anybody until the next game.
void EncerrarJogo(ModRavazuziv& m);

// The square of the board a block's shadow window uncovers.
struct JanelaSombra {
    int esquerda, topo, lado;
    friend bool operator==(const JanelaSombra&, const JanelaSombra&) = default;
};
// Marks the block of a cell uncovered; nothing for a block's middle cell or a block already open.
std::optional<JanelaSombra> Sombra(ModRavazuziv& m, int coluna, int linha);

// A line from (x1, y1) towards (x2, y2) that leaves out its end point.
struct Linha {
    int x1, y1, x2, y2;
    std::uint32_t cor;  // 0x00BBGGRR
    friend bool operator==(const Linha&, const Linha&) = default;
};
// The lines that fill the stopwatch's sector of tick n (4..11), then its centre pixel is set black.
std::vector<Linha> SetorCronometro(int n);

// What one tick of the water race does.
struct TiqueAgua {
    int setor = 0;               // 4..11: the stopwatch sector to fill
    bool limparCronometro = false;
    int valvula = 0;             // 1..4: the valve image to show
    std::vector<Copia> agua;     // the water drawn into the trails
    std::optional<int> perdeu;   // the player the water reached
};
TiqueAgua AvancarAgua(ModRavazuziv& m);
// The water's line into trail entry `avanco` of a cell (x, y) entered by direction d.
Copia PecaAgua(Direcao d, int avanco, int L, int x, int y, int jogador);

// The splash overlay's place on the main window, over the player's cell.
std::pair<int, int> PosicaoRespingo(const ModRavazuziv& m, int jogador);

}  // namespace ravazuziv
