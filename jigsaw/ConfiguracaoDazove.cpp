// The jigsaw's settings table and the loops that read and write it.
#include "jigsaw/ConfiguracaoDazove.h"

#include <array>

namespace dazove {

std::span<const ctl::ItemConfiguracao<DazoveModulo>> TabelaConfiguracao() {
    using Item = ctl::ItemConfiguracao<DazoveModulo>;
    static const std::array<Item, 6> tabela = {
        Item{QStringLiteral("Dificuldade"), &DazoveModulo::Dificuldade, QStringLiteral("2")},
        Item{QStringLiteral("Pequenas"), &DazoveModulo::Pequenas, QStringLiteral("False")},
        Item{QStringLiteral("BorderColor"), &DazoveModulo::BorderColor, QStringLiteral("8388608")},
        Item{QStringLiteral("PreviewTop"), &DazoveModulo::PreviewTop, QStringLiteral("72")},
        Item{QStringLiteral("PreviewLeft"), &DazoveModulo::PreviewLeft, QStringLiteral("56")},
        Item{QStringLiteral("Adaptar"), &DazoveModulo::Adaptar, QStringLiteral("True")},
    };
    return tabela;
}

void LerCFG(DazoveModulo& m) {
    ctl::ArquivoIlegivel();
    for (const auto& item : TabelaConfiguracao()) {
        if (!ctl::LerItem(m, item, SecaoConfiguracao)) ctl::CampoDoTexto(m, item.campo, item.padrao);
    }
    // A level outside 1 to 3 would deal no starting piece and could never be finished.
    if (m.Dificuldade < 1 || m.Dificuldade > 3) m.Dificuldade = 2;
    if (!(m.BorderColor >= 0 && m.BorderColor <= 16777215)) m.BorderColor = CorBordaPadrao;
}

bool SalvarCFG(const DazoveModulo& m) {
    return ctl::GravarConfiguracao(m, TabelaConfiguracao(), SecaoConfiguracao);
}

}  // namespace dazove
