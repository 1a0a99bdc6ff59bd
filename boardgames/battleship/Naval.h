// The battleship's one window: two boards, the turn's frame, shots by mouse and letter, animations and sounds.
#pragma once

#include <QCursor>
#include <QMainWindow>

#include <array>
#include <memory>

#include "boardgames/battleship/NavalModulo.h"
#include "boardgames/battleship/Regras.h"
#include "controls/PreVisualizacaoTeclas.h"
#include "platform/Picture.h"

class QAction;

namespace plat {
class PictureBox;
}
namespace ctl {
class SomRecurso;
}

namespace naval {

// "Orlim Quarvenich - Batalha Naval 2.0".
QString TituloJanela();

class Naval : public QMainWindow {
    Q_OBJECT
public:
    explicit Naval(NavalModulo& modulo);
    ~Naval() override;

    // Sound on, a first game dealt, the window shown.
    void Form_Load();

    // ---- The game's procedures ----
    void NovoJogo();
    void LimparTela();
    void ExibirVez();
    // The miss and hit animations on a cell with top-left corner (x, y).
    void ExibirVazio(int tabuleiro, int x, int y);
    void ExibirNavio(int tabuleiro, int x, int y, int origemX, int origemY);
    // Plays a sound resource of type "SOM"; silent for the rest of the run after the first failure.
    void Som(const QString& nome);
    void PararSom();

    // ---- Handlers ----
    void Picture1_MouseDown(int Index, int Button, int Shift, double X, double Y);
    void Picture1_MouseMove(int Index, int Button, int Shift, double X, double Y);
    void Form_KeyPress(int KeyAscii);
    void Form_KeyDown(int KeyCode, int Shift);
    void Form_DblClick();
    void menuJogoNovo_Click();
    void menuJogoSair_Click();
    void menuAjudaAutor_Click();

    // The menu item of that control name, or nullptr.
    QAction* Acao(const QString& nome) const;

    // ---- Controls: the window's own surface, the two boards and the hidden pictures ----
    plat::PictureBox* Fundo = nullptr;
    std::array<plat::PictureBox*, Tabuleiros> Picture1{};
    plat::Picture Picture2;  // ship pictures, four styles
    plat::Picture Picture3;  // water waves
    plat::Picture Picture4;  // skull and crossbones
    plat::Picture Picture5;  // the skull's mask
    plat::Picture Picture6;  // the flag
    QCursor Mira;            // cursor resource 101

    NavalModulo& Modulo() { return modulo_; }
    // The sound switch: on at start, off for good after the first failure.
    bool ComSom() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CriarControles();
    void CriarMenus();
    void CarregarFiguras();
    void Form_Unload();
    // The three sliding frames and the final frame of a miss or a hit.
    void Animar(int tabuleiro, int x0, int y0, const plat::Picture& figura, int sx, int sy);
    void FimDeJogo(int tabuleiro);

    NavalModulo& modulo_;
    // The sound switch ComSom: silent for the rest of the run after the first failure.
    std::unique_ptr<ctl::SomRecurso> som_;
    // Every key of the window first, as the runtime's KeyPreview.
    std::unique_ptr<ctl::PreVisualizacaoTeclas> teclas_;
};

}  // namespace naval
