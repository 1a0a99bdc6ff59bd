// The unscrambler's main window: the shuffled word, the hint, the balloon strip with the seats' names and
// key buttons, the menus and the hint timer.
#pragma once

#include <QLabel>
#include <QMainWindow>
#include <memory>

#include <array>
#include <functional>

#include "controls/ConfiguracaoPalavras.h"
#include "controls/PreVisualizacaoTeclas.h"
#include "platform/Picture.h"
#include "platform/Services.h"
#include "wordgames/unscrambler/ShuffrelModulo.h"

class QAction;

namespace plat {
class PictureBox;
}

namespace shuffrel {

// "Orlim Quarvenich - Word Shuffrel 4.0".
QString TituloJanela();

// A label that reports a click, as the runtime's labels and images did; a disabled one takes none.
class RotuloClicavel : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> aoClicar;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

class frmShuffrel : public QMainWindow {
    Q_OBJECT
public:
    explicit frmShuffrel(ModuleShuffrel& modulo);
    ~frmShuffrel() override;

    // Surfaces, the maximised start on a 480-pixel screen, the settings and the first game. False when the
    // program had to end (settings or word file).
    bool Form_Load();

    // ---- The game's procedures ----
    void LimparTela();
    void CheckMenu();
    // False when the word file failed and the program ends.
    bool NovaPalavra();
    void ExibirDica();
    void TeclaPress(int Tmp1);
    void AniBalao(const QString& lista);

    // ---- Handlers ----
    // A typed character: the seat keys.
    void Form_KeyPress(const QString& texto);
    void Form_KeyDown(int KeyCode, int Shift);
    void lblPalavra_Click();
    void Timer1_Timer();
    void menuJogoNovo_Click();
    void menuJogoExibirDica_Click();
    void menuJogoSair_Click();
    void menuAjudaAutor_Click();

    QAction* Acao(const QString& nome) const;
    // A seat is in play while its name label is enabled.
    bool EmJogo(int assento) const;

    // ---- Controls ----
    QLabel* Label3 = nullptr;
    QLabel* Image1 = nullptr;
    RotuloClicavel* lblPalavra = nullptr;
    QLabel* imgDica = nullptr;
    QLabel* Label1 = nullptr;
    plat::PictureBox* picTela = nullptr;
    plat::PictureBox* picAni = nullptr;
    std::array<RotuloClicavel*, ctl::NumAssentos> lblNome{};
    std::array<RotuloClicavel*, ctl::NumAssentos> imgBtn{};
    plat::TimerControl Timer1;

    ModuleShuffrel& Modulo() { return modulo_; }
    const ctl::JogoDePalavras& Jogo() const { return jogo_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CriarControles();
    void CriarMenus();
    QString CaminhoPalavras() const;

    ModuleShuffrel& modulo_;
    ctl::JogoDePalavras jogo_;
    std::array<plat::Picture, 4> imgSacos_;
    std::array<plat::Picture, 6> imgAni_;
    QImage faixaDigitos_;
    QImage trofeu_;
    // Set once the program has been told to end; nothing more runs.
    bool encerrado_ = false;
    // Every key of the window first, as the runtime's KeyPreview.
    std::unique_ptr<ctl::PreVisualizacaoTeclas> teclas_;
};

}  // namespace shuffrel
