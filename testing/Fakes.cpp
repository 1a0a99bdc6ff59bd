// Fakes of every platform service.
#include "testing/Fakes.h"

#include <QApplication>
#include <QDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/RealServices.h"

namespace plat::testing {

namespace {
const char* KindName(Prompt::Kind kind) {
    switch (kind) {
    case Prompt::Kind::MsgBox: return "MsgBox";
    case Prompt::Kind::InputBox: return "InputBox";
    case Prompt::Kind::OpenFile: return "open-file dialog";
    case Prompt::Kind::SaveFile: return "save-file dialog";
    case Prompt::Kind::Color: return "colour dialog";
    case Prompt::Kind::Font: return "font dialog";
    case Prompt::Kind::Modal: return "modal window";
    }
    return "?";
}
}  // namespace

// ---- Clock ----
QDateTime FakeClock::Now() const {
    return QDateTime(date_, QTime(0, 0).addMSecs(static_cast<int>(secondsOfDay_ * 1000.0)));
}

void FakeClock::Advance(std::int64_t ms) {
    monoMs_ += ms;
    secondsOfDay_ += static_cast<double>(ms) / 1000.0;
    while (secondsOfDay_ >= 86400.0) {
        secondsOfDay_ -= 86400.0;
        date_ = date_.addDays(1);
    }
}

// ---- Random ----
void FakeRandom::Randomize(double seed) {
    seeds_.push_back(seed);
    state_ = RuntimeRandom::Seeded(state_, seed);
}

float FakeRandom::Rnd() {
    if (!scripted_.empty()) {
        const float v = scripted_.front();
        scripted_.pop_front();
        return v;
    }
    return RuntimeRandom::Next(state_);
}

// ---- Pause ----
void FakePause::DoEvents() {
    ++doEventsCount;
    if (onLoop) onLoop();
}

void FakePause::Sleep(int ms) {
    sleeps.push_back(ms);
    clock_.Advance(ms);
    if (onLoop) onLoop();
}

void FakePause::ShowAndPaint(QWidget& janela) {
    janela.show();
    Sleep(0);
}

void FakePause::AfterFirstPaint(QWidget* widget, std::function<void()> action) {
    afterFirstPaint.push_back(widget);
    if (holdAfterFirstPaint)
        held_.push_back(std::move(action));
    else
        action();
}

void FakePause::PaintWindows() {
    // An action may ask for another; that one runs too.
    while (!held_.empty()) {
        std::function<void()> action = std::move(held_.front());
        held_.pop_front();
        action();
    }
}

// ---- Dialogs ----
FakeDialogs::~FakeDialogs() {
    for (const Expected& e : expected_) {
        ADD_FAILURE() << "Expected " << KindName(e.kind) << " was never shown"
                      << (e.text.isEmpty() ? std::string() : ": " + e.text.toStdString());
    }
}

void FakeDialogs::ExpectMsgBox(int answer, const QString& text) {
    expected_.push_back({Prompt::Kind::MsgBox, answer, text, {}, {}, {}});
}
void FakeDialogs::ExpectInputBox(const QString& answer) {
    expected_.push_back({Prompt::Kind::InputBox, 0, answer, {}, {}, {}});
}
void FakeDialogs::ExpectOpenFile(const QString& path) {
    expected_.push_back({Prompt::Kind::OpenFile, 0, path, {}, {}, {}});
}
void FakeDialogs::ExpectSaveFile(const QString& path) {
    expected_.push_back({Prompt::Kind::SaveFile, 0, path, {}, {}, {}});
}
void FakeDialogs::ExpectColor(std::optional<std::uint32_t> color) {
    expected_.push_back({Prompt::Kind::Color, 0, {}, color, {}, {}});
}
void FakeDialogs::ExpectFont(std::optional<FontSpec> font) {
    expected_.push_back({Prompt::Kind::Font, 0, {}, {}, font, {}});
}
void FakeDialogs::ExpectModal(std::function<int(QWidget*)> action) {
    expected_.push_back({Prompt::Kind::Modal, 0, {}, {}, {}, std::move(action)});
}

std::optional<FakeDialogs::Expected> FakeDialogs::Take(Prompt::Kind kind, const Prompt& shown) {
    shown_.push_back(shown);
    if (expected_.empty() || expected_.front().kind != kind) {
        ADD_FAILURE() << "Unexpected " << KindName(kind) << ": \"" << shown.text.toStdString() << "\" (title \""
                      << shown.title.toStdString() << "\")"
                      << (expected_.empty() ? std::string(" with nothing expected")
                                            : std::string(" while a ") + KindName(expected_.front().kind) +
                                                  " was expected");
        return std::nullopt;
    }
    Expected e = std::move(expected_.front());
    expected_.pop_front();
    if (kind == Prompt::Kind::MsgBox && !e.text.isEmpty() && e.text != shown.text) {
        ADD_FAILURE() << "MsgBox text \"" << shown.text.toStdString() << "\" where \"" << e.text.toStdString()
                      << "\" was expected";
    }
    return e;
}

namespace {
// The system's own English texts for errno values, which no message of the suite may carry.
const QStringList& TextosDoSistema() {
    static const QStringList textos = [] {
        QStringList t;
        for (int e = 1; e < 134; ++e) {
            const QString texto = QString::fromLocal8Bit(std::strerror(e));
            if (!texto.startsWith(QStringLiteral("Unknown error"))) t.append(texto);
        }
        return t;
    }();
    return textos;
}
}  // namespace

int FakeDialogs::MsgBox(const QString& prompt, int flags, const QString& title) {
    for (const QString& ingles : TextosDoSistema()) {
        if (prompt.contains(ingles)) ADD_FAILURE() << "MsgBox with the system's English text \"" << ingles.toStdString() << "\": " << prompt.toStdString();
    }
    Prompt p{Prompt::Kind::MsgBox, prompt, title, flags, {}, nullptr};
    auto e = Take(Prompt::Kind::MsgBox, p);
    if (!e) return MsgBoxButtons(flags) == vbOKOnly ? vbOK : vbCancel;
    return e->answer;
}

QString FakeDialogs::InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    Prompt p{Prompt::Kind::InputBox, prompt, title, 0, {}, nullptr};
    p.file.initialName = defaultText;
    auto e = Take(Prompt::Kind::InputBox, p);
    return e ? e->text : QString();
}

