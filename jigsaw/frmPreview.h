// The preview "Visualizar": the whole picture at 24 pixels a cell, closed by any click, key or leaving it.
#pragma once

#include <QWidget>

#include "jigsaw/DazoveModulo.h"

namespace plat {
class PictureBox;
}

namespace dazove {

class frmPreview : public QWidget {
    Q_OBJECT
public:
    frmPreview(DazoveModulo& modulo, const plat::PictureBox& miniatura, QWidget* owner);

    // Places and sizes the window for the grid and draws the thumbnail once.
    void Form_Load();
    void Form_Click();
    void Form_KeyDown();
    void Form_Deactivate();

    plat::PictureBox* Fundo = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Form_Unload();

    DazoveModulo& modulo_;
    const plat::PictureBox& miniatura_;
    bool fechado_ = false;
};

}  // namespace dazove
