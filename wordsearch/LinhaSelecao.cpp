// The selection line: an overlay widget painting one thick line.
#include "wordsearch/LinhaSelecao.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>

namespace ruvuzeze {

LinhaSelecao::LinhaSelecao(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    if (parent) {
        setGeometry(parent->rect());
        parent->installEventFilter(this);
    }
}

void LinhaSelecao::SetPonto1(double x, double y) {
    p1_ = {x, y};
    update();
}

void LinhaSelecao::SetPonto2(double x, double y) {
    p2_ = {x, y};
    update();
}

void LinhaSelecao::SetBorderColor(plat::OleColor cor) {
    cor_ = cor;
    update();
}

void LinhaSelecao::SetBorderWidth(int largura) {
    largura_ = std::max(largura, 1);
    update();
}

bool LinhaSelecao::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == parentWidget() && evento->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return false;
}

void LinhaSelecao::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(plat::ToQColor(cor_), largura_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(p1_, p2_);
}

}  // namespace ruvuzeze
