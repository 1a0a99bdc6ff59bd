// The status bar's property page: the panels one at a time, with insert, delete, copy, picture and colour,
// beside the bar's font and colours, applied with OK or Apply.
#pragma once

#include <QDialog>

#include <optional>

#include "platform/Colors.h"
#include "platform/Font.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace plat {
class PictureBox;
}

namespace sb {

class StatusBarCtl;

class StatusBarPag : public QDialog {
    Q_OBJECT
public:
    // Opens on bar, as the environment selecting it would.
    explicit StatusBarPag(StatusBarCtl* bar, QWidget* parent = nullptr);

    // The page's events.
    void SelectionChanged();
    void ApplyChanges();

    bool Changed() const { return changed_; }
    int CurrentPanel() const { return currentPanel_; }

private:
    void SetChanged(bool changed);
    void MarcarAlterado() { SetChanged(true); }
    QWidget* MontarPaineis();
    QWidget* MontarFonte();
    QWidget* MontarCores();
    void LoadPanel(int n);
    void FillCopyFromList();
    static void SelectItemData(QComboBox* list, int value);
    void AtualizarIndice();
    void DefinirFaixa(int minimo, int maximo);
    void AplicarTudo();

    void hsb_Change();
    void cbCopyFrom_Click(int index);
    void cbPanelType_Click(int index);
    void cbSpacing_Click(int index);
    void cmdInsertPanel_Click();
    void cmdDelete_Click();
    void cmdOpenDlg_Click();
    void cmdDelPanelsPicture_Click();
    void lblPBckgColor_Click();
    void MostrarCor(QLabel* label, plat::OleColor cor);

    StatusBarCtl* selectedBar_;
    int currentPanel_ = 0;
    bool navigating_ = false;
    bool changed_ = false;

    QLabel* lblIndex_;
    QScrollBar* hsb_;
    QPushButton* cmdInsertPanel_;
    QPushButton* cmdDelete_;
    QComboBox* cbCopyFrom_;
    QComboBox* cbPanelType_;
    QComboBox* cbTextAlignment_;
    QLineEdit* txt_[5];
    QCheckBox* chkEnabled_;
    QCheckBox* chkVisible_;
    QCheckBox* chkBold_;
    plat::PictureBox* picPanel_;
    QPushButton* cmdOpenDlg_;
    QPushButton* cmdDelPanelsPicture_;
    QRadioButton* optIconSize_[2];
    QComboBox* cbPPalignment_;
    QLabel* lblPBckgColor_;
    plat::OleColor corFundo_ = 0;
    QComboBox* cbGradient_;
    QComboBox* cbSpacing_;
    QComboBox* cbOuterEge_;
    QComboBox* cbInnerEdge_;
    QDialogButtonBox* botoes_ = nullptr;

    // The font and colour tabs: what OK or Apply gives the bar.
    plat::Font fonte_;
    QLabel* lblFonte_;
    plat::OleColor cores_[4] = {};
    QLabel* lblCores_[4] = {};
};

}  // namespace sb
