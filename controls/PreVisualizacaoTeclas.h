// The runtime's KeyPreview: a window sees every key pressed in any of its controls before the control does.
#pragma once

#include <QObject>

#include <functional>

class QKeyEvent;
class QWidget;

namespace ctl {

// Held as a member of the window, so that it is gone before the window's controls are torn down. The menu bar
// keeps its keys for its access letters. aoTeclar gets the runtime's key code and shift state and the event, and
// returns true when the key is used up and reaches no control.
class PreVisualizacaoTeclas : public QObject {
public:
    using AoTeclar = std::function<bool(int codigo, int shift, const QKeyEvent& tecla)>;
    PreVisualizacaoTeclas(QWidget& janela, AoTeclar aoTeclar);
    ~PreVisualizacaoTeclas() override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QWidget& janela_;
    AoTeclar aoTeclar_;
};

}  // namespace ctl
