// The morris main window frmZudaro: the board surface, the reserves, the turn display, the blink and the menus.
#pragma once

#include <QImage>
#include <QMainWindow>
#include <QString>

#include <memory>

#include "boardgames/morris/ZudaroModulo.h"

class QAction;
class QCloseEvent;

namespace plat {
class PictureBox;
class TimerControl;
}

namespace zudaro {

class Jogadores;

// "Orlim Quarvenich  - " (two blanks before the dash) and the program's title.
QString TituloJanela();

class frmZudaro : public QMainWindow {
    Q_OBJECT
public:
    explicit frmZudaro(ZudaroModulo& modulo);
    ~frmZudaro() override;

    // Sizes the window for the screen, draws the empty board, shows the window and opens the players dialog.
    void Form_Load();
    // Starts a new game with the names and colours now in the module data; called by the players dialog's OK.
    void NovoJogo();

    // ---- Board (ZudaroTabuleiro.cpp) ----
    void Tabuleiro();
    void Form_MouseDown(int Button, int Shift, int X, int Y);
    void Form_MouseMove(int Button, int Shift, int X, int Y);
    void NomeVez(int Jogador);
    void Selecionado(int X, int Y);
    void SelecionarIniciado();

    // ---- Blink ----
    void Timer1_Timer();
    void OffTimer();

    // ---- Menus ----
    void menuJogoNovo_Click();
    void menuJogoSair_Click();
    void menuAjudaAutor_Click();
    // The menu item of that control name, or nullptr.
    QAction* Acao(const QString& nome) const;

    // ---- Controls and pictures ----
    // The window's drawing area below the menu bar, 640 × 443 pixels, with its persistent image.
    plat::PictureBox* Superficie = nullptr;
    // The selection marker, 55 × 56, over the surface.
    plat::PictureBox* Picture6 = nullptr;
    QString Picture6Tag;
    std::unique_ptr<plat::TimerControl> Timer1;
    QString Timer1Tag = QStringLiteral("0");
    QImage Picture1;  // board texture
    QImage Picture2;  // twelve large pieces
    QImage Picture3;  // the large piece's mask
    QImage Picture4;  // twelve small pieces and their mask
    QImage Picture5;  // the empty board, 431 × 431
    QImage Picture7;  // the mill picture, its mask and the background saved under it, 408 × 96
    QImage Picture8;  // the empty board under the picked piece, 55 × 56
    // True while the surface shows the hand pointer.
    bool MaoAtiva() const { return maoAtiva_; }
    // The open players dialog, or nullptr.
    Jogadores* jogadores() const { return jogadores_; }
    ZudaroModulo& Modulo() { return modulo_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CriarControles();
    void CriarMenus();
    void CarregarFiguras();
    void Form_Unload();
    // A piece of player p drawn as a sprite with its top-left corner at (x, y).
    void DesenharPeca(int jogador, int x, int y);
    // Copies the empty board back over the 55 × 56 board cell at (x, y).
    void ApagarCelula(int x, int y);
    // Shows the mill picture over the point for 800 ms, then puts back what was under it.
    void ExibirMoinho(const Ponto& p);
    void DefinirMao(bool mao);

    ZudaroModulo& modulo_;
    Jogadores* jogadores_ = nullptr;
    bool maoAtiva_ = false;
};

}  // namespace zudaro
