// The peg-solitaire settings table, read at start and written at exit through the suite's settings helpers.
#include "solo/pegsolitaire/ConfiguracaoPinolo.h"

#include <array>

#include "controls/ConfiguracaoPrograma.h"
#include "solo/pegsolitaire/PinoloModulo.h"

namespace pinolo {

namespace {

using Item = ctl::ItemConfiguracao<PinoloModulo>;

const std::array<Item, 4>& Tabela() {
    static const std::array<Item, 4> tabela = {{
        {QStringLiteral("CorPedra"), &PinoloModulo::CorPedra, QStringLiteral("32768")},
        {QStringLiteral("TipoJogo"), &PinoloModulo::TipoJogo, QStringLiteral("1")},
        {QStringLiteral("PersTotal"), &PinoloModulo::PersTotal, QStringLiteral("-1")},
        {QStringLiteral("PersAtual"), &PinoloModulo::PersAtual, QStringLiteral("0")},
    }};
    return tabela;
}

}  // namespace

bool LerCFG(PinoloModulo& modulo) {
    return ctl::LerConfiguracao<PinoloModulo>(modulo, Tabela(), TituloPrograma, NomeAplicativo);
}

bool SalvarCFG(const PinoloModulo& modulo) {
    return ctl::GravarConfiguracao<PinoloModulo>(modulo, Tabela(), TituloPrograma, NomeAplicativo);
}

bool SalvarContagem(const PinoloModulo& modulo) {
    return ctl::GravarConfiguracao<PinoloModulo>(modulo, std::span(Tabela()).subspan(2), TituloPrograma,
                                                 NomeAplicativo);
}

}  // namespace pinolo
