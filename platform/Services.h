// The services the desktop runtime gave every program, as interfaces with one real and one fake implementation.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QHash>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

class QWidget;

namespace plat {

// A runtime error with the runtime's number and description (Err.Number, Err.Description).
class Error : public std::runtime_error {
public:
    Error(long number, const QString& description)
        : std::runtime_error(description.toStdString()), number_(number), description_(description) {}
    long Number() const { return number_; }
    const QString& Description() const { return description_; }

private:
    long number_;
    QString description_;
};

// ---- Clock ----
class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since midnight, single precision, as the runtime's Timer.
    virtual float Timer() const = 0;
    // Local date and time, for texts.
    virtual QDateTime Now() const = 0;
    // Milliseconds of a monotonic clock, for intervals that must not stall at midnight.
    virtual std::int64_t MonotonicMs() const = 0;
};

// ---- Random ----
class Random {
public:
    virtual ~Random() = default;
    virtual void Randomize(double seed) = 0;
    // A fraction in [0, 1).
    virtual float Rnd() = 0;
};

// ---- Pause and message loop ----
class Pause {
public:
    virtual ~Pause() = default;
    // Runs pending events once; a call from inside another DoEvents returns at once.
    virtual void DoEvents() = 0;
    // Repaints what is pending, then blocks for ms milliseconds: input and timer ticks wait until it ends.
    virtual void Sleep(int ms) = 0;
    // Shows a top-level window and returns once it is on the screen, drawn: the window system's own messages
    // run meanwhile, input and timer ticks wait, as in Sleep. For a window shown just before a pause.
    virtual void ShowAndPaint(QWidget& janela) = 0;
    // Runs `action` once from the message loop after the first paint of `widget` (for a window, once the window
    // manager has placed and exposed it), so that what a start-up does next finds its window drawn on the screen:
    // a dialog centred on the window's final place, file-type registration after the first frame. Nothing runs
    // when the widget goes before it paints.
    virtual void AfterFirstPaint(QWidget* widget, std::function<void()> action) = 0;
};

// ---- Dialogs ----
// Button, icon and default-button flags and answer codes of the runtime's MsgBox.
enum MsgBoxFlags : int {
    vbOKOnly = 0, vbOKCancel = 1, vbAbortRetryIgnore = 2, vbYesNoCancel = 3, vbYesNo = 4, vbRetryCancel = 5,
    vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64,
    vbDefaultButton1 = 0, vbDefaultButton2 = 256, vbDefaultButton3 = 512,
};
enum MsgBoxAnswer : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };
constexpr int MsgBoxButtons(int flags) { return flags & 7; }
constexpr int MsgBoxIcon(int flags) { return flags & 0x70; }
constexpr int MsgBoxDefault(int flags) { return flags & 0x300; }

struct FileDialogRequest {
    QString title;
    QString filter;       // the runtime's "description|pattern|description|pattern" form
    int filterIndex = 1;  // 1-based, as the runtime counts
    QString defaultExt;   // without the dot
    QString initialDir;
    QString initialName;
    bool mustExist = false;       // open: the file must exist
    bool overwritePrompt = false; // save: ask before replacing
    QWidget* owner = nullptr;     // the window the dialog opens over; the active one when none
};

struct ColorRequest {
    std::uint32_t initial = 0;          // &HBBGGRR
    std::vector<std::uint32_t> custom;  // up to 16 custom colours, &HBBGGRR
    bool fullOpen = false;
};

struct FontSpec {
    QString name;
    double size = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    std::uint32_t color = 0;  // &HBBGGRR
    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Texts use a lone carriage return (13) as line break.
    virtual int MsgBox(const QString& prompt, int flags, const QString& title) = 0;
    // The typed text, or "" when cancelled, as the runtime's InputBox.
    virtual QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) = 0;
    // The chosen path, or "" when cancelled.
    virtual QString GetOpenFileName(const FileDialogRequest& request) = 0;
    virtual QString GetSaveFileName(const FileDialogRequest& request) = 0;
    virtual std::optional<std::uint32_t> PickColor(const ColorRequest& request) = 0;
    virtual std::optional<FontSpec> PickFont(const FontSpec& initial, bool withEffects) = 0;
    // Shows window modally over owner and returns when it closes (QDialog result, or 0).
    virtual int ShowModal(QWidget* window, QWidget* owner) = 0;
};

