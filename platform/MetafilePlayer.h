// The record player behind plat::Metafile: one pass over the records, drawing through a canvas.
#pragma once

#include <QByteArray>

#include "platform/Canvas.h"

namespace plat::mf {

struct Layout {
    bool emf = false;
    qsizetype recordsAt = 0;  // the Windows metafile header, or the enhanced metafile's header record
    Rect frame;               // the logical rectangle that fills the target
    QSizeF refPixelsPerMm{96.0 / 25.4, 96.0 / 25.4};  // enhanced metafiles' reference device
};

// Plays the records onto target of canvas. dry only checks every record without drawing.
// False when a record is damaged: a size or count past its record, a bitmap past its data, no end.
bool PlayRecords(const QByteArray& data, const Layout& layout, Canvas& canvas, const Rect& target, bool dry);

}  // namespace plat::mf
