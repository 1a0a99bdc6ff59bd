// The runtime's KeyPreview: a window sees every key pressed in any of its controls before the control does.
#include "controls/PreVisualizacaoTeclas.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QWidget>

#include "platform/PictureBox.h"

namespace ctl {

namespace {

// What the menu bar keeps when it has the focus: the access letters held with Alt, and the keys that type no visible
// character (arrows, Enter, Escape). A plain letter, and a key held with Ctrl (the hidden keys), is the window's.
bool TeclaDaBarra(const QKeyEvent& tecla) {
    if (tecla.modifiers() & Qt::ControlModifier) return false;
    if (tecla.modifiers() & (Qt::AltModifier | Qt::MetaModifier)) return true;
    const QString texto = tecla.text();
    return texto.size() != 1 || texto[0].unicode() <= 32 || texto[0].unicode() == 127;
}

}  // namespace

PreVisualizacaoTeclas::PreVisualizacaoTeclas(QWidget& janela, AoTeclar aoTeclar)
    : janela_(janela), aoTeclar_(std::move(aoTeclar)) {
    qApp->installEventFilter(this);
}

PreVisualizacaoTeclas::~PreVisualizacaoTeclas() { qApp->removeEventFilter(this); }

bool PreVisualizacaoTeclas::JaVisto(const QEvent* evento, QWidget* receptor) {
    const bool passado = evento == visto_ && ultimoReceptor_ && receptor == ultimoReceptor_->parentWidget();
    visto_ = evento;
    ultimoReceptor_ = receptor;
    return passado;
}

bool PreVisualizacaoTeclas::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() != QEvent::KeyPress && evento->type() != QEvent::KeyRelease) return false;
    auto* widget = qobject_cast<QWidget*>(objeto);
    // A message box opened by a key has keys of its own; the key that opened it goes on up afterwards.
    if (!widget || widget->window() != &janela_) return false;
    if (evento->type() == QEvent::KeyRelease) {
        // The next press is a new one, even where it is made at the same address.
        visto_ = nullptr;
        return false;
    }
    if (JaVisto(evento, widget) || !janela_.isEnabled()) return false;
    const auto& tecla = static_cast<QKeyEvent&>(*evento);
    if (auto* barra = qobject_cast<QMenuBar*>(widget)) {
        if (TeclaDaBarra(tecla)) return false;
        barra->clearFocus();
        janela_.setFocus(Qt::OtherFocusReason);
        aoTeclar_(plat::VirtualKey(&tecla), plat::ShiftCodeOf(tecla.modifiers()), tecla);
        return true;
    }
    return aoTeclar_(plat::VirtualKey(&tecla), plat::ShiftCodeOf(tecla.modifiers()), tecla);
}

}  // namespace ctl
