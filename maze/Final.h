// The maze's end-of-game window: the trophy or a consolation picture, the result, "Deseja jogar novamente?",
// Sim and Não.
#pragma once

#include <QDialog>

#include <functional>

#include "maze/ModRavazuziv.h"

class QLabel;
class QPushButton;

namespace plat {
class Shape;
}

namespace ravazuziv {

class Final : public QDialog {
    Q_OBJECT
public:
    // The window loads over its owner with the trophy and the caption "Parabéns..."; descarregar closes the
    // program's other windows as it loads. Sim leaves Yes in modulo.Retorno; Não, Esc and the close box leave it.
    Final(QWidget* dono, ModRavazuziv& modulo, const QImage& trofeu, std::function<void()> descarregar);
    ~Final() override;

    void SetFigura(const QImage& figura);
    void Command1_Click();
    void Command2_Click();

    plat::Shape* Shape1 = nullptr;
    plat::Shape* Shape2 = nullptr;
    QLabel* Picture1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

protected:
    // A minimised owner takes the window away, as it does its other windows.
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Form_Load();

    ModRavazuziv& modulo_;
    std::function<void()> descarregar_;
};

}  // namespace ravazuziv
