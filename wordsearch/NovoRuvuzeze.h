// The new-puzzle dialog: the word file, the grid size and the level, then the generator with progress and cancel.
#pragma once

#include <QWidget>

#include <vector>

#include "wordsearch/ArquivoCP.h"
#include "wordsearch/CPmodulo.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace ctl {
class ProgressBarCtl;
class XPButtonCtl;
}  // namespace ctl

namespace ruvuzeze {

class CacaRuvuzeze;

// "<< Todos >>": the words of every word file.
QString EntradaTodos();
// The level's name in the title and its directions in the status line.
QString NomeNivel(int dificuldade);
QString TextoNivel(int dificuldade);

class CriarNovo : public QWidget {
public:
    // A window of its own, without owner, so that disabling the main window leaves it working.
    CriarNovo(CPmodulo& modulo, CacaRuvuzeze& janela);
    ~CriarNovo() override;

    // Seeds the generator, lists the word files, disables the main window and shows the stored choices.
    void Form_Load();
    void CarregarCombo1();
    // Generates a puzzle with the choices shown; the dialog closes whatever the end.
    void Command1_Click();
    void Command2_Click();
    bool Gerando() const { return gerando_; }
    const std::vector<ArquivoCP>& Arquivos() const { return arquivos_; }

    QLabel* Label1 = nullptr;
    QComboBox* Combo1 = nullptr;
    QCheckBox* Check1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QRadioButton* Option3 = nullptr;
    ctl::XPButtonCtl* Command1 = nullptr;
    ctl::XPButtonCtl* Command2 = nullptr;
    ctl::ProgressBarCtl* ProgressBar1 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    class Acompanhamento;
    // The steps before each generation, also run again at a restart.
    void PrepararGeracao();
    QStringList LerPalavras() const;
    void DefinirProgresso(int valor);
    void Terminar();

    CPmodulo& modulo_;
    CacaRuvuzeze& janela_;
    std::vector<ArquivoCP> arquivos_;
    bool gerando_ = false;
};

// Installs the dialog as the main window's new-puzzle command and closes it with the program's other windows.
void InstalarCriarNovo(CacaRuvuzeze& janela);
// The dialog of the last opening (closed or not), or nullptr before the first.
CriarNovo* DialogoCriarNovo(const CacaRuvuzeze& janela);

}  // namespace ruvuzeze
