// The clipboard service: bitmaps, placeable and enhanced metafiles and text, several of them in one copy.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

#include "platform/Metafile.h"
#include "platform/Services.h"

namespace plat {

// The runtime's clipboard format numbers.
enum ClipboardFormat : int { vbCFText = 1, vbCFBitmap = 2, vbCFMetafile = 3, vbCFDIB = 8, vbCFEMetafile = 14 };

// MIME types the desktop's programs exchange metafiles under.
inline constexpr char kMimeWmf[] = "image/x-wmf";
inline constexpr char kMimeEmf[] = "image/x-emf";

// What one copy holds; each part is optional.
struct ClipboardContent {
    QImage image;
    QByteArray wmf;  // a placeable Windows metafile
    QByteArray emf;
    std::optional<QString> text;
    bool IsEmpty() const { return image.isNull() && wmf.isEmpty() && emf.isEmpty() && !text; }
};

// As the runtime's Clipboard object: Clear empties it, each Set adds its format to what the clipboard holds
// since the last Clear (replacing the same format), so a picture and its metafile travel together.
class ClipboardService {
public:
    virtual ~ClipboardService() = default;

    virtual void Clear() = 0;
    virtual ClipboardContent Content() const = 0;
    // Puts every part of content on the clipboard at once, replacing what it held.
    virtual void SetContent(const ClipboardContent& content) = 0;

    void SetText(const QString& text);
    void SetImage(const QImage& image);
    // A Windows metafile goes as a placeable metafile, an enhanced one as itself; an empty picture adds nothing.
    void SetMetafile(const Metafile& picture);

    QString GetText() const { return Content().text.value_or(QString()); }
    QImage GetImage() const { return Content().image; }
    // The metafile of that type on the clipboard, or an empty picture.
    Metafile GetMetafile(PictureType type = PictureType::Metafile) const;
    bool GetFormat(int format) const;

protected:
    // What this program put since the last Clear, so that Set calls add to it.
    ClipboardContent pending_;
};

// The real clipboard of the desktop, through Qt.
class QtClipboardService : public ClipboardService {
public:
    void Clear() override;
    ClipboardContent Content() const override;
    void SetContent(const ClipboardContent& content) override;
};

inline ClipboardService& Clipboard() { return *Current().clipboard; }

}  // namespace plat
