// The frame every program's main window shares: fixed single border, its sizes, icon, menus and closing.
#pragma once

#include <QIcon>
#include <QKeySequence>
#include <QSize>
#include <QString>

#include <functional>

class QAction;
class QCloseEvent;
class QMainWindow;
class QMenu;
class QWidget;

namespace plat {
class PictureBox;
}

namespace ctl {

enum Minimizar { ComMinimizar, SemMinimizar };

// Fixed single border: caption, system menu, minimise (unless told otherwise) and close boxes, no maximise box;
// the window's object name, caption and icon (an icon that did not load leaves the desktop's own).
void MolduraFixa(QMainWindow& janela, const QString& nome, const QString& titulo, const QIcon& icone,
                 Minimizar minimizar = ComMinimizar);

// Fixes the window's inside, below its menu bar, at one of its sizes: the window manager's minimum and maximum
// sizes are equal, so it offers neither resizing nor maximising. Called again for each size the window takes.
void FixarInterior(QMainWindow& janela, QSize interior);

// The same with the window's whole inside, its menu bar included.
void FixarJanela(QMainWindow& janela, QSize tamanho);

// The window's face: a borderless picture box in the button face, in pixels, fixed at the inside's size, as the
// window's central widget.
plat::PictureBox* FundoDaJanela(QMainWindow& janela, QSize interior);

// The window's inside below its menu bar.
QSize Interior(const QMainWindow& janela);

// Centres the window on the screen by its outer size, the classic frame's borders and caption included.
void CentrarNaTela(QMainWindow& janela);

// A menu of the window's bar, and an item of a menu, with their object names (and the item's shortcut).
QMenu* MenuDaBarra(QMainWindow& janela, const char* nome, const QString& legenda);
QAction* ItemDeMenu(QMenu* menu, const char* nome, const QString& legenda, const QKeySequence& atalho = {});
// A separator with its object name.
QAction* SeparadorDeMenu(QMenu* menu, const char* nome);
// The window's menu item of that object name, or null.
QAction* AcaoPorNome(const QWidget& janela, const QString& nome);

// The closing of a main window: a disabled window (a dialog or a long task of its own is running) refuses to
// close; otherwise the program's unload runs and may cancel.
void PedidoDeFechar(QMainWindow& janela, QCloseEvent* evento, const std::function<void(bool& cancelar)>& descarregar);

}  // namespace ctl
