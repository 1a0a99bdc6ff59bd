// Every save goes through here: write beside the target, then rename over it.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class QFile;
class QIODevice;

namespace plat {

// A file being replaced: write to Device() or through Write, then Commit(). Without Commit the target is
// untouched and the temporary file beside it is removed. A link is followed; a target that is a folder or
// that the user may not write fails. ErrorString is the system's reason in Portuguese.
class AtomicFile {
public:
    explicit AtomicFile(const QString& targetPath);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    bool Open();
    QIODevice& Device();
    bool Write(const QByteArray& bytes);
    // Renames the finished file over the target; false (with ErrorString) when anything failed.
    bool Commit();
    QString ErrorString() const;

private:
    bool Fail(int error);
    void Cancel();

    QString target_;
    QString final_;      // the target with its links followed
    QString temporary_;  // beside final_, while open
    int fd_ = -1;
    std::unique_ptr<QFile> device_;
    QString error_;
};

// Replaces path with bytes in one step; false and a reason when it could not.
bool ReplaceFile(const QString& path, const QByteArray& bytes, QString* error = nullptr);

}  // namespace plat