// ---- Settings store (the per-user registry branch of the runtime) ----
class Settings {
public:
    virtual ~Settings() = default;
    // Sections and keys compare without regard to case. A store that exists but cannot be read gives the
    // defaults and ReadError says why. An empty application, section or key throws plat::Error 5.
    virtual QString GetSetting(const QString& app, const QString& section, const QString& key,
                               const QString& defaultValue = QString()) = 0;
    // Writes return false when the store could not be written (LastError then says why); the old file stays.
    virtual bool SaveSetting(const QString& app, const QString& section, const QString& key,
                             const QString& value) = 0;
    // Deletes the whole section.
    virtual bool DeleteSetting(const QString& app, const QString& section) = 0;
    virtual bool DeleteSetting(const QString& app, const QString& section, const QString& key) = 0;
    // Key/value pairs of a section in stored order.
    virtual std::vector<std::pair<QString, QString>> GetAllSettings(const QString& app, const QString& section) = 0;
    // Read-modify-write of one section under the writers' lock, for values that two programs may change at
    // once (records, recent files): change gets the section as it is now and returns the keys to store
    // (an empty value is stored as empty, not deleted). False, with LastError, when the store could not be
    // read or written; change then may not have run.
    using SettingsValues = std::vector<std::pair<QString, QString>>;
    virtual bool UpdateSettings(const QString& app, const QString& section,
                                const std::function<SettingsValues(const SettingsValues& current)>& change) = 0;
    // Why the last failed write failed.
    virtual QString LastError() const = 0;
    // Where the store lives, for messages.
    virtual QString Location() const = 0;
    // Why a store that exists cannot be read (its path and the system's reason), or empty when it can.
    virtual QString ReadError() = 0;

    // A program's settings table. NoteRead keeps the value this run read for a key (as the program holds
    // it); SaveChangedSettings then writes the table in one change under the writers' lock: every key, in
    // the table's order, while the section holds none of them (a first start), and otherwise only the keys
    // whose value differs from what this run read or last wrote, so that a closing copy never undoes what
    // another copy changed meanwhile. False, with LastError, when the store could not be written.
    void NoteRead(const QString& app, const QString& section, const QString& key, const QString& value);
    bool SaveChangedSettings(const QString& app, const QString& section, const SettingsValues& values);

    // Runs one write of the store. A write that throws counts as failed, as one that returns false does; either
    // way FailureReason then says why, with the store's path.
    bool Write(const std::function<bool()>& write);
    // Why the last failed Write failed: the store's own reason (it names the path), or the store's path and the
    // reason of what was thrown, or the path and the general reason when nothing said more.
    QString FailureReason() const;

    // A store failure is said once a run: true the first time only.
    bool FirstFailureReport() { return !std::exchange(failureReported_, true); }

private:
    QHash<QString, QString> known_;  // case-folded application, section and key to the value this run knows
    QString failure_;
    bool failureReported_ = false;
};

// ---- Sound ----
class Sound {
public:
    virtual ~Sound() = default;
    // Plays a WAV image asynchronously, cutting any sound that plays; false when it cannot play.
    virtual bool Play(const QByteArray& wav) = 0;
    virtual void Stop() = 0;
    virtual void Beep() = 0;
};

// ---- Shell ----
class Shell {
public:
    virtual ~Shell() = default;
    // Opens a web address, a mailto: link or a file with the desktop's default program.
    virtual bool OpenUrl(const QString& url) = 0;
    virtual QString TempFolder() const = 0;
    // The executable's folder, as the runtime's App.Path: where the files the program ships are read. Installed,
    // the install's data folder of the program instead.
    virtual QString ProgramFolder() const = 0;
    // Where the program writes the files the runtime kept in App.Path: the program folder itself when run from the
    // build, the player's data folder when installed, since an install's folder is not its player's to write.
    virtual QString PlayerFolder() const { return ProgramFolder(); }
    // Installed: the install made the menu entries and file types, and the player's files live apart.
    bool Installed() const { return PlayerFolder() != ProgramFolder(); }
    virtual QString ExecutablePath() const = 0;
    // The arguments after the program name.
    virtual QStringList CommandLine() const = 0;
    // XDG data home (file types are registered under it).
    virtual QString DataHome() const = 0;
    // Runs a helper program and waits for it; false when it could not run or failed.
    virtual bool RunProgram(const QString& program, const QStringList& arguments) = 0;
    // Starts a helper program and returns at once; false when it could not be started.
    virtual bool StartProgram(const QString& program, const QStringList& arguments) {
        return RunProgram(program, arguments);
    }
};

// ---- Screen ----
class Screen {
public:
    virtual ~Screen() = default;
    virtual int WidthPixels() const = 0;
    virtual int HeightPixels() const = 0;
    virtual int ColorDepth() const = 0;
    int TwipsPerPixelX() const { return 15; }
    int TwipsPerPixelY() const { return 15; }
};

// ---- Exit ----
class Exit {
public:
    virtual ~Exit() = default;
    // Ends the program at once, as the runtime's End. The fake only records it: callers return after it.
    virtual void End(int code = 0) = 0;
};

// ---- Pointer (cursor position, capture, window under the cursor, key state) ----
enum class LockKey { Caps, Num, Scroll };

