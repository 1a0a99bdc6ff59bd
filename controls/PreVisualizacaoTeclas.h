// The runtime's KeyPreview: a window sees every key pressed in any of its controls before the control does.
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QEvent;
class QKeyEvent;
class QWidget;

namespace ctl {

// Held as a member of the window, so that it is gone before the window's controls are torn down. aoTeclar gets
// the runtime's key code and shift state and the event, once per key press whatever control has the focus, and
// returns true when the key is used up and reaches no control. A disabled window sees no keys.
// The menu bar keeps the focus after keyboard use when nothing else held it: its arrows, Enter, Escape and the
// access letters held with Alt stay its own, but a plain letter (or a key held with Ctrl) is the window's, so access
// letters open menus only with Alt.
class PreVisualizacaoTeclas : public QObject {
public:
    using AoTeclar = std::function<bool(int codigo, int shift, const QKeyEvent& tecla)>;
    PreVisualizacaoTeclas(QWidget& janela, AoTeclar aoTeclar);
    ~PreVisualizacaoTeclas() override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // A key press ignored by a control goes on to its parent: the filter then sees the same event again.
    bool JaVisto(const QEvent* evento, QWidget* receptor);

    QWidget& janela_;
    AoTeclar aoTeclar_;
    const QEvent* visto_ = nullptr;
    QPointer<QWidget> ultimoReceptor_;
};

}  // namespace ctl
