// Fakes of every platform service, installed together for one test.
#pragma once

#include <QTemporaryDir>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "platform/Keyboard.h"
#include "platform/Services.h"

namespace plat::testing {

class FakeTimers;

// Time stands still until the test moves it.
class FakeClock : public Clock {
public:
    float Timer() const override { return static_cast<float>(secondsOfDay_); }
    QDateTime Now() const override;
    std::int64_t MonotonicMs() const override { return monoMs_; }

    // Sets the time of day in seconds since midnight.
    void SetTimeOfDay(double seconds) { secondsOfDay_ = seconds; }
    void SetDate(const QDate& date) { date_ = date; }
    // Moves both clocks forward; the time of day wraps at midnight and the date moves on.
    void Advance(std::int64_t ms);

private:
    double secondsOfDay_ = 12 * 3600.0;
    QDate date_ = QDate(2024, 5, 17);
    std::int64_t monoMs_ = 1'000'000;
};

// Plays a scripted sequence of fractions, then the runtime's own generator.
class FakeRandom : public Random {
public:
    void Randomize(double seed) override;
    float Rnd() override;

    void Script(std::vector<float> values) { scripted_.assign(values.begin(), values.end()); }
    const std::vector<double>& Seeds() const { return seeds_; }

private:
    std::deque<float> scripted_;
    std::vector<double> seeds_;
    std::uint32_t state_ = 0x50000;
};

// Counts message-loop turns; Sleep moves the fake clock instead of waiting.
class FakePause : public Pause {
public:
    explicit FakePause(FakeClock& clock) : clock_(clock) {}
    void DoEvents() override;
    void Sleep(int ms) override;
    // Shows the window; counted as a pause of no length.
    void ShowAndPaint(QWidget& janela) override;
    // Runs the action at once, as if the widget had painted, unless holdAfterFirstPaint: then it waits for
    // PaintWindows, so a test sees what a start-up does before its first frame and what it leaves for after it.
    void AfterFirstPaint(QWidget* widget, std::function<void()> action) override;
    // Runs, in the order they were asked for, the actions held for a first paint.
    void PaintWindows();

    bool holdAfterFirstPaint = false;
    // Every widget an action was asked to wait for, in order.
    std::vector<QWidget*> afterFirstPaint;
    int doEventsCount = 0;
    std::vector<int> sleeps;
    // Runs on every DoEvents and Sleep, so a test can act "while the loop runs" (press cancel, ...).
    std::function<void()> onLoop;

private:
    FakeClock& clock_;
    std::deque<std::function<void()>> held_;
};

// One prompt a dialog service was asked to show.
struct Prompt {
    enum class Kind { MsgBox, InputBox, OpenFile, SaveFile, Color, Font, Modal };
    Kind kind;
    QString text;    // prompt text, or the file dialog's title
    QString title;
    int flags = 0;   // MsgBox flags
    FileDialogRequest file;
    QWidget* window = nullptr;
};

// Answers from a queue of expected prompts; any other prompt fails the test.
class FakeDialogs : public Dialogs {
public:
    ~FakeDialogs() override;

    // Expect a message box and answer it. An empty text matches any text.
    void ExpectMsgBox(int answer, const QString& text = QString());
    void ExpectInputBox(const QString& answer);
    void ExpectOpenFile(const QString& path);  // "" answers as Cancel
    void ExpectSaveFile(const QString& path);
    void ExpectColor(std::optional<std::uint32_t> color);
    void ExpectFont(std::optional<FontSpec> font);
    // Expect a modal window: the action runs while it is "shown" and its result is returned.
    void ExpectModal(std::function<int(QWidget*)> action);

    int MsgBox(const QString& prompt, int flags, const QString& title) override;
    QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    QString GetOpenFileName(const FileDialogRequest& request) override;
    QString GetSaveFileName(const FileDialogRequest& request) override;
    std::optional<std::uint32_t> PickColor(const ColorRequest& request) override;
    std::optional<FontSpec> PickFont(const FontSpec& initial, bool withEffects) override;
    int ShowModal(QWidget* window, QWidget* owner) override;

    // Every prompt shown, in order.
    const std::vector<Prompt>& Shown() const { return shown_; }
    const Prompt& Last() const { return shown_.back(); }
    size_t Pending() const { return expected_.size(); }
    std::vector<ColorRequest> colorRequests;
    std::vector<FontSpec> fontRequests;

private:
    struct Expected {
        Prompt::Kind kind;
        int answer = 0;
        QString text;
        std::optional<std::uint32_t> color;
        std::optional<FontSpec> font;
        std::function<int(QWidget*)> action;
    };
    std::optional<Expected> Take(Prompt::Kind kind, const Prompt& shown);
    std::deque<Expected> expected_;
    std::vector<Prompt> shown_;
};

// In memory; can be told to fail: failReads makes reads throw, failWrites makes writes return false,
// unreadable plays a store that exists but cannot be read (defaults, writes refused).
class FakeSettings : public Settings {
public:
    QString GetSetting(const QString& app, const QString& section, const QString& key,
                       const QString& defaultValue) override;
    bool SaveSetting(const QString& app, const QString& section, const QString& key, const QString& value) override;
    bool DeleteSetting(const QString& app, const QString& section) override;
    bool DeleteSetting(const QString& app, const QString& section, const QString& key) override;
    std::vector<std::pair<QString, QString>> GetAllSettings(const QString& app, const QString& section) override;
    bool UpdateSettings(const QString& app, const QString& section,
                        const std::function<SettingsValues(const SettingsValues& current)>& change) override;
    QString LastError() const override { return lastError_; }
    QString Location() const override { return location; }
    QString ReadError() override { return unreadable; }
    // The path a real store would have, for messages.
    QString location = QStringLiteral("/home/jogador/.config/Zambrix Zoz/settings.ini");
    // Runs at the start of the next UpdateSettings, before its read: another program writing meanwhile.
    std::function<void()> beforeUpdate;

