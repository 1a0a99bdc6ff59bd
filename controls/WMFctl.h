// The metafile recorder control: Start hands out a recording canvas, Picture the finished metafile.
#pragma once

#include <QFile>
#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "controls/PropertyBag.h"
#include "platform/Canvas.h"
#include "platform/Font.h"
#include "platform/Metafile.h"
#include "platform/MetafileCanvas.h"

namespace ctl {

class WMFctl : public QWidget {
    Q_OBJECT

public:
    // The runtime's font object: shared by whoever holds it, and it announces every change.
    class FontObject : public QObject {
    public:
        explicit FontObject(const plat::Font& font = plat::Font()) : font_(font) {}
        const plat::Font& Value() const { return font_; }
        QString Name() const { return font_.name; }
        double Size() const { return font_.size; }
        bool Bold() const { return font_.bold; }
        void SetName(const QString& v) { Change([&](plat::Font& f) { f.name = v; }); }
        void SetSize(double v) { Change([&](plat::Font& f) { f.size = v; }); }
        void SetBold(bool v) { Change([&](plat::Font& f) { f.bold = v; }); }
        void SetItalic(bool v) { Change([&](plat::Font& f) { f.italic = v; }); }
        void SetUnderline(bool v) { Change([&](plat::Font& f) { f.underline = v; }); }
        void SetStrikethrough(bool v) { Change([&](plat::Font& f) { f.strikethrough = v; }); }
        void SetValue(const plat::Font& v) { Change([&](plat::Font& f) { f = v; }); }
    private:
        template <typename F>
        void Change(F&& edit) {
            edit(font_);
            for (const auto& listener : listeners_) listener();
        }
        friend class WMFctl;
        std::vector<std::function<void()>> listeners_;
        plat::Font font_;
    };

    // The error number of a colour or style written before Start.
    static constexpr long kErrNotStarted = -2147220991L;

    explicit WMFctl(QWidget* parent = nullptr);
    ~WMFctl() override;

    // A new instance placed by the host takes the container's font.
    void InitProperties(const plat::Font& ambientFont);
    void ReadProperties(const PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;

    // Opens a recording of that size (0 keeps the last size) and returns its canvas.
    plat::Canvas& Start(long P_WmfWidth, long P_WmfHeight);

    short WmfWidth() const { return wmfWidth_; }
    void SetWmfWidth(short v);
    short WmfHeight() const { return wmfHeight_; }
    void SetWmfHeight(short v);

    plat::OleColor ForeColor() const { return foreColor_; }
    void SetForeColor(plat::OleColor color);  // throws plat::Error before Start
    plat::OleColor FillColor() const { return fillColor_; }
    void SetFillColor(plat::OleColor color);  // throws plat::Error before Start
    long FillStyle() const { return fillStyle_; }
    void SetFillStyle(long style);  // throws plat::Error before Start

    bool EMF() const { return emf_; }
    void SetEMF(bool v);  // ignored while a recording is open

    // Finishes an open recording, loads it and deletes its file; while idle the last picture.
    plat::Metafile Picture();
    // Finishes an open recording without loading it; the file is left for the host.
    QString Filename();

    const std::shared_ptr<FontObject>& Font() const { return font_; }
    void SetFont(std::shared_ptr<FontObject> font);

    bool Recording() const { return started_; }

signals:
    // The container's change notification: the property of that name was written.
    void PropertyChanged(const QString& key);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString PastaTemporaria() const;
    void CriarFonte();
    void ListenToFont();
    void ReleaseFont();
    void ReleasePen();
    void ReleaseBrush();
    void Finalizar(bool load);
    void GravarPlaceable();
    static std::uint16_t ChecksumPlaceable(const QByteArray& header);
    void NotStarted(const char* property) const;

    bool emf_ = false;
    short wmfWidth_ = 0;
    short wmfHeight_ = 0;
    plat::OleColor foreColor_ = 0;
    plat::OleColor fillColor_ = 0;
    long fillStyle_ = 1;
    bool started_ = false;
    QString fileName_;
    std::unique_ptr<QFile> file_;
    std::unique_ptr<plat::MetafileCanvas> recording_;
    // Each the object the control selected and the one it displaced.
    std::optional<plat::Font> displacedFont_;
    std::optional<plat::Pen> displacedPen_;
    std::optional<plat::Brush> displacedBrush_;
    double pixelsPerInchY_ = 96.0;
    QSize deviceMm_;
    QSize devicePixels_;
    std::shared_ptr<FontObject> font_;
    std::shared_ptr<FontObject> listened_;
    plat::Metafile picture_;  // imgWMF's picture
    QImage face_;
};

}  // namespace ctl
