// Showing the solution, giving up and restarting, and the hidden developer keys, on the module data.
#pragma once

#include <QString>

#include <vector>

#include "crossword/ZadoriraModulo.h"

namespace zadorira {

inline QString TextoPenalidadeSolucao(int dificuldade) {
    return QStringLiteral("Seu tempo será acrescido em %1 minutos.\r\rVocê deseja realmente continuar?")
        .arg(dificuldade * 10);
}
inline const QString TextoDesistir = QStringLiteral("Você tem certeza?");
inline const QString TextoReiniciar =
    QStringLiteral("Todas as palavras preenchidas serão apagadas!\r\rVocê deseja continuar?");

// The solution's penalty, taken once per game: the start time moves back by the difficulty times ten minutes.
void AplicarPenalidadeSolucao(ZadoriraModulo& modulo);

QString SomDesistir(float agora);

// Everything the player achieved is wiped; the clock starts again at `agora`.
void ReiniciarDados(ZadoriraModulo& modulo, float agora);

// ---- Hidden developer keys (Shift, Ctrl and Alt together) ----
enum class TeclaDesenvolvedor { Nenhuma, Dificil, UltimaPalavra, LetrasFaltando };
TeclaDesenvolvedor ReconhecerTeclaDesenvolvedor(int keyCode, int shift);

// Whether the word records and grids are there for the keys to read.
bool TemCruzada(const ZadoriraModulo& modulo);
// Words 1 to 25 solved, word 26 left.
void LevarAUltimaPalavra(ZadoriraModulo& modulo);
// The leading number of the answer, without its sign; 0 when there is none or its seconds pass 32 bits.
double MinutosInformados(const QString& resposta);

struct LetraFaltando {
    Celula celula;
    QChar letra;  // lower case, accent kept
};
// Every letter cell with no letter recorded, columns outer.
std::vector<LetraFaltando> LetrasFaltando(const ZadoriraModulo& modulo);

}  // namespace zadorira
