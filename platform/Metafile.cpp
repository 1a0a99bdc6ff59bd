// Reading Windows and enhanced metafiles: the headers and sizes here, the records in MetafilePlayer.cpp.
#include "platform/Metafile.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>

#include "platform/ArquivoPequeno.h"
#include "platform/Binary.h"
#include "platform/CanvasBase.h"
#include "platform/MetafilePlayer.h"
#include "platform/MetafileRecords.h"
#include "platform/RasterCanvas.h"
#include "platform/Services.h"

namespace plat {

namespace {

using namespace mf;

// A surface that keeps nothing: the checking pass plays onto it.
class NullCanvas : public CanvasBase {
public:
    explicit NullCanvas(QSize size) : size_(size) {}
    QSize Size() const override { return size_; }
    void SetPixel(int, int, OleColor) override {}
    OleColor GetPixel(int, int) const override { return CLR_INVALID; }
    void LineTo(int x, int y) override { MoveTo(x, y); }
    void Rectangle(int, int, int, int) override {}
    void RoundRect(int, int, int, int, int, int) override {}
    void Ellipse(int, int, int, int) override {}
    void Arc(int, int, int, int, int, int, int, int) override {}
    void Pie(int, int, int, int, int, int, int, int) override {}
    void Polygon(std::span<const QPoint>, FillMode) override {}
    void FillRect(const Rect&, const Brush&) override {}
    void DrawFocusRect(const Rect&) override {}
    void FillRgn(const Region&, const Brush&) override {}
    void InvertRgn(const Region&) override {}
    void TextOut(int, int, const QString&) override {}
    QSize TextExtent(const QString&) const override { return {}; }
    void PatBlt(int, int, int, int, std::uint32_t) override {}
    void BitBlt(int, int, int, int, const QImage&, int, int, std::uint32_t) override {}
    void StretchBlt(int, int, int, int, const QImage&, int, int, int, int, std::uint32_t) override {}
    void TransparentBlt(int, int, int, int, const QImage&, int, int, int, int, OleColor) override {}
    void AlphaBlend(int, int, int, int, const QImage&, int, int, int, int, int) override {}
    void DrawIcon(int, int, const QImage&, int, int) override {}

private:
    QSize size_;
};

std::uint32_t U32At(const QByteArray& d, qsizetype at) {
    std::uint32_t v = 0;
    BinaryReader(d, at).U32(v);
    return v;
}
std::int32_t I32At(const QByteArray& d, qsizetype at) { return static_cast<std::int32_t>(U32At(d, at)); }
std::uint16_t U16At(const QByteArray& d, qsizetype at) {
    std::uint16_t v = 0;
    BinaryReader(d, at).U16(v);
    return v;
}
std::int16_t I16At(const QByteArray& d, qsizetype at) { return static_cast<std::int16_t>(U16At(d, at)); }

// A plain Windows metafile has no box of its own: the window its records set stands for one.
std::optional<Rect> WindowOfRecords(const QByteArray& d) {
    std::optional<QPoint> org, ext;
    qsizetype at = kWmfHeaderSize;
    while (at + 6 <= d.size()) {
        const std::uint32_t words = U32At(d, at);
        const std::uint16_t fn = U16At(d, at + 4);
        if (words < 3 || words > static_cast<std::uint32_t>((d.size() - at) / 2)) return std::nullopt;
        if (fn == META_EOF) break;
        if ((fn == META_SETWINDOWORG || fn == META_SETWINDOWEXT) && words >= 5) {
            const QPoint p(I16At(d, at + 8), I16At(d, at + 6));
            if (fn == META_SETWINDOWORG) org = org.value_or(p);
            else ext = ext.value_or(p);
        }
        at += static_cast<qsizetype>(words) * 2;
    }
    if (!ext || ext->x() == 0 || ext->y() == 0) return std::nullopt;
    const QPoint o = org.value_or(QPoint());
    return Rect{o.x(), o.y(), o.x() + std::abs(ext->x()), o.y() + std::abs(ext->y())};
}

bool SizeOk(QSize s) {
    return s.width() >= 1 && s.height() >= 1 && s.width() <= Metafile::kMaxSide && s.height() <= Metafile::kMaxSide &&
           static_cast<long long>(s.width()) * s.height() <= Metafile::kMaxPixels;
}

}  // namespace

Metafile Metafile::FromData(const QByteArray& data) {
    Metafile m;
    Layout layout;
    QSize size;
    if (data.size() >= kPlaceableSize + kWmfHeaderSize && U32At(data, 0) == kPlaceableKey) {
        const Rect box{I16At(data, 6), I16At(data, 8), I16At(data, 10), I16At(data, 12)};
        const int inch = U16At(data, 14);
        if (box.IsEmpty() || inch == 0) return {};
        layout.frame = box;
        layout.recordsAt = kPlaceableSize;
        size = QSize(static_cast<int>(std::lround(box.Width() * 96.0 / inch)),
                     static_cast<int>(std::lround(box.Height() * 96.0 / inch)));
        m.type_ = PictureType::Metafile;
    } else if (data.size() >= 88 && U32At(data, 0) == EMR_HEADER && U32At(data, 40) == kEmfSignature) {
        const std::uint32_t headerSize = U32At(data, 4);
        if (headerSize < 88 || headerSize > static_cast<std::uint32_t>(data.size())) return {};
        layout.emf = true;
        const QSize device(I32At(data, 72), I32At(data, 76));
        const QSize mm(I32At(data, 80), I32At(data, 84));
        if (device.width() > 0 && device.height() > 0 && mm.width() > 0 && mm.height() > 0)
            layout.refPixelsPerMm = QSizeF(static_cast<double>(device.width()) / mm.width(),
                                           static_cast<double>(device.height()) / mm.height());
        const double fl = I32At(data, 24), ft = I32At(data, 28), fr = I32At(data, 32), fb = I32At(data, 36);
        if (fr >= fl && fb >= ft) {
            // The frame is in hundredths of a millimetre, both edges included.
            auto px = [](double v, double perMm) { return static_cast<long long>(std::llround(std::clamp(v / 100.0 * perMm, -1e9, 1e9))); };
            const long long l = px(fl, layout.refPixelsPerMm.width()), t = px(ft, layout.refPixelsPerMm.height());
            const long long r = px(fr, layout.refPixelsPerMm.width()) + 1, b = px(fb, layout.refPixelsPerMm.height()) + 1;
            if (r - l > kMaxSide || b - t > kMaxSide || l < -1e8 || t < -1e8) return {};
            layout.frame = {static_cast<int>(l), static_cast<int>(t), static_cast<int>(r), static_cast<int>(b)};
        } else {
            const long long l = I32At(data, 8), t = I32At(data, 12), r = I32At(data, 16) + 1LL, b = I32At(data, 20) + 1LL;
            if (r <= l || b <= t || r - l > kMaxSide || b - t > kMaxSide) return {};
            layout.frame = {static_cast<int>(l), static_cast<int>(t), static_cast<int>(r), static_cast<int>(b)};
        }
        size = QSize(layout.frame.Width(), layout.frame.Height());
        m.type_ = PictureType::EnhMetafile;
    } else if (data.size() >= kWmfHeaderSize && (U16At(data, 0) == 1 || U16At(data, 0) == 2) && U16At(data, 2) == 9) {
        const auto window = WindowOfRecords(data);
        if (!window) return {};
        layout.frame = *window;
        size = QSize(window->Width(), window->Height());
        m.type_ = PictureType::Metafile;
    } else {
        return {};
    }
    if (!SizeOk(size) || layout.frame.IsEmpty()) return {};
    m.data_ = data;
    m.size_ = size;
    m.bounds_ = layout.frame;
    m.recordsAt_ = layout.recordsAt;
    NullCanvas check(size);
    if (!PlayRecords(m.data_, layout, check, {0, 0, size.width(), size.height()}, true)) return {};
    return m;
}

Metafile Metafile::Load(const QString& path) {
    if (path.isEmpty()) return {};
    // Drawings are small; a file of this size is not one.
    constexpr qint64 kMaxFile = 256LL * 1024 * 1024;
    const ArquivoLido lido = LerArquivoPequeno(path, kMaxFile);
    if (lido.falha == ArquivoLido::Falha::Grande) throw Error(481, QStringLiteral("Figura inválida"));
    if (!lido.Ok()) throw Error(53, QStringLiteral("Arquivo não encontrado"));
    const Metafile m = FromData(lido.bytes);
    if (m.IsNull()) throw Error(481, QStringLiteral("Figura inválida"));
    return m;
}

int Metafile::WidthHimetric() const { return static_cast<int>(std::lround(Width() * 2540.0 / 96.0)); }
int Metafile::HeightHimetric() const { return static_cast<int>(std::lround(Height() * 2540.0 / 96.0)); }

QByteArray Metafile::Records() const {
    if (type_ != PictureType::Metafile) return {};
    return data_.mid(recordsAt_);
}

void Metafile::Play(Canvas& canvas, const Rect& target) const {
    if (IsNull()) return;
    Layout layout;
    layout.emf = type_ == PictureType::EnhMetafile;
    layout.recordsAt = recordsAt_;
    layout.frame = bounds_;
    if (layout.emf) {
        const QSize device(I32At(data_, 72), I32At(data_, 76));
        const QSize mm(I32At(data_, 80), I32At(data_, 84));
        if (device.width() > 0 && device.height() > 0 && mm.width() > 0 && mm.height() > 0)
            layout.refPixelsPerMm = QSizeF(static_cast<double>(device.width()) / mm.width(),
                                           static_cast<double>(device.height()) / mm.height());
    }
    // The records choose their own objects and modes; the caller's come back afterwards.
    const Pen pen = canvas.CurrentPen();
    const Brush brush = canvas.CurrentBrush();
    const Font font = canvas.CurrentFont();
    const OleColor text = canvas.TextColor();
    const OleColor back = canvas.BkColor();
    const BkMode bkMode = canvas.GetBkMode();
    const Rop2 rop2 = canvas.GetRop2();
    const QPoint position = canvas.CurrentPosition();
    mf::PlayRecords(data_, layout, canvas, target, false);
    canvas.SelectPen(pen);
    canvas.SelectBrush(brush);
    canvas.SelectFont(font);
    canvas.SetTextColor(text);
    canvas.SetBkColor(back);
    canvas.SetBkMode(bkMode);
    canvas.SetRop2(rop2);
    canvas.MoveTo(position.x(), position.y());
}

QImage Metafile::Render(QSize size, OleColor background) const {
    if (size.isEmpty()) size = size_;
    if (IsNull() || !SizeOk(size)) return {};
    QImage image(size, QImage::Format_RGB32);
    image.fill(ToQColor(ResolveColor(background)));
    RasterCanvas canvas(image);
    Play(canvas, {0, 0, size.width(), size.height()});
    return image;
}

Picture LoadPictureFile(const QString& path, OleColor background) {
    try {
        return Picture::Load(path);
    } catch (const Error& e) {
        if (e.Number() != 481) throw;
    }
    return Picture::FromImage(Metafile::Load(path).Render(QSize(), background));
}

Picture LoadPictureData(const QByteArray& bytes, OleColor background) {
    if (Picture p = Picture::FromData(bytes); !p.IsNull()) return p;
    const Metafile m = Metafile::FromData(bytes);
    return m.IsNull() ? Picture() : Picture::FromImage(m.Render(QSize(), background));
}

}  // namespace plat
