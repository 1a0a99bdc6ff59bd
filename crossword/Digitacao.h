// Picking a word and typing it: hit tests on the board, the key table with accents, and the typing state.
#pragma once

#include <QChar>

#include "crossword/ZadoriraModulo.h"

namespace zadorira {

// The first unsolved word whose identifier cell holds the point (cell borders belong to both cells); 0 when none.
int LetraClicada(const ZadoriraModulo& modulo, int x, int y);
// The first unsolved word other than `ignorar` whose letter cells hold the point; 0 when none.
int PalavraClicada(const ZadoriraModulo& modulo, int x, int y, int ignorar);

// A key as the typing handler sees it.
struct Tecla {
    int codigo = 0;     // upper-cased, accents folded (Á gives 65); other codes stay as they are
    int glifo = -1;     // capital glyph of the strip's first band; -1 when it has none
    QChar digitado;     // the upper-cased character with its accent
    bool EhLetra() const { return codigo >= 65 && codigo <= 90; }
};

// KeyAscii (a code of the 8-bit code page) to the key it stands for.
Tecla TraduzirTecla(int keyAscii);
// The code-page code of the first character of a typed text: 0 when there is none, '?' when it has no code.
int KeyAsciiDoTexto(const QString& texto);

// What a key press does.
enum class AcaoTecla {
    Nenhuma,      // ignored
    Descartada,   // dropped by smart fill
    Letra,        // paint and record the letter, then move on
    AbrirPalavra, // open the word the letter names
    Fechar,       // Escape
    Recomecar,    // Backspace: the open word afresh
    Bipe,         // a code above Z that is not a letter here
};
struct DecisaoTecla {
    AcaoTecla acao = AcaoTecla::Nenhuma;
    Tecla tecla;
    int palavra = 0;  // for AbrirPalavra
};
DecisaoTecla DecidirTecla(const ZadoriraModulo& modulo, int keyAscii);

// The cursor's place along the open word, from 1.
int PosicaoCursor(const ZadoriraModulo& modulo);

// Opens the typing state on a word: the cursor before the first cell and the cells' known letters. With
// "Exigir Acentos" on a known cell holds the accented letter the board shows, so the word can still match.
void IniciarDigitacao(ZadoriraModulo& modulo, int palavra);
// Moves the cursor to the next empty cell; true when it ran past the last cell (the word is in PalavraDigitada).
bool AvancarCursor(ZadoriraModulo& modulo);
// Records the typed key in the cell under the cursor.
void RegistrarLetra(ZadoriraModulo& modulo, const Tecla& tecla);
// Closes the typing state; the word and its texts are kept.
void EncerrarDigitacao(ZadoriraModulo& modulo);
// Whether any cell of the word has no letter recorded.
bool TemCelulaVazia(const ZadoriraModulo& modulo, int palavra);

struct Ponto {
    int x = 0;
    int y = 0;
    friend bool operator==(const Ponto&, const Ponto&) = default;
};
// Inside the overlay: the top-left of the cursor bar and of the glyph of the cell under the cursor.
Ponto PontoCursor(const ZadoriraModulo& modulo);
Ponto PontoGlifo(const ZadoriraModulo& modulo);

}  // namespace zadorira
