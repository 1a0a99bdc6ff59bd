// The clipboard on QClipboard and QMimeData: a PNG-capable image, the two metafile types and plain text.
#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace plat {

void ClipboardService::SetText(const QString& text) {
    pending_.text = text;
    SetContent(pending_);
}

void ClipboardService::SetImage(const QImage& image) {
    pending_.image = image;
    SetContent(pending_);
}

void ClipboardService::SetMetafile(const Metafile& picture) {
    if (picture.IsNull()) return;
    if (picture.Type() == PictureType::EnhMetafile) pending_.emf = picture.Data();
    else pending_.wmf = picture.Data();
    SetContent(pending_);
}

Metafile ClipboardService::GetMetafile(PictureType type) const {
    const ClipboardContent c = Content();
    const Metafile m = Metafile::FromData(type == PictureType::EnhMetafile ? c.emf : c.wmf);
    return m.Type() == type ? m : Metafile();
}

bool ClipboardService::GetFormat(int format) const {
    const ClipboardContent c = Content();
    switch (format) {
    case vbCFText: return c.text.has_value();
    case vbCFBitmap: case vbCFDIB: return !c.image.isNull();
    case vbCFMetafile: return !c.wmf.isEmpty();
    case vbCFEMetafile: return !c.emf.isEmpty();
    default: return false;
    }
}

void QtClipboardService::Clear() {
    pending_ = {};
    if (QGuiApplication::clipboard()) QGuiApplication::clipboard()->clear();
}

ClipboardContent QtClipboardService::Content() const {
    ClipboardContent c;
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* mime = clipboard ? clipboard->mimeData() : nullptr;
    if (!mime) return c;
    if (mime->hasImage()) c.image = qvariant_cast<QImage>(mime->imageData());
    if (mime->hasFormat(kMimeWmf)) c.wmf = mime->data(kMimeWmf);
    if (mime->hasFormat(kMimeEmf)) c.emf = mime->data(kMimeEmf);
    if (mime->hasText()) c.text = mime->text();
    return c;
}

void QtClipboardService::SetContent(const ClipboardContent& content) {
    pending_ = content;
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return;
    auto* mime = new QMimeData;  // the clipboard takes it
    if (!content.image.isNull()) mime->setImageData(content.image);
    if (!content.wmf.isEmpty()) mime->setData(kMimeWmf, content.wmf);
    if (!content.emf.isEmpty()) mime->setData(kMimeEmf, content.emf);
    if (content.text) mime->setText(*content.text);
    clipboard->setMimeData(mime);
}

}  // namespace plat
