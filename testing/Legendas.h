// The caption check of the screen tests: which texts of a window the substituted faces cut.
#pragma once

#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace plat::testing {

// One line per caption that does not show whole in its control: push buttons, check boxes, option buttons and
// one-line labels narrower than their text, frame titles longer than their frame, list and drop-down items wider
// than their list, and controls that a frame's top border runs through. Hidden controls are left out.
std::vector<std::string> LegendasCortadas(const QWidget& janela);

// A check of the controls a library draws itself: called for every shown control of the window, it adds a line
// per caption it finds cut.
using VerificarControle = std::function<void(const QWidget& controle, std::vector<std::string>& cortadas)>;
std::vector<std::string> LegendasCortadas(const QWidget& janela, const VerificarControle& extra);

}  // namespace plat::testing
