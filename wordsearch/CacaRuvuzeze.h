// The word search's main window: start-up and shut-down, menus, start menu, word list, layout and records.
#pragma once

#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>

#include "wordsearch/CPmodulo.h"
#include "wordsearch/Som.h"

class CommonDialogCls;
class QAction;
class QLabel;

namespace plat {
class PictureBox;
}
namespace ctl {
class HotMenuCtl;
class WMFctl;
}
namespace sb {
class ContornoCtl;
class StatusBarCtl;
}

namespace ruvuzeze {

// "Orlim Quarvenich - " and the program's title.
QString TituloJanela();

// The start menu's items, in order.
const QStringList& ItensMenuInicial();

// What the windows still to come (the grid, the new-puzzle dialog, saved games, the word-file editor and the
// style dialogs) plug into the main window. An empty hook does nothing.
struct GanchosCacaRuvuzeze {
    // Shows the new-puzzle dialog without waiting; gerar starts its generator at once with its initial choices.
    std::function<void(bool gerar)> CriarNovo;
    // Redraws the grid in the style of TelaCP.Tipo (choosing the cell size) with the found words marked.
    std::function<void()> ExibirCP;
    // Opens ArquivoAtual as a saved game; reads and writes the recent-files list.
    std::function<void()> AbrirCPE;
    std::function<void()> ArquivosRecentes;
    std::function<void()> GravarRecentes;
    // The save command: leaves NomeDefinido False when the game was not saved.
    std::function<void()> Salvar;
    // The word-file editor, modal.
    std::function<void()> EditarRuvuzeze;
    // Closes the screen-style dialog when it is open.
    std::function<void()> FecharConfigurarTela;
    // Closes the other windows at exit: the editor, the new-puzzle, style, buttons and selection-line dialogs.
    std::function<void()> FecharJanelas;
};

class LinhaSelecao;

class CacaRuvuzeze : public QMainWindow {
    Q_OBJECT
public:
    explicit CacaRuvuzeze(CPmodulo& modulo);
    ~CacaRuvuzeze() override;

    // Brings the program up; false when reading the settings failed and the program was ended.
    bool Form_Load();

    // ---- Public procedures the other windows call ----
    void LimparTela();
    void ExibirRuvuzeze();
    void ExibirMenu();
    void FimDoJogo();
    void AjustarTela();
    // Redraws the grid in the current style (the grid's hook).
    void ExibirCP();

    // ---- The grid (CacaRuvuzezeGrade.cpp) ----
    void ExibirCPComum();
    void ExibirCPBotoes();
    void ExibirCPRelevo();
    // The found-word marks of words primeira..ultima, in each style.
    void CPokComum(int primeira, int ultima);
    void CPokBotoes(int primeira, int ultima);
    void CPokRelevo(int primeira, int ultima);
    // Line1's colour and width from TelaCP.CorMouse and TelaCP.PontosMouse.
    void AjustarLine1();
    // The outline as a disc over the cell of that centre, still hidden: radius, colour, the picture beneath,
    // place and direction, as a press starts a drag and as a hint shows a first letter.
    void PrepararContorno(double centroX, double centroY);
    void Picture1_MouseDown(int Button, int Shift, float X, float Y);
    void Picture1_MouseMove(int Button, int Shift, float X, float Y);
    void Picture1_MouseUp(int Button, int Shift, float X, float Y);
    void Picture1_DblClick();
    // The cells where the last drag started and ended.
    int ColunaInicio = 0, LinhaInicio = 0, ColunaFim = 0, LinhaFim = 0;

    // ---- Commands ----
    void menuArquivoNovo_Click();
    void menuArquivoSalvar_Click();
    void menuArquivoRanking_Click();
    void menuArquivoSair_Click();
    void menuEditarRuvuzeze_Click();
    void menuEditarConfigurarSom_Click();
    void menuEditarConfigurarTelaGrande_Click();
    void menuAjudaAutor_Click();
    void menuArquivo_Click();
    void menuEditar_Click();
    void Form_DblClick();
    void Form_KeyDown(int KeyCode, int Shift);
    void HotMenuCtl_Click(int Index, const QString& Texto);

    // ---- Printing, the copies and the style dialogs ----
    void menuArquivoImprimir_Click();
    void menuEditarCopiarJogo_Click();
    void menuEditarCopiarRuvuzeze_Click();
    void menuEditarConfigurarBotoes_Click();
    void menuEditarConfigurarRelevo_Click();
    void menuEditarConfigurarPersonalizado_Click();
    void menuEditarConfigurarFonte_Click();
    void menuEditarConfigurarMouse_Click();
    // Closes the custom and buttons style dialogs when they are open, and with linhaTambem the line dialog.
    void FecharDialogosEstilo(bool linhaTambem);

    // The save question of a changed game before it is replaced or closed; false when the command must stop.
    bool PerguntarSalvar(const QString& titulo);

    // The menu item of that control name (submenus included), or nullptr.
    QAction* Acao(const QString& nome) const;
    // The program's one dialog object, made on first use and released when the window closes.
    CommonDialogCls& Dialogo();
    CPmodulo& Modulo() { return modulo_; }
    // Inside of the window in pixels, below the menu bar.
    QSize Interior() const;

    // ---- Controls ----
    plat::PictureBox* Picture1 = nullptr;
    plat::PictureBox* Picture2 = nullptr;
    std::array<QLabel*, NumPalavras + 1> Label1{};  // element 0 is the pattern of the others
    ctl::HotMenuCtl* HotMenuCtl = nullptr;
    sb::StatusBarCtl* StatusBarCtl = nullptr;
    ctl::WMFctl* WMFctl = nullptr;  // the metafile recorder of the grid copies
    sb::ContornoCtl* ContornoCtl = nullptr;  // on Picture1
    LinhaSelecao* Line1 = nullptr;           // on Picture1

    GanchosCacaRuvuzeze ganchos;
    Som som;

protected:
    void closeEvent(QCloseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void CriarControles();
    void CriarGrade();
    void CriarMenus();
    void NovoJogo(bool gerar);
    void LinhaDeComando();
    void Form_Unload(bool& Cancel);
    void DesenharLinhasRespostas();
    void DefinirMenuHabilitado(const char* nome, bool habilitado);
    void EscolherEstilo(std::uint8_t tipo);

    CPmodulo& modulo_;
    std::unique_ptr<CommonDialogCls> dialogo_;
    QWidget* centro_ = nullptr;
    // The centre of the cell a drag started on, for the outline.
    float CentroX = 0, CentroY = 0;
};

}  // namespace ruvuzeze
