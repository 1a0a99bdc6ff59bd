// Font values and their Qt fonts.
#include "platform/Font.h"

#include <cmath>

namespace plat {

int Font::PixelHeight(double dpi) const {
    return static_cast<int>(std::nearbyint(size * dpi / 72.0));
}

QFont Font::ToQFont(double dpi, bool antialias) const {
    QFont f(name);
    f.setPixelSize(std::max(1, PixelHeight(dpi)));
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    f.setStrikeOut(strikethrough);
    f.setStyleStrategy(antialias ? QFont::PreferDefault : QFont::NoAntialias);
    return f;
}

QFont Condensada(QFont fonte) {
    fonte.setStretch(QFont::Condensed);
    return fonte;
}

Font Font::FromSpec(const FontSpec& chosen) {
    return Font{chosen.name, chosen.size, chosen.bold, chosen.italic, chosen.underline, chosen.strikethrough};
}

FontSpec Font::ToSpec(std::uint32_t color) const {
    return FontSpec{name, size, bold, italic, underline, strikethrough, color};
}

Font Font::FromQFont(const QFont& font) {
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / 96.0;
    return Font{font.family(), points, font.bold(), font.italic(), font.underline(), font.strikeOut()};
}

}  // namespace plat
