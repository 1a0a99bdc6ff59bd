// The caption check of the screen tests, with the suite's own drawn button among the controls it reads.
#pragma once

#include <QString>

#include "controls/XPButtonCtl.h"
#include "testing/Legendas.h"

namespace ctl::teste {

// The drawn button lays its caption out by words inside the control; a word wider than the button, or more lines
// than its height holds, leave the laid-out text outside it.
inline void BotaoXPCortado(const QWidget& controle, std::vector<std::string>& cortadas) {
    const auto* b = qobject_cast<const XPButtonCtl*>(&controle);
    if (!b || b->Caption().trimmed().isEmpty()) return;
    const plat::Rect& r = b->RetTexto();
    if (r.left < 0 || r.top < 0 || r.right > b->width() || r.bottom > b->height())
        cortadas.push_back(QStringLiteral("botão \"%1\": %2×%3 < %4×%5")
                               .arg(b->Caption())
                               .arg(b->width())
                               .arg(b->height())
                               .arg(r.Width())
                               .arg(r.Height())
                               .toStdString());
}

inline std::vector<std::string> LegendasCortadas(const QWidget& janela) {
    return plat::testing::LegendasCortadas(janela, BotaoXPCortado);
}

}  // namespace ctl::teste
