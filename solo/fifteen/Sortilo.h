// The fifteen-puzzle's one window: fifteen button tiles on a 4 x 4 board, the move counter and the clock.
#pragma once

#include <QMainWindow>
#include <memory>

#include <array>

#include "controls/PreVisualizacaoTeclas.h"
#include "platform/Services.h"
#include "solo/fifteen/SortiloModulo.h"

class QAction;
class QLabel;

namespace ctl {
class XPButtonCtl;
}
namespace plat {
class PictureBox;
}

namespace sortilo {

class frmSortilo : public QMainWindow {
    Q_OBJECT
public:
    explicit frmSortilo(SortiloModulo& modulo);
    ~frmSortilo() override;

    // Reads the style, makes tiles 2 to 15 from tile 1, deals, centres and shows the window.
    void Form_Load();

    // ---- The game's procedures ----
    void MoverNum(int k, int x, int y);
    void NovoJogo();

    // ---- Handlers ----
    void btnNum_Click(int Index);
    void Form_KeyDown(int KeyCode, int Shift);
    void Timer1_Timer();
    void mnuConfigurarXP_Click();
    void mnuJogoNovo_Click();
    void mnuJogoSair_Click();
    void mnuAjudaAutor_Click();

    // The menu item of that control name, or nullptr.
    QAction* Acao(const QString& nome) const;

    // ---- Controls ----
    plat::PictureBox* Fundo = nullptr;
    // Index 1 to 15; element 0 is unused.
    std::array<ctl::XPButtonCtl*, Pecas + 1> btnNum{};
    QLabel* lblTempo = nullptr;
    QLabel* lblMovimentos = nullptr;
    plat::TimerControl Timer1;

    SortiloModulo& Modulo() { return modulo_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CriarControles();
    void CriarMenus();
    void Form_Unload();

    SortiloModulo& modulo_;
    QAction* mnuConfigurarXP_ = nullptr;
    // Every key of the window first, as the runtime's KeyPreview.
    std::unique_ptr<ctl::PreVisualizacaoTeclas> teclas_;
};

}  // namespace sortilo
