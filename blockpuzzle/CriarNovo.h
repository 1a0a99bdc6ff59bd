// The new-game dialog: the level, locked pieces, fixed rotation and symbols, the search's bar and its cancel.
// A plain window over the main one, which it disables while it is open.
#pragma once

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace ctl {
class ProgressBarCtl;
}

namespace tessalyne {

class Tessalyne;

class CriarNovo : public QWidget {
    Q_OBJECT
public:
    explicit CriarNovo(Tessalyne& principal);

    // Shows the dialog on the current options and disables the main window.
    void Form_Load();
    void Option_Click(int nivel);
    void Command1_Click();
    void Command2_Click();
    // True when the dialog may close (it then enables the main window); during a search only asks to cancel.
    bool Form_Unload();

    QGroupBox* Frame1 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QRadioButton* Option3 = nullptr;
    QCheckBox* Check1 = nullptr;
    QCheckBox* Check2 = nullptr;
    QCheckBox* Check3 = nullptr;
    ctl::ProgressBarCtl* ProgressBar1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Tessalyne& principal_;
};

}  // namespace tessalyne
