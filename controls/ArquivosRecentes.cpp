// The recent-files list kept in the settings store.
#include "controls/ArquivosRecentes.h"

#include <functional>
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
    // The list as stored now, under the writers' lock, so that another copy's newest entries are kept.
    return Escrever([&](const QStringList& atual) { return NovaOrdem(atual, caminho, entradas_); }, erro);
}

bool ArquivosRecentes::Excluir(QString* erro) const {
    return Escrever([](const QStringList&) { return QStringList(); }, erro);
}

bool ArquivosRecentes::Escrever(const std::function<QStringList(const QStringList&)>& nova, QString* erro) const {
    plat::Settings& store = *plat::Current().settings;
    const bool ok = store.UpdateSettings(app_, secao_, [&](const plat::Settings::SettingsValues& secao) {
        QStringList atual;
        for (int i = 1; i <= entradas_; ++i) {
            QString valor;
            for (const auto& [chave, texto] : secao)
                if (chave.compare(Chave(i), Qt::CaseInsensitive) == 0) valor = texto;
            if (valor.isEmpty()) break;
            atual << valor;
        }
        const QStringList valores = nova(atual);
        plat::Settings::SettingsValues gravar;
        for (int i = 1; i <= entradas_; ++i) gravar.emplace_back(Chave(i), valores.value(i - 1));
        return gravar;
    });
    if (!ok && erro) *erro = store.LastError();
    return ok;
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
