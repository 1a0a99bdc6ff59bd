// Clearing the word search's module data.
#include "wordsearch/CPmodulo.h"

namespace ruvuzeze {

void LimparJogo(CPmodulo& modulo) {
    for (int c = 1; c <= ColunasGrande; ++c)
        for (int r = 1; r <= LinhasGrande; ++r) modulo.GradeCP(c, r) = 0;
    for (PalavraCP& p : modulo.RuvuzezeCP) {
        p.Achou = false;
        p.Palavra.clear();
    }
    modulo.RuvuzezeAchadas = 0;
    modulo.JogoIniciado = false;
    modulo.NomeDefinido = false;
    modulo.ArquivoEscolhido = false;
    modulo.Alterado = false;
}

}  // namespace ruvuzeze
