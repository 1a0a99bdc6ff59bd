// The how-to-play window: a white panel with a small picture, the rules in eight lines, and OK.
#pragma once

#include <QDialog>
#include <QStringList>

class QPushButton;

namespace pinolo {

// The eight lines, in order.
QStringList LinhasComoJogar();

class ComoJogar : public QDialog {
    Q_OBJECT
public:
    explicit ComoJogar(QWidget* owner);
    QPushButton* btnOK() const { return btnOK_; }

private:
    QPushButton* btnOK_ = nullptr;
};

}  // namespace pinolo
