// Draws the memory game's two picture sets, its check mark and icon, and synthesises its sounds into the assets
// folder.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtEndian>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

#include "controls/tools/ArquivosRecurso.h"

namespace {

QString pasta;
constexpr double Pi = 3.14159265358979323846;

void Gravar(const QByteArray& bytes, const QString& nome) {
    QFile f(pasta + "/" + nome);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(nome));
        std::exit(1);
    }
}

void SalvarFigura(const QImage& img, const QString& nome) {
    if (!img.save(pasta + "/" + nome)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(nome));
        std::exit(1);
    }
}

// A small fixed generator, so that every run draws and sounds the same.
struct Sementes {
    std::uint32_t estado;
    double Proximo() {
        estado = estado * 1664525u + 1013904223u;
        return (estado >> 8) / double(1 << 24);
    }
};

QColor Escurecer(QColor c, int f = 150) { return c.darker(f); }

// ---- first set: fruits and vegetables on a cream card ----

void Brilho(QPainter& p, QPointF c, double r) {
    QRadialGradient g(c, r);
    g.setColorAt(0, QColor(255, 255, 255, 170));
    g.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

void Bola(QPainter& p, QPointF c, double rx, double ry, QColor cor) {
    QRadialGradient g(c - QPointF(rx * 0.35, ry * 0.35), std::max(rx, ry) * 1.3);
    g.setColorAt(0, cor.lighter(135));
    g.setColorAt(1, Escurecer(cor, 160));
    p.setPen(QPen(Escurecer(cor, 230), 1.2));
    p.setBrush(g);
    p.drawEllipse(c, rx, ry);
}

void Folha(QPainter& p, QPointF base, double angulo, double tamanho, QColor cor = QColor(60, 150, 50)) {
    p.save();
    p.translate(base);
    p.rotate(angulo);
    QPainterPath f;
    f.moveTo(0, 0);
    f.cubicTo(tamanho * 0.3, -tamanho * 0.45, tamanho * 0.8, -tamanho * 0.4, tamanho, 0);
    f.cubicTo(tamanho * 0.8, tamanho * 0.4, tamanho * 0.3, tamanho * 0.45, 0, 0);
    p.setPen(QPen(Escurecer(cor), 1));
    p.setBrush(cor);
    p.drawPath(f);
    p.drawLine(QPointF(0, 0), QPointF(tamanho * 0.85, 0));
    p.restore();
}

void Cabo(QPainter& p, QPointF a, QPointF b) {
    p.setPen(QPen(QColor(100, 65, 30), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath c;
    c.moveTo(a);
    c.quadTo((a + b) / 2 + QPointF(3, 0), b);
    p.drawPath(c);
}

void Sementinhas(QPainter& p, const std::vector<QPointF>& pontos, QColor cor, double r = 1.1) {
    p.setPen(Qt::NoPen);
    p.setBrush(cor);
    for (const QPointF& q : pontos) p.drawEllipse(q, r, r * 1.4);
}

using Desenho = std::function<void(QPainter&)>;

std::vector<Desenho> Frutas() {
    return {
        // 1 red apple
        [](QPainter& p) {
            Bola(p, {36, 36}, 20, 19, QColor(215, 30, 35));
            Cabo(p, {36, 20}, {38, 11});
            Folha(p, {38, 14}, -20, 15);
            Brilho(p, {28, 28}, 6);
        },
        // 2 pear
        [](QPainter& p) {
            QPainterPath pera;
            pera.moveTo(36, 12);
            pera.cubicTo(44, 12, 44, 26, 50, 34);
            pera.cubicTo(58, 46, 50, 58, 36, 58);
            pera.cubicTo(22, 58, 14, 46, 22, 34);
            pera.cubicTo(28, 26, 28, 12, 36, 12);
            QLinearGradient g(20, 20, 52, 58);
            g.setColorAt(0, QColor(215, 225, 80));
            g.setColorAt(1, QColor(150, 170, 40));
            p.setPen(QPen(QColor(110, 120, 30), 1.2));
            p.setBrush(g);
            p.drawPath(pera);
            Cabo(p, {36, 13}, {34, 5});
            Brilho(p, {29, 40}, 5);
        },
        // 3 cherries
        [](QPainter& p) {
            p.setPen(QPen(QColor(70, 120, 40), 2));
            p.setBrush(Qt::NoBrush);
            QPainterPath c;
            c.moveTo(24, 40);
            c.quadTo(30, 18, 42, 8);
            c.moveTo(48, 44);
            c.quadTo(46, 22, 42, 8);
            p.drawPath(c);
            Folha(p, {42, 9}, 10, 13);
            Bola(p, {23, 45}, 10, 10, QColor(180, 10, 40));
            Bola(p, {47, 48}, 10, 10, QColor(180, 10, 40));
            Brilho(p, {20, 42}, 3);
            Brilho(p, {44, 45}, 3);
        },
        // 4 banana
        [](QPainter& p) {
            QPainterPath b;
            b.moveTo(12, 24);
            b.cubicTo(18, 52, 48, 58, 62, 38);
            b.cubicTo(50, 48, 26, 46, 18, 22);
            b.closeSubpath();
            QLinearGradient g(20, 30, 50, 56);
            g.setColorAt(0, QColor(255, 235, 70));
            g.setColorAt(1, QColor(225, 180, 20));
            p.setPen(QPen(QColor(150, 110, 10), 1.2));
            p.setBrush(g);
            p.drawPath(b);
            p.setPen(QPen(QColor(90, 60, 20), 3, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(13, 23), QPointF(15, 18));
            p.drawPoint(QPointF(62, 38));
        },
        // 5 grapes
        [](QPainter& p) {
            const QPointF bagos[] = {{26, 22}, {36, 22}, {46, 22}, {31, 31}, {41, 31}, {26, 40},
                                     {36, 40}, {46, 40}, {31, 49}, {41, 49}, {36, 57}};
            for (const QPointF& b : bagos) Bola(p, b, 6, 6, QColor(110, 40, 140));
            Cabo(p, {36, 17}, {38, 8});
            Folha(p, {37, 12}, -160, 14, QColor(80, 160, 60));
        },
        // 6 orange
        [](QPainter& p) {
            Bola(p, {36, 36}, 21, 21, QColor(250, 140, 20));
            Sementinhas(p, {{26, 30}, {44, 28}, {30, 46}, {46, 44}, {38, 38}, {22, 40}}, QColor(220, 110, 10), 0.9);
            Folha(p, {36, 16}, -40, 13);
            Brilho(p, {28, 28}, 6);
        },
        // 7 lemon
        [](QPainter& p) {
            QPainterPath l;
            l.moveTo(10, 36);
            l.cubicTo(16, 16, 56, 16, 62, 36);
            l.cubicTo(56, 56, 16, 56, 10, 36);
            QLinearGradient g(20, 20, 50, 56);
            g.setColorAt(0, QColor(255, 245, 90));
            g.setColorAt(1, QColor(225, 200, 20));
            p.setPen(QPen(QColor(170, 150, 10), 1.2));
            p.setBrush(g);
            p.drawPath(l);
            Brilho(p, {28, 30}, 5);
        },
        // 8 strawberry
        [](QPainter& p) {
            QPainterPath m;
            m.moveTo(36, 60);
            m.cubicTo(18, 48, 10, 22, 24, 18);
            m.cubicTo(30, 16, 42, 16, 48, 18);
            m.cubicTo(62, 22, 54, 48, 36, 60);
            QLinearGradient g(20, 18, 50, 58);
            g.setColorAt(0, QColor(240, 50, 60));
            g.setColorAt(1, QColor(170, 10, 30));
            p.setPen(QPen(QColor(130, 10, 20), 1.2));
            p.setBrush(g);
            p.drawPath(m);
            Sementinhas(p, {{26, 27}, {36, 25}, {46, 27}, {30, 36}, {42, 36}, {36, 45}, {26, 40}, {46, 40}, {36, 53}},
                        QColor(255, 230, 120));
            for (int i = 0; i < 5; ++i) Folha(p, QPointF(36, 18), -170 + i * 40, 11);
        },
        // 9 watermelon slice
        [](QPainter& p) {
            QPainterPath casca;
            casca.moveTo(8, 22);
            casca.arcTo(QRectF(8, -6, 56, 56), 180, 180);
            casca.closeSubpath();
            p.setPen(QPen(QColor(20, 90, 30), 1));
            p.setBrush(QColor(40, 140, 50));
            p.drawPath(casca);
            QPainterPath polpa;
            polpa.moveTo(12, 22);
            polpa.arcTo(QRectF(12, -2, 48, 48), 180, 180);
            polpa.closeSubpath();
            p.setBrush(QColor(240, 60, 70));
            p.setPen(Qt::NoPen);
            p.drawPath(polpa);
            Sementinhas(p, {{24, 30}, {36, 36}, {48, 30}, {30, 40}, {42, 40}, {36, 28}}, QColor(30, 20, 20), 1.4);
        },
        // 10 pineapple
        [](QPainter& p) {
            for (int i = 0; i < 5; ++i) Folha(p, {36, 24}, -150 + i * 30, 18, QColor(50, 140, 60));
            p.setPen(QPen(QColor(140, 90, 20), 1.2));
            p.setBrush(QColor(230, 170, 40));
            p.drawEllipse(QPointF(36, 42), 15, 18);
            p.setPen(QPen(QColor(150, 100, 20), 1));
            p.setClipRegion(QRegion(21, 24, 31, 37, QRegion::Ellipse));
            for (int d = -40; d < 80; d += 8) {
                p.drawLine(QPointF(d, 24), QPointF(d + 40, 62));
                p.drawLine(QPointF(d + 40, 24), QPointF(d, 62));
            }
            p.setClipping(false);
        },
        // 11 plum
        [](QPainter& p) {
            Bola(p, {36, 38}, 18, 20, QColor(90, 30, 110));
            p.setPen(QPen(QColor(60, 20, 80), 1.2));
            p.drawArc(QRectF(30, 20, 12, 36), 90 * 16, 120 * 16);
            Cabo(p, {36, 19}, {40, 10});
            Brilho(p, {29, 30}, 5);
        },
        // 12 peach
        [](QPainter& p) {
            Bola(p, {36, 38}, 20, 19, QColor(250, 160, 110));
            QRadialGradient rubor(QPointF(46, 32), 14);
            rubor.setColorAt(0, QColor(230, 70, 70, 170));
            rubor.setColorAt(1, QColor(230, 70, 70, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(rubor);
            p.drawEllipse(QPointF(46, 32), 14, 14);
            p.setPen(QPen(QColor(200, 100, 70), 1.4));
            p.setBrush(Qt::NoBrush);
            p.drawArc(QRectF(22, 20, 18, 38), -60 * 16, 120 * 16);
            Folha(p, {36, 20}, -30, 14);
        },
        // 13 kiwi slice
        [](QPainter& p) {
            p.setPen(QPen(QColor(110, 80, 40), 3));
            p.setBrush(QColor(130, 190, 40));
            p.drawEllipse(QPointF(36, 34), 22, 22);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(235, 240, 200));
            p.drawEllipse(QPointF(36, 34), 6, 6);
            std::vector<QPointF> s;
            for (int i = 0; i < 14; ++i)
                s.emplace_back(36 + 10 * std::cos(i * 2 * Pi / 14), 34 + 10 * std::sin(i * 2 * Pi / 14));
            Sementinhas(p, s, QColor(20, 20, 10), 1.0);
        },
        // 14 coconut
        [](QPainter& p) {
            Bola(p, {36, 36}, 21, 20, QColor(120, 75, 40));
            p.setPen(QPen(QColor(80, 50, 25), 1));
            for (int i = 0; i < 9; ++i) p.drawLine(QPointF(20 + 4 * i, 20 + (i % 3)), QPointF(18 + 4 * i, 52 - (i % 2)));
            Sementinhas(p, {{30, 24}, {42, 24}, {36, 31}}, QColor(50, 30, 15), 2.2);
        },
        // 15 avocado half
        [](QPainter& p) {
            QPainterPath a;
            a.moveTo(36, 8);
            a.cubicTo(48, 8, 48, 26, 54, 38);
            a.cubicTo(60, 54, 48, 62, 36, 62);
            a.cubicTo(24, 62, 12, 54, 18, 38);
            a.cubicTo(24, 26, 24, 8, 36, 8);
            p.setPen(QPen(QColor(30, 70, 20), 2.5));
            p.setBrush(QColor(200, 220, 110));
            p.drawPath(a);
            Bola(p, {36, 44}, 10, 11, QColor(140, 80, 40));
        },
        // 16 mango
        [](QPainter& p) {
            QPainterPath m;
            m.moveTo(14, 30);
            m.cubicTo(14, 10, 50, 8, 58, 28);
            m.cubicTo(66, 50, 40, 62, 26, 54);
            m.cubicTo(16, 48, 14, 40, 14, 30);
            QLinearGradient g(14, 14, 58, 56);
            g.setColorAt(0, QColor(120, 180, 50));
            g.setColorAt(0.45, QColor(250, 190, 40));
            g.setColorAt(1, QColor(230, 70, 40));
            p.setPen(QPen(QColor(150, 80, 20), 1.2));
            p.setBrush(g);
            p.drawPath(m);
            Cabo(p, {20, 18}, {16, 10});
            Brilho(p, {30, 26}, 5);
        },
        // 17 blueberries
        [](QPainter& p) {
            const QPointF b[] = {{24, 42}, {46, 44}, {35, 26}, {36, 50}};
            for (const QPointF& c : b) {
                Bola(p, c, 11, 11, QColor(50, 70, 160));
                p.setPen(QPen(QColor(20, 30, 80), 1.5));
                p.drawLine(c + QPointF(-2, -7), c + QPointF(2, -7));
                p.drawLine(c + QPointF(0, -9), c + QPointF(0, -5));
            }
        },
        // 18 carrot
        [](QPainter& p) {
            for (int i = 0; i < 3; ++i) Folha(p, QPointF(36 + 4 * i, 16), -120 + i * 30, 14);
            QPainterPath c;
            c.moveTo(28, 16);
            c.lineTo(50, 16);
            c.quadTo(48, 40, 32, 60);
            c.quadTo(26, 40, 28, 16);
            QLinearGradient g(28, 16, 50, 16);
            g.setColorAt(0, QColor(250, 140, 30));
            g.setColorAt(1, QColor(210, 90, 10));
            p.setPen(QPen(QColor(170, 70, 10), 1.2));
            p.setBrush(g);
            p.drawPath(c);
            for (int i = 0; i < 4; ++i) p.drawLine(QPointF(32 + i, 24 + 9 * i), QPointF(40 + i, 23 + 9 * i));
        },
        // 19 tomato
        [](QPainter& p) {
            Bola(p, {36, 38}, 23, 18, QColor(235, 45, 30));
            for (int i = 0; i < 5; ++i) Folha(p, {36, 22}, -180 + i * 45, 10, QColor(40, 130, 40));
            Brilho(p, {26, 32}, 6);
        },
        // 20 eggplant
        [](QPainter& p) {
            QPainterPath b;
            b.moveTo(22, 18);
            b.cubicTo(34, 12, 40, 26, 52, 36);
            b.cubicTo(66, 50, 52, 64, 38, 56);
            b.cubicTo(26, 50, 14, 30, 22, 18);
            QLinearGradient g(22, 18, 56, 58);
            g.setColorAt(0, QColor(140, 60, 160));
            g.setColorAt(1, QColor(60, 20, 80));
            p.setPen(QPen(QColor(40, 10, 50), 1.2));
            p.setBrush(g);
            p.drawPath(b);
            p.setPen(QPen(QColor(50, 130, 40), 1));
            p.setBrush(QColor(70, 150, 60));
            p.drawPie(QRectF(12, 8, 20, 20), 200 * 16, 200 * 16);
            Brilho(p, {42, 44}, 5);
        },
        // 21 corn cob
        [](QPainter& p) {
            Folha(p, {30, 60}, -75, 44, QColor(110, 170, 60));
            p.setPen(QPen(QColor(190, 150, 20), 1));
            p.setBrush(QColor(250, 215, 60));
            p.drawEllipse(QPointF(38, 34), 9, 24);
            p.setPen(QPen(QColor(200, 160, 30), 0.8));
            for (int y = 14; y < 58; y += 4) p.drawLine(QPointF(30, y), QPointF(46, y));
            for (int x = 32; x < 46; x += 4) p.drawLine(QPointF(x, 12), QPointF(x, 56));
            Folha(p, {44, 62}, -105, 40, QColor(90, 150, 50));
        },
        // 22 lime slice
        [](QPainter& p) {
            p.setPen(QPen(QColor(40, 120, 30), 3));
            p.setBrush(QColor(225, 245, 170));
            p.drawEllipse(QPointF(36, 34), 22, 22);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(150, 210, 70));
            for (int i = 0; i < 8; ++i)
                p.drawPie(QRectF(17, 15, 38, 38), int((i * 45 + 4) * 16), 37 * 16);
            p.setBrush(QColor(225, 245, 170));
            p.drawEllipse(QPointF(36, 34), 3, 3);
        },
        // 23 pomegranate
        [](QPainter& p) {
            Bola(p, {36, 40}, 20, 19, QColor(160, 20, 40));
            QPolygonF coroa;
            coroa << QPointF(28, 24) << QPointF(30, 12) << QPointF(33, 18) << QPointF(36, 10) << QPointF(39, 18)
                  << QPointF(42, 12) << QPointF(44, 24);
            p.setPen(QPen(QColor(90, 10, 20), 1.2));
            p.setBrush(QColor(130, 20, 35));
            p.drawPolygon(coroa);
            Brilho(p, {28, 34}, 6);
        },
        // 24 red chilli
        [](QPainter& p) {
            QPainterPath c;
            c.moveTo(16, 20);
            c.cubicTo(24, 18, 30, 22, 34, 32);
            c.cubicTo(40, 46, 52, 52, 62, 56);
            c.cubicTo(46, 60, 30, 52, 22, 38);
            c.cubicTo(18, 32, 14, 26, 16, 20);
            QLinearGradient g(16, 20, 60, 56);
            g.setColorAt(0, QColor(240, 40, 30));
            g.setColorAt(1, QColor(160, 10, 10));
            p.setPen(QPen(QColor(120, 10, 10), 1.2));
            p.setBrush(g);
            p.drawPath(c);
            p.setPen(QPen(QColor(50, 130, 40), 3.2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(16, 20), QPointF(10, 10));
        },
    };
}

QImage CartaFruta(const Desenho& desenho) {
    QImage img(72, 64, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fundo(0, 0, 0, 64);
    fundo.setColorAt(0, QColor(255, 252, 240));
    fundo.setColorAt(1, QColor(242, 232, 205));
    p.fillRect(img.rect(), fundo);
    // A soft shadow under the fruit.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 30));
    p.drawEllipse(QPointF(36, 60), 20, 3);
    desenho(p);
    return img;
}

// ---- second set: flags flying on a pole against the sky ----

enum class Leiaute { Faixas3H, Faixas3V, Cruz, Diagonal, Disco, Estrela, Quadrante, Aspa, Triangulo, Faixas2H,
                     Quartos, Borda };

struct Bandeira {
    Leiaute leiaute;
    QColor a, b, c;
};

QPolygonF PoligonoEstrela(QPointF centro, double r) {
    QPolygonF s;
    for (int i = 0; i < 10; ++i) {
        const double ang = -Pi / 2 + i * Pi / 5, raio = i % 2 ? r * 0.42 : r;
        s << centro + QPointF(raio * std::cos(ang), raio * std::sin(ang));
    }
    return s;
}

void DesenharPano(QPainter& p, const Bandeira& b, QRectF r) {
    p.setPen(Qt::NoPen);
    const double w = r.width(), h = r.height(), x = r.x(), y = r.y();
    switch (b.leiaute) {
    case Leiaute::Faixas3H:
        for (int i = 0; i < 3; ++i) p.fillRect(QRectF(x, y + i * h / 3, w, h / 3 + 0.5), i == 0 ? b.a : i == 1 ? b.b : b.c);
        break;
    case Leiaute::Faixas3V:
        for (int i = 0; i < 3; ++i) p.fillRect(QRectF(x + i * w / 3, y, w / 3 + 0.5, h), i == 0 ? b.a : i == 1 ? b.b : b.c);
        break;
    case Leiaute::Cruz:
        p.fillRect(r, b.a);
        p.fillRect(QRectF(x + w * 0.28, y, h * 0.22, h), b.b);
        p.fillRect(QRectF(x, y + h * 0.39, w, h * 0.22), b.b);
        break;
    case Leiaute::Diagonal: {
        p.fillRect(r, b.a);
        QPolygonF t;
        t << r.topRight() << r.bottomRight() << r.bottomLeft();
        p.setBrush(b.b);
        p.drawPolygon(t);
        p.setPen(QPen(b.c, h * 0.12));
        p.drawLine(r.bottomLeft(), r.topRight());
        break;
    }
    case Leiaute::Disco:
        p.fillRect(r, b.a);
        p.setBrush(b.b);
        p.drawEllipse(r.center(), h * 0.3, h * 0.3);
        break;
    case Leiaute::Estrela:
        p.fillRect(r, b.a);
        p.setBrush(b.b);
        p.drawPolygon(PoligonoEstrela(r.center(), h * 0.4));
        break;
    case Leiaute::Quadrante:
        p.fillRect(QRectF(x, y, w, h / 2), b.a);
        p.fillRect(QRectF(x, y + h / 2, w, h / 2), b.b);
        p.fillRect(QRectF(x, y, w * 0.45, h * 0.55), b.c);
        p.setBrush(b.a == Qt::white ? QColor(Qt::yellow) : QColor(Qt::white));
        p.drawPolygon(PoligonoEstrela(QPointF(x + w * 0.225, y + h * 0.275), h * 0.18));
        break;
    case Leiaute::Aspa:
        p.fillRect(r, b.a);
        p.setPen(QPen(b.b, h * 0.2));
        p.drawLine(r.topLeft(), r.bottomRight());
        p.drawLine(r.bottomLeft(), r.topRight());
        break;
    case Leiaute::Triangulo: {
        p.fillRect(QRectF(x, y, w, h / 2), b.a);
        p.fillRect(QRectF(x, y + h / 2, w, h / 2), b.b);
        QPolygonF t;
        t << r.topLeft() << QPointF(x + w * 0.45, y + h / 2) << r.bottomLeft();
        p.setBrush(b.c);
        p.drawPolygon(t);
        break;
    }
    case Leiaute::Faixas2H:
        p.fillRect(QRectF(x, y, w, h / 2), b.a);
        p.fillRect(QRectF(x, y + h / 2, w, h / 2), b.b);
        p.setBrush(b.c);
        p.drawEllipse(QPointF(x + w * 0.72, y + h / 2), h * 0.18, h * 0.18);
        break;
    case Leiaute::Quartos:
        p.fillRect(QRectF(x, y, w / 2, h / 2), b.a);
        p.fillRect(QRectF(x + w / 2, y + h / 2, w / 2, h / 2), b.a);
        p.fillRect(QRectF(x + w / 2, y, w / 2, h / 2), b.b);
        p.fillRect(QRectF(x, y + h / 2, w / 2, h / 2), b.b);
        break;
    case Leiaute::Borda:
        p.fillRect(r, b.a);
        p.fillRect(r.adjusted(h * 0.16, h * 0.16, -h * 0.16, -h * 0.16), b.b);
        p.setBrush(b.c);
        p.drawPolygon(PoligonoEstrela(r.center(), h * 0.22));
        break;
    }
}

std::vector<Bandeira> Bandeiras() {
    const QColor vermelho(200, 20, 30), branco(250, 250, 250), azul(20, 60, 160), verde(20, 140, 60),
        amarelo(250, 205, 30), preto(25, 25, 25), laranja(240, 120, 20), celeste(90, 170, 230), vinho(120, 20, 50),
        roxo(100, 40, 140);
    return {
        {Leiaute::Faixas3H, vermelho, branco, azul},   {Leiaute::Faixas3V, verde, branco, vermelho},
        {Leiaute::Cruz, azul, amarelo, azul},          {Leiaute::Diagonal, verde, amarelo, preto},
        {Leiaute::Disco, branco, vermelho, branco},    {Leiaute::Estrela, vermelho, amarelo, vermelho},
        {Leiaute::Quadrante, vermelho, branco, azul},  {Leiaute::Aspa, azul, branco, azul},
        {Leiaute::Triangulo, preto, verde, vermelho},  {Leiaute::Faixas2H, branco, vermelho, azul},
        {Leiaute::Quartos, amarelo, preto, amarelo},   {Leiaute::Borda, vinho, branco, vinho},
        {Leiaute::Faixas3H, preto, vermelho, amarelo}, {Leiaute::Faixas3V, azul, amarelo, vermelho},
        {Leiaute::Cruz, vermelho, branco, vermelho},   {Leiaute::Diagonal, azul, vermelho, branco},
        {Leiaute::Disco, verde, vermelho, verde},      {Leiaute::Estrela, celeste, branco, celeste},
        {Leiaute::Quadrante, laranja, verde, roxo},    {Leiaute::Aspa, vermelho, amarelo, vermelho},
        {Leiaute::Triangulo, branco, celeste, amarelo}, {Leiaute::Faixas2H, celeste, branco, amarelo},
        {Leiaute::Quartos, verde, branco, verde},      {Leiaute::Borda, laranja, roxo, amarelo},
    };
}

QImage CartaBandeira(const Bandeira& b) {
    QImage img(72, 64, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ceu(0, 0, 0, 64);
    ceu.setColorAt(0, QColor(200, 228, 250));
    ceu.setColorAt(1, QColor(238, 246, 252));
    p.fillRect(img.rect(), ceu);
    // The pole with its gilt knob.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 100, 80));
    p.drawRect(QRectF(8, 8, 3, 54));
    p.setBrush(QColor(230, 190, 60));
    p.drawEllipse(QPointF(9.5, 7), 3, 3);
    // The cloth, waving a little: drawn straight, then bent column by column.
    QImage pano(52, 36, QImage::Format_ARGB32);
    pano.fill(Qt::transparent);
    {
        QPainter q(&pano);
        q.setRenderHint(QPainter::Antialiasing);
        DesenharPano(q, b, QRectF(0, 0, 52, 36));
    }
    for (int x = 0; x < 52; ++x) {
        const double onda = 2.0 * std::sin(x / 52.0 * 2 * Pi), luz = 1.0 + 0.12 * std::cos(x / 52.0 * 2 * Pi);
        for (int y = 0; y < 36; ++y) {
            QColor c = pano.pixelColor(x, y);
            c.setRgb(std::min(255, int(c.red() * luz)), std::min(255, int(c.green() * luz)),
                     std::min(255, int(c.blue() * luz)));
            p.setPen(c);
            p.drawPoint(QPointF(11.5 + x, 11.5 + y + onda));
        }
    }
    p.setPen(QPen(QColor(60, 60, 60, 90), 1));
    p.setBrush(Qt::NoBrush);
    return img;
}

// ---- the check mark and the icon ----

QImage CartaCerto() {
    QImage img(72, 64, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath v;
    v.moveTo(14, 34);
    v.lineTo(29, 50);
    v.cubicTo(36, 34, 46, 20, 60, 12);
    p.setPen(QPen(QColor(220, 20, 30), 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(v);
    return img;
}

QImage Icone(int lado, const QImage& maca) {
    QImage img(lado, lado, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const double m = lado / 48.0;
    // A card face down behind, tilted, and a card face up with the apple in front.
    p.save();
    p.translate(30 * m, 20 * m);
    p.rotate(14);
    p.setPen(QPen(QColor(30, 90, 90), std::max(1.0, m)));
    p.setBrush(QColor(100, 200, 200));
    p.drawRoundedRect(QRectF(-13 * m, -18 * m, 26 * m, 34 * m), 3 * m, 3 * m);
    p.restore();
    const QRectF frente(3 * m, 12 * m, 28 * m, 34 * m);
    p.setPen(QPen(QColor(90, 80, 60), std::max(1.0, m)));
    p.setBrush(QColor(255, 250, 236));
    p.drawRoundedRect(frente, 3 * m, 3 * m);
    p.drawImage(frente.adjusted(2 * m, 6 * m, -2 * m, -6 * m), maca, QRectF(10, 8, 52, 52));
    return img;
}

// ---- sounds ----

constexpr int Taxa = 22050;
using Amostras = std::vector<double>;

void Somar(Amostras& a, const Amostras& b, double inicio, double volume = 1) {
    const size_t d = size_t(inicio * Taxa);
    if (a.size() < d + b.size()) a.resize(d + b.size(), 0.0);
    for (size_t i = 0; i < b.size(); ++i) a[d + i] += volume * b[i];
}

// A flick of the card: a short hiss through a low-pass that opens and closes, then the soft slap on the table.
Amostras Virada(int n) {
    Sementes r{std::uint32_t(977 * n + 13)};
    const double segundos = 0.32 + 0.012 * n;
    Amostras s(size_t(segundos * Taxa), 0.0);
    double lp = 0, lp2 = 0;
    const double corte = 0.08 + 0.025 * (n % 5), sopro = 0.10 + 0.006 * n;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / Taxa;
        const double env = t < sopro ? std::sin(Pi * t / sopro) : 0.0;
        const double a = corte * (0.5 + env);
        lp += a * ((r.Proximo() * 2 - 1) - lp);
        lp2 += a * (lp - lp2);
        s[i] = lp2 * env * 2.2;
    }
    // The slap: a damped low tone, pitched per card.
    const double f = 140 + 18 * n, inicio = sopro * 0.9;
    for (size_t i = size_t(inicio * Taxa); i < s.size(); ++i) {
        const double t = double(i) / Taxa - inicio;
        s[i] += 0.5 * std::sin(2 * Pi * f * t) * std::exp(-t * 38) * std::min(1.0, t * 2000);
    }
    return s;
}

// A bell-like note: a few inharmonic partials decaying at their own rates.
Amostras Sino(double f, double segundos, double queda) {
    Amostras s(size_t(segundos * Taxa));
    const double parciais[][3] = {{1.0, 1.0, 1.0}, {2.01, 0.45, 1.6}, {3.02, 0.22, 2.4}, {4.17, 0.1, 3.5}};
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / Taxa;
        double v = 0;
        for (const auto& p : parciais) v += p[1] * std::sin(2 * Pi * f * p[0] * t) * std::exp(-t * queda * p[2]);
        s[i] = v * std::min(1.0, t * 400);
    }
    return s;
}

// A pair found: a quick rising figure on the bells, each sound in its own key.
Amostras Acerto(int n) {
    const double base[] = {523.25, 587.33, 659.25, 698.46};
    const double passos[][3] = {{1.0, 1.25, 1.5}, {1.0, 1.5, 2.0}, {1.0, 1.189, 1.498}, {1.0, 1.335, 1.782}};
    Amostras s;
    for (int k = 0; k < 3; ++k) Somar(s, Sino(base[n] * passos[n][k], 0.6, 5.5), 0.09 * k, k == 2 ? 0.9 : 0.7);
    return s;
}

// The cards turn face down: a sweep upward through a hiss, and a chord that opens the game.
Amostras Inicio() {
    Amostras s(size_t(1.1 * Taxa), 0.0);
    Sementes r{4242};
    double lp = 0, fase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / Taxa, env = std::sin(Pi * std::min(1.0, t / 0.7)) * (t < 0.7 ? 1 : 0);
        lp += (0.04 + 0.25 * t) * ((r.Proximo() * 2 - 1) - lp);
        fase += 2 * Pi * (220 + 500 * t * t) / Taxa;
        s[i] = env * (0.5 * lp + 0.35 * std::sin(fase));
    }
    for (double f : {392.0, 493.88, 587.33}) Somar(s, Sino(f, 0.6, 4.5), 0.5, 0.35);
    return s;
}

// The last pair: a short fanfare on the bells.
Amostras Fim() {
    const double notas[][3] = {{523.25, 0.0, 0.25},  {659.25, 0.16, 0.25}, {783.99, 0.32, 0.25},
                               {1046.5, 0.48, 0.6},  {783.99, 0.86, 0.25}, {1046.5, 1.02, 0.9}};
    Amostras s;
    for (const auto& n : notas) Somar(s, Sino(n[0], n[2] + 0.6, 3.2), n[1], 0.6);
    for (double f : {261.63, 329.63, 392.0}) Somar(s, Sino(f, 1.1, 2.2), 1.02, 0.3);
    return s;
}

void GravarWav(Amostras s, const QString& nome) {
    // Fades of 5 ms at both ends, then the peak brought to 70 % of full scale.
    const size_t fade = Taxa / 200;
    for (size_t i = 0; i < fade && i < s.size(); ++i) {
        s[i] *= double(i) / fade;
        s[s.size() - 1 - i] *= double(i) / fade;
    }
    double pico = 1e-9;
    for (double v : s) pico = std::max(pico, std::abs(v));
    QByteArray dados;
    for (double v : s) {
        char c[2];
        qToLittleEndian(qint16(std::lround(v / pico * 0.7 * 32767)), c);
        dados.append(c, 2);
    }
    QByteArray wav("RIFF");
    auto dupla = [&](quint32 v) {
        char c[4];
        qToLittleEndian(v, c);
        wav.append(c, 4);
    };
    auto palavra = [&](quint16 v) {
        char c[2];
        qToLittleEndian(v, c);
        wav.append(c, 2);
    };
    dupla(quint32(36 + dados.size()));
    wav.append("WAVEfmt ");
    dupla(16);
    palavra(1);
    palavra(1);
    dupla(Taxa);
    dupla(Taxa * 2);
    palavra(2);
    palavra(16);
    wav.append("data");
    dupla(quint32(dados.size()));
    wav.append(dados);
    Gravar(wav, nome);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: GerarRecursosVaraduz <assets folder>\n");
        return 2;
    }
    pasta = QString::fromLocal8Bit(argv[1]);
    for (const char* sub : {"/img", "/ico", "/sons"}) QDir().mkpath(pasta + sub);

    const auto frutas = Frutas();
    for (size_t i = 0; i < frutas.size(); ++i) SalvarFigura(CartaFruta(frutas[i]), QStringLiteral("img/%1.bmp").arg(101 + i));
    const auto bandeiras = Bandeiras();
    for (size_t i = 0; i < bandeiras.size(); ++i)
        SalvarFigura(CartaBandeira(bandeiras[i]), QStringLiteral("img/%1.bmp").arg(201 + i));
    SalvarFigura(CartaCerto(), QStringLiteral("img/125.bmp"));

    const QImage maca = CartaFruta(frutas[0]);
    const std::vector<QImage> icones = {Icone(16, maca), Icone(32, maca), Icone(48, maca)};
    Gravar(ferramentas::ArquivoIcone(icones), "ico/Varaduz.ico");
    SalvarFigura(icones.back(), "ico/Varaduz.png");

    for (int n = 1; n <= 13; ++n) GravarWav(Virada(n), QStringLiteral("sons/B%1.wav").arg(n, 2, 10, QLatin1Char('0')));
    for (int n = 0; n < 4; ++n) GravarWav(Acerto(n), QStringLiteral("sons/OK%1.wav").arg(n + 1));
    GravarWav(Inicio(), "sons/INICIO.wav");
    GravarWav(Fim(), "sons/FIM.wav");
    return 0;
}
