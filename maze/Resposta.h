// The solution window: a miniature of each player's solution walk, closed by any key or a click.
#pragma once

#include <QWidget>

#include "maze/ModRavazuziv.h"

namespace plat {
class PictureBox;
}

namespace ravazuziv {

class Resposta : public QWidget {
    Q_OBJECT
public:
    Resposta(const ModRavazuziv& modulo, QWidget* dono);

    // Draws the miniature, once per opening.
    void Form_Load() { DesenharCaminho(); }
    void DesenharCaminho();
    void Form_KeyDown() { close(); }
    void Picture1_Click() { close(); }

    plat::PictureBox* Picture1 = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    const ModRavazuziv& modulo_;
};

}  // namespace ravazuziv
