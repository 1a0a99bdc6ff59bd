// The fifteen-puzzle's setting through the suite's settings helpers.
#include "solo/fifteen/ConfiguracaoSortilo.h"

#include "controls/ConfiguracaoPrograma.h"
#include "solo/fifteen/Regras.h"

namespace sortilo {

int LerEstilo() {
    // An unreadable store is said once; the style then starts as its default.
    ctl::ArquivoIlegivel();
    QString texto;
    if (!ctl::LerTexto(ctl::NomeAplicativo, TituloPrograma, ChaveEstilo, QString::number(EstiloPadrao), texto))
        return EstiloPadrao;
    return EstiloDoTexto(texto);
}

bool GravarEstilo(int estilo) {
    return ctl::GravarTexto(ctl::NomeAplicativo, TituloPrograma, ChaveEstilo, QString::number(estilo));
}

}  // namespace sortilo
