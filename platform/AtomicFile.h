// Every save goes through here: write beside the target, then rename over it.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class QIODevice;
class QSaveFile;

namespace plat {

// A file being replaced: write to Device(), then Commit(). Without Commit the target is untouched
// and the temporary file beside it is removed.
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
    std::unique_ptr<QSaveFile> file_;
    QString error_;
};

// Replaces path with bytes in one step; false and a reason when it could not.
bool ReplaceFile(const QString& path, const QByteArray& bytes, QString* error = nullptr);

}  // namespace plat
