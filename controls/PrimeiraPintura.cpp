// A watcher that calls back once, after the first paint of the widget it watches, and then goes.
#include "controls/PrimeiraPintura.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace ctl {

namespace {

class VigiaPrimeiraPintura : public QObject {
public:
    VigiaPrimeiraPintura(QWidget* vigiado, std::function<void()> depois)
        : QObject(vigiado), depois_(std::move(depois)) {
        vigiado->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::Paint && depois_) {
            objeto->removeEventFilter(this);
            // After the paint has reached the screen, not inside it.
            QTimer::singleShot(0, objeto, std::exchange(depois_, nullptr));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> depois_;
};

}  // namespace

void DepoisDaPrimeiraPintura(QWidget* vigiado, std::function<void()> depois) {
    new VigiaPrimeiraPintura(vigiado, std::move(depois));
}

}  // namespace ctl
