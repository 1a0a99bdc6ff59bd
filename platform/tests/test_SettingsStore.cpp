// The settings file: any text in names and values, case-insensitive names, deletion, other writers,
// two processes writing at once and a write that fails on a full disk.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <random>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "testing/FileHelpers.h"
#include "platform/Runtime.h"
#include "platform/SettingsStore.h"

using plat::testing::ErrorNumber;
using plat::testing::FileSizeLimit;
using plat::testing::ReadBytes;
using plat::testing::WriteBytes;

namespace {

using plat::SettingsStore;

const QString kApp = QStringLiteral("Zambrix Zoz");
constexpr int kWriterKeys = 150;

// One writer of the two-process test: its own section and its share of a section both write to.
int RunWriter(const QString& path, const QString& tag) {
    try {
        SettingsStore store(path);
        std::fputs("ready\n", stdout);
        std::fflush(stdout);
        for (int i = 0; i < kWriterKeys; ++i) {
            store.SaveSetting(kApp, tag, QStringLiteral("Chave %1").arg(i), QString::number(i));
            store.SaveSetting(kApp, "Comum", QStringLiteral("%1 %2").arg(tag).arg(i), tag);
        }
        return 0;
    } catch (const plat::Error& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.Description()));
        return 1;
    }
}

// Started by the two-process test, this executable is one writer and leaves before any test runs.
[[maybe_unused]] const bool kIsWriter = [] {
    const QString path = qEnvironmentVariable("ZZ_SETTINGS_WRITER_PATH");
    if (path.isEmpty()) return false;
    std::exit(RunWriter(path, qEnvironmentVariable("ZZ_SETTINGS_WRITER_TAG")));
}();

QString ReadText(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

void WriteText(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QTemporaryDir dir;
    const QString path = dir.filePath("config/Zambrix Zoz/settings.ini");
};

TEST_F(SettingsStoreTest, AnyTextSurvivesInNamesAndValues) {
    const std::vector<std::pair<QString, QString>> entries = {
        {"Cor 1, 1", "255"},
        {"Arquivo recente 1", "/home/ana/Meus jogos/cruzada.kwc"},
        {u"Segurança"_qs, "S"},
        {"a=b", "c=d"},
        {u"[Seção]"_qs, "[x]"},
        {"50%", "100%41"},
        {"linhas", u"um\ndois\r\ntrês\r"_qs},
        {"espaços", "  dos dois lados  "},
        {"vazio", ""},
        {"barra\\", "\\n literal"},
        {"controle", QString("\t\x01\x7f")},
        {"fora do código", u"Ω \U0001F600"_qs},
    };
    {
        SettingsStore store(path);
        for (const auto& [key, value] : entries) store.SaveSetting(kApp, "Zadorira", key, value);
    }
    SettingsStore reader(path);
    for (const auto& [key, value] : entries) EXPECT_EQ(reader.GetSetting(kApp, "Zadorira", key, "?"), value) << key.toStdString();
    EXPECT_EQ(reader.GetAllSettings(kApp, "Zadorira"), entries);

    // The file stays readable: one line per key, plain names where nothing needs escaping.
    const QStringList lines = ReadText(path).split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines.size(), static_cast<qsizetype>(entries.size()) + 1);
    EXPECT_EQ(lines.value(0), "[Zambrix Zoz\\Zadorira]");
    EXPECT_TRUE(lines.contains("Cor 1, 1=255"));
    EXPECT_TRUE(lines.contains("Arquivo recente 1=/home/ana/Meus jogos/cruzada.kwc"));
    EXPECT_TRUE(lines.contains(u"Segurança=S"_qs));
}

// Random names and values drawn mostly from the characters the file format treats specially.
TEST_F(SettingsStoreTest, RandomTextsRoundTrip) {
    std::mt19937 rng(1252);
    const QString special = u"%=[]\\\n\r\t\x01\x7f #;çÇ€Ω"_qs;
    const auto randomText = [&](int maxLength) {
        QString text;
        for (int n = static_cast<int>(rng() % static_cast<unsigned>(maxLength + 1)); n > 0; --n) {
            if (rng() % 3 == 0)
                text += QChar(static_cast<char16_t>(0x20 + rng() % 0x5F));
            else
                text += special[static_cast<qsizetype>(rng() % static_cast<unsigned>(special.size()))];
        }
        return text;
    };
    struct Entry { QString app, section, key, value; };
    std::vector<Entry> entries;
    for (int i = 0; i < 60; ++i)
        entries.push_back({"A" + randomText(6), "S" + randomText(6), QString::number(i) + randomText(8), randomText(12)});
    {
        SettingsStore store(path);
        for (const Entry& e : entries) store.SaveSetting(e.app, e.section, e.key, e.value);
    }
    SettingsStore reader(path);
    for (const Entry& e : entries)
        EXPECT_EQ(reader.GetSetting(e.app, e.section, e.key, "?"), e.value) << e.key.toStdString();
}

