// The five-dice main window frmGeneral: the dice tray, the lamps, the two buttons, the score sheet and the menus.
#pragma once

#include <QImage>
#include <QMainWindow>
#include <QString>

#include <array>
#include <memory>

#include "boardgames/fivedice/GeneralModulo.h"

class QAction;
class QCloseEvent;
class QPushButton;

namespace plat {
class PictureBox;
class TimerControl;
}

namespace general {

class Ajuda;
class Jogadores;

// "Orlim Quarvenich - " and the program's title.
QString TituloJanela();

class frmGeneral : public QMainWindow {
    Q_OBJECT
public:
    explicit frmGeneral(GeneralModulo& modulo);
    ~frmGeneral() override;

    // Samples the tray colour, draws the grey lamps and the tumbling dice, shows the window and asks for players.
    void Form_Load();
    // Starts a game with the names now in the module data.
    void NovoJogo();
    void IniciarVez();
    // Redraws a seat's subtotal, bonus and total, then ends the game or passes the turn.
    void ExibirTotal(int p);
    void Timer1_Timer();

    // ---- Dice, lamps and choosing (GeneralDados.cpp) ----
    void Sortear(int Mascara);
    void AcenderLuzes();
    void ApagarLuzes();
    void Picture1_MouseDown(int Index, int Button, int Shift, int X, int Y);
    void Command2_Click();
    void Picture3_MouseDown(int Button, int Shift, int X, int Y);
    void Command1_Click();
    void Picture8_Click();
    void Picture9_Click();
    void Picture7_MouseDown(int Button, int Shift, int X, int Y);

    // ---- Menus ----
    void menuJogoNovo_Click();
    void menuJogoSair_Click();
    void menuAjudaConteudo_Click();
    void menuAjudaAutor_Click();
    // The menu item of that control name, or nullptr.
    QAction* Acao(const QString& nome) const;

    // ---- Controls and pictures ----
    // The client area below the menu bar, 484 × 429, with the tray drawn on it.
    plat::PictureBox* Superficie = nullptr;
    std::array<plat::PictureBox*, NumeroDeDados> Picture1{};
    // The die marks: "S" = marked to be rolled again.
    std::array<QString, NumeroDeDados> Picture1Tag;
    plat::PictureBox* Picture3 = nullptr;  // the score sheet
    plat::PictureBox* Picture7 = nullptr;  // the lamps
    // Rolls left in the turn: "3", "2", "1", or empty after the third roll and while no game runs.
    QString Picture7Tag;
    plat::PictureBox* Picture8 = nullptr;  // the preview label
    QString Picture8Tag;
    plat::PictureBox* Picture9 = nullptr;  // the name box of the player to move
    QPushButton* Command1 = nullptr;       // "&Aceitar"
    QPushButton* Command2 = nullptr;       // "Joga&r"
    std::unique_ptr<plat::TimerControl> Timer1;
    QImage Picture2;   // large faces
    QImage Picture4;   // small faces
    QImage Picture5;   // tumbling faces
    QImage Picture6;   // lamps
    QImage Picture10;  // row marker
    QImage Picture11;  // medium faces
    QImage FiguraEtiqueta;
    QImage FiguraFolha;
    std::array<int, NumeroDeDados> FaceGirando{};

    GeneralModulo& Modulo() { return modulo_; }
    // The open players dialog or help window, or nullptr.
    Jogadores* jogadores() const { return jogadores_; }
    Ajuda* ajuda() const { return ajuda_.get(); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CriarControles();
    void CriarMenus();
    void CarregarFiguras();
    void DesenharBandeja();
    void Form_Unload();
    // The looks of a die.
    void Cheio(int i);
    void Marcado(int i);
    void Pressionado(int i);
    void Girando(int i, int face, int x, int y);
    // Hides the preview label and disables "&Aceitar": the pending choice is dropped.
    void CancelarEscolha();
    // Prints n right-aligned: its numeric print starts `direita` minus the width of its digits.
    void ImprimirNumero(plat::PictureBox& caixa, int n, int direita, int y);
    void LimparCelula(int x1, int y1, int x2, int y2);
    void DesenharNome(int p);
    void DesenharCaixaDoNome(int p);
    bool SemJogo() const;
    bool PrimeiraJogada() const { return Picture7Tag == QLatin1String("2"); }

    GeneralModulo& modulo_;
    Jogadores* jogadores_ = nullptr;
    // Made without an owner each time it opens; kept until the next opening or the exit.
    std::unique_ptr<Ajuda> ajuda_;
};

}  // namespace general
