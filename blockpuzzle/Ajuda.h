// The help window: one annotated picture of the main window, laid over it, gone at a click or when it loses
// the focus.
#pragma once

#include <QPixmap>
#include <QWidget>

namespace tessalyne {

class Ajuda : public QWidget {
public:
    explicit Ajuda(QWidget* principal);
    // Lies over the main window (maximised with it) and shows.
    void Form_Load();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* principal_;
    QPixmap figura_;
};

}  // namespace tessalyne
