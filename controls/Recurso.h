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

#include "platform/Application.h"
#include "platform/Picture.h"

namespace ctl {

inline QString NomeRecurso(std::string_view caminho) {
    return QString::fromUtf8(caminho.data(), static_cast<qsizetype>(caminho.size()));
}

// The first thing a program's main does: starts reading the font configuration (plat::ReadFontConfigurationAhead)
// and decoding the pictures its start-up reads (plat::DecodeResourcesAhead), each on a thread of its own, while
// the application and its first window are being built.
inline void AnteciparAbertura(std::span<const std::string_view> figuras = {}) {
    plat::ReadFontConfigurationAhead();
    if (figuras.empty()) return;
    QStringList nomes;
    for (std::string_view figura : figuras) nomes << NomeRecurso(figura);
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
