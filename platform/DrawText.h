// Line layout of DrawTextA, shared by the canvas back ends: prefixes, line breaks and word wrapping.
#pragma once

#include <QFontMetrics>
#include <QString>

#include <vector>

#include "platform/Region.h"

namespace plat {

struct TextLine {
    QString text;
    int width = 0;
    int underline = -1;  // index of the access-key character, or -1
};

struct TextLayout {
    std::vector<TextLine> lines;
    int lineHeight = 0;
    int width = 0;   // the widest line
    int height = 0;  // all lines
};

// Lays text out for a rectangle maxWidth wide by the DT_ flags.
TextLayout LayoutText(const QString& text, unsigned format, int maxWidth, const QFontMetrics& metrics);

// Where each line goes in r; returns the offset of the first line's top from r.top (vertical alignment).
int LayoutTop(const TextLayout& layout, const Rect& r, unsigned format);
int LineLeft(const TextLine& line, const Rect& r, unsigned format);

}  // namespace plat
