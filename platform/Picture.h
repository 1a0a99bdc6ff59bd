// Pictures as the runtime loaded them: bitmaps, icons and cursors with hot spots, from files or resources.
#pragma once

#include <QByteArray>
#include <QCursor>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <vector>

#include "platform/Colors.h"

namespace plat {

// The runtime's picture types (Picture.Type).
enum class PictureType { None = 0, Bitmap = 1, Metafile = 2, Icon = 3, EnhMetafile = 4 };

class Picture {
public:
    Picture() = default;  // an empty picture (Nothing)
    // A bitmap from pixels (converted to RGB32).
    static Picture FromImage(const QImage& image);

    // LoadPicture: BMP (RLE included), ICO, CUR, GIF and JPEG, told apart by their content; of several icon
    // images the one nearest iconSize × iconSize (32, the large icon, unless the small one, 16, is asked for).
    // A GIF's transparent colour stays transparent (alpha).
    // An empty path gives an empty picture; a missing file throws plat::Error 53 "Arquivo não encontrado",
    // a file no reader accepts plat::Error 481 "Figura inválida".
    static Picture Load(const QString& path, int iconSize = 32);
    static Picture FromData(const QByteArray& data, int iconSize = 32);

    bool IsNull() const { return type_ == PictureType::None; }
    PictureType Type() const { return type_; }
    int Width() const { return image_.width(); }  // pixels
    int Height() const { return image_.height(); }
    // The runtime's size unit: HIMETRIC, 2540 to the inch at 96 pixels to the inch, rounded.
    int WidthHimetric() const;
    int HeightHimetric() const;

    // Bitmaps are RGB32; icons and cursors ARGB32 with their transparent parts at alpha 0.
    const QImage& Image() const { return image_; }
    // The hot spot of a cursor; (0, 0) for others.
    QPoint HotSpot() const { return hotSpot_; }
    QCursor ToCursor() const;

    // The picture as drawn over a background of colour fill: icons take it where they are transparent.
    QImage Flattened(OleColor fill) const;

private:
    PictureType type_ = PictureType::None;
    QImage image_;
    QPoint hotSpot_;
};

// A picture in the format named, read by that format's reader alone: asked to guess, Qt loads every picture
// plug-in it has to ask each of them, a cost every program would pay before its first window paints.
QImage ReadImage(const QByteArray& data, const char* format);
// A picture built into the program (":/..."), in the format its extension names.
QImage ResourceImage(const QString& path);
// Starts decoding the pictures a start-up reads, on a thread of their own, while the application and its first
// window are being built: ResourceImage then hands each over, or decodes it itself when the thread has not come
// to it yet. Call it first thing in main, before the application object (nothing here needs one); what is still
// unclaimed when the message loop first runs is dropped.
void DecodeResourcesAhead(const QStringList& paths);
// Every image of such a picture, or of a picture file: one, or each size an icon holds.
std::vector<QImage> ResourceImages(const QString& path);

// The picture as PNG bytes (8-bit RGBA, or RGB when it is opaque), written here for the same reason: Qt's writer
// too loads every picture plug-in first.
QByteArray EncodePng(const QImage& image);

// An ARGB32 copy of image in which every pixel of the colour mask is transparent (MaskColor, UseMaskColor).
QImage WithMaskColor(const QImage& image, OleColor mask);

// Resources embedded with the Qt resource system live under ":/<TYPE>/<NAME>" in capitals, since the
// platform's resource names ignore case ("OUTROS"/"OK1"; "BITMAP", "ICON", "CURSOR" for pictures).
QString ResourcePath(const QString& type, const QString& name);
// LoadResData: the bytes of a resource; throws plat::Error 326 when it is missing.
QByteArray LoadResData(const QString& name, const QString& type);
// LoadResPicture: a bitmap, icon or cursor resource as a picture; throws plat::Error 326 when it is missing.
enum class ResPictureKind { Bitmap = 0, Icon = 1, Cursor = 2 };  // vbResBitmap, vbResIcon, vbResCursor
Picture LoadResPicture(const QString& name, ResPictureKind kind);

}  // namespace plat
