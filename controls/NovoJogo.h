// The word games' new-game dialog: the five seats' names and the time limit.
#pragma once

#include <QDialog>

#include <array>
#include <functional>

#include "controls/ConfiguracaoPalavras.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace plat {
class TimerControl;
}

namespace ctl {

class NovoJogo : public QDialog {
    Q_OBJECT
public:
    static constexpr int Largura = 233;
    static constexpr int Altura = 193;

    // temporizador is the main window's timer, held while the dialog is open and started again when it closes
    // if a game runs; iniciarJogo starts the game at OK. The dialog is centred over janelaPrincipal.
    NovoJogo(const JogoDePalavras& jogo, ModuloPalavras& modulo, plat::TimerControl* temporizador,
             std::function<void()> iniciarJogo, QWidget* janelaPrincipal = nullptr);
    ~NovoJogo() override;

    // The open new-game dialog, or nullptr.
    static NovoJogo* Aberto();

    void Command1_Click();
    void Command2_Click();
    void Text1_Change(int Index);
    void VerOK();
    void done(int r) override;

    std::array<QLabel*, NumAssentos> Label1{};
    // The labels' shadows, one pixel right and down.
    std::array<QLabel*, NumAssentos> Label2{};
    std::array<QLineEdit*, NumAssentos> Text1{};
    QLabel* Label3 = nullptr;
    QComboBox* Combo1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void CriarControles();
    void Form_Load();
    void Form_Unload();

    JogoDePalavras jogo_;
    ModuloPalavras& modulo_;
    plat::TimerControl* temporizador_;
    std::function<void()> iniciarJogo_;
    bool descarregado_ = false;
};

}  // namespace ctl