TEST_F(SettingsStoreTest, NamesIgnoreCaseAndKeepTheirFirstSpelling) {
    SettingsStore store(path);
    store.SaveSetting(kApp, "Zadorira", u"Segurança"_qs, "S");
    store.SaveSetting("ZAMBRIX ZOZ", "zadorira", u"SEGURANÇA"_qs, "N");
    store.SaveSetting(kApp, "Ruvuzeze", u"segurança"_qs, "X");
    EXPECT_EQ(store.GetSetting("zambrix zoz", "ZADORIRA", u"seguranÇa"_qs), "N");
    EXPECT_EQ(store.GetSetting(kApp, "Ruvuzeze", u"Segurança"_qs), "X");
    const QString text = ReadText(path);
    EXPECT_EQ(text.count("[Zambrix Zoz\\Zadorira]"), 1);
    EXPECT_TRUE(text.contains(u"Segurança=N"_qs));
    EXPECT_FALSE(text.contains(u"SEGURANÇA"_qs));
}

TEST_F(SettingsStoreTest, DefaultsAndDeletion) {
    SettingsStore store(path);
    EXPECT_EQ(store.GetSetting(kApp, "Zadorira", "Som", "S"), "S");
    store.DeleteSetting(kApp, "Zadorira");
    store.DeleteSetting(kApp, "Zadorira", "Som");
    EXPECT_FALSE(QFile::exists(path));  // deleting what is not there writes nothing

    store.SaveSetting(kApp, "Zadorira", "Som", "N");
    store.SaveSetting(kApp, "Zadorira", "Dificuldade", "2");
    store.SaveSetting(kApp, "Ruvuzeze", "Som", "S");
    store.DeleteSetting(kApp, "Zadorira", "SOM");
    EXPECT_EQ(store.GetSetting(kApp, "Zadorira", "Som", "padrão"), u"padrão"_qs);
    EXPECT_EQ(store.GetSetting(kApp, "Zadorira", "Dificuldade"), "2");
    store.DeleteSetting(kApp, "ZADORIRA");
    EXPECT_TRUE(store.GetAllSettings(kApp, "Zadorira").empty());
    EXPECT_EQ(store.GetSetting(kApp, "Ruvuzeze", "Som"), "S");  // other sections stay
    store.DeleteSetting(kApp, "Ruvuzeze", "Som");
    EXPECT_EQ(ReadText(path), "");

    for (const auto& [app, section, key] : {std::tuple{"", "Zadorira", "Som"}, {"Zambrix Zoz", "", "Som"}, {"Zambrix Zoz", "Zadorira", ""}})
        EXPECT_EQ(ErrorNumber([&] { store.SaveSetting(app, section, key, "x"); }), plat::errInvalidCall);
}

TEST_F(SettingsStoreTest, EveryCallSeesWhatOtherWritersStored) {
    SettingsStore first(path);
    SettingsStore second(path);
    first.SaveSetting(kApp, "Zadorira", "Um", "1");
    second.SaveSetting(kApp, "Zadorira", "Dois", "2");
    EXPECT_EQ(first.GetSetting(kApp, "Zadorira", "Dois"), "2");
    first.SaveSetting(kApp, "Zadorira", "Tres", "3");
    const std::vector<std::pair<QString, QString>> all = {{"Um", "1"}, {"Dois", "2"}, {"Tres", "3"}};
    EXPECT_EQ(second.GetAllSettings(kApp, "Zadorira"), all);
}

TEST_F(SettingsStoreTest, ReadsAHandEditedFile) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    WriteText(path, "\xEF\xBB\xBF" "solta=antes de tudo\r\n"
                    "[Zambrix Zoz\\Zadorira]\r\n"
                    "Som=S\r\n"
                    "linha sem sinal de igual\r\n"
                    "=sem nome\r\n"
                    "Taxa=50%zz\r\n"
                    "[Outra coisa]\r\n"
                    "Som=ignorado\r\n"
                    "[zambrix zoz\\ZADORIRA]\r\n"
                    "som=N\r\n"
                    "Nome=Jo\xC3\xA3o\r\n");
    SettingsStore store(path);
    EXPECT_EQ(store.GetSetting(kApp, "Zadorira", "Som"), "N");
    EXPECT_EQ(store.GetSetting(kApp, "Zadorira", "Taxa"), "50%zz");
    EXPECT_EQ(store.GetSetting(kApp, "Zadorira", "Nome"), u"João"_qs);
    EXPECT_EQ(store.GetAllSettings(kApp, "Zadorira").size(), 3u);
}

