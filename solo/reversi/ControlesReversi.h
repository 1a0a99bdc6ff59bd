// The window's lightweight controls: images that show a picture or nothing, shapes, lines and clickable labels.
#pragma once

#include <QLabel>
#include <QWidget>

#include <vector>

#include "platform/Colors.h"
#include "platform/Picture.h"

namespace reversi {

// The runtime's Image control: a picture at its top left, or nothing so that the window's drawing shows through.
class Imagem : public QWidget {
    Q_OBJECT
public:
    explicit Imagem(QWidget* parent);
    void SetPicture(const plat::Picture& figura, int numero);
    // The number of the imgJogo picture shown, 0 for none.
    int Numero() const { return numero_; }

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    plat::Picture figura_;
    int numero_ = 0;
    bool pressionada_ = false;
};

// The runtime's Shape: a rectangle or rounded rectangle, filled or only framed, with its border inside its bounds.
class Forma : public QWidget {
    Q_OBJECT
public:
    Forma(QWidget* parent, QRect geometria, bool arredondada);
    void SetFillColor(plat::OleColor cor);  // the inside; without it the shape is only a frame
    plat::OleColor FillColor() const { return preenchimento_; }
    void SetBorder(plat::OleColor cor, int largura);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool arredondada_;
    bool cheia_ = false;
    plat::OleColor preenchimento_ = 0;
    plat::OleColor borda_ = 0;
    int larguraBorda_ = 1;
};

// A label that reports the mouse going down and up and a click, as the runtime's labels did.
class Rotulo : public QLabel {
    Q_OBJECT
public:
    Rotulo(QWidget* parent, const QString& nome, QRect geometria, const QString& texto, const QString& fonte,
           double tamanho, bool negrito = false);

signals:
    void MouseDown();
    void MouseUp();
    void Click();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressionado_ = false;
};

// The window's run-time text over the board: printed on top of the squares, cleared as a whole, never clicked.
class TextoTela : public QWidget {
    Q_OBJECT
public:
    explicit TextoTela(QWidget* parent);
    void Cls();
    void Print(int x, int y, const QString& texto);
    struct Texto {
        int x, y;
        QString texto;
    };
    const std::vector<Texto>& Textos() const { return textos_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<Texto> textos_;
};

}  // namespace reversi
