// Building a window's menus as the runtime's menu editor did: each item and menu named after its control.
#pragma once

#include <QKeySequence>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;

namespace ctl {

QAction* Item(QMenu* menu, const QString& nome, const QString& legenda, const QKeySequence& atalho = {});
QAction* Marcavel(QMenu* menu, const QString& nome, const QString& legenda, const QKeySequence& atalho = {});
// A menu and the item that opens it both carry the name.
QMenu* Submenu(QMenu* pai, const QString& nome, const QString& legenda);
QMenu* MenuPrincipal(QMenuBar* barra, const QString& nome, const QString& legenda);
QAction* Separador(QMenu* menu, const QString& nome = {});

}  // namespace ctl
