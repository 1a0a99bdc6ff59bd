// The progress window of the crossword generator: progress, a turning disc and the cancel button.
#pragma once

#include <QImage>
#include <QWidget>

namespace ctl {
class ProgressBarCtl;
class XPButtonCtl;
}

namespace plat {
class PictureBox;
}

namespace zadorira {

struct ZadoriraModulo;

class Criando : public QWidget {
    Q_OBJECT
public:
    // Modeless beside its owner; it is a window of its own so that disabling the owner leaves it working.
    Criando(ZadoriraModulo& modulo, QWidget* dono);
    ~Criando() override;

    // Centres the window on its owner and sets the progress to 0.
    void Form_Load();
    // Copies frame f (0..2) of the animation strip into the disc picture.
    void PintarQuadro(int f);
    void SetProgresso(int valor);
    int Progresso() const { return progresso_; }

    ctl::ProgressBarCtl* ProgressBar1 = nullptr;
    plat::PictureBox* picDisco = nullptr;
    ctl::XPButtonCtl* Command1 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Command1_Click();

    ZadoriraModulo& modulo_;
    QWidget* dono_;
    QImage picAni_;
    int progresso_ = 0;
};

}  // namespace zadorira
