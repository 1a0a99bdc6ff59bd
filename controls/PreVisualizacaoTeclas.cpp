// The runtime's KeyPreview: a window sees every key pressed in any of its controls before the control does.
#include "controls/PreVisualizacaoTeclas.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QWidget>

#include "platform/PictureBox.h"

namespace ctl {

PreVisualizacaoTeclas::PreVisualizacaoTeclas(QWidget& janela, AoTeclar aoTeclar)
    : janela_(janela), aoTeclar_(std::move(aoTeclar)) {
    qApp->installEventFilter(this);
}

PreVisualizacaoTeclas::~PreVisualizacaoTeclas() { qApp->removeEventFilter(this); }

bool PreVisualizacaoTeclas::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() != QEvent::KeyPress) return false;
    auto* widget = qobject_cast<QWidget*>(objeto);
    if (!widget || widget->window() != &janela_ || qobject_cast<QMenuBar*>(widget)) return false;
    const auto& tecla = static_cast<QKeyEvent&>(*evento);
    return aoTeclar_(plat::VirtualKey(&tecla), plat::ShiftCodeOf(tecla.modifiers()), tecla);
}

}  // namespace ctl
