// The maze's settings table, read and written through the suite's settings helpers.
#include "maze/ConfiguracaoRavazuziv.h"

#include <array>

#include "maze/ModRavazuziv.h"

namespace ravazuziv {

namespace {

using Item = ctl::ItemConfiguracao<ModRavazuziv>;

QString Numero(std::int32_t v) { return QString::number(v); }

const std::array<Item, 10>& Tabela() {
    static const std::array<Item, 10> tabela = {{
        {QStringLiteral("Dificuldade"), &ModRavazuziv::Dificuldade, QStringLiteral("2")},
        {QStringLiteral("CorLinha"), &ModRavazuziv::CorLinha, Numero(CorLinhaPadrao)},
        {QStringLiteral("CorFundo"), &ModRavazuziv::CorFundo, Numero(CorFundoPadrao)},
        {QStringLiteral("CorLinhaH"), &ModRavazuziv::CorLinhaH, Numero(CorLinhaHPadrao)},
        {QStringLiteral("CorLinhaL"), &ModRavazuziv::CorLinhaL, Numero(CorLinhaLPadrao)},
        {QStringLiteral("M_CorSombra"), &ModRavazuziv::M_CorSombra, QStringLiteral("0")},
        {QStringLiteral("Dupla"), &ModRavazuziv::Dupla, QStringLiteral("False")},
        {QStringLiteral("SepararTela"), &ModRavazuziv::SepararTela, QStringLiteral("False")},
        {QStringLiteral("ComTempo"), &ModRavazuziv::ComTempo, QStringLiteral("True")},
        {QStringLiteral("M_UsarSombra"), &ModRavazuziv::M_UsarSombra, QStringLiteral("False")},
    }};
    return tabela;
}

}  // namespace

void CorPadrao(ModRavazuziv& m) {
    m.CorLinha = CorLinhaPadrao;
    m.CorFundo = CorFundoPadrao;
    m.CorLinhaH = CorLinhaHPadrao;
    m.CorLinhaL = CorLinhaLPadrao;
    m.M_CorSombra = 0;
}

bool LerArquivo(ModRavazuziv& m) {
    CorPadrao(m);
    if (!ctl::LerConfiguracao<ModRavazuziv>(m, Tabela(), TituloPrograma, NomeAplicativo)) return false;
    // Only an edited store holds another size; the generator and the water's pace need 1 to 3.
    if (m.Dificuldade < 1 || m.Dificuldade > 3) m.Dificuldade = 2;
    return true;
}

bool SalvarArquivo(const ModRavazuziv& m) {
    return ctl::GravarConfiguracao<ModRavazuziv>(m, Tabela(), TituloPrograma, NomeAplicativo);
}

}  // namespace ravazuziv
