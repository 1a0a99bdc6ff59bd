// Hints, giving up and restarting: the picks and clock rules, and the Edit menu's three commands on the main window.
#pragma once

#include <QImage>
#include <QObject>
#include <QString>

#include <functional>

#include "wordsearch/CPmodulo.h"

namespace plat {
class Random;
}

namespace ruvuzeze {

class CacaRuvuzeze;
class SalvosRuvuzeze;

// ---- Rules ----

// "Seu tempo será acrescido em 1 minuto!" (or "n minutos!"), two carriage returns, "Você deseja continuar?".
QString PerguntaDica(int dificuldade);
// The word the easy hint shows: the rounded pick of 1 to 30, drawn again while its word is found. 0 when every
// word is found.
int PalavraDicaFacil(const CPmodulo& modulo, plat::Random& aleatorio);
// The word the medium and hard hints show: a fraction times 300, rounded, modulo 30, plus 1, until not found.
int PalavraDica(const CPmodulo& modulo, plat::Random& aleatorio);
// "DESISTIR1" to "DESISTIR4", by the seconds since midnight.
QString SomDesistir(float agora);
// Every word found: the solution on the board.
void MostrarSolucao(CPmodulo& modulo);
// No word found and the clock started again, earlier penalties gone.
void ReiniciarJogo(CPmodulo& modulo, float agora);

// ---- The commands ----

// Draws one cell of the grid for the easy hint: lit in the found look of the current style, or put back.
using DesenharCelulaDica = std::function<void(int coluna, int linha, bool achada)>;

// Lives as a child of the main window and answers "&Exibir dica", "&Desistir" and "&Reiniciar".
class Dicas : public QObject {
    Q_OBJECT
public:
    Dicas(CacaRuvuzeze& janela, SalvosRuvuzeze& salvos);

    void menuEditarDica_Click();
    void menuEditarDesistir_Click();
    void menuEditarReiniciar_Click();
    void ExibirDicaFacil();
    void ExibirDica();

    // The easy hint's cell drawing: the grid's, in the buttons, relief and custom styles; other style values draw
    // nothing.
    DesenharCelulaDica desenharCelula;

private:
    void TocarDesistir();

    CacaRuvuzeze& janela_;
    SalvosRuvuzeze& salvos_;
    CPmodulo& modulo_;
};

}  // namespace ruvuzeze
