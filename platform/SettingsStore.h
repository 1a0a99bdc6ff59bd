// The per-user settings store: one readable text file, parsed once and re-read when it changes, locked and
// replaced atomically on every change so that programs of the suite writing at the same time never lose each other's keys.
#pragma once

#include <QHash>
#include <QString>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/Services.h"

namespace plat {

// The file holds one block per application and section:
//
//   [Zambrix Zoz\Zadorira]
//   Cor 1, 1=255
//   Arquivo recente 1=/home/ana/jogo.kwc
//
// UTF-8; names and values are written as they are, except '%', control characters (line breaks among
// them) and, in names, '=', '[', ']' and '\', which are written as %XX. Applications, sections and keys
// compare without regard to case and keep the spelling they were first written with.
class SettingsStore : public Settings {
public:
    explicit SettingsStore(QString path);

    // $XDG_CONFIG_HOME (or ~/.config)/Zambrix Zoz/settings.ini
    static QString DefaultPath();

    const QString& Path() const { return path_; }
    // Held with flock around every read-modify-write; never deleted, so every writer locks the same file.
    QString LockPath() const { return path_ + QStringLiteral(".lock"); }

    // A store that exists but cannot be read (or is not a regular file, or is too big) gives the defaults
    // and refuses every write, so the file is never written over. Writes that fail (a folder that cannot
    // be made or written, a full disk) return false and leave the old file intact. Writing with an empty
    // application, section or key raises error 5; deleting what is not there does nothing.
    QString GetSetting(const QString& app, const QString& section, const QString& key,
                       const QString& defaultValue = QString()) override;
    bool SaveSetting(const QString& app, const QString& section, const QString& key, const QString& value) override;
    bool DeleteSetting(const QString& app, const QString& section) override;
    bool DeleteSetting(const QString& app, const QString& section, const QString& key) override;
    std::vector<std::pair<QString, QString>> GetAllSettings(const QString& app, const QString& section) override;
    bool UpdateSettings(const QString& app, const QString& section,
                        const std::function<SettingsValues(const SettingsValues& current)>& change) override;
    QString LastError() const override { return lastError_; }
    QString Location() const override { return path_; }
    QString ReadError() override;

    // The file is refused above this size.
    static constexpr qint64 kLimite = 16 * 1024 * 1024;

    struct Section {
        QString app;
        QString name;
        std::vector<std::pair<QString, QString>> entries;
        QHash<QString, qsizetype> index;  // case-folded key to its place in entries
        // Beside entries: the line each value was read from (-1 for a key new in this change) and whether
        // the value changed since; a line not asked to change is written back as it was read.
        std::vector<qsizetype> lines;
        std::vector<bool> changed;
        qsizetype anchor = -1;  // the section's last line in the file: new keys follow it (-1: a new section)
        bool removed = false;
        bool emptied = false;  // keys were deleted: a section left without keys is no longer written
    };
    // The file as read: every line kept (offsets into bytes), the sections of the suite parsed from them.
    struct Line {
        enum class Kind : std::uint8_t { Other, Blank, Header, Entry };
        qsizetype start = 0, size = 0;  // without the '\n'
        qsizetype section = -1;          // header and entry lines; blank lines right before a header
        Kind kind = Kind::Other;
    };
    struct Document {
        std::vector<Section> sections;
        QHash<QString, qsizetype> index;  // case-folded application and section to its place in sections
        QByteArray bytes;                 // the file as read, without a leading byte-order mark
        bool byteOrderMark = false;
        bool finalNewline = true;
        std::vector<Line> lines;
    };

    // The parser and the writer of the file's text, stable entry points for tests and fuzzing: Serialize of
    // an unchanged Parse gives the bytes back; what is not a key of ours (other sections, comments, blank
    // lines, lines without '=') is written back byte for byte.
    static Document Parse(const QByteArray& bytes);
    static QByteArray Serialize(const Document& document);

private:
    // What identifies one version of the file: a rename gives a new inode, an edit a new size or time.
    struct Stamp {
        bool exists = false;
        qint64 inode = 0, size = 0, mtimeNs = 0;
        bool operator==(const Stamp&) const = default;
    };
    Stamp StampNow() const;
    // The parsed file as it is now, from the cache when the file has not changed since it was read.
    const Document& Current();
    // Reads the file into the cache; false (readError_ set) when it exists but cannot be read.
    bool Reload(const Stamp& stamp);
    bool Store(const Document& document);
    // Locks, reads the file as it is now, applies change and writes the result when change returns true.
    template <typename Change>
    bool Modify(Change change);
    bool Fail(const QString& reason);

    QString path_;
    Document cache_;
    std::optional<Stamp> cached_;
    QString readError_;
    QString lastError_;
};

}  // namespace plat
