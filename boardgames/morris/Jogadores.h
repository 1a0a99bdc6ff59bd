// The players dialog "Quem vai Jogar?": the two names and the colours of their pieces, before every game.
#pragma once

#include <QImage>

#include <array>
#include <functional>

#include "boardgames/morris/ZudaroModulo.h"
#include "controls/DialogoJogadores.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace plat {
class PictureBox;
}

namespace zudaro {

class Jogadores : public ctl::DialogoJogadores {
    Q_OBJECT
public:
    // pecasPequenas is the main window's strip of small pieces; novoJogo starts the game at OK.
    Jogadores(ZudaroModulo& modulo, const QImage& pecasPequenas, std::function<void()> novoJogo, QWidget* owner);
    ~Jogadores() override;

    void Command3_Click(int Index);
    void Command4_Click(int Index);
    void ExibirCor(int Indice, int Passo);
    void Text1_Change(int Index);
    void Command1_Click();

    // The colour number a swatch's Tag holds.
    int Cor(int Index) const { return Picture1Tag[static_cast<size_t>(Index)]; }

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    std::array<QLineEdit*, 2> Text1{};
    std::array<QPushButton*, 2> Command3{};
    std::array<plat::PictureBox*, 2> Picture1{};
    std::array<QPushButton*, 2> Command4{};

private:
    void Form_Load() override;
    void CriarControles() override;

    ZudaroModulo& modulo_;
    const QImage& pecasPequenas_;
    std::function<void()> novoJogo_;
    std::array<int, 2> Picture1Tag{0, 1};
};

}  // namespace zudaro
