// Resource paths as the programs' asset manifests list them, the pictures read from them, and the window icon
// made of them.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <span>
#include <string_view>

#include "platform/Picture.h"

namespace ctl {

inline QString NomeRecurso(std::string_view caminho) {
    return QString::fromUtf8(caminho.data(), static_cast<qsizetype>(caminho.size()));
}

// The pictures a program's start-up reads, decoded on another thread while the application is being built
// (plat::DecodeResourcesAhead): the first thing its main does.
inline void AnteciparFiguras(std::span<const std::string_view> caminhos) {
    QStringList nomes;
    for (std::string_view caminho : caminhos) nomes << NomeRecurso(caminho);
    plat::DecodeResourcesAhead(nomes);
}

// A picture of the program's resources, read only by the reader its extension names; a missing one is null.
inline QImage ImagemDeRecurso(std::string_view caminho) { return plat::ResourceImage(NomeRecurso(caminho)); }
// Without transparency (RGB32), for the raster copies.
inline QImage ImagemOpacaDeRecurso(std::string_view caminho) {
    return ImagemDeRecurso(caminho).convertToFormat(QImage::Format_RGB32);
}
inline QPixmap PixmapDeRecurso(std::string_view caminho) { return QPixmap::fromImage(ImagemDeRecurso(caminho)); }
// As a runtime picture (RGB32, or ARGB32 where it has transparency); a missing one gives an empty picture.
inline plat::Picture FiguraDeRecurso(std::string_view caminho) {
    return plat::Picture::FromImage(ImagemDeRecurso(caminho));
}

// Every listed size of a program's icon (and every size an icon file holds), for the window manager to pick from.
inline QIcon IconeDeRecursos(std::span<const std::string_view> caminhos) {
    QIcon icone;
    for (std::string_view caminho : caminhos)
        for (const QImage& imagem : plat::ResourceImages(NomeRecurso(caminho))) icone.addPixmap(QPixmap::fromImage(imagem));
    return icone;
}
inline QIcon IconeDeRecurso(std::string_view caminho) { return IconeDeRecursos({&caminho, 1}); }

}  // namespace ctl
