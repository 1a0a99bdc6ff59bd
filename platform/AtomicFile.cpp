// Atomic replacement of files through a temporary file beside the target, with the system's reason in Portuguese.
#include "platform/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <utility>
#include <unistd.h>

#include "platform/MotivoErro.h"

namespace plat {

namespace {

// The file a link leads to, followed as far as it goes (a dangling link gives its target); empty and errno
// ELOOP when the links go round.
QString Destino(const QString& path) {
    QString current = QFileInfo(path).absoluteFilePath();
    for (int depth = 0; depth < 40; ++depth) {
        const QFileInfo info(current);
        if (!info.isSymLink()) return current;
        current = QFileInfo(QDir(info.absolutePath()), info.symLinkTarget()).absoluteFilePath();
        if (current.isEmpty()) return {};
    }
    errno = ELOOP;
    return {};
}

}  // namespace

AtomicFile::AtomicFile(const QString& targetPath) : target_(targetPath) {}

AtomicFile::~AtomicFile() { Cancel(); }

bool AtomicFile::Fail(int error) {
    error_ = MotivoDoErro(error);
    Cancel();
    return false;
}

void AtomicFile::Cancel() {
    device_.reset();
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temporary_.isEmpty()) ::unlink(QFile::encodeName(temporary_).constData());
    temporary_.clear();
}

bool AtomicFile::Open() {
    Cancel();
    error_.clear();
    // A link is followed and the file it leads to replaced, so the link stays a link.
    final_ = Destino(target_);
    if (final_.isEmpty()) return Fail(errno ? errno : ENOENT);
    const QByteArray name = QFile::encodeName(final_);
    struct stat info {};
    const bool exists = ::stat(name.constData(), &info) == 0;
    if (!exists && errno != ENOENT) return Fail(errno);
    if (exists && S_ISDIR(info.st_mode)) return Fail(EISDIR);
    // A file the user may not write stays as it is, though its folder would take a new one.
    if (exists && ::access(name.constData(), W_OK) != 0) return Fail(errno);
    std::random_device seed;
    std::mt19937 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary_ = final_ + QStringLiteral(".%1").arg(random() % 0xFFFFFF, 6, 16, QLatin1Char('0'));
        // 0666 less the umask, as a new file gets; an existing file's mode is copied below.
        fd_ = ::open(QFile::encodeName(temporary_).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ >= 0) break;
        const int error = errno;
        temporary_.clear();
        if (error != EEXIST) return Fail(error);
    }
    if (fd_ < 0) return Fail(EEXIST);
    if (exists && ::fchmod(fd_, info.st_mode & 07777) != 0) return Fail(errno);
    return true;
}

QIODevice& AtomicFile::Device() {
    if (!device_) {
        device_ = std::make_unique<QFile>();
        if (fd_ >= 0) device_->open(fd_, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle);
    }
    return *device_;
}

bool AtomicFile::Write(const QByteArray& bytes) {
    if (fd_ < 0) return Fail(EBADF);
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd_, data, static_cast<size_t>(left));
        if (n < 0) {
            if (errno == EINTR) continue;
            return Fail(errno);
        }
        // A write that takes nothing (a full disk) would otherwise loop for ever.
        if (n == 0) return Fail(ENOSPC);
        data += n;
        left -= n;
    }
    return true;
}

bool AtomicFile::Commit() {
    if (fd_ < 0) return false;
    device_.reset();
    // On the disk before the rename, so that a crash leaves the old file or the new one, whole.
    if (::fsync(fd_) != 0 && errno != EINVAL) return Fail(errno);
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0 && errno != EINTR) return Fail(errno);
    if (::rename(QFile::encodeName(temporary_).constData(), QFile::encodeName(final_).constData()) != 0)
        return Fail(errno);
    temporary_.clear();
    return true;
}

QString AtomicFile::ErrorString() const { return error_; }

bool ReplaceFile(const QString& path, const QByteArray& bytes, QString* error) {
    AtomicFile file(path);
    const bool ok = file.Open() && file.Write(bytes) && file.Commit();
    if (!ok && error) *error = file.ErrorString();
    return ok;
}

}  // namespace plat
