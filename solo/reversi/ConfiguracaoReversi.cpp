// Reading and writing the legal-move option.
#include "solo/reversi/ConfiguracaoReversi.h"

#include <exception>

#include "platform/Services.h"

namespace reversi {

namespace {

// Provisional until the shared text-to-Boolean conversion lands: the runtime's two words in any case.
bool LerBooleano(const QString& texto, bool padrao) {
    const QString t = texto.trimmed();
    if (t.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0) return true;
    if (t.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0) return false;
    return padrao;
}

}  // namespace

void LerCFG(ReversiModulo& modulo) {
    modulo.ExibirPotenciais = true;
    try {
        const QString texto = plat::GetSetting(NomeAplicativo, TituloPrograma, ChaveExibirPotenciais, QStringLiteral("True"));
        modulo.ExibirPotenciais = LerBooleano(texto, true);
    } catch (const std::exception&) {
        // An unreadable store leaves the default; the program has no settings-error message.
    }
}

void SalvarCFG(const ReversiModulo& modulo) {
    try {
        (void)plat::SaveSetting(NomeAplicativo, TituloPrograma, ChaveExibirPotenciais,
                                modulo.ExibirPotenciais ? QStringLiteral("True") : QStringLiteral("False"));
    } catch (const std::exception&) {
        // Closing goes on; the next start reads the value stored before.
    }
}

}  // namespace reversi