    bool failReads = false;
    bool failWrites = false;
    // Writes throw instead of returning false, as a store that meets an error it cannot answer.
    bool throwWrites = false;
    QString unreadable;
    // LastError after a write refused by failWrites (a real store gives its path and the reason).
    QString writeError = QStringLiteral("Erro ao gravar as configurações");
    int writes = 0;
    int failedWrites = 0;
    // The stored value, or nullopt when the key is absent.
    std::optional<QString> Stored(const QString& app, const QString& section, const QString& key) const;

private:
    static QString SectionKey(const QString& app, const QString& section) { return (app + '\x1f' + section).toLower(); }
    // True (counted, with the reason kept) when this write must fail.
    bool RefuseWrite();
    QString lastError_;
    // section key -> ordered (key, value)
    std::map<QString, std::vector<std::pair<QString, QString>>> data_;
};

class FakeSound : public Sound {
public:
    bool Play(const QByteArray& wav) override;
    void Stop() override { ++stops; }
    void Beep() override { ++beeps; }

    bool available = true;
    std::vector<QByteArray> played;
    int stops = 0;
    int beeps = 0;
};

// A temporary program folder, temporary folder and data home; records what it was asked to open or run.
class FakeShell : public Shell {
public:
    FakeShell();
    bool OpenUrl(const QString& url) override;
    QString TempFolder() const override { return temp_.path() + "/tmp"; }
    QString ProgramFolder() const override { return programFolder; }
    QString PlayerFolder() const override { return playerFolder.isEmpty() ? programFolder : playerFolder; }
    QString ExecutablePath() const override { return programFolder + "/" + executableName; }
    QStringList CommandLine() const override { return commandLine; }
    QString DataHome() const override { return temp_.path() + "/data"; }
    bool RunProgram(const QString& program, const QStringList& arguments) override;

    QString programFolder;
    // Empty: the player's files stay in the program folder, as run from the build.
    QString playerFolder;
    QString executableName = "Programa";
    QStringList commandLine;
    bool openSucceeds = true;
    bool runSucceeds = true;
    std::vector<QString> opened;
    std::vector<QStringList> ran;  // program then its arguments
    // The root of every temporary folder this fake hands out.
    QString Root() const { return temp_.path(); }

private:
    QTemporaryDir temp_;
};

class FakeScreen : public Screen {
public:
    int WidthPixels() const override { return width; }
    int HeightPixels() const override { return height; }
    int ColorDepth() const override { return depth; }
    int width = 1024;
    int height = 768;
    int depth = 32;
};

class FakeExit : public Exit {
public:
    void End(int code) override {
        ended = true;
        this->code = code;
    }
    bool ended = false;
    int code = 0;
};

// A pointer the test moves; the widget under it is found among the application's windows unless set.
class FakePointer : public Pointer {
public:
    QPoint CursorPos() const override { return position; }
    QWidget* WidgetAt(const QPoint& global) const override;
    bool KeyDown(int qtKey) const override;
    bool LockKeyOn(LockKey key) const override { return locksOn[static_cast<int>(key)]; }

    QPoint position{-1000, -1000};
    std::optional<QWidget*> widgetUnder;
    std::vector<int> keysDown;
    // Caps, num and scroll lock as the query reports them (on and not held down).
    bool locksOn[3] = {false, false, false};
};

// Keys the test holds down, by virtual-key code.
class FakeKeyboard : public Keyboard {
public:
    bool KeyDown(int vk) const override { return keysDown.count(vk) > 0; }
    std::set<int> keysDown;
};

// Timers that tick only when the test says so.
class FakeTimers : public Timers {
public:
    std::unique_ptr<TimerBackend> Create(std::function<void()> tick) override;

    // Moves time forward, firing every enabled timer as often as its interval fits, in time order.
    void Advance(std::int64_t ms);
    // Fires every enabled timer once.
    void TickAll();
    int EnabledCount() const;

    struct Entry {
        std::function<void()> tick;
        int interval = 0;
        bool enabled = false;
        std::int64_t due = 0;
        bool alive = true;
    };

private:
    friend class FakeTimerBackend;
    std::vector<std::shared_ptr<Entry>> entries_;
    std::int64_t now_ = 0;
};

// Every fake, installed for the lifetime of this object.
class FakeServices {
public:
    FakeServices();
    ~FakeServices();
    FakeServices(const FakeServices&) = delete;
    FakeServices& operator=(const FakeServices&) = delete;

    FakeClock clock;
    FakeRandom random;
    FakePause pause{clock};
    FakeDialogs dialogs;
    FakeSettings settings;
    FakeSound sound;
    FakeShell shell;
    FakeScreen screen;
    FakeExit exit;
    FakePointer pointer;
    FakeTimers timers;
    FakeKeyboard keyboard;

private:
    Services previous_;
};

// The folder where tests leave screenshots and other files for a person to look at.
QString ArtifactsDir();

}  // namespace plat::testing
