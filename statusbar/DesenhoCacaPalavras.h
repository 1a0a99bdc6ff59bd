// The stored design of the word-search window's status bar: its message panel and its time panel.
#pragma once

#include <QString>

#include "controls/PropertyBag.h"

namespace sb {

// Two panels: a spring panel with a sunken outer edge for the message, then a centred time panel showing the
// design-time text until its timer runs; no gripper, system colours.
ctl::PropertyBag PropriedadesCacaPalavras(const QString& horaDesenho = QStringLiteral("10:15:30"));

}  // namespace sb
