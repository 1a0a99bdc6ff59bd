// The real key-state query, kept from the application's key events.
#include "platform/Keyboard.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>

#include <algorithm>

#include "platform/PictureBox.h"

namespace plat {

namespace {

constexpr int vkShift = 16, vkControl = 17, vkMenu = 18;

int TeclaFisica(const QKeyEvent& tecla) {
    // Scan codes are above 0 and virtual-key codes below 256: the two never meet.
    return tecla.nativeScanCode() != 0 ? int(tecla.nativeScanCode()) + 0x10000 : VirtualKey(&tecla);
}

}  // namespace

RealKeyboard::RealKeyboard() {
    if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
}

bool RealKeyboard::KeyDown(int vk) const {
    switch (vk) {
    case vkShift: return QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier;
    case vkControl: return QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier;
    case vkMenu: return QGuiApplication::queryKeyboardModifiers() & Qt::AltModifier;
    default:
        return std::any_of(abaixadas_.begin(), abaixadas_.end(), [vk](const auto& par) { return par.second == vk; });
    }
}

void RealKeyboard::Pressionada(const QKeyEvent& tecla) { abaixadas_[TeclaFisica(tecla)] = VirtualKey(&tecla); }

void RealKeyboard::Solta(const QKeyEvent& tecla) {
    if (tecla.isAutoRepeat()) return;
    abaixadas_.erase(TeclaFisica(tecla));
}

bool RealKeyboard::eventFilter(QObject* objeto, QEvent* evento) {
    switch (evento->type()) {
    case QEvent::KeyPress:
        Pressionada(*static_cast<QKeyEvent*>(evento));
        break;
    case QEvent::KeyRelease:
        Solta(*static_cast<QKeyEvent*>(evento));
        break;
    case QEvent::ApplicationDeactivate:
        abaixadas_.clear();
        break;
    case QEvent::ApplicationStateChange:
        if (QGuiApplication::applicationState() != Qt::ApplicationActive) abaixadas_.clear();
        break;
    default:
        break;
    }
    return QObject::eventFilter(objeto, evento);
}

}  // namespace plat
