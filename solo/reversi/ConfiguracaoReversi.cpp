// Reading and writing the legal-move option.
#include "solo/reversi/ConfiguracaoReversi.h"

namespace reversi {

void LerCFG(ReversiModulo& modulo) {
    // A store file that cannot be read is reported once; every key then answers with its default.
    ctl::ArquivoIlegivel();
    for (const auto& item : TabelaConfiguracao) {
        if (!ctl::LerItem(modulo, item, TituloPrograma)) ctl::CampoDoTexto(modulo, item.campo, item.padrao);
    }
}

void SalvarCFG(const ReversiModulo& modulo) {
    // Closing goes on either way, after saying so; the next start reads the value stored before.
    if (!ctl::GravarConfiguracao<ReversiModulo>(modulo, TabelaConfiguracao, TituloPrograma))
        ctl::AvisarFalhaGravacao(TituloPrograma);
}

}  // namespace reversi
