// The options dialog "Criar o quebra-cabeça": level, border colour, piece size and fitting, before a new puzzle.
#pragma once

#include <QDialog>

#include "jigsaw/DazoveModulo.h"
#include "platform/Colors.h"

class CommonDialogCls;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace dazove {

class frmGerar : public QDialog {
    Q_OBJECT
public:
    frmGerar(DazoveModulo& modulo, CommonDialogCls& dialogo, QWidget* owner);

    void Form_Load();
    void btnBorda_Click();
    void btnOk_Click();
    void btnCancelar_Click();

    // The colour the button shows, not yet taken.
    plat::OleColor CorBorda() const { return corBorda_; }

    QPushButton* btnOk = nullptr;
    QPushButton* btnCancelar = nullptr;
    QGroupBox* Frame1 = nullptr;
    QRadioButton* optFacil = nullptr;
    QRadioButton* optMedio = nullptr;
    QRadioButton* optDificil = nullptr;
    QPushButton* btnBorda = nullptr;
    QCheckBox* chkPequenas = nullptr;
    QCheckBox* chkAdaptar = nullptr;

private:
    void PintarBorda();

    DazoveModulo& modulo_;
    CommonDialogCls& dialogo_;
    plat::OleColor corBorda_ = 0;
};

}  // namespace dazove