QString FakeDialogs::GetOpenFileName(const FileDialogRequest& request) {
    Prompt p{Prompt::Kind::OpenFile, request.title, request.title, 0, request, nullptr};
    auto e = Take(Prompt::Kind::OpenFile, p);
    return e ? e->text : QString();
}

QString FakeDialogs::GetSaveFileName(const FileDialogRequest& request) {
    Prompt p{Prompt::Kind::SaveFile, request.title, request.title, 0, request, nullptr};
    auto e = Take(Prompt::Kind::SaveFile, p);
    return e ? e->text : QString();
}

std::optional<std::uint32_t> FakeDialogs::PickColor(const ColorRequest& request) {
    colorRequests.push_back(request);
    Prompt p{Prompt::Kind::Color, {}, {}, 0, {}, nullptr};
    auto e = Take(Prompt::Kind::Color, p);
    return e ? e->color : std::nullopt;
}

std::optional<FontSpec> FakeDialogs::PickFont(const FontSpec& initial, bool) {
    fontRequests.push_back(initial);
    Prompt p{Prompt::Kind::Font, initial.name, {}, 0, {}, nullptr};
    auto e = Take(Prompt::Kind::Font, p);
    return e ? e->font : std::nullopt;
}

int FakeDialogs::ShowModal(QWidget* window, QWidget*) {
    Prompt p{Prompt::Kind::Modal, window ? window->windowTitle() : QString(), {}, 0, {}, window};
    auto e = Take(Prompt::Kind::Modal, p);
    if (!e || !e->action) return 0;
    return e->action(window);
}

// ---- Settings ----
QString FakeSettings::GetSetting(const QString& app, const QString& section, const QString& key,
                                 const QString& defaultValue) {
    if (failReads) throw Error(5, "Erro ao ler as configurações");
    if (!unreadable.isEmpty()) return defaultValue;
    const auto it = data_.find(SectionKey(app, section));
    if (it == data_.end()) return defaultValue;
    for (const auto& [k, v] : it->second) {
        if (k.compare(key, Qt::CaseInsensitive) == 0) return v;
    }
    return defaultValue;
}

bool FakeSettings::RefuseWrite() {
    if (throwWrites) throw Error(5, "Erro ao gravar as configurações");
    if (!failWrites && unreadable.isEmpty()) return false;
    ++failedWrites;
    lastError_ = unreadable.isEmpty() ? writeError : unreadable;
    return true;
}

bool FakeSettings::SaveSetting(const QString& app, const QString& section, const QString& key, const QString& value) {
    if (RefuseWrite()) return false;
    ++writes;
    auto& entries = data_[SectionKey(app, section)];
    for (auto& [k, v] : entries) {
        if (k.compare(key, Qt::CaseInsensitive) == 0) {
            v = value;
            return true;
        }
    }
    entries.emplace_back(key, value);
    return true;
}

bool FakeSettings::DeleteSetting(const QString& app, const QString& section) {
    if (RefuseWrite()) return false;
    data_.erase(SectionKey(app, section));
    return true;
}

bool FakeSettings::DeleteSetting(const QString& app, const QString& section, const QString& key) {
    if (RefuseWrite()) return false;
    auto it = data_.find(SectionKey(app, section));
    if (it == data_.end()) return true;
    auto& entries = it->second;
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [&](const auto& e) { return e.first.compare(key, Qt::CaseInsensitive) == 0; }),
                  entries.end());
    return true;
}

bool FakeSettings::UpdateSettings(const QString& app, const QString& section,
                                  const std::function<SettingsValues(const SettingsValues& current)>& change) {
    if (failReads) throw Error(5, "Erro ao ler as configurações");
    if (RefuseWrite()) return false;
    // What another program wrote before the lock was taken is what the change sees.
    if (auto other = std::exchange(beforeUpdate, nullptr)) other();
    const auto it = data_.find(SectionKey(app, section));
    const SettingsValues values = change(it == data_.end() ? SettingsValues{} : it->second);
    for (const auto& [key, value] : values) {
        ++writes;
        auto& entries = data_[SectionKey(app, section)];
        const auto found = std::find_if(entries.begin(), entries.end(),
                                        [&](const auto& e) { return e.first.compare(key, Qt::CaseInsensitive) == 0; });
        if (found != entries.end())
            found->second = value;
        else
            entries.emplace_back(key, value);
    }
    return true;
}

