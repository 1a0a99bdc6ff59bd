// The stored design of the word-search window's status bar, and small helpers the status bar tests share.
#pragma once

#include <QImage>

#include <memory>

#include "controls/PropertyBag.h"
#include "platform/Colors.h"
#include "platform/Font.h"
#include "statusbar/StatusBarCtl.h"

namespace sbtest {

// Two panels: a spring panel with a sunken outer edge, then a centred time panel; no gripper, system colours.
inline ctl::PropertyBag PropriedadesCacaPalavras(const QString& horaDesenho = QStringLiteral("10:15:30")) {
    ctl::PropertyBag bag;
    bag.Write<qint64>("BackColor", 0x8000000F);
    bag.Write<qint64>("ForeColor", 0x80000012);
    bag.Write<qint64>("ForeColorDissabled", 0x80000011);
    bag.Write<qint64>("MaskColor", 0x00FF00FF);
    bag.Write<plat::Font>("Font", plat::Font{QStringLiteral("MS Sans Serif"), 8.25});
    bag.Write<bool>("ShowGripper", false);
    bag.Write<bool>("ShowSeperators", false);
    bag.Write<bool>("UseWindowsColors", true);
    bag.Write<bool>("TopLine", false);
    bag.Write<QByteArray>("BckGrndPic", QByteArray());
    bag.Write<int>("NumberOfPanels", 2);
    struct Painel {
        int largura, minima, tipo, alinhamento, externa;
        QString texto;
    };
    const Painel paineis[] = {{566, 0, 1, 0, 2, QString()}, {56, 100, 2, 1, 0, horaDesenho}};
    for (int n = 1; n <= 2; ++n) {
        const Painel& p = paineis[n - 1];
        const QString k = QString::number(n);
        bag.Write<int>("PWidth" + k, p.largura);
        bag.Write<int>("PMinWidth" + k, p.minima);
        bag.Write<QString>("pTTText" + k, QString());
        bag.Write<int>("pType" + k, p.tipo);
        bag.Write<QString>("pText" + k, p.texto);
        bag.Write<int>("pTextAlignment" + k, p.alinhamento);
        bag.Write<QByteArray>("PanelPicture" + k, QByteArray());
        bag.Write<int>("PanelPicAlignment" + k, 0);
        bag.Write<qint64>("pBckgColor" + k, 0x8000000F);
        bag.Write<int>("pGradient" + k, 0);
        bag.Write<int>("pEdgeSpacing" + k, 0);
        bag.Write<int>("pEdgeInner" + k, 0);
        bag.Write<int>("pEdgeOuter" + k, p.externa);
    }
    return bag;
}

// The word-search bar as its window loads it: 627 x 21 pixels.
inline std::unique_ptr<sb::StatusBarCtl> BarraCacaPalavras(QWidget* pai = nullptr) {
    auto barra = std::make_unique<sb::StatusBarCtl>(pai);
    barra->resize(627, 21);
    barra->ReadProperties(PropriedadesCacaPalavras());
    return barra;
}

inline plat::OleColor Pixel(const QImage& img, int x, int y) {
    const QRgb p = img.pixel(x, y);
    return plat::RGB(qRed(p), qGreen(p), qBlue(p));
}

// A bar of w x h pixels with plain colours and n fixed panels of the given width, drawn.
inline std::unique_ptr<sb::StatusBarCtl> BarraSimples(int w, int h, int n = 0, int largura = 100) {
    auto barra = std::make_unique<sb::StatusBarCtl>();
    barra->resize(w, h);
    barra->InitProperties();
    barra->SetBackColor(plat::RGB(200, 200, 200));
    barra->SetForeColor(plat::RGB(0, 0, 0));
    for (int i = 0; i < n; ++i) {
        barra->InsertPanel(barra->NumberOfPanels());
        barra->SetPanelWidth(barra->NumberOfPanels(), largura);
    }
    return barra;
}

}  // namespace sbtest
