// Picture loading through Qt's readers, with the icon and cursor directory read here for hot spots.
#include "platform/Picture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "platform/ArquivoPequeno.h"
#include "platform/Services.h"

namespace plat {

namespace {

quint16 U16(const QByteArray& d, int at) {
    return static_cast<quint16>(static_cast<quint8>(d[at]) | (static_cast<quint8>(d[at + 1]) << 8));
}

bool StartsWith(const QByteArray& d, const char* magic, int n) { return d.size() >= n && std::memcmp(d.constData(), magic, static_cast<size_t>(n)) == 0; }

// The icon or cursor image nearest to size × size, with its hot spot.
std::optional<std::pair<QImage, QPoint>> ReadIconDirectory(const QByteArray& data, bool cursor, int size) {
    if (data.size() < 6) return std::nullopt;
    const int count = U16(data, 4);
    if (count < 1 || data.size() < 6 + 16 * count) return std::nullopt;
    QByteArray asIcon = data;
    if (cursor) asIcon[2] = 1;  // the images of a cursor file are stored as an icon's
    QBuffer buffer(&asIcon);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ico");
    reader.setAutoDetectImageFormat(false);
    int best = -1;
    int bestScore = 0;
    for (int i = 0; i < count; ++i) {
        const int w = static_cast<quint8>(data[6 + 16 * i]) == 0 ? 256 : static_cast<quint8>(data[6 + 16 * i]);
        const int h = static_cast<quint8>(data[7 + 16 * i]) == 0 ? 256 : static_cast<quint8>(data[7 + 16 * i]);
        const int score = std::abs(w - size) + std::abs(h - size);
        if (best < 0 || score < bestScore) {
            best = i;
            bestScore = score;
        }
    }
    if (!reader.jumpToImage(best)) reader.jumpToImage(0);
    QImage image = reader.read();
    if (image.isNull()) return std::nullopt;
    QPoint hot;
    if (cursor) hot = QPoint(U16(data, 6 + 16 * best + 4), U16(data, 6 + 16 * best + 6));
    return std::make_pair(image.convertToFormat(QImage::Format_ARGB32), hot);
}

}  // namespace

Picture Picture::FromImage(const QImage& image) {
    Picture p;
    if (image.isNull()) return p;
    p.type_ = PictureType::Bitmap;
    p.image_ = image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_ARGB32)
                                       : image.convertToFormat(QImage::Format_RGB32);
    return p;
}

Picture Picture::FromData(const QByteArray& data, int iconSize) {
    const bool icon = StartsWith(data, "\0\0\1\0", 4);
    const bool cursor = StartsWith(data, "\0\0\2\0", 4);
    if (icon || cursor) {
        const auto read = ReadIconDirectory(data, cursor, iconSize);
        if (!read) return {};
        Picture p;
        p.type_ = PictureType::Icon;
        p.image_ = read->first;
        p.hotSpot_ = read->second;
        return p;
    }
    const char* format = StartsWith(data, "BM", 2)              ? "bmp"
                         : StartsWith(data, "GIF8", 4)           ? "gif"
                         : StartsWith(data, "\xFF\xD8\xFF", 3) ? "jpeg"
                                                                 : nullptr;
    if (!format) return {};
    // A GIF with a transparent colour keeps it as alpha, so it draws through its holes.
    return FromImage(ReadImage(data, format));
}

Picture Picture::Load(const QString& path, int iconSize) {
    if (path.isEmpty()) return {};
    // The largest picture the games load is far smaller (a 4096 x 4096 bitmap in 32 bits).
    constexpr qint64 kMaxFile = 64LL * 1024 * 1024 + 4096;
    const ArquivoLido lido = LerArquivoPequeno(path, kMaxFile);
    if (lido.falha == ArquivoLido::Falha::Grande) throw Error(481, QStringLiteral("Figura inválida"));
    if (!lido.Ok()) throw Error(53, QStringLiteral("Arquivo não encontrado"));
    const Picture p = FromData(lido.bytes, iconSize);
    if (p.IsNull()) throw Error(481, QStringLiteral("Figura inválida"));
    return p;
}

