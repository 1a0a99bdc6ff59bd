// Building a window's menus as the runtime's menu editor did: each item and menu named after its control.
#include "controls/Menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace ctl {

QAction* Item(QMenu* menu, const QString& nome, const QString& legenda, const QKeySequence& atalho) {
    QAction* acao = menu->addAction(legenda);
    acao->setObjectName(nome);
    if (!atalho.isEmpty()) acao->setShortcut(atalho);
    return acao;
}

QAction* Marcavel(QMenu* menu, const QString& nome, const QString& legenda, const QKeySequence& atalho) {
    QAction* acao = Item(menu, nome, legenda, atalho);
    acao->setCheckable(true);
    return acao;
}

QMenu* Submenu(QMenu* pai, const QString& nome, const QString& legenda) {
    QMenu* menu = pai->addMenu(legenda);
    menu->setObjectName(nome);
    menu->menuAction()->setObjectName(nome);
    return menu;
}

QMenu* MenuPrincipal(QMenuBar* barra, const QString& nome, const QString& legenda) {
    QMenu* menu = barra->addMenu(legenda);
    menu->setObjectName(nome);
    menu->menuAction()->setObjectName(nome);
    return menu;
}

QAction* Separador(QMenu* menu, const QString& nome) {
    QAction* acao = menu->addSeparator();
    if (!nome.isEmpty()) acao->setObjectName(nome);
    return acao;
}

}  // namespace ctl
