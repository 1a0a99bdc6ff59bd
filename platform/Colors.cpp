// The fixed classic desktop colour scheme and the 16-colour palette.
#include "platform/Colors.h"

#include <array>

namespace plat {

namespace {
constexpr std::array<OleColor, 25> kClassicScheme = {
    RGB(212, 208, 200),  // scroll bars
    RGB(58, 110, 165),   // desktop
    RGB(10, 36, 106),    // active title bar
    RGB(128, 128, 128),  // inactive title bar
    RGB(212, 208, 200),  // menu bar
    RGB(255, 255, 255),  // window background
    RGB(0, 0, 0),        // window frame
    RGB(0, 0, 0),        // menu text
    RGB(0, 0, 0),        // window text
    RGB(255, 255, 255),  // title bar text
    RGB(212, 208, 200),  // active border
    RGB(212, 208, 200),  // inactive border
    RGB(128, 128, 128),  // application workspace
    RGB(10, 36, 106),    // highlight
    RGB(255, 255, 255),  // highlight text
    RGB(212, 208, 200),  // button face
    RGB(128, 128, 128),  // button shadow
    RGB(128, 128, 128),  // grey text
    RGB(0, 0, 0),        // button text
    RGB(212, 208, 200),  // inactive caption text
    RGB(255, 255, 255),  // 3-D highlight
    RGB(64, 64, 64),     // 3-D dark shadow
    RGB(212, 208, 200),  // 3-D light
    RGB(0, 0, 0),        // tooltip text
    RGB(255, 255, 225),  // tooltip background
};

constexpr std::array<OleColor, 16> kPalette = {
    RGB(0, 0, 0),       RGB(0, 0, 128),     RGB(0, 128, 0),     RGB(0, 128, 128),
    RGB(128, 0, 0),     RGB(128, 0, 128),   RGB(128, 128, 0),   RGB(192, 192, 192),
    RGB(128, 128, 128), RGB(0, 0, 255),     RGB(0, 255, 0),     RGB(0, 255, 255),
    RGB(255, 0, 0),     RGB(255, 0, 255),   RGB(255, 255, 0),   RGB(255, 255, 255),
};
}  // namespace

OleColor SystemColorValue(int index) {
    if (index < 0 || index >= static_cast<int>(kClassicScheme.size())) return 0;
    return kClassicScheme[static_cast<size_t>(index)];
}

OleColor ResolveColor(OleColor c) {
    if (IsSystemColor(c)) return SystemColorValue(static_cast<int>(c & 0xFFFFu));
    return c & 0x00FFFFFFu;
}

OleColor QBColor(int n) {
    if (n < 0 || n >= static_cast<int>(kPalette.size())) return 0;
    return kPalette[static_cast<size_t>(n)];
}

}  // namespace plat
