// The recent-files list kept in the settings store.
#include "controls/ArquivosRecentes.h"

#include <utility>

#include "platform/Services.h"

namespace ctl {

ArquivosRecentes::ArquivosRecentes(QString app, QString secao, int entradas, QString prefixoChave)
    : app_(std::move(app)), secao_(std::move(secao)), entradas_(entradas), prefixoChave_(std::move(prefixoChave)) {}

QStringList ArquivosRecentes::Ler() const {
    QStringList lista;
    for (int i = 1; i <= entradas_; ++i) {
        const QString s = plat::GetSetting(app_, secao_, Chave(i), QString());
        if (s.isEmpty()) break;
        lista << s;
    }
    return lista;
}

bool ArquivosRecentes::Gravar(const QString& caminho, QString* erro) const {
    if (caminho.isEmpty()) return true;
    QStringList atual;
    try {
        atual = Ler();
    } catch (const plat::Error& e) {
        if (erro) *erro = e.Description();
        return false;
    }
    return Escrever(NovaOrdem(atual, caminho, entradas_), erro);
}

bool ArquivosRecentes::Excluir(QString* erro) const { return Escrever(QStringList(), erro); }

bool ArquivosRecentes::Escrever(const QStringList& valores, QString* erro) const {
    try {
        for (int i = 1; i <= entradas_; ++i) plat::SaveSetting(app_, secao_, Chave(i), valores.value(i - 1));
    } catch (const plat::Error& e) {
        if (erro) *erro = e.Description();
        return false;
    }
    return true;
}

QStringList ArquivosRecentes::NovaOrdem(const QStringList& antiga, const QString& atual, int entradas) {
    QStringList nova{atual};
    int k = 0;
    for (int i = 2; i <= entradas; ++i) {
        QString entrada;
        if (k < entradas) {
            ++k;
            // Paths compare as the file system compares them: case matters.
            if (antiga.value(k - 1) == atual) ++k;
            if (k <= entradas) entrada = antiga.value(k - 1);
        }
        nova << entrada;
    }
    return nova;
}

QString ArquivosRecentes::Legenda(int n, const QString& caminho) {
    return u'&' + QString::number(n) + u' ' + caminho.mid(caminho.lastIndexOf(u'/') + 1);
}

}  // namespace ctl
