// The players dialog "Quem vai jogar?": one to three names before every game.
#pragma once

#include <QDialog>

#include <array>
#include <functional>

#include "boardgames/fivedice/GeneralModulo.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace general {

class Jogadores : public QDialog {
    Q_OBJECT
public:
    // pararAnimacao stops the main window's idle timer at OK, before the dialog closes and the game starts.
    Jogadores(GeneralModulo& modulo, std::function<void()> pararAnimacao, QWidget* owner);
    ~Jogadores() override;

    void Text1_Change(int Index);
    void Command1_Click();
    void Command2_Click();

    std::array<QLabel*, NumeroDeAssentos> Label1{};
    std::array<QLineEdit*, NumeroDeAssentos> Text1{};
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void CriarControles();

    GeneralModulo& modulo_;
    std::function<void()> pararAnimacao_;
};

}  // namespace general