int Picture::WidthHimetric() const { return static_cast<int>(std::lround(Width() * 2540.0 / 96.0)); }
int Picture::HeightHimetric() const { return static_cast<int>(std::lround(Height() * 2540.0 / 96.0)); }

QCursor Picture::ToCursor() const {
    if (IsNull()) return QCursor();
    return QCursor(QPixmap::fromImage(image_), hotSpot_.x(), hotSpot_.y());
}

QImage Picture::Flattened(OleColor fill) const {
    QImage out(image_.size(), QImage::Format_RGB32);
    out.fill(ToQColor(fill));
    QPainter p(&out);
    p.drawImage(0, 0, image_);
    return out;
}

namespace {

// A reader of the file's or resource's format, as its extension names it, and of no other.
void ByExtension(QImageReader& reader, const QString& path) {
    reader.setFileName(path);
    reader.setFormat(QFileInfo(path).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
}

QImage DecodeResource(const QString& path) {
    QImageReader reader;
    ByExtension(reader, path);
    return reader.read();
}

}  // namespace

QImage ReadImage(const QByteArray& data, const char* format) {
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

namespace {

// The pictures a start-up decodes ahead: each waits, is being decoded by one side, is ready, or was handed over.
class DecodingAhead {
public:
    ~DecodingAhead() {
        Drop();
        if (worker_.joinable()) worker_.join();
    }

    void Start(const QStringList& paths) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (worker_.joinable()) return;
        for (const QString& path : paths) pictures_.push_back({path, State::Waiting, {}});
        // A first reader builds Qt's list of picture plug-ins, which reads the application's library paths: here,
        // before the thread starts and the application is built, not in the thread while it is being built.
        QImage dot(1, 1, QImage::Format_RGB32);
        dot.fill(Qt::white);
        ReadImage(EncodePng(dot), "png");
        worker_ = std::thread([this] { Work(); });
    }

    std::optional<QImage> Take(const QString& path) {
        std::unique_lock<std::mutex> lock(mutex_);
        auto it = std::find_if(pictures_.begin(), pictures_.end(),
                               [&](const Entry& e) { return e.path == path && e.state != State::Taken; });
        if (it == pictures_.end()) return std::nullopt;
        DropOnceTheLoopRuns();
        if (it->state == State::Waiting) {
            // The thread has not come to it: decoding it here is sooner than waiting.
            it->state = State::Taken;
            lock.unlock();
            return DecodeResource(path);
        }
        ready_.wait(lock, [&] { return it->state != State::Decoding; });
        const bool ready = it->state == State::Ready;
        it->state = State::Taken;
        if (ready) return std::exchange(it->image, QImage());
        lock.unlock();
        return DecodeResource(path);
    }

private:
    enum class State { Waiting, Decoding, Ready, Taken };
    struct Entry {
        QString path;
        State state;
        QImage image;
    };

    void Work() {
        for (;;) {
            std::unique_lock<std::mutex> lock(mutex_);
            auto it = std::find_if(pictures_.begin(), pictures_.end(), [](const Entry& e) { return e.state == State::Waiting; });
            if (it == pictures_.end()) return;
            it->state = State::Decoding;
            const QString path = it->path;
            lock.unlock();
            QImage image = DecodeResource(path);
            lock.lock();
            it->state = dropped_ ? State::Taken : State::Ready;
            if (!dropped_) it->image = std::move(image);
            ready_.notify_all();
        }
    }

    // Pictures no start-up step claimed before the loop would otherwise stay decoded for the whole run.
    void DropOnceTheLoopRuns() {
        if (dropScheduled_ || !QCoreApplication::instance()) return;
        dropScheduled_ = true;
        QTimer::singleShot(0, QCoreApplication::instance(), [this] { Drop(); });
    }

    void Drop() {
        std::lock_guard<std::mutex> lock(mutex_);
        dropped_ = true;  // what the thread is decoding now goes too
        for (Entry& e : pictures_) {
            if (e.state == State::Decoding) continue;
            e.state = State::Taken;
            e.image = QImage();
        }
    }

    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<Entry> pictures_;  // a deque: the entries stay where they are while the thread holds one
    std::thread worker_;
    bool dropScheduled_ = false;
    bool dropped_ = false;
};

DecodingAhead& Ahead() {
    static DecodingAhead ahead;
    return ahead;
}

}  // namespace

void DecodeResourcesAhead(const QStringList& paths) { Ahead().Start(paths); }

QImage ResourceImage(const QString& path) {
    if (std::optional<QImage> ahead = Ahead().Take(path)) return *ahead;
    return DecodeResource(path);
}

std::vector<QImage> ResourceImages(const QString& path) {
    QImageReader reader;
    ByExtension(reader, path);
    std::vector<QImage> images;
    for (QImage image; reader.read(&image);) {
        images.push_back(image);
        if (!reader.jumpToNextImage()) break;
    }
    return images;
}

namespace {

quint32 Crc32(const QByteArray& bytes) {
    static const auto tabela = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 c = 0xFFFFFFFFu;
    for (const char b : bytes) c = tabela[(c ^ static_cast<quint8>(b)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void BigEndian32(QByteArray& out, quint32 v) {
    for (const int shift : {24, 16, 8, 0}) out.append(static_cast<char>((v >> shift) & 0xFF));
}

void Chunk(QByteArray& out, const char* type, const QByteArray& data) {
    BigEndian32(out, static_cast<quint32>(data.size()));
    const QByteArray typed = QByteArray(type, 4) + data;
    out += typed;
    BigEndian32(out, Crc32(typed));
}

}  // namespace

QByteArray EncodePng(const QImage& image) {
    if (image.isNull()) return {};
    const bool alpha = image.hasAlphaChannel();
    const QImage rgba = image.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    const int bytesPerRow = rgba.width() * (alpha ? 4 : 3);
    QByteArray rows;
    rows.reserve((bytesPerRow + 1) * rgba.height());
    for (int y = 0; y < rgba.height(); ++y) {
        rows.append('\0');  // no filter
        rows.append(reinterpret_cast<const char*>(rgba.constScanLine(y)), bytesPerRow);
    }
    QByteArray header;
    BigEndian32(header, static_cast<quint32>(rgba.width()));
    BigEndian32(header, static_cast<quint32>(rgba.height()));
    header.append(char(8)).append(char(alpha ? 6 : 2)).append(char(0)).append(char(0)).append(char(0));
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", qCompress(rows, 9).mid(4));  // a zlib stream, without Qt's length in front
    Chunk(png, "IEND", {});
    return png;
}

QImage WithMaskColor(const QImage& image, OleColor mask) {
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = ToQRgb(mask) & 0x00FFFFFFu;
    for (int y = 0; y < out.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if ((row[x] & 0x00FFFFFFu) == key) row[x] = 0;
    }
    return out;
}

QString ResourcePath(const QString& type, const QString& name) {
    return QStringLiteral(":/%1/%2").arg(type.toUpper(), name.toUpper());
}

QByteArray LoadResData(const QString& name, const QString& type) {
    QFile file(ResourcePath(type, name));
    if (!file.open(QIODevice::ReadOnly))
        throw Error(326, QStringLiteral("Recurso com identificador '%1' não encontrado").arg(name));
    return file.readAll();
}

Picture LoadResPicture(const QString& name, ResPictureKind kind) {
    const QString type = kind == ResPictureKind::Bitmap ? QStringLiteral("BITMAP")
                         : kind == ResPictureKind::Icon ? QStringLiteral("ICON")
                                                        : QStringLiteral("CURSOR");
    const Picture p = Picture::FromData(LoadResData(name, type));
    if (p.IsNull()) throw Error(326, QStringLiteral("Recurso com identificador '%1' não encontrado").arg(name));
    return p;
}

}  // namespace plat
