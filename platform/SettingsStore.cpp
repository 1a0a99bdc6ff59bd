// The settings file: parsing, writing and the lock that serialises writers of every program.
#include "platform/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/ArquivoPequeno.h"
#include "platform/AtomicFile.h"
#include "platform/FileLock.h"
#include "platform/Runtime.h"

namespace plat {

namespace {

using Document = SettingsStore::Document;
using Section = SettingsStore::Section;

bool Same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

QString Escape(const QString& text, bool isName) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool special = u == u'%' || u < 0x20 || u == 0x7F ||
                             (isName && (u == u'=' || u == u'[' || u == u']' || u == u'\\'));
        if (special) {
            static constexpr char kHex[] = "0123456789ABCDEF";
            out += u'%';
            out += QLatin1Char(kHex[(u >> 4) & 0xF]);
            out += QLatin1Char(kHex[u & 0xF]);
        } else {
            out += c;
        }
    }
    return out;
}

int Hex(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') return u - u'0';
    if (u >= u'A' && u <= u'F') return u - u'A' + 10;
    if (u >= u'a' && u <= u'f') return u - u'a' + 10;
    return -1;
}

// A '%' not followed by two hexadecimal digits (a hand-edited file) is kept as it stands.
QString Unescape(QStringView text) {
    if (!text.contains(u'%')) return text.toString();
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'%' && i + 2 < text.size() && Hex(text[i + 1]) >= 0 && Hex(text[i + 2]) >= 0) {
            out += QChar(static_cast<char16_t>(Hex(text[i + 1]) * 16 + Hex(text[i + 2])));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

QString Folded(const QString& text) { return text.toCaseFolded(); }
QString SectionId(const QString& app, const QString& name) { return Folded(app) + u'\\' + Folded(name); }

Section& AddSection(Document& doc, const QString& app, const QString& name) {
    doc.index.insert(SectionId(app, name), static_cast<qsizetype>(doc.sections.size()));
    return doc.sections.emplace_back(Section{app, name, {}, {}});
}

void Put(Section& section, const QString& key, const QString& value) {
    const QString folded = Folded(key);
    const auto it = section.index.constFind(folded);
    if (it != section.index.constEnd()) {
        section.entries[static_cast<size_t>(*it)].second = value;
        return;
    }
    section.index.insert(folded, static_cast<qsizetype>(section.entries.size()));
    section.entries.emplace_back(key, value);
}

Section* Find(Document& doc, const QString& app, const QString& name) {
    const auto it = doc.index.constFind(SectionId(app, name));
    return it == doc.index.constEnd() ? nullptr : &doc.sections[static_cast<size_t>(*it)];
}

const Section* Find(const Document& doc, const QString& app, const QString& name) {
    const auto it = doc.index.constFind(SectionId(app, name));
    return it == doc.index.constEnd() ? nullptr : &doc.sections[static_cast<size_t>(*it)];
}

void Reindex(Section& section) {
    section.index.clear();
    for (qsizetype i = 0; i < static_cast<qsizetype>(section.entries.size()); ++i)
        section.index.insert(Folded(section.entries[static_cast<size_t>(i)].first), i);
}

void Reindex(Document& doc) {
    doc.index.clear();
    for (qsizetype i = 0; i < static_cast<qsizetype>(doc.sections.size()); ++i) {
        const Section& s = doc.sections[static_cast<size_t>(i)];
        doc.index.insert(SectionId(s.app, s.name), i);
    }
}

// One pass over the lines; names are looked up by hash, so a large file parses in linear time.
Document Parse(const QString& text) {
    Document doc;
    qsizetype current = -1;
    for (QStringView line : QStringView(text).split(u'\n')) {
        if (line.endsWith(u'\r')) line.chop(1);
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            const QStringView inner = line.sliced(1, line.size() - 2);
            const qsizetype sep = inner.indexOf(u'\\');
            current = -1;
            if (sep < 0) continue;  // not one of ours: its lines are skipped
            const QString app = Unescape(inner.left(sep));
            const QString name = Unescape(inner.mid(sep + 1));
            const auto it = doc.index.constFind(SectionId(app, name));
            if (it != doc.index.constEnd()) {
                current = *it;
            } else {
                current = static_cast<qsizetype>(doc.sections.size());
                AddSection(doc, app, name);
            }
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (current < 0 || eq <= 0) continue;
        Put(doc.sections[static_cast<size_t>(current)], Unescape(line.left(eq)), Unescape(line.mid(eq + 1)));
    }
    return doc;
}

QString Serialize(const Document& doc) {
    QString out;
    for (const Section& s : doc.sections) {
        if (s.entries.empty()) continue;
        if (!out.isEmpty()) out += u'\n';
        out += u'[' + Escape(s.app, true) + u'\\' + Escape(s.name, true) + QStringLiteral("]\n");
        for (const auto& [key, value] : s.entries) out += Escape(key, true) + u'=' + Escape(value, false) + u'\n';
    }
    return out;
}

QString Reason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Makes the folder and its parents; empty, or the reason it could not (a file in the way, no permission).
QString MakeFolder(const QString& folder) {
    const QFileInfo info(folder);
    if (info.isDir()) return {};
    if (info.exists() || info.isSymLink()) return folder + QStringLiteral(": ") + Reason(ENOTDIR);
    const QString parent = info.absolutePath();
    if (parent != folder) {
        if (QString error = MakeFolder(parent); !error.isEmpty()) return error;
    }
    if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0 && errno != EEXIST)
        return folder + QStringLiteral(": ") + Reason(errno);
    return {};
}

void RequireName(const QString& name) {
    if (name.isEmpty()) throw RuntimeError(errInvalidCall);
}

}  // namespace

SettingsStore::SettingsStore(QString path) : path_(std::move(path)) {}

