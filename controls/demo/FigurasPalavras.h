// Pictures the word games' dialogs are shown with on the demo page and in the tests: a digit strip, a
// trophy and a crowned stick figure, drawn here.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPolygon>

#include <array>

#include "platform/Colors.h"

namespace ctl::demo {

// The ten digits in seven segments, digit d in the 12 x 21 pixels from x = 13 d, on fundo.
inline QImage FaixaDigitos(QColor tinta = Qt::black, QColor fundo = Qt::white) {
    QImage faixa(130, 21, QImage::Format_RGB32);
    faixa.fill(fundo);
    // Segments a to g: top, top right, bottom right, bottom, bottom left, top left, middle.
    static constexpr std::array<int, 10> segmentos = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    const std::array<QRect, 7> onde = {QRect(2, 0, 8, 2),  QRect(10, 2, 2, 8), QRect(10, 11, 2, 8), QRect(2, 19, 8, 2),
                                       QRect(0, 11, 2, 8), QRect(0, 2, 2, 8),  QRect(2, 9, 8, 3)};
    QPainter p(&faixa);
    for (int d = 0; d < 10; ++d)
        for (int s = 0; s < 7; ++s)
            if (segmentos[static_cast<size_t>(d)] & (1 << s)) p.fillRect(onde[static_cast<size_t>(s)].translated(13 * d, 0), tinta);
    return faixa;
}

// A gold cup on a dark base, 63 x 90, on the dialog's face colour.
inline QImage Trofeu(QColor fundo = plat::ToQColor(plat::vbButtonFace)) {
    QImage img(63, 90, QImage::Format_RGB32);
    img.fill(fundo);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ouro(230, 180, 40), sombra(170, 120, 20);
    p.setPen(QPen(sombra, 4));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRect(2, 10, 20, 26), 90 * 16, 180 * 16);
    p.drawArc(QRect(41, 10, 20, 26), -90 * 16, 180 * 16);
    p.setPen(QPen(sombra, 1));
    p.setBrush(ouro);
    p.drawChord(QRect(12, -30, 39, 84), 180 * 16, 180 * 16);
    p.drawRect(27, 54, 9, 14);
    p.drawRect(18, 66, 27, 6);
    p.setBrush(QColor(70, 40, 20));
    p.drawRect(12, 72, 39, 16);
    p.setPen(QPen(QColor(255, 240, 170), 3));
    p.drawLine(21, 18, 23, 40);
    return img;
}

// A stick figure with a crown, 36 x 50, on white; dark red and grey when it lost.
inline QImage Figura(bool perdeu = false, QColor fundo = Qt::white) {
    QImage img(36, 50, QImage::Format_RGB32);
    img.fill(fundo);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor traco = perdeu ? QColor(120, 120, 120) : QColor(20, 20, 20);
    p.setPen(QPen(traco, 2));
    p.drawEllipse(QRect(12, 10, 12, 12));
    p.drawLine(18, 22, 18, 36);
    p.drawLine(18, 26, 8, 32);
    p.drawLine(18, 26, 28, 32);
    p.drawLine(18, 36, 10, 48);
    p.drawLine(18, 36, 26, 48);
    if (perdeu) {
        p.setPen(QPen(QColor(180, 20, 20), 3));
        p.drawLine(4, 4, 32, 46);
        p.drawLine(32, 4, 4, 46);
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 180, 40));
        p.drawPolygon(QPolygon({QPoint(11, 9), QPoint(11, 2), QPoint(15, 6), QPoint(18, 1), QPoint(21, 6),
                                QPoint(25, 2), QPoint(25, 9)}));
    }
    return img;
}

}  // namespace ctl::demo
