// Keys as a player types them on a window with a menu bar.
#include "testing/TeclasMenu.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace plat::testing {

QMenu* MenuAberto() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

QWidget* DestinoDasTeclas(QWidget& janela) {
    if (QWidget* menu = QApplication::activePopupWidget()) return menu;
    if (QWidget* foco = QApplication::focusWidget()) return foco;
    return &janela;
}

void Teclar(QWidget& janela, Qt::Key tecla, Qt::KeyboardModifiers mods) {
    // QTest sends the shortcut override first, as the window system does, so menu access keys act.
    QTest::keyPress(DestinoDasTeclas(janela), tecla, mods);
    QTest::keyRelease(DestinoDasTeclas(janela), tecla, mods);
}

bool MostrarAtiva(QWidget& janela) {
    janela.show();
    QApplication::setActiveWindow(&janela);
    janela.activateWindow();
    return QTest::qWaitForWindowActive(&janela);
}

QChar FocoNaBarraPeloTeclado(QMainWindow& janela) {
    const QList<QAction*> menus = janela.menuBar()->actions();
    if (menus.isEmpty()) return {};
    const QString titulo = menus.first()->text();
    const qsizetype e = titulo.indexOf('&');
    if (e < 0 || e + 1 >= titulo.size()) return {};
    const QChar letra = titulo[e + 1].toLower();
    const auto tecla = static_cast<Qt::Key>(Qt::Key_A + (letra.unicode() - 'a'));
    Teclar(janela, tecla, Qt::AltModifier);
    if (!MenuAberto()) return {};
    Teclar(janela, Qt::Key_Escape);
    Teclar(janela, Qt::Key_Escape);
    return letra;
}

}  // namespace plat::testing
