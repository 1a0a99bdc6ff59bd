// The per-user settings store: one readable text file, re-read on every call, locked and replaced atomically
// on every change so that programs of the suite writing at the same time never lose each other's keys.
#pragma once

#include <QString>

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

    // Reads raise error 75 when the file exists but cannot be read; writes when it cannot be replaced
    // (the old file stays intact). Writing with an empty application, section or key raises error 5;
    // deleting what is not there does nothing.
    QString GetSetting(const QString& app, const QString& section, const QString& key,
                       const QString& defaultValue = QString()) override;
    void SaveSetting(const QString& app, const QString& section, const QString& key, const QString& value) override;
    void DeleteSetting(const QString& app, const QString& section) override;
    void DeleteSetting(const QString& app, const QString& section, const QString& key) override;
    std::vector<std::pair<QString, QString>> GetAllSettings(const QString& app, const QString& section) override;

    struct Section {
        QString app;
        QString name;
        std::vector<std::pair<QString, QString>> entries;
    };
    using Document = std::vector<Section>;

private:
    Document Load() const;
    void Store(const Document& document) const;
    // Locks, reads the file as it is now, applies change and writes the result when change returns true.
    template <typename Change>
    void Modify(Change change);

    QString path_;
};

}  // namespace plat
