// The hall of fame: the three levels' holders and times of one variant, chosen with three check boxes.
// A plain window over the main one, which it disables while it is open.
#pragma once

#include <QWidget>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tessalyne {

class Tessalyne;

class HallFama : public QWidget {
    Q_OBJECT
public:
    explicit HallFama(Tessalyne& principal);

    // Reads the table and shows the current options' variant; false when the table could not be read.
    bool Form_Load();
    void ExibirNomes();
    // The variant the three boxes name.
    int Variante() const;

    QCheckBox* Check1 = nullptr;
    QCheckBox* Check2 = nullptr;
    QCheckBox* Check3 = nullptr;
    // Text1..Text3 the holders, Text4..Text6 the times, of levels 1 to 3.
    std::array<QLineEdit*, 6> Texto{};
    QPushButton* Command1 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Tessalyne& principal_;
};

}  // namespace tessalyne