class Pointer {
public:
    virtual ~Pointer() = default;
    virtual QPoint CursorPos() const = 0;                // global, pixels
    virtual QWidget* WidgetAt(const QPoint& global) const = 0;
    virtual bool KeyDown(int qtKey) const = 0;           // GetKeyState for Shift, Control, Alt
    // A lock key's light is on and the key is up (the runtime's state byte exactly 1); off without a keyboard.
    virtual bool LockKeyOn(LockKey key) const { return false; }
};

// ---- Timers ----
// One running timer of a window or control; the service decides how it ticks.
class TimerBackend {
public:
    virtual ~TimerBackend() = default;
    virtual void SetInterval(int ms) = 0;
    virtual void SetEnabled(bool enabled) = 0;
};

class Timers {
public:
    virtual ~Timers() = default;
    virtual std::unique_ptr<TimerBackend> Create(std::function<void()> tick) = 0;
};

// The runtime's Timer control: Interval in ms, Enabled, and a tick handler.
class TimerControl {
public:
    explicit TimerControl(std::function<void()> onTimer = {});
    ~TimerControl();
    TimerControl(const TimerControl&) = delete;
    TimerControl& operator=(const TimerControl&) = delete;

    void SetOnTimer(std::function<void()> onTimer) { onTimer_ = std::move(onTimer); }
    void SetInterval(int ms);
    int Interval() const { return interval_; }
    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }

private:
    void Apply();
    std::function<void()> onTimer_;
    std::unique_ptr<TimerBackend> backend_;
    int interval_ = 0;
    bool enabled_ = false;
};

// Printing and the clipboard are declared with their back ends (platform/Printer.h, platform/Clipboard.h).
class PrinterService;
class ClipboardService;
// The key-state query is declared with its real implementation (platform/Keyboard.h).
class Keyboard;

// ---- The installed set ----
struct Services {
    Clock* clock = nullptr;
    Random* random = nullptr;
    Pause* pause = nullptr;
    Dialogs* dialogs = nullptr;
    Settings* settings = nullptr;
    Sound* sound = nullptr;
    Shell* shell = nullptr;
    Screen* screen = nullptr;
    Exit* exit = nullptr;
    Pointer* pointer = nullptr;
    Timers* timers = nullptr;
    PrinterService* printer = nullptr;
    ClipboardService* clipboard = nullptr;
    Keyboard* keyboard = nullptr;
};

// The services in force; a program installs the real ones at start, a test its fakes.
Services& Current();
// Replaces the installed set and returns the previous one.
Services Install(const Services& services);
// Installs the real services (they live until the process ends).
void InstallRealServices(int argc, char** argv);

// The runtime's functions, on the installed services.
inline float Timer() { return Current().clock->Timer(); }
inline float Rnd() { return Current().random->Rnd(); }
inline void Randomize(double seed) { Current().random->Randomize(seed); }
inline void DoEvents() { Current().pause->DoEvents(); }
inline void Sleep(int ms) { Current().pause->Sleep(ms); }
inline void MostrarPintada(QWidget& janela) { Current().pause->ShowAndPaint(janela); }
inline void DepoisDaPrimeiraPintura(QWidget* janela, std::function<void()> acao) {
    Current().pause->AfterFirstPaint(janela, std::move(acao));
}
inline int MsgBox(const QString& prompt, int flags = vbOKOnly, const QString& title = QString()) {
    return Current().dialogs->MsgBox(prompt, flags, title);
}
inline QString InputBox(const QString& prompt, const QString& title = QString(), const QString& def = QString()) {
    return Current().dialogs->InputBox(prompt, title, def);
}
inline int ShowModal(QWidget* window, QWidget* owner) { return Current().dialogs->ShowModal(window, owner); }
inline QString GetSetting(const QString& app, const QString& section, const QString& key, const QString& def = QString()) {
    return Current().settings->GetSetting(app, section, key, def);
}
inline bool SaveSetting(const QString& app, const QString& section, const QString& key, const QString& value) {
    return Current().settings->SaveSetting(app, section, key, value);
}
inline bool DeleteSetting(const QString& app, const QString& section) { return Current().settings->DeleteSetting(app, section); }
// When the settings store exists but cannot be read, says so (critical, title "Erro": "Não foi possível ler o
// arquivo de configurações!", the path and the reason) and returns true: the program then starts with its
// defaults, and the store refuses writes so the file is not lost. Said once a run.
bool ReportUnreadableSettings();
// A settings write that failed: text (a program's own, or "Não foi possível gravar as configurações!" when
// empty), two line breaks, the store's path and the reason, critical, under title. Said once a run, and not
// at all after the store was found unreadable; the program goes on.
void ReportSettingsWriteFailure(const QString& title, const QString& text = QString());
inline void Beep() { Current().sound->Beep(); }
inline void End(int code = 0) { Current().exit->End(code); }

}  // namespace plat