TEST_F(SettingsStoreTest, DefaultPathFollowsXdgConfigHome) {
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    const bool wasSet = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", "/srv/cfg");
    EXPECT_EQ(SettingsStore::DefaultPath(), "/srv/cfg/Zambrix Zoz/settings.ini");
    qputenv("XDG_CONFIG_HOME", "relativo/cfg");  // not absolute: ignored
    EXPECT_EQ(SettingsStore::DefaultPath(), QDir::homePath() + "/.config/Zambrix Zoz/settings.ini");
    if (wasSet)
        qputenv("XDG_CONFIG_HOME", saved);
    else
        qunsetenv("XDG_CONFIG_HOME");
}

TEST_F(SettingsStoreTest, AFailedWriteLeavesTheOldFileIntact) {
    SettingsStore store(path);
    ASSERT_TRUE(store.SaveSetting(kApp, "Zadorira", "Som", "S"));
    const QString before = ReadText(path);
    bool saved = true;
    {
        const FileSizeLimit limit(static_cast<rlim_t>(before.size() + 16));
        saved = store.SaveSetting(kApp, "Zadorira", "Arquivo recente 1", QString(4000, u'x'));
    }
    EXPECT_FALSE(saved);
    EXPECT_TRUE(store.LastError().startsWith(path)) << store.LastError().toStdString();
    EXPECT_EQ(ReadText(path), before);
    EXPECT_EQ(store.GetSetting(kApp, "Zadorira", "Som"), "S");
    EXPECT_EQ(store.GetSetting(kApp, "Zadorira", "Arquivo recente 1", "-"), "-");
    const QStringList files = QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files);
    EXPECT_EQ(files, (QStringList{"settings.ini", "settings.ini.lock"}));
}

// A folder that cannot be made or written: every write says so, none throws, reads give the defaults.
TEST_F(SettingsStoreTest, AStoreThatCannotBeWrittenReportsEveryWrite) {
    WriteText(dir.filePath("config"), "um arquivo no lugar da pasta");
    SettingsStore blocked(path);
    EXPECT_FALSE(blocked.SaveSetting(kApp, "Zadorira", "Som", "S"));
    EXPECT_TRUE(blocked.LastError().contains(dir.filePath("config"))) << blocked.LastError().toStdString();
    EXPECT_TRUE(blocked.DeleteSetting(kApp, "Zadorira"));  // nothing there to delete
    EXPECT_EQ(blocked.GetSetting(kApp, "Zadorira", "Som", "N"), "N");
    EXPECT_TRUE(blocked.ReadError().isEmpty());

    const QString folder = dir.filePath("fechada");
    ASSERT_TRUE(QDir().mkpath(folder));
    SettingsStore(folder + "/settings.ini").SaveSetting(kApp, "Zadorira", "Som", "S");
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeOther);
    const int result = plat::testing::WithPermissions([&] {
        SettingsStore readOnly(folder + "/settings.ini");
        const bool refused = !readOnly.SaveSetting(kApp, "Zadorira", "Som", "N") && !readOnly.LastError().isEmpty() &&
                             !readOnly.DeleteSetting(kApp, "Zadorira");
        return refused && readOnly.GetSetting(kApp, "Zadorira", "Som") == "S" ? 1 : 0;
    });
    EXPECT_EQ(result, 1);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A store that is there but cannot be read gives the defaults, says why, and is never written over.
