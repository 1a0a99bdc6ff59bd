// Saving and opening word-search games (".cpe") from the main window: the file dialogs, Open, Close, Save, Save
// as, the reader with its messages, and the recent-files list of the File menu.
#pragma once

#include <QObject>
#include <QString>

#include "controls/SalvarJogo.h"
#include "wordsearch/CPmodulo.h"

namespace ruvuzeze {

class CacaRuvuzeze;

// The caption of a game on the board: the program's title, its difficulty and its file.
QString TituloComArquivo(int dificuldade, const QString& arquivo);

// Lives as a child of the main window: plugs the open, save and recent-files hooks in and answers the File
// menu's items.
class SalvosRuvuzeze : public QObject, public ctl::JanelaJogoSalvo {
    Q_OBJECT
public:
    explicit SalvosRuvuzeze(CacaRuvuzeze& janela);

    // The saved games: signature, 900 elements, the dialogs' titles and filters, the warnings' title.
    ctl::FormatoJogoSalvo Formato() const;

    // ---- The main window's side of the saved-game flow ----
    QWidget* Janela() override;
    CommonDialogCls& Dialogo() override;
    // Puts ArquivoAtual first in the list; an empty one leaves it alone.
    void GravarRecentes() override;

    // Reads the list into the File menu.
    void ArquivosRecentes();
    // Clears the board, then reads ArquivoAtual and shows it. Nothing of a file is shown before all of it is checked.
    void AbrirCPE();
    // Writes the game to ArquivoAtual; True when it was written.
    bool SalvarCPE();
    // The open dialog: a chosen path goes to ArquivoAtual and sets ArquivoEscolhido; a cancel clears it.
    void NomeAbrirCPE();

    // ---- Commands ----
    void menuArquivoAbrir_Click();
    void menuArquivoFechar_Click();
    void menuArquivoSalvar_Click();
    void menuArquivoSalvarComo_Click();
    void menuArquivoRecente_Click(int Index);
    void menuArquivoExcluirRecentes_Click();

private:
    // The title back to the program's own after a file that was not opened.
    void TituloSemArquivo();
    void Danificado();
    void FalhaRecentes();
    bool PodeSalvar();
    // The game on the board, as the file is written.
    ctl::PreencherJogo PreencherAtual() const;

    CacaRuvuzeze& janela_;
    CPmodulo& modulo_;
};

}  // namespace ruvuzeze
