// The hidden developer keys of the word search: which key, the answer line of every word, the set clock.
#pragma once

#include <QString>

#include "wordsearch/CPmodulo.h"

namespace ruvuzeze {

enum class TeclaOculta { Nenhuma, Linhas, Relogio };

// F and G with Shift, Ctrl and Alt held together (Shift = 7) and nothing else.
TeclaOculta ReconhecerTeclaOculta(int keyCode, int shift);

// From the centre of a word's first cell to the centre of its last cell, in the grid picture's pixels.
struct LinhaResposta {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    friend bool operator==(const LinhaResposta&, const LinhaResposta&) = default;
};
LinhaResposta LinhaDaPalavra(const PalavraCP& palavra, int tamanhoCelula);

// The minutes at the start of the answer, held within one day (0 to 1439); 0 when it starts with no number.
int MinutosInformados(const QString& resposta);

// Sets the clock back by the minutes and leaves only the last word to find: words 1 to 29 found, 30 not.
void LevarAUltimaPalavra(CPmodulo& modulo, float agora, int minutos);

}  // namespace ruvuzeze
