// The players dialog "Quem vai jogar?": one to three names before every game.
#pragma once

#include <array>
#include <functional>

#include "boardgames/fivedice/GeneralModulo.h"
#include "controls/DialogoJogadores.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace general {

class Jogadores : public ctl::DialogoJogadores {
    Q_OBJECT
public:
    // pararAnimacao stops the main window's idle timer at OK, before the dialog closes and the game starts.
    Jogadores(GeneralModulo& modulo, std::function<void()> pararAnimacao, QWidget* owner);
    ~Jogadores() override = default;

    void Text1_Change(int Index);
    void Command1_Click();

    std::array<QLabel*, NumeroDeAssentos> Label1{};
    std::array<QLineEdit*, NumeroDeAssentos> Text1{};

private:
    void Form_Load() override;
    void CriarControles() override;

    GeneralModulo& modulo_;
    std::function<void()> pararAnimacao_;
};

}  // namespace general
