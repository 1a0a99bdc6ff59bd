// The stored design of the word-search window's status bar, and small helpers the status bar tests share.
#pragma once

#include <QImage>

#include <memory>

#include "controls/PropertyBag.h"
#include "platform/Colors.h"
#include "platform/Font.h"
#include "statusbar/DesenhoCacaPalavras.h"
#include "statusbar/StatusBarCtl.h"

namespace sbtest {

// The word-search bar's stored design, as the program ships it.
inline ctl::PropertyBag PropriedadesCacaPalavras(const QString& horaDesenho = QStringLiteral("10:15:30")) {
    return sb::PropriedadesCacaPalavras(horaDesenho);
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
