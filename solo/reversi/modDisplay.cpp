// The square images' pictures from the board and the legal-move table.
#include "solo/reversi/modDisplay.h"

#include "solo/reversi/modChecks.h"

namespace reversi {

void MostrarPotenciais(const ReversiModulo& m, FigurasCasas& figuras) {
    if (!m.ExibirPotenciais) return;
    for (std::size_t s = 0; s < figuras.size(); ++s)
        if (m.Casas[s] == Vazia && m.Potenciais[s] > 0) figuras[s] = FiguraPotencial;
}

void DesenharPedras(const ReversiModulo& m, FigurasCasas& figuras) {
    for (std::size_t s = 0; s < figuras.size(); ++s) {
        const std::int16_t indice = IndicePeca(m.Casas[s]);
        figuras[s] = indice == FiguraCasa ? std::int16_t{0} : indice;
    }
}

}  // namespace reversi
