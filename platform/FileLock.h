// An exclusive lock between processes on a lock file beside the data it guards.
#pragma once

#include <QString>

namespace plat {

// Holds flock(LOCK_EX) on path (created when missing, never deleted, so every holder locks the same file;
// or an existing folder, for files that are replaced by renaming) for the lifetime of the object; Error()
// says why it could not be taken.
class FileLock {
public:
    explicit FileLock(const QString& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    const QString& Error() const { return error_; }

private:
    int fd_ = -1;
    QString error_;
};

}  // namespace plat
