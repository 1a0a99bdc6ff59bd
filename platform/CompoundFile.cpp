// The compound document container: a small writer for one stream and a defensive reader.
#include "platform/CompoundFile.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <vector>

namespace plat::cfb {

namespace {

constexpr quint32 kFreeSect = 0xFFFFFFFFu;
constexpr quint32 kEndOfChain = 0xFFFFFFFEu;
constexpr quint32 kFatSect = 0xFFFFFFFDu;
constexpr quint32 kDifSect = 0xFFFFFFFCu;
constexpr quint32 kNoStream = 0xFFFFFFFFu;
constexpr int kSector = 512;
constexpr int kMiniCutoff = 4096;
constexpr int kEntriesPerSector = kSector / 4;
constexpr unsigned char kSignature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};

void Put16(QByteArray& b, int at, quint16 v) { qToLittleEndian(v, b.data() + at); }
void Put32(QByteArray& b, int at, quint32 v) { qToLittleEndian(v, b.data() + at); }

QByteArray DirectoryEntry(const QString& name, quint8 type, quint32 child, quint32 start, quint32 size) {
    QByteArray e(128, '\0');
    const QString shortName = name.left(31);
    for (int i = 0; i < shortName.size(); ++i) Put16(e, i * 2, shortName.at(i).unicode());
    Put16(e, 64, quint16(name.isEmpty() ? 0 : (shortName.size() + 1) * 2));
    e[66] = char(type);
    e[67] = 1;  // black: a tree of one node is trivially balanced
    Put32(e, 68, kNoStream);
    Put32(e, 72, kNoStream);
    Put32(e, 76, child);
    Put32(e, 116, start);
    Put32(e, 120, size);
    return e;
}

}  // namespace

QByteArray Write(const QString& streamName, const QByteArray& stream) {
    // Streams below the cutoff would belong in the mini stream; padding keeps every stream in plain sectors.
    QByteArray body = stream;
    if (body.size() < kMiniCutoff) body.append(QByteArray(kMiniCutoff - body.size(), '\0'));
    const int streamSectors = int((body.size() + kSector - 1) / kSector);
    body.append(QByteArray(streamSectors * kSector - body.size(), '\0'));

    // The FAT must also map its own sectors and the DIFAT sectors that list them.
    int fatSectors = 1, difatSectors = 0;
    for (;;) {
        const int total = streamSectors + 1 + fatSectors + difatSectors;
        const int needFat = (total + kEntriesPerSector - 1) / kEntriesPerSector;
        const int needDifat = needFat > 109 ? (needFat - 109 + kEntriesPerSector - 2) / (kEntriesPerSector - 1) : 0;
        if (needFat == fatSectors && needDifat == difatSectors) break;
        fatSectors = needFat;
        difatSectors = needDifat;
    }
    const quint32 dirSector = quint32(streamSectors);
    const quint32 firstFat = dirSector + 1;
    const quint32 firstDifat = firstFat + quint32(fatSectors);

    QByteArray header(kSector, '\0');
    std::memcpy(header.data(), kSignature, 8);
    Put16(header, 24, 0x003E);
    Put16(header, 26, 0x0003);
    Put16(header, 28, 0xFFFE);
    Put16(header, 30, 9);
    Put16(header, 32, 6);
    Put32(header, 44, quint32(fatSectors));
    Put32(header, 48, dirSector);
    Put32(header, 56, kMiniCutoff);
    Put32(header, 60, kEndOfChain);
    Put32(header, 68, difatSectors ? firstDifat : kEndOfChain);
    Put32(header, 72, quint32(difatSectors));
    for (int i = 0; i < 109; ++i) Put32(header, 76 + i * 4, i < fatSectors ? firstFat + quint32(i) : kFreeSect);

    QByteArray directory = DirectoryEntry("Root Entry", 5, 1, kEndOfChain, 0)
                           + DirectoryEntry(streamName, 2, kNoStream, 0, quint32(stream.size() < kMiniCutoff ? kMiniCutoff : stream.size()))
                           + DirectoryEntry(QString(), 0, kNoStream, 0, 0) + DirectoryEntry(QString(), 0, kNoStream, 0, 0);

    QByteArray fat(fatSectors * kSector, '\xFF');
    for (int i = 0; i < streamSectors; ++i) Put32(fat, i * 4, i + 1 < streamSectors ? quint32(i + 1) : kEndOfChain);
    Put32(fat, int(dirSector) * 4, kEndOfChain);
    for (int i = 0; i < fatSectors; ++i) Put32(fat, int(firstFat + i) * 4, kFatSect);
    for (int i = 0; i < difatSectors; ++i) Put32(fat, int(firstDifat + i) * 4, kDifSect);

    QByteArray difat(difatSectors * kSector, '\xFF');
    for (int i = 109; i < fatSectors; ++i) {
        const int k = i - 109;
        Put32(difat, (k / (kEntriesPerSector - 1)) * kSector + (k % (kEntriesPerSector - 1)) * 4, firstFat + quint32(i));
    }
    for (int s = 0; s < difatSectors; ++s)
        Put32(difat, s * kSector + (kEntriesPerSector - 1) * 4, s + 1 < difatSectors ? firstDifat + quint32(s + 1) : kEndOfChain);

    return header + body + directory + fat + difat;
}

