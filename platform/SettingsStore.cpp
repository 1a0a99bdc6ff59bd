// The settings file: parsing, writing and the lock that serialises writers of every program.
#include "platform/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/ArquivoPequeno.h"
#include "platform/AtomicFile.h"
#include "platform/FileLock.h"
#include "platform/MotivoErro.h"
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
    return doc.sections.emplace_back(Section{app, name, {}, {}, {}, {}, -1, false, false});
}

// Sets a key; line is where the file holds it (-1 when the change adds it).
void Put(Section& section, const QString& key, const QString& value, qsizetype line = -1) {
    const QString folded = Folded(key);
    const auto it = section.index.constFind(folded);
    if (it != section.index.constEnd()) {
        const auto i = static_cast<size_t>(*it);
        if (line >= 0) {
            // A later line of the same key wins, as it always has.
            section.lines[i] = line;
            section.entries[i].second = value;
        } else if (section.entries[i].second != value) {
            section.entries[i].second = value;
            section.changed[i] = true;
        }
        return;
    }
    section.index.insert(folded, static_cast<qsizetype>(section.entries.size()));
    section.entries.emplace_back(key, value);
    section.lines.push_back(line);
    section.changed.push_back(false);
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

// Drops the keys for which drop is true, with their places in the file.
template <typename Drop>
qsizetype EraseKeys(Section& section, Drop drop) {
    qsizetype kept = 0, erased = 0;
    for (size_t i = 0; i < section.entries.size(); ++i) {
        if (drop(section.entries[i])) {
            ++erased;
            continue;
        }
        const auto k = static_cast<size_t>(kept++);
        section.entries[k] = std::move(section.entries[i]);
        section.lines[k] = section.lines[i];
        section.changed[k] = section.changed[i];
    }
    const auto size = static_cast<size_t>(kept);
    section.entries.resize(size);
    section.lines.resize(size);
    section.changed.resize(size);
    if (erased > 0) section.emptied = true;
    Reindex(section);
    return erased;
}

QStringView Text(const Document& doc, const SettingsStore::Line& line, QString& buffer) {
    qsizetype size = line.size;
    if (size > 0 && doc.bytes[line.start + size - 1] == '\r') --size;
    buffer = QString::fromUtf8(doc.bytes.constData() + line.start, size);
    return buffer;
}

QString EntryLine(const QString& key, const QString& value) { return Escape(key, true) + u'=' + Escape(value, false); }

}  // namespace

// One pass over the lines; names are looked up by hash, so a large file parses in linear time.
Document SettingsStore::Parse(const QByteArray& input) {
    using Kind = Line::Kind;
    Document doc;
    doc.bytes = input;
    if (doc.bytes.startsWith("\xEF\xBB\xBF")) {
        doc.bytes.remove(0, 3);
        doc.byteOrderMark = true;
    }
    const QByteArray& bytes = doc.bytes;
    doc.finalNewline = bytes.isEmpty() || bytes.endsWith('\n');
    qsizetype current = -1;
    std::vector<qsizetype> blanks;  // blank lines since the last other line
    QString buffer;
    for (qsizetype start = 0; start < bytes.size();) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0) end = bytes.size();
        const auto at = static_cast<qsizetype>(doc.lines.size());
        Line& line = doc.lines.emplace_back(Line{start, end - start, -1, Kind::Other});
        start = end + 1;
        const QStringView text = Text(doc, line, buffer);
        if (text.isEmpty()) {
            line.kind = Kind::Blank;
            blanks.push_back(at);
            continue;
        }
        const std::vector<qsizetype> before = std::exchange(blanks, {});
        if (text.startsWith(u'[') && text.endsWith(u']')) {
            const QStringView inner = text.sliced(1, text.size() - 2);
            const qsizetype sep = inner.indexOf(u'\\');
            current = -1;
            if (sep < 0) continue;  // not one of ours: its lines are kept as they are
            const QString app = Unescape(inner.left(sep));
            const QString name = Unescape(inner.mid(sep + 1));
            const auto it = doc.index.constFind(SectionId(app, name));
            if (it != doc.index.constEnd()) {
                current = *it;
            } else {
                current = static_cast<qsizetype>(doc.sections.size());
                AddSection(doc, app, name);
            }
            Line& header = doc.lines[static_cast<size_t>(at)];
            header.kind = Kind::Header;
            header.section = current;
            // The blank lines that set a section off from the one before go with it.
            for (const qsizetype b : before) doc.lines[static_cast<size_t>(b)].section = current;
            doc.sections[static_cast<size_t>(current)].anchor = at;
            continue;
        }
        const qsizetype eq = text.indexOf(u'=');
        if (current < 0 || eq <= 0) continue;
        Section& section = doc.sections[static_cast<size_t>(current)];
        Put(section, Unescape(text.left(eq)), Unescape(text.mid(eq + 1)), at);
        Line& entry = doc.lines[static_cast<size_t>(at)];
        entry.kind = Kind::Entry;
        entry.section = current;
        section.anchor = at;
    }
    return doc;
}

