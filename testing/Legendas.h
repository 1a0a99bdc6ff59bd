// The caption check of the screen tests: which texts of a window the substituted faces cut.
#pragma once

#include <string>
#include <vector>

class QWidget;

namespace plat::testing {

// One line per caption that does not show whole in its control: push buttons, check boxes, option buttons and
// one-line labels narrower than their text, frame titles longer than their frame, list and drop-down items wider
// than their list, and controls that a frame's top border runs through. Hidden controls are left out.
std::vector<std::string> LegendasCortadas(const QWidget& janela);

}  // namespace plat::testing
