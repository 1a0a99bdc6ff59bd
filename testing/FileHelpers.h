// File helpers the tests of every library share: whole-file reads and writes, error numbers, a full disk.
#pragma once

#include <QByteArray>
#include <QString>

#include <sys/resource.h>

#include <csignal>
#include <functional>

#include "platform/Services.h"

namespace plat::testing {

// The file's bytes, or empty when it cannot be read.
QByteArray ReadBytes(const QString& path);
// Writes the bytes, failing the test when the file cannot be written.
void WriteBytes(const QString& path, const QByteArray& bytes);

// Files that are not what they seem, for the readers' tests: each fails the test when it cannot be made.
void MakeFifo(const QString& path);
void MakeLink(const QString& path, const QString& target);  // e.g. to /dev/zero
void MakeSparse(const QString& path, qint64 size);
// True when permissions do not stop this process (root).
bool IgnoresPermissions();
// Runs body where file permissions apply: here, or as root in a forked child that became user nobody.
// The result is body's, or -1 when the child could not drop its rights or died.
int WithPermissions(const std::function<int()>& body);

// The number of the plat::Error the call raises, or 0 when it raises none.
template <typename Call>
long ErrorNumber(const Call& call) {
    try {
        call();
    } catch (const plat::Error& e) {
        return e.Number();
    }
    return 0;
}

// Writes past the limit fail with EFBIG, as on a full disk, while the object lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*handler_)(int) = nullptr;
};

}  // namespace plat::testing
