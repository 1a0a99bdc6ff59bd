// The key-help window: its picture as background, centred on its owner.
#include "maze/Teclas.h"

#include <QKeyEvent>
#include <QPainter>

#include "maze/assets/Recursos.h"
#include "platform/MolduraDialogo.h"
#include "platform/PictureBox.h"

namespace ravazuziv {

Teclas::Teclas(QWidget* dono)
    : QDialog(dono), figura_(QString::fromLatin1(recursos::Teclas.data(), qsizetype(recursos::Teclas.size()))) {
    setObjectName(QStringLiteral("Teclas"));
    setWindowTitle(QStringLiteral("Teclas de movimentação"));
    plat::SoBotaoFechar(*this);
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(237, 94);
    if (dono) {
        const QRect f = dono->frameGeometry();
        move(f.center() - QPoint(width() / 2, height() / 2));
    }
}

void Teclas::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, figura_);
}

void Teclas::mousePressEvent(QMouseEvent*) { Form_Click(); }

void Teclas::keyPressEvent(QKeyEvent* event) { Form_KeyDown(plat::VirtualKey(event), plat::ShiftCodeOf(event->modifiers())); }

// Tab and the arrows would move a focus the window does not have; every key closes it.
bool Teclas::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    return QDialog::event(event);
}

}  // namespace ravazuziv
