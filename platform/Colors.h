// Colour values of the runtime: &HBBGGRR, the 16-colour palette (QBColor) and system-colour codes.
#pragma once

#include <QColor>
#include <QRgb>

#include <cstdint>

namespace plat {

// A colour value: red in the lowest byte; with the top bit set, the index of a system colour.
using OleColor = std::uint32_t;

constexpr OleColor RGB(int r, int g, int b) {
    return static_cast<OleColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr bool IsSystemColor(OleColor c) { return (c & 0x80000000u) != 0; }

// System colour indexes as the runtime numbers them (&H80000000 + index).
enum SystemColor : OleColor {
    vbScrollBars = 0x80000000u, vbDesktop = 0x80000001u, vbActiveTitleBar = 0x80000002u,
    vbInactiveTitleBar = 0x80000003u, vbMenuBar = 0x80000004u, vbWindowBackground = 0x80000005u,
    vbWindowFrame = 0x80000006u, vbMenuText = 0x80000007u, vbWindowText = 0x80000008u,
    vbTitleBarText = 0x80000009u, vbActiveBorder = 0x8000000Au, vbInactiveBorder = 0x8000000Bu,
    vbApplicationWorkspace = 0x8000000Cu, vbHighlight = 0x8000000Du, vbHighlightText = 0x8000000Eu,
    vbButtonFace = 0x8000000Fu, vbButtonShadow = 0x80000010u, vbGrayText = 0x80000011u,
    vbButtonText = 0x80000012u, vbInactiveCaptionText = 0x80000013u, vb3DHighlight = 0x80000014u,
    vb3DDKShadow = 0x80000015u, vb3DLight = 0x80000016u, vbInfoText = 0x80000017u,
    vbInfoBackground = 0x80000018u,
};

// The classic desktop scheme's value of a system colour index (0..24); other indexes give black.
OleColor SystemColorValue(int index);

// A plain &HBBGGRR value: system-colour codes resolved from the fixed table.
OleColor ResolveColor(OleColor c);

// The 16-colour palette by number 0..15 (QBColor); numbers outside give black.
OleColor QBColor(int n);

inline QRgb ToQRgb(OleColor c) {
    const OleColor v = ResolveColor(c);
    return qRgb(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>((v >> 16) & 0xFF));
}
inline QColor ToQColor(OleColor c) { return QColor(ToQRgb(c)); }
inline OleColor FromQColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

}  // namespace plat
