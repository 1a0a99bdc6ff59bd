// The classic menus' check marks over the desktop's style.
#include "platform/EstiloMenus.h"

#include <QPainter>
#include <QPen>
#include <QStyleOptionMenuItem>

#include <algorithm>

namespace plat {

namespace {

// The check mark in the item's check column, in the colour of its text.
void DesenharMarca(const QStyleOptionMenuItem& item, QPainter* painter) {
    const QRect r = item.rect;
    const int lado = std::max(r.height() * 79 / 100, 21) - 7;
    const QRect caixa(r.left() + 8, r.center().y() - lado / 2 + 1, lado, lado);
    const bool selecionado = item.state & QStyle::State_Selected;
    const bool ativo = item.state & QStyle::State_Enabled;
    const QPalette::ColorGroup grupo = ativo ? QPalette::Normal : QPalette::Disabled;
    const QColor cor = item.palette.color(grupo, selecionado && ativo ? QPalette::HighlightedText : QPalette::Text);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(cor, std::max(2.0, lado / 6.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF marca[] = {
        {caixa.left() + lado * 0.18, caixa.top() + lado * 0.52},
        {caixa.left() + lado * 0.40, caixa.top() + lado * 0.74},
        {caixa.left() + lado * 0.82, caixa.top() + lado * 0.26},
    };
    painter->drawPolyline(marca, 3);
    painter->restore();
}

}  // namespace

void EstiloMenus::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element != CE_MenuItem || !item || item->checkType == QStyleOptionMenuItem::NotCheckable ||
        !item->icon.isNull()) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The item drawn as an uncheckable one keeps its place in the column of checkable items.
    QStyleOptionMenuItem semCaixa = *item;
    semCaixa.checkType = QStyleOptionMenuItem::NotCheckable;
    semCaixa.checked = false;
    semCaixa.state &= ~QStyle::State(State_On | State_Off);
    QProxyStyle::drawControl(element, &semCaixa, painter, widget);
    if (item->checked) DesenharMarca(*item, painter);
}

}  // namespace plat