namespace {

class Reader {
public:
    explicit Reader(const QByteArray& file) : file_(file) {}

    ReadResult Run(const QString& streamName, qint64 maxStreamBytes) {
        ReadResult result;
        if (!ReadHeader()) return Fail(result, QStringLiteral("O arquivo não é um documento do Excel."));
        if (!ReadFat()) return Fail(result, QStringLiteral("O arquivo está danificado."));
        std::vector<quint32> dirChain;
        if (!Chain(fat_, dirStart_, sectorCount_, dirChain) || dirChain.empty())
            return Fail(result, QStringLiteral("O arquivo está danificado."));
        const auto gathered = Gather(dirChain, qint64(dirChain.size()) * sectorSize_);
        if (!gathered) return Fail(result, QStringLiteral("O arquivo está danificado."));
        const QByteArray& dir = *gathered;

        const int entries = int(dir.size() / 128);
        int found = -1;
        for (int i = 0; i < entries; ++i) {
            const char* e = dir.constData() + i * 128;
            const quint8 type = quint8(e[66]);
            const QString name = EntryName(e);
            if (type == 2 && found < 0 && name.compare(streamName, Qt::CaseInsensitive) == 0) {
                found = i;
            } else if (type == 1 || (type == 2 && !name.startsWith(QChar(5)) && !name.startsWith(QChar(1)))) {
                result.otherContent = true;
            }
        }
        if (found < 0) return Fail(result, QStringLiteral("O arquivo não contém uma pasta de trabalho do Excel."));
        const char* e = dir.constData() + found * 128;
        const quint32 start = qFromLittleEndian<quint32>(e + 116);
        const qint64 size = qFromLittleEndian<quint32>(e + 120);  // the high word is unreliable in version 3 files
        if (size > maxStreamBytes) return Fail(result, QStringLiteral("O arquivo é grande demais."));

        std::optional<QByteArray> stream = size < miniCutoff_ ? MiniStream(dir, start, size) : Stream(start, size);
        if (!stream) return Fail(result, QStringLiteral("O arquivo está danificado."));
        result.stream = std::move(stream);
        return result;
    }

private:
    static ReadResult& Fail(ReadResult& r, const QString& why) {
        r.stream.reset();
        r.error = why;
        return r;
    }

    static QString EntryName(const char* e) {
        const int bytes = std::min<int>(qFromLittleEndian<quint16>(e + 64), 64);
        QString name;
        for (int i = 0; i + 1 < bytes; i += 2) {
            const quint16 c = qFromLittleEndian<quint16>(e + i);
            if (c == 0) break;
            name.append(QChar(c));
        }
        return name;
    }

    bool ReadHeader() {
        if (file_.size() < 512 || std::memcmp(file_.constData(), kSignature, 8) != 0) return false;
        const char* h = file_.constData();
        if (qFromLittleEndian<quint16>(h + 28) != 0xFFFE) return false;
        const quint16 shift = qFromLittleEndian<quint16>(h + 30);
        if (shift != 9 && shift != 12) return false;
        if (qFromLittleEndian<quint16>(h + 32) != 6) return false;
        sectorSize_ = 1 << shift;
        sectorCount_ = file_.size() > sectorSize_ ? quint32((file_.size() - sectorSize_ + sectorSize_ - 1) / sectorSize_) : 0;
        fatCount_ = qFromLittleEndian<quint32>(h + 44);
        dirStart_ = qFromLittleEndian<quint32>(h + 48);
        miniCutoff_ = qFromLittleEndian<quint32>(h + 56);
        miniFatStart_ = qFromLittleEndian<quint32>(h + 60);
        difatStart_ = qFromLittleEndian<quint32>(h + 68);
        difatCount_ = qFromLittleEndian<quint32>(h + 72);
        return fatCount_ > 0 && fatCount_ <= sectorCount_;
    }

    // One sector's bytes; a last sector cut short by the end of the file is filled with zeros.
    std::optional<QByteArray> Sector(quint32 index) const {
        if (index >= sectorCount_) return std::nullopt;
        const qint64 at = qint64(index + 1) * sectorSize_;
        QByteArray s = file_.mid(at, sectorSize_);
        if (s.size() < sectorSize_) s.append(QByteArray(sectorSize_ - s.size(), '\0'));
        return s;
    }

