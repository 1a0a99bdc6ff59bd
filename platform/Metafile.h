// Windows metafiles and enhanced metafiles as pictures: read, checked and played back through any canvas.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include "platform/Canvas.h"
#include "platform/Picture.h"

namespace plat {

class Metafile {
public:
    Metafile() = default;  // an empty picture

    // A placeable or plain Windows metafile, or an enhanced metafile, told apart by content. The whole file
    // is played once without drawing before it is accepted; damaged or hostile data gives an empty picture.
    static Metafile FromData(const QByteArray& data);
    // As the runtime's picture loader: plat::Error 53 for a missing file, 481 "Figura inválida" for a bad one.
    static Metafile Load(const QString& path);

    bool IsNull() const { return type_ == PictureType::None; }
    // PictureType::Metafile or PictureType::EnhMetafile.
    PictureType Type() const { return type_; }
    // The size at which it is shown unscaled, in pixels at 96 per inch.
    QSize Size() const { return size_; }
    int Width() const { return size_.width(); }
    int Height() const { return size_.height(); }
    int WidthHimetric() const;
    int HeightHimetric() const;
    // The logical rectangle the picture covers (right and bottom excluded): the placeable header's box,
    // or an enhanced metafile's frame in its reference device's pixels.
    Rect Bounds() const { return bounds_; }

    // The file as read: a Windows metafile with its placeable header when it had one, or the enhanced metafile.
    const QByteArray& Data() const { return data_; }
    // A Windows metafile without its placeable header (the clipboard's metafile picture holds this).
    QByteArray Records() const;

    // Plays the picture stretched onto target; the canvas's selected objects and modes are put back afterwards,
    // and a picture that clips leaves the canvas without a clip (a canvas does not tell its own).
    void Play(Canvas& canvas, const Rect& target) const;
    // The picture drawn at size (Size() when empty) over background.
    QImage Render(QSize size = QSize(), OleColor background = RGB(255, 255, 255)) const;

    // Pictures larger than this on either side, or with more pixels in all, are refused as damaged.
    static constexpr int kMaxSide = 8192;
    static constexpr long long kMaxPixels = 16LL * 1024 * 1024;

private:
    PictureType type_ = PictureType::None;
    QByteArray data_;
    qsizetype recordsAt_ = 0;  // where the records (the Windows metafile header) start
    Rect bounds_;
    QSize size_;
};

// The runtime's picture loader with metafiles too: bitmaps, icons and cursors as Picture::Load reads them, a
// metafile drawn at its own size over background (what shows where it draws nothing). Errors as Picture::Load.
Picture LoadPictureFile(const QString& path, OleColor background = RGB(255, 255, 255));
// The same from a file's bytes already read; an empty picture when no reader accepts them.
Picture LoadPictureData(const QByteArray& bytes, OleColor background = RGB(255, 255, 255));

}  // namespace plat
