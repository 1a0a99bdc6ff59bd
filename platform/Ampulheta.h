// The hourglass pointer of a busy window, for as long as the object lives or until Restaurar.
#pragma once

#include <QCursor>
#include <QGuiApplication>

#include <utility>

namespace plat {

class Ampulheta {
public:
    Ampulheta() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~Ampulheta() { Restaurar(); }
    Ampulheta(const Ampulheta&) = delete;
    Ampulheta& operator=(const Ampulheta&) = delete;

    void Restaurar() {
        if (std::exchange(ativa_, false)) QGuiApplication::restoreOverrideCursor();
    }

private:
    bool ativa_ = true;
};

}  // namespace plat
