// What a first start registered for the user, and whether it waited for the window's first paint.
#pragma once

#include <QEvent>
#include <QObject>
#include <QString>
#include <QWidget>

#include <optional>

#include "testing/Fakes.h"

namespace plat::testing {

// Counts, at the first paint of the widget, the helper programs the fake shell had run by then.
class ChamadasNaPrimeiraPintura : public QObject {
public:
    ChamadasNaPrimeiraPintura(QWidget* janela, const FakeShell& shell) : QObject(janela), shell_(shell) {
        janela->installEventFilter(this);
    }
    std::optional<std::size_t> chamadas;

protected:
    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() == QEvent::Paint && !chamadas) chamadas = shell_.ran.size();
        return false;
    }

private:
    const FakeShell& shell_;
};

// After a first start without a file: the type's package names its icon, the icon is in the user's theme at the
// sizes of the menu, and the mime cache was refreshed. Empty when all is there, else what is missing.
QString FaltaNoRegistro(const FakeShell& shell, const QString& extensao);

}  // namespace plat::testing
