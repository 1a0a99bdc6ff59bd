// One check, for every program, of what a settings store that cannot be read or written gives.
#pragma once

#include <QString>

#include <functional>

#include "testing/Fakes.h"

namespace plat::testing {

// A program as the check runs it: usar starts its main window on the fakes given, plays as far as the program
// writes its settings (a first start writes them all when it closes) and closes it, calling avisar where the store's
// message is to come among the program's own dialogs (avisar does nothing for a program that keeps no settings).
// texto is the program's own
// first line of a failed write ("" for "Não foi possível gravar as configurações!"); a program that keeps no
// settings has guardaConfiguracoes false.
struct ProgramaNaLoja {
    QString titulo;
    std::function<void(FakeServices& fakes, const std::function<void()>& avisar)> usar;
    QString texto;
    bool guardaConfiguracoes = true;
};

// Each failure in a run of its own: an unreadable store, a write refused, a write that throws. A program that
// keeps settings says each once, with the store's path and a Portuguese reason, and runs on to its close; one that
// keeps none shows nothing and touches nothing.
void ConferirFalhasDaLoja(const ProgramaNaLoja& programa);

}  // namespace plat::testing
