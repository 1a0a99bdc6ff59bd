// Pictures of real windows for the screen tests.
#include "testing/Telas.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

// Last: Xlib's macros (None, Bool) would clash with the headers above.
#include <X11/Xlib.h>

namespace plat::testing {

namespace {

// A window manager owns the WM_Sn selection of the screen it manages.
bool GerenciadorDeJanelas() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* tela = x11 ? x11->display() : nullptr;
    if (!tela) return false;
    const QByteArray selecao = "WM_S" + QByteArray::number(DefaultScreen(tela));
    return XGetSelectionOwner(tela, XInternAtom(tela, selecao.constData(), False)) != None;
}

}  // namespace

QImage FotoJanela(QWidget& janela) {
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&janela));
    QCoreApplication::processEvents();
    janela.repaint();
    return janela.grab().toImage();
}

void EsperarMoldura(QWidget& janela) {
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&janela));
    if (!janela.isWindow() || janela.windowFlags().testFlag(Qt::FramelessWindowHint) || !GerenciadorDeJanelas()) return;
    EXPECT_TRUE(QTest::qWaitFor([&] { return janela.frameGeometry() != janela.geometry(); }))
        << "the window manager framed no window";
}

}  // namespace plat::testing
