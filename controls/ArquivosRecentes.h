// A program's recent-files list: paths in the settings store, newest first, and their menu captions.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace ctl {

class ArquivosRecentes {
public:
    // The list kept in section `secao` of application `app`, under "Arquivo recente 1" to "Arquivo recente n".
    ArquivosRecentes(QString app, QString secao, int entradas = 4,
                     QString prefixoChave = QStringLiteral("Arquivo recente "));

    int Entradas() const { return entradas_; }
    // The key of entry i, from 1.
    QString Chave(int i) const { return prefixoChave_ + QString::number(i); }

    // The stored paths up to the first empty key.
    QStringList Ler() const;
    // Puts `caminho` first, the stored entries below it in their order and its older copy left out. The store is
    // read under its lock as it is at this moment, so that entries another running copy of the program wrote are
    // kept. An empty `caminho` leaves the list alone. False, with the store's reason in `erro`, when the store
    // was not written.
    bool Gravar(const QString& caminho, QString* erro = nullptr) const;
    // Writes an empty text to every key; false as Gravar.
    bool Excluir(QString* erro = nullptr) const;

    // The list with `atual` first and `antiga` after it, its copy of `atual` skipped, cut to `entradas` entries.
    static QStringList NovaOrdem(const QStringList& antiga, const QString& atual, int entradas);
    // The menu caption of entry n: its digit as access key and the file's name.
    static QString Legenda(int n, const QString& caminho);

private:
    // The entries up to the first empty one, each read by its key.
    QStringList Lista(const std::function<QString(const QString&)>& valor) const;
    // Writes what `mudar` makes of the list as the store holds it, under the store's lock.
    bool Atualizar(const std::function<QStringList(const QStringList&)>& mudar, QString* erro) const;

    QString app_;
    QString secao_;
    int entradas_;
    QString prefixoChave_;
};

}  // namespace ctl
