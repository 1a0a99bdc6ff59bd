// Zudaro's settings: the two player names, read and written by the players dialog.
#include "boardgames/morris/ConfiguracaoZudaro.h"

#include "boardgames/morris/ZudaroModulo.h"

namespace zudaro {

NomesGuardados LerNomes() {
    NomesGuardados nomes;
    const QString secao = QString::fromLatin1(TituloPrograma);
    for (const auto& item : TabelaConfiguracao) {
        QString texto;
        if (ctl::LerTexto(ctl::NomeAplicativo, secao, item.chave, item.padrao, texto))
            ctl::CampoDoTexto(nomes, item.campo, texto);
    }
    return nomes;
}

bool GravarNomes(const NomesGuardados& nomes) {
    return ctl::GravarConfiguracao<NomesGuardados>(nomes, TabelaConfiguracao, QString::fromLatin1(TituloPrograma));
}

}  // namespace zudaro
