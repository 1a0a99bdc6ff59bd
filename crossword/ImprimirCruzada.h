// The crossword on paper, and the drawing the printed page shares with the clipboard copies.
#pragma once

#include <QString>
#include <QWidget>

#include <memory>

#include "crossword/ZadoriraModulo.h"
#include "platform/Canvas.h"
#include "platform/Font.h"

class CommonDialogCls;

namespace zadorira {

// ---- Drawing shared by the printed page, the bitmaps and the metafiles ----

// A canvas with the unit the layout is written in: on paper a point is 20 twips, on a bitmap a pixel is a pixel.
struct Saida {
    plat::Canvas& dc;
    int escala = 1;  // canvas units per layout unit
    int ponto = 1;   // one device dot in canvas units: the width of a line and of an included corner
};

// Letter k of the identifiers: "a" for word 1 to "z" for word 26.
QString LetraPalavra(int k);
// The hint of word k shown for the difficulty: Dica1, Dica2 or Dica3; empty for any other difficulty.
QString DicaPalavra(const PalavraColocada& palavra, int dificuldade);
// The words the drawing walks: 1 to NumRuvuzeze, fewer when fewer are placed.
int PalavrasColocadas(const ZadoriraModulo& modulo);

// Where an identifier's text goes, from the cell of the word's first letter: (16 c + dx, 16 r + dy).
struct PosicaoIdentificador {
    int dxHorizontal, dyHorizontal;
    int dxVertical, dyVertical;
};
inline constexpr PosicaoIdentificador IdentificadorImpresso{-29, -14, -11, -32};
inline constexpr PosicaoIdentificador IdentificadorFigura{-29, -17, -11, -34};
inline constexpr PosicaoIdentificador IdentificadorWMF{-28, -15, -10, -32};

// Text in the selected font, black on a transparent background, its cell's top left at (x, y).
void EscreverTexto(const Saida& s, int x, int y, const QString& texto);
// The identifier letter of word k.
void DesenharIdentificador(const Saida& s, int k, const PalavraColocada& palavra, const PosicaoIdentificador& p);
// The word's marker: a black bar on the identifier cell's edge next to the first letter.
void DesenharMarcador(const Saida& s, const PalavraColocada& palavra);
// Every letter cell (a value above NumRuvuzeze) filled with cor and outlined in black, column by column.
void DesenharCelulas(const Saida& s, const Grade& grade, plat::OleColor cor);
// The empty board: per word its identifier then its marker, then the letter cells.
void DesenharCruzadaVazia(const Saida& s, const ZadoriraModulo& modulo, const PosicaoIdentificador& p,
                          plat::OleColor cor);
// Each letter (65 and above) of the grid at (passoX (c − 1) + x0, passoY r + y0), column by column.
void DesenharLetrasSolucao(const Saida& s, const Grade& grade, int passoX, int passoY, int x0, int y0);

// ---- Printing ----

// What the print command needs of the main window.
class JanelaImprimir {
public:
    virtual ~JanelaImprimir() = default;
    // The owner of the printer dialog; a disabled window (while generating) prints nothing.
    virtual QWidget* Janela() = 0;
    // The program's shared common-dialog object for the dialog's colour button; nullptr: the dialog makes its own.
    virtual std::unique_ptr<CommonDialogCls>* DialogoCompartilhado() { return nullptr; }
};

// The page, in points on a canvas that counts twips: board, solution unless locked, numbered hints, headings.
void DesenharPagina(plat::Canvas& paginaTwips, const ZadoriraModulo& modulo);

// The File menu's "&Imprimir": the printer checks and dialog, then one page on the chosen printer.
void menuArquivoImprimir_Click(ZadoriraModulo& modulo, JanelaImprimir& janela);

}  // namespace zadorira
