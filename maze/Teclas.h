// The key-help window: a picture of the movement keys that closes on any key or click.
#pragma once

#include <QDialog>

namespace ravazuziv {

class Teclas : public QDialog {
    Q_OBJECT
public:
    explicit Teclas(QWidget* dono);

    void Form_Click() { close(); }
    void Form_KeyDown(int KeyCode, int Shift) { close(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    QImage figura_;
};

}  // namespace ravazuziv
