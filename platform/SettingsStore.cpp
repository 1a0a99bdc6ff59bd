// The settings file: parsing, writing and the lock that serialises writers of every program.
#include "platform/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/AtomicFile.h"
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

Document Parse(const QString& text) {
    Document doc;
    Section* current = nullptr;
    for (QStringView line : QStringView(text).split(u'\n')) {
        if (line.endsWith(u'\r')) line.chop(1);
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            const QStringView inner = line.sliced(1, line.size() - 2);
            const qsizetype sep = inner.indexOf(u'\\');
            current = nullptr;
            if (sep < 0) continue;  // not one of ours: its lines are skipped
            const QString app = Unescape(inner.left(sep));
            const QString name = Unescape(inner.mid(sep + 1));
            for (Section& s : doc) {
                if (Same(s.app, app) && Same(s.name, name)) current = &s;
            }
            if (!current) current = &doc.emplace_back(Section{app, name, {}});
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (!current || eq <= 0) continue;
        const QString key = Unescape(line.left(eq));
        const QString value = Unescape(line.mid(eq + 1));
        auto& entries = current->entries;
        const auto it = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return Same(e.first, key); });
        if (it != entries.end())
            it->second = value;
        else
            entries.emplace_back(key, value);
    }
    return doc;
}

QString Serialize(const Document& doc) {
    QString out;
    for (const Section& s : doc) {
        if (s.entries.empty()) continue;
        if (!out.isEmpty()) out += u'\n';
        out += u'[' + Escape(s.app, true) + u'\\' + Escape(s.name, true) + QStringLiteral("]\n");
        for (const auto& [key, value] : s.entries) out += Escape(key, true) + u'=' + Escape(value, false) + u'\n';
    }
    return out;
}

Section* Find(Document& doc, const QString& app, const QString& name) {
    for (Section& s : doc) {
        if (Same(s.app, app) && Same(s.name, name)) return &s;
    }
    return nullptr;
}

// An exclusive flock on the lock file for the lifetime of the object.
class FileLock {
public:
    explicit FileLock(const QString& path) {
        const QByteArray name = QFile::encodeName(path);
        fd_ = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd_ < 0) throw RuntimeError(errPathFileAccess, QString::fromLocal8Bit(std::strerror(errno)));
        while (::flock(fd_, LOCK_EX) != 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd_);
            throw RuntimeError(errPathFileAccess, QString::fromLocal8Bit(std::strerror(error)));
        }
    }
    ~FileLock() { ::close(fd_); }  // closing the last descriptor releases the lock
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int fd_ = -1;
};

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

Document SettingsStore::Load() const {
    QFile file(path_);
    if (!file.exists()) return {};
    if (!file.open(QIODevice::ReadOnly)) throw RuntimeError(errPathFileAccess, file.errorString());
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) throw RuntimeError(errPathFileAccess, file.errorString());
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    return Parse(QString::fromUtf8(bytes));
}

void SettingsStore::Store(const Document& document) const {
    QString error;
    if (!ReplaceFile(path_, Serialize(document).toUtf8(), &error)) throw RuntimeError(errPathFileAccess, error);
}

template <typename Change>
void SettingsStore::Modify(Change change) {
    const QString folder = QFileInfo(path_).absolutePath();
    if (!QDir().mkpath(folder)) throw RuntimeError(errPathFileAccess, folder);
    const FileLock lock(LockPath());
    Document doc = Load();
    if (change(doc)) Store(doc);
}

QString SettingsStore::GetSetting(const QString& app, const QString& section, const QString& key,
                                  const QString& defaultValue) {
    Document doc = Load();
    if (const Section* s = Find(doc, app, section)) {
        for (const auto& [k, v] : s->entries) {
            if (Same(k, key)) return v;
        }
    }
    return defaultValue;
}

void SettingsStore::SaveSetting(const QString& app, const QString& section, const QString& key, const QString& value) {
    RequireName(app);
    RequireName(section);
    RequireName(key);
    Modify([&](Document& doc) {
        Section* s = Find(doc, app, section);
        if (!s) s = &doc.emplace_back(Section{app, section, {}});
        for (auto& [k, v] : s->entries) {
            if (Same(k, key)) {
                if (v == value) return false;
                v = value;
                return true;
            }
        }
        s->entries.emplace_back(key, value);
        return true;
    });
}

void SettingsStore::DeleteSetting(const QString& app, const QString& section) {
    RequireName(app);
    RequireName(section);
    if (!QFile::exists(path_)) return;
    Modify([&](Document& doc) {
        const auto before = doc.size();
        std::erase_if(doc, [&](const Section& s) { return Same(s.app, app) && Same(s.name, section); });
        return doc.size() != before;
    });
}

void SettingsStore::DeleteSetting(const QString& app, const QString& section, const QString& key) {
    RequireName(app);
    RequireName(section);
    if (!QFile::exists(path_)) return;
    Modify([&](Document& doc) {
        Section* s = Find(doc, app, section);
        return s && std::erase_if(s->entries, [&](const auto& e) { return Same(e.first, key); }) > 0;
    });
}

std::vector<std::pair<QString, QString>> SettingsStore::GetAllSettings(const QString& app, const QString& section) {
    Document doc = Load();
    const Section* s = Find(doc, app, section);
    return s ? s->entries : std::vector<std::pair<QString, QString>>{};
}

}  // namespace plat
