// The compound document container of binary office files: one stream written, any stream read back with checks.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace plat::cfb {

// A container holding one stream under the given name (version 3, 512-byte sectors).
QByteArray Write(const QString& streamName, const QByteArray& stream);

struct ReadResult {
    std::optional<QByteArray> stream;  // empty when the container is damaged or lacks the stream
    QString error;                     // why, in words for a message box
    bool otherContent = false;         // the container holds streams or storages besides the one read
};

// Reads the named stream (names compare without case). Never reads past the data, follows no chain
// twice, and refuses a stream longer than maxStreamBytes.
ReadResult Read(const QByteArray& file, const QString& streamName, qint64 maxStreamBytes);

}  // namespace plat::cfb