QByteArray SettingsStore::Serialize(const Document& doc) {
    using Kind = Line::Kind;
    const auto live = [&](qsizetype s) {
        const Section& section = doc.sections[static_cast<size_t>(s)];
        return !section.removed && (!section.entries.empty() || (!section.emptied && section.anchor >= 0));
    };
    // Where each section's new keys go, and which line of each key holds its value.
    std::vector<qsizetype> anchored(doc.lines.size(), -1);
    std::vector<char> winner(doc.lines.size(), 0);
    for (qsizetype s = 0; s < static_cast<qsizetype>(doc.sections.size()); ++s) {
        const Section& section = doc.sections[static_cast<size_t>(s)];
        if (!live(s)) continue;
        if (section.anchor >= 0) anchored[static_cast<size_t>(section.anchor)] = s;
        for (size_t i = 0; i < section.lines.size(); ++i) {
            if (section.lines[i] >= 0) winner[static_cast<size_t>(section.lines[i])] = section.changed[i] ? 2 : 1;
        }
    }
    QByteArray out;
    out.reserve(doc.bytes.size() + 256);
    if (doc.byteOrderMark) out += "\xEF\xBB\xBF";
    bool lastWithoutNewline = false;
    const auto emitLine = [&](const QByteArray& text) {
        out += text;
        out += '\n';
    };
    QString buffer;
    for (size_t i = 0; i < doc.lines.size(); ++i) {
        const Line& line = doc.lines[i];
        const QByteArray raw = QByteArray::fromRawData(doc.bytes.constData() + line.start, line.size);
        const QByteArray cr = raw.endsWith('\r') ? QByteArray("\r") : QByteArray();
        lastWithoutNewline = false;
        bool kept = true;
        if (line.kind == Kind::Entry) {
            const Section& section = doc.sections[static_cast<size_t>(line.section)];
            if (!live(line.section)) {
                kept = false;
            } else if (winner[i] == 2) {
                // The value asked to change: the key keeps its stored spelling.
                const QStringView text = Text(doc, line, buffer);
                const QString key = Unescape(text.left(text.indexOf(u'=')));
                const auto it = section.index.constFind(Folded(key));
                emitLine(EntryLine(section.entries[static_cast<size_t>(*it)].first,
                                   section.entries[static_cast<size_t>(*it)].second).toUtf8() + cr);
                kept = false;
            } else if (winner[i] == 0) {
                // Another line of a key that is still there (a later one wins) stays; a deleted key goes whole.
                const QStringView text = Text(doc, line, buffer);
                kept = section.index.contains(Folded(Unescape(text.left(text.indexOf(u'=')))));
            }
        } else if (line.kind == Kind::Header || (line.kind == Kind::Blank && line.section >= 0)) {
            kept = live(line.section);
        }
        if (kept) {
            out += raw;
            out += '\n';
            lastWithoutNewline = i + 1 == doc.lines.size() && !doc.finalNewline;
        }
        if (const qsizetype s = anchored[i]; s >= 0) {
            const Section& section = doc.sections[static_cast<size_t>(s)];
            for (size_t k = 0; k < section.entries.size(); ++k) {
                if (section.lines[k] >= 0) continue;
                emitLine(EntryLine(section.entries[k].first, section.entries[k].second).toUtf8() + cr);
                lastWithoutNewline = false;
            }
        }
    }
    if (lastWithoutNewline) out.chop(1);
    // New sections go at the end, set off by one blank line.
    for (qsizetype s = 0; s < static_cast<qsizetype>(doc.sections.size()); ++s) {
        const Section& section = doc.sections[static_cast<size_t>(s)];
        if (section.anchor >= 0 || !live(s)) continue;
        const qsizetype body = out.size() - (doc.byteOrderMark ? 3 : 0);
        if (body > 0 && !out.endsWith('\n')) out += '\n';
        if (body > 0 && !out.endsWith("\n\n") && !out.endsWith("\n\r\n") && out != "\xEF\xBB\xBF\n") out += '\n';
        emitLine((u'[' + Escape(section.app, true) + u'\\' + Escape(section.name, true) + u']').toUtf8());
        for (const auto& [key, value] : section.entries) emitLine(EntryLine(key, value).toUtf8());
    }
    return out;
}

namespace {

QString Reason(int error) { return MotivoDoErro(error); }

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
    cache_ = Parse(lido.bytes);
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
    const QByteArray bytes = Serialize(document);
    if (!ReplaceFile(path_, bytes, &error)) return Fail(path_ + QStringLiteral(": ") + error);
    // What was written, read as a later start will read it.
    cache_ = Parse(bytes);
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
        cache_ = {};
        cached_.reset();
        return false;
    }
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
        // Marked, not erased: the file's lines keep pointing at their section.
        Section* s = Find(doc, app, section);
        if (!s) return false;
        s->removed = true;
        doc.index.remove(SectionId(s->app, s->name));
        return true;
    });
}

bool SettingsStore::DeleteSetting(const QString& app, const QString& section, const QString& key) {
    RequireName(app);
    RequireName(section);
    if (!StampNow().exists) return true;
    return Modify([&](Document& doc) {
        Section* s = Find(doc, app, section);
        return s && EraseKeys(*s, [&](const auto& e) { return Same(e.first, key); }) > 0;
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
