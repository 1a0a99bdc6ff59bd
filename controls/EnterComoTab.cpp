// The key preview that turns Enter into a move of the focus.
#include "controls/EnterComoTab.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace ctl {

namespace {

// focusNextChild is protected; a member pointer taken through a derived class reaches it for any widget.
struct Foco : QWidget {
    static void Proximo(QWidget* janela) { (janela->*(&Foco::focusNextChild))(); }
};

class FiltroEnter : public QObject {
public:
    explicit FiltroEnter(QWidget* janela) : QObject(janela), janela_(janela) {
        setObjectName(QStringLiteral("EnterComoTab"));
    }

protected:
    // Watching the application sees the key before the focused control, including controls made later.
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() != QEvent::KeyPress || !objeto->isWidgetType()) return false;
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter) return false;
        if (static_cast<QWidget*>(objeto)->window() != janela_) return false;
        Foco::Proximo(janela_);
        return true;
    }

private:
    QWidget* janela_;
};

}  // namespace

void EnterComoTab(QWidget* janela) {
    if (!janela || !qApp || janela->findChild<FiltroEnter*>(QStringLiteral("EnterComoTab"), Qt::FindDirectChildrenOnly))
        return;
    qApp->installEventFilter(new FiltroEnter(janela));
}

}  // namespace ctl
