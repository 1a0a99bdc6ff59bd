// The maze's main window: the board, the water clock, the taps and drains on its own surface, the menus, the
// settings and the making of a new maze.
#pragma once

#include <QImage>
#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>

#include "maze/ModRavazuziv.h"
#include "maze/Teclas.h"

class CommonDialogCls;
class QAction;
class QMenu;

namespace plat {
class PictureBox;
class TimerControl;
}  // namespace plat

namespace ravazuziv {

class Aguarde;
class Final;
struct Copia;
class Resposta;

// "Orlim Quarvenich - " and the program's title.
QString TituloJanela();

class Ravazuziv : public QMainWindow {
    Q_OBJECT
public:
    explicit Ravazuziv(ModRavazuziv& modulo);
    ~Ravazuziv() override;

    // Brings the program up; false when reading the settings failed and the program was ended.
    bool Form_Load();
    void Form_Resize();

    // ---- Making and drawing a maze ----
    // Makes a new maze behind the wait window and draws it; false when the user ended the program meanwhile.
    bool CriarNovo();
    void LimparRavazuziv();
    void DesenharRavazuziv();
    void DesenharTorneira(int Quadro);
    void DesenharRalo();
    void PintarCaminho();
    void VerApagarSombra(int Coluna, int Linha);

    // ---- Play: the keys, the repeat and water timers, a step, the end of a game ----
    void Form_KeyDown(int KeyCode, int Shift);
    void Form_KeyUp(int KeyCode, int Shift);
    void Timer1_Timer();
    void Timer2_Timer();
    void Movimentar(int Tecla, int Jogador);
    void Perdeu(int Jogador);
    void VerAgua(int Jogador);
    void Picture6_MouseDown(int Button, int Shift, double X, double Y);
    // The end-of-game window while it is shown, or nullptr.
    Final* JanelaFinal() const;

    // ---- Menus ----
    void menuArquivoNovo_Click();
    void menuArquivoSair_Click();
    void menuConfigurar_Click();
    void menuConfigurarDificuldadeFacil_Click() { Dificuldade(1); }
    void menuConfigurarDificuldadeMedio_Click() { Dificuldade(2); }
    void menuConfigurarDificuldadeDificil_Click() { Dificuldade(3); }
    void menuConfigurarCorFundo_Click();
    void menuConfigurarCorLinha_Click();
    void menuConfigurarCorPadrao_Click();
    void menuConfigurarJogadores_Click();
    void menuConfigurarSepararTela_Click();
    void menuConfigurarComTempo_Click();
    void menuConfigurarSombra_Click();
    void menuConfigurarCorSombra_Click();
    void menuAjudaAutor_Click();
    void menuAjudaTeclas_Click();
    void Picture1_DblClick() { menuAjudaAutor_Click(); }
    void CheckMenu();

    // ---- Files, the solution and printing ----
    void menuArquivoAbrir_Click();
    void menuArquivoSalvar_Click();
    void menuArquivoImprimir_Click();
    void menuAjudaSolucao_Click();
    // Reads a maze file and starts a game on it; a file that fails any check changes nothing.
    void AbrirRavazuziv(const QString& NomeArquivo);
    // Draws both players' solution walks straight onto the board.
    void ExibirCaminho();
    void Imprimir();
    // The open solution window, or nullptr.
    Resposta* JanelaResposta() const;

    // The menu item of that control name, or nullptr.
    QAction* Acao(const QString& nome) const;
    QMenu* menuConfigurar() const { return menuConfigurar_; }
    ModRavazuziv& Modulo() { return modulo_; }
    // The open key-help window, or nullptr.
    Teclas* JanelaTeclas() const { return teclas_; }

    // ---- Surfaces and timers ----
    plat::PictureBox* Superficie = nullptr;  // the window's own persistent picture
    plat::PictureBox* Picture1 = nullptr;    // the board
    plat::PictureBox* Picture6 = nullptr;    // the water clock
    plat::PictureBox* Picture8 = nullptr;    // the splash overlay
    QImage Picture2;                         // valves and grate with their masks
    QImage Picture3;                         // the players' markers around the grey template
    QImage Picture4;                         // the eraser
    std::array<QImage, 2> Picture5;          // the water swatches
    QImage Picture7;                         // the splash frames
    std::array<QImage, 3> Picture9;          // the shadow masks
    QImage Picture10;                        // the uncovered board
    QImage Picture11;                        // work picture of the shadow
    QImage Image1, Image2;                   // the stopwatch in colour and greyed
    std::array<QImage, 2> Image3;            // the pictures of a loss
    QImage Trofeu;                           // the picture of a win
    std::unique_ptr<plat::TimerControl> Timer1, Timer2;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void CarregarFiguras();
    void CriarControles();
    void CriarMenus();
    void Form_Unload();
    // Closes the About box, the key-help window and the solution window.
    void DescarregarJanelas();
    void Dificuldade(int nivel);
    void InverterOpcao(bool ModRavazuziv::*opcao);
    // The colour dialog with both timers stopped; true when a colour was chosen into cor.
    bool EscolherCor(std::int32_t& cor);
    CommonDialogCls& Dialogo();
    // Ties the timers and the water clock to their handlers.
    void PrepararJogo();
    void Vencer(int Jogador);
    // Shows the end-of-game window; true when the player asked for a new maze.
    bool MostrarFinal(const QString& mensagem, const QString& legenda, const QImage* figura);
    void Copiar(const Copia& copia);

    ModRavazuziv& modulo_;
    std::unique_ptr<CommonDialogCls> dialogo_;
    QMenu* menuConfigurar_ = nullptr;
    QPointer<Teclas> teclas_;
    QPointer<Final> final_;
    QPointer<Resposta> resposta_;
    // Set when the program was ended at the time-out question: nothing more may be written.
    bool encerrado_ = false;
};

}  // namespace ravazuziv
