// Saving and opening crossword games (".kwc") from the main window: the file dialogs, the writer, the reader
// with its messages, and the tidying of a path named on the command line.
#pragma once

#include <QString>

#include <cstdint>

#include "controls/SalvarJogo.h"
#include "crossword/ZadoriraModulo.h"

namespace zadorira {

// What saving and opening use of the main window, whose `Janela` is also disabled while queued input is dropped.
class JanelaKWC : public ctl::JanelaJogoSalvo {
public:
    virtual void LimparTela() = 0;
    virtual void ConstruirCruzada() = 0;
    virtual void ExibirPalavraAcentos(std::int16_t P_Palavra) = 0;
    virtual void BuscarSocorro() = 0;
    virtual void ExibirDicas() = 0;
    virtual void CheckMenu() = 0;
};

// The crossword's saved games: signature, 2000 elements, the dialogs' titles and the filter
// "KW Zedizovo-Deruvuru 8.0 (*.kwc)|*.kwc", the messages under the program's title.
const ctl::FormatoJogoSalvo& FormatoKWC();

// The open dialog: a chosen path goes to `ArquivoAtual` and sets `NomeAbrirDefinido`; a cancel clears it.
void NomeAbrirKWC(ZadoriraModulo& modulo, JanelaKWC& janela);

// Writes the game on the board to `ArquivoAtual`, replacing the file in one step. When it cannot, the old file
// stays as it was, the message names the file and the reason, `Alterado` keeps its value and `NomeDefinido`
// becomes False, so a caller that saves before replacing or closing the game stops. True when it was written.
bool SalvarKWC(ZadoriraModulo& modulo);

// Clears the board, then reads `ArquivoAtual` and shows it. A missing file leaves the board cleared; a file of
// another program gets the invalid-file message; a damaged one the error message, a cleared board and an
// empty `ArquivoAtual`; so does a folder, a FIFO or a device with the invalid-file message, and a name that
// is not UTF-8 with the missing-file message. Nothing of a file is shown before all of it has been checked.
void AbrirKWC(ZadoriraModulo& modulo, JanelaKWC& janela);

// The file commands once the main window has let them run (enabled, a game on the board to save, the save
// question answered). A save under a new name, once written, becomes the current name, shows in the caption and
// goes first among the recent files; an opened file is listed first too, unless it was refused as damaged.
void ArquivoSalvar(ZadoriraModulo& modulo, JanelaKWC& janela);
void ArquivoSalvarComo(ZadoriraModulo& modulo, JanelaKWC& janela);
void ArquivoAbrir(ZadoriraModulo& modulo, JanelaKWC& janela);
// Opens a file named by a recent-files entry or the command line.
void AbrirArquivoKWC(ZadoriraModulo& modulo, JanelaKWC& janela, const QString& caminho);

}  // namespace zadorira
