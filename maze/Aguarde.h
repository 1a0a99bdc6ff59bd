// The wait window shown while a maze is made: an animation and a progress box, kept current by Aguardar.
#pragma once

#include <QImage>
#include <QWidget>

class QLabel;

namespace plat {
class PictureBox;
}

namespace ravazuziv {

struct ModRavazuziv;

class Aguarde : public QWidget {
    Q_OBJECT
public:
    Aguarde(ModRavazuziv& modulo, QWidget* dono);
    ~Aguarde() override;

    // 2 starts the display, 0 makes one step (at most one frame every 0.15 s), 1 finishes it. Answers 1 once the
    // last frame (about 30 seconds of steps) has been reached, else 0.
    int Aguardar(int Modo);
    // Centres the window over the owner's frame.
    void Centralizar(const QWidget& dono);

    QLabel* Label1 = nullptr;
    plat::PictureBox* Picture2 = nullptr;  // the animation
    plat::PictureBox* Picture3 = nullptr;  // the progress box
    QImage Picture1;                       // the strip of three frames

private:
    void Form_Load();

    ModRavazuziv& modulo_;
};

}  // namespace ravazuziv
