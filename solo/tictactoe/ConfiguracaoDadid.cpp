// The tic-tac-toe settings table, read at start and written at exit through the suite's settings helpers.
#include "solo/tictactoe/ConfiguracaoDadid.h"

#include <array>

#include "controls/ConfiguracaoPrograma.h"
#include "solo/tictactoe/DadidModulo.h"

namespace dadid {

namespace {

using Item = ctl::ItemConfiguracao<DadidModulo>;

const std::array<Item, 6>& Tabela() {
    static const std::array<Item, 6> tabela = {{
        {QStringLiteral("CorFundo"), &DadidModulo::CorFundo, QStringLiteral("8673340")},
        {QStringLiteral("CorJogo"), &DadidModulo::CorJogo, QStringLiteral("9759727")},
        {QStringLiteral("CorLinha"), &DadidModulo::CorLinha, QStringLiteral("255")},
        {QStringLiteral("ComputadorInicia"), &DadidModulo::ComputadorInicia, QStringLiteral("True")},
        {QStringLiteral("Dupla"), &DadidModulo::Dupla, QStringLiteral("False")},
        {QStringLiteral("Dificuldade"), &DadidModulo::Dificuldade, QStringLiteral("2")},
    }};
    return tabela;
}

}  // namespace

bool LerCFG(DadidModulo& modulo) {
    if (!ctl::LerConfiguracao<DadidModulo>(modulo, Tabela(), TituloPrograma, NomeAplicativo)) return false;
    // Only an edited store holds another level; the default gives the computer its search order back.
    if (modulo.Dificuldade < 1 || modulo.Dificuldade > 3) modulo.Dificuldade = 2;
    return true;
}

bool SalvarCFG(const DadidModulo& modulo) {
    return ctl::GravarConfiguracao<DadidModulo>(modulo, Tabela(), TituloPrograma, NomeAplicativo);
}

}  // namespace dadid
