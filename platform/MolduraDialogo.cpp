// The close-box-only title bar through the X11 platform plugin's window-type property.
#include "platform/MolduraDialogo.h"

#include <QEvent>
#include <QVariant>
#include <QWidget>
#include <QWindow>

namespace plat {

namespace {

// The property the xcb platform plugin reads for the extra window types, and its value for a toolbar.
constexpr char kTipoJanela[] = "_q_xcb_wm_window_type";
constexpr int kBarraFerramentas = 0x08;
constexpr char kVigia[] = "SoBotaoFechar";

void Aplicar(QWidget& janela) {
    QWindow* nativa = janela.windowHandle();
    if (!nativa || nativa->property(kTipoJanela).toInt() == kBarraFerramentas) return;
    nativa->setProperty(kTipoJanela, kBarraFerramentas);
    // The plugin writes the types when the flags change: change them and put them back.
    const Qt::WindowFlags bordas = nativa->flags();
    nativa->setFlags(bordas ^ Qt::WindowContextHelpButtonHint);
    nativa->setFlags(bordas);
}

// Puts the type back on each showing, before the window is mapped: a new owner may have remade the native window.
class Vigia : public QObject {
public:
    explicit Vigia(QWidget& janela) : QObject(&janela) {
        setObjectName(QString::fromLatin1(kVigia));
        janela.installEventFilter(this);
    }
    bool eventFilter(QObject* alvo, QEvent* evento) override {
        if (evento->type() == QEvent::Show && alvo == parent()) Aplicar(*static_cast<QWidget*>(alvo));
        return false;
    }
};

}  // namespace

void SoBotaoFechar(QWidget& janela) {
    if (janela.findChild<QObject*>(QString::fromLatin1(kVigia), Qt::FindDirectChildrenOnly)) return;
    new Vigia(janela);
    if (janela.isVisible()) Aplicar(janela);
}

bool TemSoBotaoFechar(const QWidget& janela) {
    return janela.findChild<QObject*>(QString::fromLatin1(kVigia), Qt::FindDirectChildrenOnly) != nullptr;
}

}  // namespace plat
