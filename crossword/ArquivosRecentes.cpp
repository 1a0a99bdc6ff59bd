// The recent-files list kept in the settings store.
#include "crossword/ArquivosRecentes.h"

#include "crossword/ConfiguracaoZadorira.h"
#include "platform/Services.h"

namespace zadorira {

QString ChaveRecente(int i) { return QStringLiteral("Arquivo recente ") + QString::number(i); }

ListaRecentes NovaOrdemRecentes(const ListaRecentes& antiga, const QString& atual) {
    ListaRecentes nova;
    nova(1) = atual;
    int k = 0;
    for (int i = 2; i <= 4; ++i) {
        if (k >= 4) continue;
        ++k;
        // Paths compare as the file system compares them: case matters.
        if (antiga(k) == atual) ++k;
        if (k <= 4) nova(i) = antiga(k);
    }
    return nova;
}

void GravarRecentes(ZadoriraModulo& modulo) {
    if (modulo.ArquivoAtual.isEmpty()) return;
    const ListaRecentes nova = NovaOrdemRecentes(modulo.ArquivosRecentesLista, modulo.ArquivoAtual);
    for (int i = 1; i <= 4; ++i) plat::SaveSetting(NomeAplicativo, TituloPrograma, ChaveRecente(i), nova(i));
    LerRecentes(modulo);
}

int LerRecentes(ZadoriraModulo& modulo) {
    modulo.ArquivosRecentesLista.Preencher(QString());
    int n = 0;
    while (n <= 3) {
        const QString s = plat::GetSetting(NomeAplicativo, TituloPrograma, ChaveRecente(n + 1), QString());
        if (s.isEmpty()) break;
        ++n;
        modulo.ArquivosRecentesLista(n) = s;
    }
    return n;
}

void ExcluirRecentes(ZadoriraModulo& modulo) {
    for (int i = 1; i <= 4; ++i) plat::SaveSetting(NomeAplicativo, TituloPrograma, ChaveRecente(i), QString());
    LerRecentes(modulo);
}

QString LegendaRecente(int n, const QString& caminho) {
    return '&' + QString::number(n) + ' ' + caminho.mid(caminho.lastIndexOf('/') + 1);
}

}  // namespace zadorira
