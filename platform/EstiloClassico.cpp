// The suite's window style: Qt's Fusion look with the classic desktop's frames and menus.
#include "platform/EstiloClassico.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPen>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>
#include <QStyleOptionMenuItem>

#include <algorithm>

namespace plat {

namespace {

// The classic title starts one average character in from the frame's left edge.
constexpr int kRecuoTitulo = 7;

bool Classica(const QStyleOptionComplex* opt) {
    const auto* g = qstyleoption_cast<const QStyleOptionGroupBox*>(opt);
    return g && !(g->subControls & QStyle::SC_GroupBoxCheckBox) && !(g->features & QStyleOptionFrame::Flat);
}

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

// The overflow button of a menu bar or tool bar: two chevrons pointing along the bar.
QIcon Divisas(bool horizontal, const QColor& cor) {
    QPixmap figura(16, 16);
    figura.fill(Qt::transparent);
    QPainter p(&figura);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(cor, 1.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    for (const int d : {4, 9}) {
        const QPointF ponta[] = {{d + 0.5, 4.5}, {d + 3.5, 8.0}, {d + 0.5, 11.5}};
        if (horizontal) {
            p.drawPolyline(ponta, 3);
        } else {
            const QPointF deitada[] = {{ponta[0].y(), ponta[0].x()}, {ponta[1].y(), ponta[1].x()}, {ponta[2].y(), ponta[2].x()}};
            p.drawPolyline(deitada, 3);
        }
    }
    return QIcon(figura);
}

}  // namespace

EstiloClassico::EstiloClassico() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int EstiloClassico::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                              QStyleHintReturn* returnData) const {
    if (hint == SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QIcon EstiloClassico::standardIcon(StandardPixmap icone, const QStyleOption* option, const QWidget* widget) const {
    // Every menu bar asks for this icon when it is made; Qt's own is a picture file it reads by asking every
    // picture plug-in whether it knows the file, a cost each program paid before its first window painted.
    if (icone == SP_ToolBarHorizontalExtensionButton || icone == SP_ToolBarVerticalExtensionButton) {
        const QPalette paleta = option ? option->palette : widget ? widget->palette() : QPalette();
        return Divisas(icone == SP_ToolBarHorizontalExtensionButton, paleta.color(QPalette::ButtonText));
    }
    return QProxyStyle::standardIcon(icone, option, widget);
}

QRect EstiloClassico::subControlRect(ComplexControl cc, const QStyleOptionComplex* opt, SubControl sc,
                                    const QWidget* widget) const {
    if (cc != CC_GroupBox || !Classica(opt)) return QProxyStyle::subControlRect(cc, opt, sc, widget);
    const auto* g = qstyleoption_cast<const QStyleOptionGroupBox*>(opt);
    const QFontMetrics fm = widget ? widget->fontMetrics() : g->fontMetrics;
    const bool comTitulo = !g->text.isEmpty();
    const int alturaTitulo = comTitulo ? fm.height() : 0;
    const QRect r = g->rect;
    switch (sc) {
    case SC_GroupBoxFrame:
        return r.adjusted(0, alturaTitulo / 2, 0, 0);
    case SC_GroupBoxLabel: {
        if (!comTitulo) return QRect();
        const int largura = fm.horizontalAdvance(QString(g->text).remove(QLatin1Char('&'))) + 2;
        return QRect(r.left() + kRecuoTitulo, r.top(), std::min(largura, r.width() - kRecuoTitulo), alturaTitulo);
    }
    case SC_GroupBoxContents:
        return r.adjusted(2, std::max(alturaTitulo, 2), -2, -2);
    default:
        return QProxyStyle::subControlRect(cc, opt, sc, widget);
    }
}

void EstiloClassico::drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                                       const QWidget* widget) const {
    if (cc != CC_GroupBox || !Classica(opt)) return QProxyStyle::drawComplexControl(cc, opt, p, widget);
    const auto* g = qstyleoption_cast<const QStyleOptionGroupBox*>(opt);
    const QRect moldura = subControlRect(cc, opt, SC_GroupBoxFrame, widget);
    const QRect titulo = subControlRect(cc, opt, SC_GroupBoxLabel, widget);
    p->save();
    // The etched border: a shadow line and a light line beside it, broken where the title stands.
    if (!titulo.isEmpty()) p->setClipRegion(QRegion(g->rect).subtracted(titulo.adjusted(-1, 0, 1, 0)));
    const QRect dentro = moldura.adjusted(0, 0, -2, -2);
    p->setPen(g->palette.color(QPalette::Dark));
    p->drawRect(dentro);
    p->setPen(g->palette.color(QPalette::Light));
    p->drawRect(dentro.translated(1, 1));
    p->setClipping(false);
    if (!titulo.isEmpty()) {
        const QPalette::ColorGroup grupo = (g->state & State_Enabled) ? QPalette::Normal : QPalette::Disabled;
        p->setPen(g->textColor.isValid() && grupo == QPalette::Normal ? g->textColor
                                                                       : g->palette.color(grupo, QPalette::WindowText));
        proxy()->drawItemText(p, titulo, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, g->palette,
                              g->state & State_Enabled, g->text);
    }
    p->restore();
}

void EstiloClassico::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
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
