// Zudaro's settings: the two player names, read and written by the players dialog.
#include "boardgames/morris/ConfiguracaoZudaro.h"

#include "boardgames/morris/ZudaroModulo.h"

namespace zudaro {

NomesGuardados LerNomes() {
    NomesGuardados nomes;
    const QString secao = QString::fromLatin1(TituloPrograma);
    // An unreadable store is said once a run; the names then start as their defaults.
    ctl::ArquivoIlegivel();
    for (const auto& item : TabelaConfiguracao) ctl::LerItem(nomes, item, secao);
    return nomes;
}

bool GravarNomes(const NomesGuardados& nomes) {
    return ctl::GravarConfiguracao<NomesGuardados>(nomes, TabelaConfiguracao, QString::fromLatin1(TituloPrograma));
}

}  // namespace zudaro