    bool ReadFat() {
        std::vector<quint32> fatSectors;
        const char* h = file_.constData();
        for (int i = 0; i < 109 && fatSectors.size() < fatCount_; ++i) fatSectors.push_back(qFromLittleEndian<quint32>(h + 76 + i * 4));
        quint32 next = difatStart_;
        std::vector<bool> seen(sectorCount_, false);
        for (quint32 n = 0; fatSectors.size() < fatCount_ && n < difatCount_; ++n) {
            if (next >= sectorCount_ || seen[next]) return false;
            seen[next] = true;
            const auto s = Sector(next);
            if (!s) return false;
            const int per = sectorSize_ / 4 - 1;
            for (int i = 0; i < per && fatSectors.size() < fatCount_; ++i) fatSectors.push_back(qFromLittleEndian<quint32>(s->constData() + i * 4));
            next = qFromLittleEndian<quint32>(s->constData() + per * 4);
        }
        if (fatSectors.size() < fatCount_) return false;
        fat_.reserve(size_t(fatCount_) * (sectorSize_ / 4));
        for (quint32 index : fatSectors) {
            const auto s = Sector(index);
            if (!s) return false;
            for (int i = 0; i < sectorSize_ / 4; ++i) fat_.push_back(qFromLittleEndian<quint32>(s->constData() + i * 4));
        }
        return true;
    }

    // Follows a chain of at most limit links; false on a link out of range or a loop.
    static bool Chain(const std::vector<quint32>& table, quint32 start, quint64 limit, std::vector<quint32>& out) {
        std::vector<bool> seen(table.size(), false);
        for (quint32 at = start; at != kEndOfChain;) {
            if (at >= table.size() || seen[at] || out.size() >= limit) return false;
            seen[at] = true;
            out.push_back(at);
            at = table[at];
        }
        return true;
    }

    // The bytes of a chain's sectors; nothing when a sector lies beyond the file.
    std::optional<QByteArray> Gather(const std::vector<quint32>& chain, qint64 size) const {
        QByteArray out;
        for (quint32 index : chain) {
            if (out.size() >= size) break;
            const auto sector = Sector(index);
            if (!sector) return std::nullopt;
            out.append(*sector);
        }
        out.truncate(size);
        return out;
    }

    std::optional<QByteArray> Stream(quint32 start, qint64 size) const {
        const quint64 needed = quint64((size + sectorSize_ - 1) / sectorSize_);
        std::vector<quint32> chain;
        if (size == 0) return QByteArray();
        Chain(fat_, start, needed, chain);
        if (chain.size() < needed) return std::nullopt;
        return Gather(chain, size);
    }

    std::optional<QByteArray> MiniStream(const QByteArray& dir, quint32 start, qint64 size) const {
        if (size == 0) return QByteArray();
        const char* root = dir.constData();
        if (quint8(root[66]) != 5) return std::nullopt;
        const qint64 containerSize = qFromLittleEndian<quint32>(root + 120);
        const auto container = Stream(qFromLittleEndian<quint32>(root + 116), containerSize);
        std::vector<quint32> miniFatChain;
        if (!container || !Chain(fat_, miniFatStart_, sectorCount_, miniFatChain)) return std::nullopt;
        const auto gathered = Gather(miniFatChain, qint64(miniFatChain.size()) * sectorSize_);
        if (!gathered) return std::nullopt;
        const QByteArray& miniFatBytes = *gathered;
        std::vector<quint32> miniFat(size_t(miniFatBytes.size() / 4));
        for (size_t i = 0; i < miniFat.size(); ++i) miniFat[i] = qFromLittleEndian<quint32>(miniFatBytes.constData() + i * 4);
        const quint64 needed = quint64((size + 63) / 64);
        std::vector<quint32> chain;
        Chain(miniFat, start, needed, chain);
        if (chain.size() < needed) return std::nullopt;
        QByteArray out;
        for (quint32 m : chain) {
            if (qint64(m + 1) * 64 > container->size()) return std::nullopt;
            out.append(container->mid(qint64(m) * 64, 64));
        }
        out.truncate(size);
        return out;
    }

    const QByteArray& file_;
    int sectorSize_ = kSector;
    quint32 sectorCount_ = 0, fatCount_ = 0, dirStart_ = 0, miniCutoff_ = kMiniCutoff, miniFatStart_ = kEndOfChain;
    quint32 difatStart_ = kEndOfChain, difatCount_ = 0;
    std::vector<quint32> fat_;
};

}  // namespace

ReadResult Read(const QByteArray& file, const QString& streamName, qint64 maxStreamBytes) {
    return Reader(file).Run(streamName, maxStreamBytes);
}

}  // namespace plat::cfb
