// The memory game's one window: the 8 x 6 board drawn on a persistent surface, the memorise phase, turning cards
// with their animation, pairs, the end, the pointer, the number overlay and the sounds.
#pragma once

#include <QMainWindow>

#include <map>
#include <memory>

#include "controls/PreVisualizacaoTeclas.h"
#include "platform/Picture.h"
#include "platform/Services.h"
#include "solo/memory/Regras.h"
#include "solo/memory/VaraduzModulo.h"

class QAction;

namespace ctl {
class SomRecurso;
}
namespace plat {
class PictureBox;
}

namespace varaduz {

// "Orlim Quarvenich - Jogo da Memória 2.0".
QString TituloJanela();

class frmVaraduz : public QMainWindow {
    Q_OBJECT
public:
    explicit frmVaraduz(VaraduzModulo& modulo);
    ~frmVaraduz() override;

    // Sound on, the window centred, a first game dealt (which shows the window).
    void Form_Load();

    // ---- The game's procedures ----
    void NovoJogo();
    void LimparTela();
    // The card at these offsets from the board's corner (72 col, 64 row).
    void ExibirFigura(int X, int Y);
    void OcultarFigura(int coluna, int linha, int s);
    // Plays a sound resource of type "SOM"; silent for the rest of the run after the first failure.
    void Som(const QString& nome);
    void PararSom();

    // ---- Handlers ----
    void Form_MouseDown(int Button, int Shift, double X, double Y);
    void Form_MouseMove(int Button, int Shift, double X, double Y);
    void Form_KeyDown(int KeyCode, int Shift);
    void Timer1_Timer();
    void menuJogoNovo_Click();
    void menuJogoSair_Click();
    void menuAjudaAutor_Click();

    QAction* Acao(const QString& nome) const;

    // ---- Controls ----
    plat::PictureBox* Fundo = nullptr;     // the window's own surface
    plat::PictureBox* Picture1 = nullptr;  // hidden snapshot buffer, two rows of four frames
    plat::TimerControl Timer1;

    VaraduzModulo& Modulo() { return modulo_; }
    bool SemSom() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CriarControles();
    void CriarMenus();
    void Form_Unload();
    // The window and its menus and shortcuts take input or not.
    void Habilitar(bool habilitado);
    const plat::Picture& Figura(int recurso);
    void DesenharCarta(int x0, int y0, const plat::Picture& figura, int largura);
    void CopiarParaBuffer(int x0, int y0, int dx, int dy);
    void FimDeJogo();

    VaraduzModulo& modulo_;
    std::unique_ptr<ctl::SomRecurso> som_;
    std::map<int, plat::Picture> figuras_;
    // Every key of the window first, as the runtime's KeyPreview.
    std::unique_ptr<ctl::PreVisualizacaoTeclas> teclas_;
};

}  // namespace varaduz
