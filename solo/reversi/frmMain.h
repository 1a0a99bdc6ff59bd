// The reversi main window: the board, the label-buttons, the menus, the game flow and the hint.
#pragma once

#include <QMainWindow>

#include <array>
#include <cstdint>
#include <optional>

#include "platform/Ampulheta.h"
#include "platform/Picture.h"
#include "platform/Services.h"
#include "solo/reversi/ControlesReversi.h"
#include "solo/reversi/ReversiModulo.h"
#include "solo/reversi/modDisplay.h"

class QAction;

namespace plat {
class PictureBox;
}

namespace reversi {

// "Orlim Quarvenich - " and the program's title.
QString TituloJanela();

inline constexpr int LarguraTela = 537;
inline constexpr int AlturaTela = 394;
// Top left of square s: 41 pixels a square, the first at (21, 21).
constexpr int EsquerdaCasa(int s) { return 21 + 41 * (s % 8); }
constexpr int TopoCasa(int s) { return 21 + 41 * (s / 8); }

inline constexpr plat::OleColor VerdeEscuro = plat::RGB(0, 128, 0);
inline constexpr plat::OleColor VerdeGrade = plat::RGB(0, 192, 0);
inline constexpr plat::OleColor VerdeClaro = plat::RGB(128, 255, 128);
inline constexpr plat::OleColor Vermelho = plat::RGB(255, 0, 0);
inline constexpr plat::OleColor Laranja = plat::RGB(255, 128, 0);

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(ReversiModulo& modulo);
    ~frmMain() override;

    void Form_Load();
    void Form_Unload();
    void Form_KeyDown(int KeyCode, int Shift);

    void ReiniciarTabuleiro();
    void DesenharTabuleiro();
    void imgBlock_Click(std::int16_t Index);
    void lblNew_Click();
    void mnuJogoNovo_Click() { lblNew_Click(); }
    void lblPlayer_Click(int Index);
    void lblSuggest_Click();
    void lblQuit_Click();
    void mnuJogoSair_Click() { lblQuit_Click(); }
    void mnuConfigurarExibirPotenciais_Click();
    void mnuAjudaAutor_Click();
    void tmrSlide_Timer();
    void tmrInfo_Timer();
    void tmrSuggest_Timer();
    void GameOver();
    void CheckMenu();
    void TesteSemMovimentos();
    void TesteAI_LateralDireita();
    // The computer's move: the pauses, the marked square, then the move as a click on it.
    void JogadaComputador();

    // True once the window has closed: whatever was running below the closing plays and draws nothing more.
    bool Descarregada() const { return descarregada_; }
    ReversiModulo& Modulo() { return modulo_; }

    // ---- Controls ----
    plat::PictureBox* Tela = nullptr;  // the window's surface with the painted board
    std::array<Imagem*, NumCasas> imgBlock{};
    std::array<plat::Picture, 8> imgJogo;  // 1 to 7
    Imagem* imgTurn = nullptr;
    Imagem* imgWhiteScore = nullptr;
    Imagem* imgBlackScore = nullptr;
    Rotulo* lblNew = nullptr;
    Rotulo* lblQuit = nullptr;
    Rotulo* lblPlayers = nullptr;
    std::array<Rotulo*, 2> lblPlayer{};
    Rotulo* lblTurn = nullptr;
    Rotulo* lblScore = nullptr;
    Rotulo* lblWhiteScore = nullptr;
    Rotulo* lblBlackScore = nullptr;
    Rotulo* lblSuggest = nullptr;
    Rotulo* lblInfo = nullptr;
    Forma* shNew = nullptr;
    Forma* shQuit = nullptr;
    Forma* shSuggest = nullptr;
    Forma* shInfo = nullptr;
    Forma* Shape1 = nullptr;
    Forma* shpJogadorAtual = nullptr;
    Forma* lneJogadorAtual = nullptr;
    Forma* shpPontos = nullptr;
    Forma* lnePontos = nullptr;
    Forma* lnDivider = nullptr;
    TextoTela* picPontos = nullptr;  // the run-time text printed over the board
    plat::TimerControl tmrSlide;
    plat::TimerControl tmrInfo;
    plat::TimerControl tmrSuggest;
    QAction* mnuJogoNovo = nullptr;
    QAction* mnuJogoSair = nullptr;
    QAction* mnuConfigurarExibirPotenciais = nullptr;
    QAction* mnuAjudaAutor = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CriarControles();
    void CriarMenus();
    void Conectar();
    // The computer player's choice with the window's part: the developer's score print and the end of a game
    // without a legal square.
    std::int16_t EscolherJogada();
    // Shows on the square images what figuras_ holds.
    void MostrarFiguras();
    void MostrarPotenciaisJanela();
    void DesenharPedrasJanela();
    void MostrarCasa(int s, int figura);
    void MostrarVez();
    void MostrarJogo(bool visivel);
    // A game end found by the rules runs GameOver; false when the window closed there.
    bool FimDeJogo(bool fim);

    ReversiModulo& modulo_;
    FigurasCasas figuras_{};
    std::optional<plat::Ampulheta> ampulheta_;
    bool descarregada_ = false;
};

}  // namespace reversi