TEST_F(SettingsStoreTest, AStoreThatCannotBeReadIsLeftAlone) {
    const QString folder = QFileInfo(path).absolutePath();
    ASSERT_TRUE(QDir().mkpath(folder));
    const auto check = [&](const char* what) {
        SettingsStore store(path);
        EXPECT_EQ(store.GetSetting(kApp, "Zadorira", "Som", "S"), "S") << what;
        EXPECT_TRUE(store.ReadError().startsWith(path)) << what << " " << store.ReadError().toStdString();
        EXPECT_FALSE(store.SaveSetting(kApp, "Zadorira", "Som", "N")) << what;
        EXPECT_FALSE(store.DeleteSetting(kApp, "Zadorira")) << what;
        EXPECT_FALSE(store.LastError().isEmpty()) << what;
    };
    plat::testing::MakeFifo(path);
    check("fifo");
    QFile::remove(path);
    plat::testing::MakeLink(path, "/dev/zero");
    check("/dev/zero");
    QFile::remove(path);
    plat::testing::MakeSparse(path, SettingsStore::kLimite + 1);
    check("huge");
    QFile::remove(path);
    ASSERT_TRUE(QDir().mkdir(path));
    check("folder");
    QDir().rmdir(path);

    WriteText(path, "[Zambrix Zoz\\Zadorira]\nSom=N\n");
    ASSERT_TRUE(QFile::setPermissions(path, {}));
    for (const QString& f : {dir.path(), dir.filePath("config"), folder})
        QFile::setPermissions(f, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeOther);
    const int result = plat::testing::WithPermissions([&] {
        SettingsStore store(path);
        const bool defaults = store.GetSetting(kApp, "Zadorira", "Som", "S") == "S";
        const bool said = store.ReadError().startsWith(path);
        const bool refused = !store.SaveSetting(kApp, "Zadorira", "Som", "X");
        return defaults && said && refused ? 1 : 0;
    });
    EXPECT_EQ(result, 1);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(ReadText(path), "[Zambrix Zoz\\Zadorira]\nSom=N\n");
}

// Reads come from the parsed file until it changes; another writer's change is seen at the next call.
TEST_F(SettingsStoreTest, ReadsAgainOnlyWhenTheFileChanged) {
    SettingsStore store(path);
    ASSERT_TRUE(store.SaveSetting(kApp, "Zadorira", "Som", "S"));
    EXPECT_EQ(store.GetSetting(kApp, "zadorira", "SOM"), "S");
    const QString other = path + ".novo";
    WriteText(other, "[Zambrix Zoz\\Zadorira]\nSom=N\nCor=7\n");
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::rename(other, path));  // same size, and perhaps the same time: a new file all the same
    EXPECT_EQ(store.GetSetting(kApp, "Zadorira", "Som"), "N");
    EXPECT_EQ(store.GetSetting(kApp, "Zadorira", "Cor"), "7");
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(store.GetSetting(kApp, "Zadorira", "Som", "-"), "-");
}

TEST_F(SettingsStoreTest, UpdateSeesTheFileAsItIsNow) {
    SettingsStore first(path);
    SettingsStore second(path);
    ASSERT_TRUE(first.SaveSetting(kApp, "Zadorira", "Lista", "a"));
    EXPECT_EQ(second.GetSetting(kApp, "Zadorira", "Lista"), "a");
    ASSERT_TRUE(first.SaveSetting(kApp, "Zadorira", "Lista", "a b"));
    ASSERT_TRUE(second.UpdateSettings(kApp, "Zadorira", [](const plat::Settings::SettingsValues& now) {
        return plat::Settings::SettingsValues{{"LISTA", now.at(0).second + " c"}, {"Outra", ""}};
    }));
    EXPECT_EQ(first.GetSetting(kApp, "Zadorira", "Lista"), "a b c");
    EXPECT_EQ(first.GetAllSettings(kApp, "Zadorira").size(), 2u);
}

