// The recent-files list kept in the settings store.
#include "controls/ArquivosRecentes.h"

#include <utility>

#include "platform/Services.h"

namespace ctl {

ArquivosRecentes::ArquivosRecentes(QString app, QString secao, int entradas, QString prefixoChave)
    : app_(std::move(app)), secao_(std::move(secao)), entradas_(entradas), prefixoChave_(std::move(prefixoChave)) {}

QStringList ArquivosRecentes::Lista(const std::function<QString(const QString&)>& valor) const {
    QStringList lista;
    for (int i = 1; i <= entradas_; ++i) {
        const QString s = valor(Chave(i));
        if (s.isEmpty()) break;
        lista << s;
    }
    return lista;
}

QStringList ArquivosRecentes::Ler() const {
    return Lista([this](const QString& chave) { return plat::GetSetting(app_, secao_, chave, QString()); });
}

bool ArquivosRecentes::Gravar(const QString& caminho, QString* erro) const {
    if (caminho.isEmpty()) return true;
    return Atualizar([&](const QStringList& atual) { return NovaOrdem(atual, caminho, entradas_); }, erro);
}

bool ArquivosRecentes::Excluir(QString* erro) const {
    return Atualizar([](const QStringList&) { return QStringList(); }, erro);
}

bool ArquivosRecentes::Atualizar(const std::function<QStringList(const QStringList&)>& mudar, QString* erro) const {
    using Valores = plat::Settings::SettingsValues;
    plat::Settings& store = *plat::Current().settings;
    // Under the store's lock the list is taken as it is now, so entries another running copy wrote stay.
    // A write that throws fails as one that returns false: the program goes on and says why.
    const bool gravado = store.Write([&] {
        return store.UpdateSettings(app_, secao_, [&](const Valores& valores) {
            const QStringList nova = mudar(Lista([&valores](const QString& chave) {
                for (const auto& [k, v] : valores)
                    if (k.compare(chave, Qt::CaseInsensitive) == 0) return v;
                return QString();
            }));
            Valores escrever;
            for (int i = 1; i <= entradas_; ++i) escrever.emplace_back(Chave(i), nova.value(i - 1));
            return escrever;
        });
    });
    if (!gravado && erro) *erro = store.FailureReason();
    return gravado;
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
