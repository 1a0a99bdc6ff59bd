// The canvas back end that records every call as Windows metafile or enhanced metafile records.
#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

#include "platform/CanvasBase.h"

namespace plat {

enum class MetafileKind { Wmf, Emf };

// Objects are written when a drawing call first needs them, so a recording holds only what it uses; the pen,
// brush and font selected in the file are created anew whenever the canvas's differ and the old one deleted.
class MetafileCanvas : public CanvasBase {
public:
    // size is the surface in device units; fontDpi converts font points into them.
    MetafileCanvas(MetafileKind kind, QSize size, double fontDpi = 96.0);

    // Enhanced metafiles only: the picture frame in hundredths of a millimetre (right and bottom included),
    // the reference device and the description (its two parts joined by NULs; the ending NULs are added).
    void SetFrame(const Rect& frame) { frame_ = frame; }
    void SetReference(QSize millimeters, QSize pixels) { refMm_ = millimeters; refPixels_ = pixels; }
    void SetDescription(const QString& text) { description_ = text; }

    // Ends the recording: a Windows metafile (its 18-byte header first, no placeable header) or a whole
    // enhanced metafile. Later calls draw nothing and return the same bytes.
    QByteArray Finish();
    bool Finished() const { return finished_; }
    MetafileKind Kind() const { return kind_; }

    QSize Size() const override { return size_; }
    void SetPixel(int x, int y, OleColor color) override;
    OleColor GetPixel(int, int) const override { return CLR_INVALID; }
    void LineTo(int x, int y) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void RoundRect(int left, int top, int right, int bottom, int w, int h) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void Arc(int left, int top, int right, int bottom, int xs, int ys, int xe, int ye) override;
    void Pie(int left, int top, int right, int bottom, int xs, int ys, int xe, int ye) override;
    void Polygon(std::span<const QPoint> points, FillMode mode = FillMode::Alternate) override;
    void FillRect(const Rect& r, const Brush& brush) override;
    void DrawFocusRect(const Rect& r) override;
    void FillRgn(const Region& region, const Brush& brush) override;
    void InvertRgn(const Region& region) override;
    void TextOut(int x, int y, const QString& text) override;
    QSize TextExtent(const QString& text) const override;
    void PatBlt(int x, int y, int w, int h, std::uint32_t rop) override;
    void BitBlt(int x, int y, int w, int h, const QImage& src, int sx, int sy, std::uint32_t rop) override;
    void StretchBlt(int x, int y, int w, int h, const QImage& src, int sx, int sy, int sw, int sh,
                    std::uint32_t rop) override;
    void TransparentBlt(int x, int y, int w, int h, const QImage& src, int sx, int sy, int sw, int sh,
                        OleColor transparent) override;
    void AlphaBlend(int x, int y, int w, int h, const QImage& src, int sx, int sy, int sw, int sh,
                    int constantAlpha) override;
    void DrawIcon(int x, int y, const QImage& icon, int w = 0, int h = 0) override;

protected:
    double FontDpi() const override { return fontDpi_; }

private:
    // What the file has selected, so a record is written only when the canvas differs from it.
    struct FileState {
        std::optional<Pen> pen;  // nullopt: the context's default black pen
        int penSlot = -1;
        std::optional<Brush> brush;  // nullopt: the default white brush
        int brushSlot = -1;
        std::optional<Font> font;  // nullopt: the device's default font
        int fontSlot = -1;
        OleColor textColor = 0;
        OleColor bkColor = RGB(255, 255, 255);
        BkMode bkMode = BkMode::Opaque;
        Rop2 rop2 = Rop2::CopyPen;
        int stretchMode = 1;  // the platform's default, black on white
        FillMode polyFill = FillMode::Alternate;
        std::optional<Region> clip;
        QPoint position;
    };

    bool Wmf() const { return kind_ == MetafileKind::Wmf; }
    void Record(std::uint32_t function, const QByteArray& params);
    int NewSlot();
    void FreeSlot(int slot);
    void Bound(const Rect& r);

    void SyncPen();
    void SyncPen(const Pen& pen);
    void SyncBrush(const Brush& brush);
    void SyncFont();
    void SyncTextColor();
    void SyncBackground();
    void SyncRop2();
    void SyncRop2(Rop2 want);
    void SyncStretchMode();
    void SyncPolyFill(FillMode mode);
    void SyncClip();
    void SyncPosition();
    void PrepareShape();
    void BoxRecord(std::uint32_t wmf, std::uint32_t emf, int left, int top, int right, int bottom,
                   const std::vector<int>& extra);
    void WriteDib(int x, int y, int w, int h, const QImage& image, std::uint32_t rop);
    void RegionRecords(const Region& region, bool invert, int brushSlot);
    QByteArray EmfHeader() const;

    MetafileKind kind_;
    QSize size_;
    double fontDpi_;
    Rect frame_;
    QSize refMm_{320, 240};
    QSize refPixels_{1210, 907};
    QString description_;

    QByteArray records_;
    FileState file_;
    std::vector<bool> slots_;
    int peakSlots_ = 0;
    std::uint32_t maxRecordWords_ = 0;
    std::uint32_t recordCount_ = 0;
    std::optional<Rect> bounds_;
    bool finished_ = false;
    QByteArray result_;
};

}  // namespace plat