// Two programs writing at the same moment: each locks, re-reads and replaces the file, so every key
// of both, and the key that was there before, survives however their writes interleave.
TEST_F(SettingsStoreTest, TwoProcessesWritingAtOnceLoseNothing) {
    SettingsStore store(path);
    store.SaveSetting(kApp, "Zadorira", "Som", "S");

    // Hold the lock while both writers start, so that their first writes wait for the same moment.
    const int lockFd = ::open(QFile::encodeName(store.LockPath()).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(lockFd, 0);
    ASSERT_EQ(::flock(lockFd, LOCK_EX), 0);
    QProcess writers[2];
    const QString tags[2] = {"A", "B"};
    for (int w = 0; w < 2; ++w) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("ZZ_SETTINGS_WRITER_PATH", path);
        env.insert("ZZ_SETTINGS_WRITER_TAG", tags[w]);
        writers[w].setProcessEnvironment(env);
        writers[w].start(QCoreApplication::applicationFilePath(), {});
    }
    bool ready = true;
    for (QProcess& p : writers) ready = p.waitForReadyRead(30000) && ready;
    ::close(lockFd);
    ASSERT_TRUE(ready);
    for (QProcess& p : writers) {
        ASSERT_TRUE(p.waitForFinished(120000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    }

    EXPECT_EQ(store.GetSetting(kApp, "Zadorira", "Som"), "S");
    for (const QString& tag : tags) {
        const auto own = store.GetAllSettings(kApp, tag);
        ASSERT_EQ(own.size(), static_cast<std::size_t>(kWriterKeys)) << tag.toStdString();
        for (int i = 0; i < kWriterKeys; ++i) {
            EXPECT_EQ(store.GetSetting(kApp, tag, QStringLiteral("Chave %1").arg(i)), QString::number(i));
            EXPECT_EQ(store.GetSetting(kApp, "Comum", QStringLiteral("%1 %2").arg(tag).arg(i)), tag);
        }
    }
    EXPECT_EQ(store.GetAllSettings(kApp, "Comum").size(), static_cast<std::size_t>(2 * kWriterKeys));
}

}  // namespace

namespace {

// What the suite does not own comes back byte for byte after every kind of write: sections of other
// programs, comments, blank lines, odd lines, line ends, a byte-order mark, bytes that are no UTF-8, no
// final newline.
TEST_F(SettingsStoreTest, WhatTheStoreDoesNotOwnComesBackByteForByte) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QByteArray before = "\xEF\xBB\xBF; comentário do usuário\r\n"
                              "[Solto]\r\n"
                              "A=b\r\n"
                              "\r\n"
                              "[Zambrix Zoz\\Reversi 1.0]\r\n"
                              "ExibirPotenciais=True\r\n"
                              "# nota dentro da seção\r\n"
                              "linha sem igual\r\n"
                              "[Outro\\Programa]\n"
                              "x=\xFF\xFE bytes soltos\n"
                              "\n"
                              "[Zambrix Zoz\\Dadid 2.0]\n"
                              "Dificuldade=2\n"
                              "[Fim]\n"
                              "z=1";
    WriteText(path, before);
    SettingsStore store(path);
    ASSERT_TRUE(store.SaveSetting(kApp, "Reversi 1.0", "ExibirPotenciais", "False"));
    ASSERT_TRUE(store.SaveSetting(kApp, "Reversi 1.0", "Nova", "1"));
    ASSERT_TRUE(store.SaveSetting(kApp, "Ruvuzeze", "TelaCP.Som", "False"));
    ASSERT_TRUE(store.DeleteSetting(kApp, "Dadid 2.0"));
    const QByteArray after = ReadBytes(path);
    EXPECT_EQ(after, QByteArray("\xEF\xBB\xBF; comentário do usuário\r\n"
                                "[Solto]\r\n"
                                "A=b\r\n"
                                "\r\n"
                                "[Zambrix Zoz\\Reversi 1.0]\r\n"
                                "ExibirPotenciais=False\r\n"
                                "Nova=1\r\n"
                                "# nota dentro da seção\r\n"
                                "linha sem igual\r\n"
                                "[Outro\\Programa]\n"
                                "x=\xFF\xFE bytes soltos\n"
                                "[Fim]\n"
                                "z=1\n"
                                "\n"
                                "[Zambrix Zoz\\Ruvuzeze]\n"
                                "TelaCP.Som=False\n"));
    // Putting everything back gives the first bytes, but for the section that was deleted and the new one.
    ASSERT_TRUE(store.SaveSetting(kApp, "Reversi 1.0", "ExibirPotenciais", "True"));
    ASSERT_TRUE(store.DeleteSetting(kApp, "Reversi 1.0", "Nova"));
    EXPECT_TRUE(ReadBytes(path).startsWith(before.left(before.indexOf("\n[Zambrix Zoz\\Dadid"))));
}

// Parse and Serialize, the entry points a fuzzer drives: an unchanged document gives its bytes back.
TEST_F(SettingsStoreTest, AnUnchangedDocumentSerializesToItsOwnBytes) {
    for (const QByteArray& bytes : {QByteArray(), QByteArray("\n"), QByteArray("[a\\b]"), QByteArray("[a\\b]\nk=v"),
                                    QByteArray("\xEF\xBB\xBF"), QByteArray("k=v\n[a\\b]\r\nk=1\nk=2\n\n\n[a\\b]\nk=3\n"),
                                    QByteArray("[\\]\n=\n[a\\b\n%zz=%41\n")}) {
        EXPECT_EQ(SettingsStore::Serialize(SettingsStore::Parse(bytes)), bytes) << bytes.toStdString();
    }
    // A later line of a key wins; changing it rewrites only that line.
    SettingsStore::Document doc = SettingsStore::Parse("[a\\b]\nk=1\nK=2\n");
    ASSERT_EQ(doc.sections.size(), 1u);
    EXPECT_EQ(doc.sections[0].entries.at(0).second, "2");
}

}  // namespace