SettingsStore::Document SettingsStore::Parse(const QString& text) { return plat::Parse(text); }
QString SettingsStore::Serialize(const Document& document) { return plat::Serialize(document); }

QString SettingsStore::DefaultPath() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    // XDG base directories ignore a relative value.
    if (base.isEmpty() || QDir::isRelativePath(base)) base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/Zambrix Zoz/settings.ini");
}

SettingsStore::Stamp SettingsStore::StampNow() const {
    struct stat info {};
    // stat follows links, as the reader does; a path that is not there at all reads as an empty store.
    if (::stat(QFile::encodeName(path_).constData(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return {};
        return Stamp{true, -1, -1, -1};  // exists in some way, cannot be examined: always read again
    }
    return Stamp{true, static_cast<qint64>(info.st_ino), static_cast<qint64>(info.st_size),
                 static_cast<qint64>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
}

bool SettingsStore::Reload(const Stamp& stamp) {
    cache_ = {};
    cached_.reset();
    readError_.clear();
    if (!stamp.exists) {
        cached_ = stamp;
        return true;
    }
    const ArquivoLido lido = LerArquivoPequeno(path_, kLimite);
    if (lido.falha == ArquivoLido::Falha::NaoExiste) return true;  // gone since the stat: read again next time
    if (!lido.Ok()) {
        readError_ = path_ + QStringLiteral(": ") + lido.erro;
        return false;
    }
    QByteArray bytes = lido.bytes;
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    cache_ = Parse(QString::fromUtf8(bytes));
    if (stamp.inode >= 0) cached_ = stamp;
    return true;
}

const SettingsStore::Document& SettingsStore::Current() {
    const Stamp stamp = StampNow();
    if (!cached_ || !(*cached_ == stamp)) Reload(stamp);
    return cache_;
}

QString SettingsStore::ReadError() {
    Current();
    return readError_;
}

bool SettingsStore::Fail(const QString& reason) {
    lastError_ = reason;
    return false;
}

bool SettingsStore::Store(const Document& document) {
    QString error;
    if (!ReplaceFile(path_, Serialize(document).toUtf8(), &error)) return Fail(path_ + QStringLiteral(": ") + error);
    return true;
}

template <typename Change>
bool SettingsStore::Modify(Change change) {
    lastError_.clear();
    if (const QString error = MakeFolder(QFileInfo(path_).absolutePath()); !error.isEmpty()) return Fail(error);
    const FileLock lock(LockPath());
    if (!lock.Error().isEmpty()) return Fail(lock.Error());
    // Under the lock the file is read as it is now, whatever the cache holds.
    if (!Reload(StampNow())) return Fail(readError_);
    Document doc = cache_;
    if (!change(doc)) return true;
    if (!Store(doc)) {
        cached_.reset();
        return false;
    }
    cache_ = std::move(doc);
    const Stamp written = StampNow();
    if (written.inode >= 0) cached_ = written;
    return true;
}

QString SettingsStore::GetSetting(const QString& app, const QString& section, const QString& key,
                                  const QString& defaultValue) {
    const Section* s = Find(Current(), app, section);
    if (!s) return defaultValue;
    const auto it = s->index.constFind(Folded(key));
    return it == s->index.constEnd() ? defaultValue : s->entries[static_cast<size_t>(*it)].second;
}

bool SettingsStore::SaveSetting(const QString& app, const QString& section, const QString& key, const QString& value) {
    RequireName(app);
    RequireName(section);
    RequireName(key);
    return Modify([&](Document& doc) {
        Section* s = Find(doc, app, section);
        if (!s) s = &AddSection(doc, app, section);
        const auto it = s->index.constFind(Folded(key));
        if (it != s->index.constEnd() && s->entries[static_cast<size_t>(*it)].second == value) return false;
        Put(*s, key, value);
        return true;
    });
}

bool SettingsStore::DeleteSetting(const QString& app, const QString& section) {
    RequireName(app);
    RequireName(section);
    if (!StampNow().exists) return true;
    return Modify([&](Document& doc) {
        const auto before = doc.sections.size();
        std::erase_if(doc.sections, [&](const Section& s) { return Same(s.app, app) && Same(s.name, section); });
        if (doc.sections.size() == before) return false;
        Reindex(doc);
        return true;
    });
}

bool SettingsStore::DeleteSetting(const QString& app, const QString& section, const QString& key) {
    RequireName(app);
    RequireName(section);
    if (!StampNow().exists) return true;
    return Modify([&](Document& doc) {
        Section* s = Find(doc, app, section);
        if (!s || std::erase_if(s->entries, [&](const auto& e) { return Same(e.first, key); }) == 0) return false;
        Reindex(*s);
        return true;
    });
}

bool SettingsStore::UpdateSettings(const QString& app, const QString& section,
                                   const std::function<SettingsValues(const SettingsValues& current)>& change) {
    RequireName(app);
    RequireName(section);
    return Modify([&](Document& doc) {
        const Section* found = Find(doc, app, section);
        const SettingsValues values = change(found ? found->entries : SettingsValues{});
        Section* s = Find(doc, app, section);
        bool changed = false;
        for (const auto& [key, value] : values) {
            RequireName(key);
            if (!s) s = &AddSection(doc, app, section);
            const auto it = s->index.constFind(Folded(key));
            if (it != s->index.constEnd() && s->entries[static_cast<size_t>(*it)].second == value) continue;
            Put(*s, key, value);
            changed = true;
        }
        return changed;
    });
}

std::vector<std::pair<QString, QString>> SettingsStore::GetAllSettings(const QString& app, const QString& section) {
    const Section* s = Find(Current(), app, section);
    return s ? s->entries : std::vector<std::pair<QString, QString>>{};
}

}  // namespace plat
