// The hangman's window: five seats' panels, the letter board, the word strip, the turn clock and marker, the hint
// bar, the menus and the play of each guess.
#pragma once

#include <QMainWindow>
#include <memory>

#include <array>

#include "controls/ConfiguracaoPalavras.h"
#include "controls/PreVisualizacaoTeclas.h"
#include "platform/Picture.h"
#include "platform/Services.h"
#include "wordgames/hangman/Regras.h"
#include "wordgames/hangman/RodirModulo.h"

class QAction;
class QLabel;

namespace plat {
class PictureBox;
}

namespace rodir {

// "Orlim Quarvenich - Duza zi Deder 5.0".
QString TituloJanela();
// "Duza zi Deder 5.0": the settings section and the title of the messages.
QString TituloPrograma();
ctl::JogoDePalavras Jogo();

class Rodir : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int Largura = 634;
    static constexpr int Altura = 436;
    static constexpr std::array<int, ctl::NumAssentos> EsquerdaPainel = {16, 136, 256, 376, 496};

    explicit Rodir(ModuloRodir& modulo);
    ~Rodir() override;

    // Settings read, a first game set up, the window shown with its play area.
    void Form_Load();

    // ---- The game's procedures ----
    void CriarJogo();
    void ProximoJogador();
    void FinalizarJogo(const QString& texto);
    void AniVenceu(int assento);
    void AniBranco(int assento);
    void ExibirTempo();
    // False when no word could be drawn: the program has been told to end.
    bool SortearPalavra();
    void LimparLetras();
    void LetraPress(int letra);

    // ---- Handlers ----
    void Form_KeyPress(int KeyAscii);
    void Timer1_Timer();
    void Picture1_MouseDown(int Button, int Shift, double X, double Y);
    void Picture5_MouseDown(int Button, int Shift, double X, double Y);
    void Picture7_Click();
    void Picture8_Click();
    void menuJogoNovo_Click();
    void menuJogoSair_Click();
    void menuAjudaAutor_Click();

    QAction* Acao(const QString& nome) const;
    bool Maximizada() const { return maximizada_; }
    ModuloRodir& Modulo() { return modulo_; }

    // ---- Controls ----
    plat::PictureBox* Fundo = nullptr;     // the window's own surface: the play area
    plat::PictureBox* Picture1 = nullptr;  // letter board
    plat::PictureBox* Picture5 = nullptr;  // turn marker, the vulture
    std::array<plat::PictureBox*, ctl::NumAssentos> Picture6{};
    plat::PictureBox* Picture7 = nullptr;  // word strip
    plat::PictureBox* Picture8 = nullptr;  // hint tab
    plat::PictureBox* Picture9 = nullptr;  // turn clock
    QLabel* Label1 = nullptr;              // hint text
    plat::TimerControl Timer1;

    // The pictures the drawings are copied from.
    plat::Picture Picture2, Picture3, Picture4, Picture10, picDica, picDicaAberta, FiguraVenceu;
    std::array<plat::Picture, 2> Image3;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CriarControles();
    void CriarMenus();
    void DesenharAreaDeJogo();
    void ImprimirMascara();
    void DesenharTeclaAfundada(int letra);
    void MoverMarcador();
    void Animar(int assento, int linha, int x, int y, int pausa, bool pausaNoFim);
    void MostrarDica();
    void Jogar(const Jogada& jogada);
    void Erro(const Jogada& jogada);
    // Counts the game's open dialogs and message boxes, which restart the clock themselves.
    int MsgBoxDoJogo(const QString& texto, int flags, const QString& titulo);
    int ModalDoJogo(QWidget* janela);
    static std::int64_t Agora();

    ModuloRodir& modulo_;
    ctl::JogoDePalavras jogo_;
    bool maximizada_ = false;
    int dialogosAbertos_ = 0;
    // Every key of the window first, as the runtime's KeyPreview.
    std::unique_ptr<ctl::PreVisualizacaoTeclas> teclas_;
};

}  // namespace rodir
