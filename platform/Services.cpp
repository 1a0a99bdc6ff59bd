// The installed set of services and the Timer control on top of them.
#include "platform/Services.h"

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
    MsgBox(QStringLiteral("Não foi possível ler o arquivo de configurações!\r\r") + reason +
               QStringLiteral("\r\rO programa será iniciado com as configurações padrão."),
           vbCritical | vbOKOnly, QStringLiteral("Erro"));
    return true;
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
