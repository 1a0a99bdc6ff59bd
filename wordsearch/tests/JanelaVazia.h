// The window started as the screen tests want it: a file named on the command line that opens nothing, so no
// registration and no new-puzzle dialog, and the empty board.
#pragma once

#include "testing/Fakes.h"
#include "wordsearch/CacaRuvuzeze.h"

namespace ruvuzeze::teste {

inline bool IniciarVazia(plat::testing::FakeServices& fakes, CacaRuvuzeze& janela) {
    fakes.shell.commandLine = {fakes.shell.Root() + "/nenhum.cpe"};
    janela.ganchos.AbrirCPE = [] {};
    return janela.Form_Load();
}

}  // namespace ruvuzeze::teste
