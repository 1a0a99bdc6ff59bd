// A font as the runtime described one, handed alike to the screen, the printer and a metafile.
#pragma once

#include <QFont>
#include <QString>

#include "platform/Services.h"

namespace plat {

struct Font {
    QString name = QStringLiteral("MS Sans Serif");
    double size = 8.25;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;

    friend bool operator==(const Font&, const Font&) = default;

    // The em height in device pixels at dpi: round(size × dpi / 72), halves to even.
    int PixelHeight(double dpi = 96.0) const;
    // A Qt font of PixelHeight(dpi) pixels; aliased when the surface is pixel-exact.
    QFont ToQFont(double dpi = 96.0, bool antialias = false) const;

    static Font FromSpec(const FontSpec& spec);
    FontSpec ToSpec(std::uint32_t color = 0) const;
    static Font FromQFont(const QFont& font);
};

// The condensed cut of a font: the faces that stand in for the windows' fonts are wider than the ones the windows
// were laid out for, and their condensed cut fits the same places.
QFont Condensada(QFont fonte);

}  // namespace plat
