// Atomic replacement of files through a temporary file beside the target.
#include "platform/AtomicFile.h"

#include <QSaveFile>

namespace plat {

AtomicFile::AtomicFile(const QString& targetPath) : file_(std::make_unique<QSaveFile>(targetPath)) {
    // A target that is a link or lacks write permission must fail, not be silently replaced.
    file_->setDirectWriteFallback(false);
}

AtomicFile::~AtomicFile() {
    if (file_->isOpen()) file_->cancelWriting();
}

bool AtomicFile::Open() {
    // Unbuffered, so a short write (a full disk) shows in Write's count instead of being lost in a flush.
    if (file_->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return true;
    error_ = file_->errorString();
    return false;
}

QIODevice& AtomicFile::Device() { return *file_; }

bool AtomicFile::Write(const QByteArray& bytes) {
    if (file_->write(bytes) == bytes.size()) return true;
    error_ = file_->errorString();
    file_->cancelWriting();
    return false;
}

bool AtomicFile::Commit() {
    if (!file_->isOpen()) return false;
    if (file_->commit()) return true;
    error_ = file_->errorString();
    return false;
}

QString AtomicFile::ErrorString() const { return error_.isEmpty() ? file_->errorString() : error_; }

bool ReplaceFile(const QString& path, const QByteArray& bytes, QString* error) {
    AtomicFile file(path);
    const bool ok = file.Open() && file.Write(bytes) && file.Commit();
    if (!ok && error) *error = file.ErrorString();
    return ok;
}

}  // namespace plat
