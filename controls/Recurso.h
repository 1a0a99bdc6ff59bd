// Resource paths as the programs' asset manifests list them, and the window icon made of them.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

#include <span>
#include <string_view>

namespace ctl {

inline QString NomeRecurso(std::string_view caminho) {
    return QString::fromUtf8(caminho.data(), static_cast<qsizetype>(caminho.size()));
}

// Every listed size of a program's icon, for the window manager to pick from.
inline QIcon IconeDeRecursos(std::span<const std::string_view> caminhos) {
    QIcon icone;
    for (std::string_view caminho : caminhos) icone.addPixmap(QPixmap(NomeRecurso(caminho)));
    return icone;
}

}  // namespace ctl
