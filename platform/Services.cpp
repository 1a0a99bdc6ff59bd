// The installed set of services and the Timer control on top of them.
#include "platform/Services.h"

#include "platform/MotivoErro.h"

#include <algorithm>

namespace plat {

namespace {
Services& Installed() {
    static Services services;
    return services;
}
}  // namespace

Services& Current() { return Installed(); }

bool ReportUnreadableSettings() {
    const QString reason = Current().settings->ReadError();
    if (reason.isEmpty()) return false;
    if (!Current().settings->FirstFailureReport()) return true;
    MsgBox(QStringLiteral("Não foi possível ler o arquivo de configurações!\r\r") + reason +
               QStringLiteral("\r\rO programa será iniciado com as configurações padrão."),
           vbCritical | vbOKOnly, QStringLiteral("Erro"));
    return true;
}

void ReportSettingsWriteFailure(const QString& title, const QString& text) {
    Settings& store = *Current().settings;
    if (!store.FirstFailureReport()) return;
    const QString message = text.isEmpty() ? QStringLiteral("Não foi possível gravar as configurações!") : text;
    MsgBox(message + QStringLiteral("\r\r") + store.FailureReason(), vbCritical | vbOKOnly, title);
}

bool Settings::Write(const std::function<bool()>& write) {
    QString reason;
    failure_.clear();
    try {
        if (write()) return true;
        reason = LastError();
    } catch (const std::exception& e) {
        // What a throwing write left in LastError belongs to an earlier write.
        reason = Location() + QStringLiteral(": ") + MotivoDaExcecao(e);
    }
    failure_ = reason;
    return false;
}

QString Settings::FailureReason() const {
    if (!failure_.isEmpty()) return failure_;
    if (const QString reason = LastError(); !reason.isEmpty()) return reason;
    return Location() + QStringLiteral(": ") + MotivoGeral();
}

namespace {
QString KnownId(const QString& app, const QString& section, const QString& key) {
    return app.toCaseFolded() + u'\\' + section.toCaseFolded() + u'\\' + key.toCaseFolded();
}
}  // namespace

void Settings::NoteRead(const QString& app, const QString& section, const QString& key, const QString& value) {
    known_.insert(KnownId(app, section, key), value);
}

bool Settings::SaveChangedSettings(const QString& app, const QString& section, const SettingsValues& values) {
    SettingsValues written;
    const bool ok = UpdateSettings(app, section, [&](const SettingsValues& current) {
        const auto stored = [&](const QString& key) {
            return std::any_of(current.begin(), current.end(),
                               [&](const auto& e) { return e.first.compare(key, Qt::CaseInsensitive) == 0; });
        };
        const bool first = std::none_of(values.begin(), values.end(), [&](const auto& v) { return stored(v.first); });
        written.clear();
        for (const auto& [key, value] : values) {
            const auto known = known_.constFind(KnownId(app, section, key));
            if (first || known == known_.constEnd() || *known != value) written.emplace_back(key, value);
        }
        return written;
    });
    if (ok) {
        for (const auto& [key, value] : written) known_.insert(KnownId(app, section, key), value);
    }
    return ok;
}

Services Install(const Services& services) {
    Services previous = Installed();
    Installed() = services;
    return previous;
}

TimerControl::TimerControl(std::function<void()> onTimer) : onTimer_(std::move(onTimer)) {}

TimerControl::~TimerControl() = default;

void TimerControl::SetInterval(int ms) {
    interval_ = ms < 0 ? 0 : ms;
    Apply();
}

void TimerControl::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Apply();
}

void TimerControl::Apply() {
    // The runtime's timer runs only while enabled with a nonzero interval.
    if (!backend_) {
        if (!(enabled_ && interval_ > 0)) return;
        backend_ = Current().timers->Create([this] {
            if (onTimer_) onTimer_();
        });
    }
    backend_->SetInterval(interval_);
    backend_->SetEnabled(enabled_ && interval_ > 0);
}

}  // namespace plat
