// The lock file: open, flock and close, with the system's reason on failure.
#include "platform/FileLock.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/MotivoErro.h"

namespace plat {

FileLock::FileLock(const QString& path) {
    const auto fail = [&](int error) { error_ = path + QStringLiteral(": ") + MotivoDoErro(error); };
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    const bool folder = ::stat(name.constData(), &info) == 0 && S_ISDIR(info.st_mode);
    fd_ = folder ? ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)
                 : ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0600);
    if (fd_ < 0) {
        fail(errno);
        return;
    }
    while (::flock(fd_, LOCK_EX) != 0) {
        if (errno == EINTR) continue;
        fail(errno);
        ::close(fd_);
        fd_ = -1;
        return;
    }
}

// Closing the last descriptor releases the lock.
FileLock::~FileLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace plat
