// The help window over the main window.
#include "blockpuzzle/Ajuda.h"

#include <QEvent>
#include <QPainter>

#include "blockpuzzle/assets/Recursos.h"

namespace tessalyne {

Ajuda::Ajuda(QWidget* principal)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), principal_(principal),
      figura_(recursos::Nome(recursos::FiguraAjuda)) {
    setObjectName(QStringLiteral("Ajuda"));
    setWindowTitle(QStringLiteral("Ajuda do Tessalyne 1.0"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(638, 477);
}

void Ajuda::Form_Load() {
    if (principal_->isMaximized()) {
        showMaximized();
    } else {
        setGeometry(principal_->frameGeometry());
        show();
    }
    raise();
    activateWindow();
}

void Ajuda::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(212, 208, 200));
    p.drawPixmap(0, 0, figura_);
}

void Ajuda::mousePressEvent(QMouseEvent*) { close(); }

void Ajuda::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow()) close();
    QWidget::changeEvent(event);
}

}  // namespace tessalyne
