// The start position of a game.
#include "solo/reversi/ReversiModulo.h"

namespace reversi {

void PosicaoInicial(ReversiModulo& modulo) {
    modulo.Casas.fill(Vazia);
    modulo.Potenciais.fill(0);
    modulo.Casas[27] = Preto;
    modulo.Casas[28] = Branco;
    modulo.Casas[35] = Branco;
    modulo.Casas[36] = Preto;
}

}  // namespace reversi
