// Reading and writing the legal-move option.
#include "solo/reversi/ConfiguracaoReversi.h"

namespace reversi {

void LerCFG(ReversiModulo& modulo) {
    // A store file that cannot be read is reported once; every key then answers with its default.
    ctl::ArquivoIlegivel();
    for (const auto& item : TabelaConfiguracao) {
        QString texto;
        if (!ctl::LerTexto(ctl::NomeAplicativo, TituloPrograma, item.chave, item.padrao, texto) ||
            !ctl::CampoDoTexto(modulo, item.campo, texto))
            ctl::CampoDoTexto(modulo, item.campo, item.padrao);
    }
}

void SalvarCFG(const ReversiModulo& modulo) {
    // Closing goes on either way; the next start reads the value stored before.
    (void)ctl::GravarConfiguracao<ReversiModulo>(modulo, TabelaConfiguracao, TituloPrograma);
}

}  // namespace reversi
