// Keys as a player types them on a window with a menu bar: to whatever has the focus, the open menu included.
#pragma once

#include <QChar>
#include <Qt>

class QMainWindow;
class QMenu;
class QWidget;

namespace plat::testing {

// The widget a key typed now goes to: the open menu, else the focused widget, else the window.
QWidget* DestinoDasTeclas(QWidget& janela);
// A press and release of the key, with the text QTest gives it (a lower-case letter without Shift), to
// DestinoDasTeclas.
void Teclar(QWidget& janela, Qt::Key tecla, Qt::KeyboardModifiers mods = Qt::NoModifier);
// Shows and activates the window; false when it did not become active.
bool MostrarAtiva(QWidget& janela);
// The first menu opened with Alt and its access letter, then closed with Escape twice: the menu bar is left with
// the keyboard focus when nothing else held it. The access letter, or a null character when the menu did not open.
QChar FocoNaBarraPeloTeclado(QMainWindow& janela);
// The menu open now, or null.
QMenu* MenuAberto();

}  // namespace plat::testing