std::vector<std::pair<QString, QString>> FakeSettings::GetAllSettings(const QString& app, const QString& section) {
    if (failReads) throw Error(5, "Erro ao ler as configurações");
    if (!unreadable.isEmpty()) return {};
    const auto it = data_.find(SectionKey(app, section));
    return it == data_.end() ? std::vector<std::pair<QString, QString>>{} : it->second;
}

std::optional<QString> FakeSettings::Stored(const QString& app, const QString& section, const QString& key) const {
    const auto it = data_.find(SectionKey(app, section));
    if (it == data_.end()) return std::nullopt;
    for (const auto& [k, v] : it->second) {
        if (k.compare(key, Qt::CaseInsensitive) == 0) return v;
    }
    return std::nullopt;
}

// ---- Sound ----
bool FakeSound::Play(const QByteArray& wav) {
    if (!available) return false;
    played.push_back(wav);
    return true;
}

// ---- Shell ----
FakeShell::FakeShell() {
    QDir root(temp_.path());
    root.mkpath("tmp");
    root.mkpath("data");
    root.mkpath("program");
    programFolder = temp_.path() + "/program";
}

bool FakeShell::OpenUrl(const QString& url) {
    opened.push_back(url);
    return openSucceeds;
}

bool FakeShell::RunProgram(const QString& program, const QStringList& arguments) {
    ran.push_back(QStringList{program} + arguments);
    return runSucceeds;
}

// ---- Pointer ----
QWidget* FakePointer::WidgetAt(const QPoint& global) const {
    if (widgetUnder) return *widgetUnder;
    // Top-level windows last shown are on top.
    const auto windows = QApplication::topLevelWidgets();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        QWidget* top = *it;
        if (!top->isVisible() || !top->geometry().contains(global)) continue;
        QWidget* child = top->childAt(top->mapFromGlobal(global));
        return child ? child : top;
    }
    return nullptr;
}

bool FakePointer::KeyDown(int qtKey) const {
    return std::find(keysDown.begin(), keysDown.end(), qtKey) != keysDown.end();
}

// ---- Timers ----
class FakeTimerBackend : public TimerBackend {
public:
    FakeTimerBackend(std::shared_ptr<FakeTimers::Entry> entry, const std::int64_t& now) : entry_(std::move(entry)), now_(now) {}
    ~FakeTimerBackend() override { entry_->alive = false; }
    void SetInterval(int ms) override {
        entry_->interval = ms;
        entry_->due = now_ + ms;
    }
    void SetEnabled(bool enabled) override {
        if (enabled && !entry_->enabled) entry_->due = now_ + entry_->interval;
        entry_->enabled = enabled;
    }

private:
    std::shared_ptr<FakeTimers::Entry> entry_;
    const std::int64_t& now_;
};

std::unique_ptr<TimerBackend> FakeTimers::Create(std::function<void()> tick) {
    auto entry = std::make_shared<Entry>();
    entry->tick = std::move(tick);
    entries_.push_back(entry);
    return std::make_unique<FakeTimerBackend>(entry, now_);
}

void FakeTimers::Advance(std::int64_t ms) {
    const std::int64_t end = now_ + ms;
    for (;;) {
        // The next due timer among those alive and enabled; ticks may create or stop timers.
        std::shared_ptr<Entry> next;
        for (const auto& e : entries_) {
            if (e->alive && e->enabled && e->interval > 0 && e->due <= end && (!next || e->due < next->due)) next = e;
        }
        if (!next) break;
        now_ = next->due;
        next->due = now_ + next->interval;
        next->tick();
    }
    now_ = end;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->alive; }),
                   entries_.end());
}

void FakeTimers::TickAll() {
    const auto snapshot = entries_;
    for (const auto& e : snapshot) {
        if (e->alive && e->enabled && e->interval > 0) e->tick();
    }
}

int FakeTimers::EnabledCount() const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [](const auto& e) { return e->alive && e->enabled && e->interval > 0; }));
}

// ---- All together ----
FakeServices::FakeServices()
    : previous_(Install({.clock = &clock, .random = &random, .pause = &pause, .dialogs = &dialogs,
                         .settings = &settings, .sound = &sound, .shell = &shell, .screen = &screen, .exit = &exit,
                         .pointer = &pointer, .timers = &timers, .keyboard = &keyboard})) {}

FakeServices::~FakeServices() { Install(previous_); }

QString ArtifactsDir() {
    QString dir = qEnvironmentVariable("ZZ_ARTIFACTS_DIR");
    if (dir.isEmpty()) dir = QDir::tempPath() + "/zz-artifacts";
    QDir().mkpath(dir);
    return dir;
}

}  // namespace plat::testing
