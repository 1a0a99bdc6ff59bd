// The solution window: the board's letters as a plain grid, closed by a click or by leaving it.
#pragma once

#include <QWidget>

namespace plat {
class PictureBox;
}

namespace zadorira {

struct ZadoriraModulo;

class Respostas : public QWidget {
    Q_OBJECT
public:
    explicit Respostas(ZadoriraModulo& modulo);
    ~Respostas() override;

    // Places the window where it was last closed and draws the solution afresh.
    void Form_Load();
    void Form_Deactivate();
    void Picture1_Click();

    plat::PictureBox* Picture1 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Form_Unload();

    ZadoriraModulo& modulo_;
};

}  // namespace zadorira
