// Stub bodies until picture loading is written.
#include "platform/Picture.h"

namespace plat {

Picture Picture::FromImage(const QImage&) { return {}; }
Picture Picture::Load(const QString&) { return {}; }
Picture Picture::FromData(const QByteArray&) { return {}; }
int Picture::WidthHimetric() const { return 0; }
int Picture::HeightHimetric() const { return 0; }
QCursor Picture::ToCursor() const { return {}; }
QImage Picture::Flattened(OleColor) const { return image_; }
QImage WithMaskColor(const QImage& image, OleColor) { return image; }
QString ResourcePath(const QString& type, const QString& name) { return ":/" + type + "/" + name; }
QByteArray LoadResData(const QString&, const QString&) { return {}; }
Picture LoadResPicture(const QString&, ResPictureKind) { return {}; }

}  // namespace plat
