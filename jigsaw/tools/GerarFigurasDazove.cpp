// Draws the pictures of the jigsaw's three level folders: painted scenes as JPEG, one 24-bit BMP and one enhanced
// metafile per folder. Deterministic, so a rerun rewrites the same files.
#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <random>

#include "platform/AtomicFile.h"
#include "platform/Canvas.h"
#include "platform/Colors.h"
#include "platform/MetafileCanvas.h"

namespace {

constexpr double Pi = 3.14159265358979323846;

// The same numbers on every machine: the raw engine output, scaled by hand.
class Sorteio {
public:
    explicit Sorteio(std::uint32_t semente) : motor_(semente) {}
    double Entre(double a, double b) { return a + (b - a) * (static_cast<double>(motor_()) / 4294967296.0); }
    int Inteiro(int a, int b) { return a + static_cast<int>(motor_() % static_cast<std::uint32_t>(b - a + 1)); }

private:
    std::mt19937 motor_;
};

QColor Mistura(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

void Gradiente(QPainter& p, const QRectF& r, std::initializer_list<std::pair<double, QColor>> paradas) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    for (const auto& [t, c] : paradas) g.setColorAt(t, c);
    p.fillRect(r, g);
}

void Nuvem(QPainter& p, double x, double y, double s, Sorteio& r) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 235));
    for (int i = 0; i < 5; ++i)
        p.drawEllipse(QPointF(x + (i - 2) * s * 0.55, y - std::sin(i * Pi / 4) * s * 0.35 + r.Entre(-2, 2)),
                      s * r.Entre(0.45, 0.7), s * r.Entre(0.3, 0.45));
}

void Sol(QPainter& p, QPointF c, double raio, const QColor& miolo, const QColor& borda) {
    QRadialGradient g(c, raio * 2.2);
    g.setColorAt(0, miolo);
    g.setColorAt(0.45, borda);
    g.setColorAt(1, QColor(borda.red(), borda.green(), borda.blue(), 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, raio * 2.2, raio * 2.2);
    p.setBrush(miolo);
    p.drawEllipse(c, raio, raio);
}

// A palm: a curved ringed trunk, a crown of fronds and coconuts.
void Coqueiro(QPainter& p, QPointF base, double altura, double curva, Sorteio& r) {
    const QPointF topo(base.x() + curva, base.y() - altura);
    const QPointF ctrl(base.x() + curva * 0.1, base.y() - altura * 0.55);
    QPainterPath tronco;
    tronco.moveTo(base);
    tronco.quadTo(ctrl, topo);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(120, 82, 45), altura * 0.075, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(tronco);
    p.setPen(QPen(QColor(88, 58, 30), std::max(1.0, altura * 0.012)));
    for (int i = 1; i < 12; ++i) {
        const QPointF q = tronco.pointAtPercent(i / 12.0);
        p.drawLine(q + QPointF(-altura * 0.035, 0), q + QPointF(altura * 0.035, 0));
    }
    const int folhas = 9;
    for (int i = 0; i < folhas; ++i) {
        const double a = -Pi + Pi * (i + 0.5) / folhas + r.Entre(-0.12, 0.12);
        const double comp = altura * r.Entre(0.45, 0.6);
        const QPointF ponta(topo.x() + std::cos(a) * comp, topo.y() + std::sin(a) * comp * 0.5 + comp * 0.35);
        const QPointF meio(topo.x() + std::cos(a) * comp * 0.55, topo.y() + std::sin(a) * comp * 0.55 - comp * 0.05);
        QPainterPath folha;
        folha.moveTo(topo);
        folha.quadTo(meio + QPointF(0, -comp * 0.14), ponta);
        folha.quadTo(meio + QPointF(0, comp * 0.1), topo);
        p.setPen(QPen(QColor(20, 90, 30), 1));
        p.setBrush(i % 2 ? QColor(40, 140, 50) : QColor(60, 165, 60));
        p.drawPath(folha);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(95, 65, 30));
    for (int i = 0; i < 3; ++i) p.drawEllipse(topo + QPointF((i - 1) * altura * 0.045, altura * 0.05), altura * 0.03, altura * 0.03);
}

void Praia(QPainter& p, int w, int h, int d, Sorteio& r) {
    Gradiente(p, QRectF(0, 0, w, h * 0.5), {{0, QColor(60, 140, 225)}, {1, QColor(185, 228, 250)}});
    Sol(p, QPointF(w * 0.8, h * 0.16), h * 0.06, QColor(255, 250, 210), QColor(255, 220, 90));
    for (int i = 0; i < 2 + d; ++i) Nuvem(p, r.Entre(0.05, 0.65) * w, r.Entre(0.08, 0.3) * h, h * r.Entre(0.06, 0.1), r);
    // A far island and the sea.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 120, 95));
    p.drawEllipse(QPointF(w * 0.25, h * 0.5), w * 0.18, h * 0.05);
    Gradiente(p, QRectF(0, h * 0.48, w, h * 0.25), {{0, QColor(30, 150, 190)}, {1, QColor(60, 205, 200)}});
    p.setPen(QPen(QColor(255, 255, 255, 180), std::max(1.0, h / 150.0)));
    for (int i = 0; i < 8 * d; ++i) {
        const double x = r.Entre(0, w), y = r.Entre(0.5, 0.7) * h, s = r.Entre(6, 14) * w / 256.0;
        p.drawArc(QRectF(x, y, s, s * 0.4), 20 * 16, 140 * 16);
    }
    // The sand with its foam line.
    QPainterPath areia;
    areia.moveTo(0, h * 0.72);
    areia.cubicTo(w * 0.3, h * 0.66, w * 0.6, h * 0.76, w, h * 0.68);
    areia.lineTo(w, h);
    areia.lineTo(0, h);
    QLinearGradient ga(0, h * 0.66, 0, h);
    ga.setColorAt(0, QColor(245, 225, 170));
    ga.setColorAt(1, QColor(220, 185, 120));
    p.setPen(QPen(QColor(255, 255, 255), std::max(2.0, h / 60.0)));
    p.setBrush(ga);
    p.drawPath(areia);
    // A striped umbrella and a towel.
    const QPointF guarda(w * 0.62, h * 0.8);
    p.setPen(QPen(QColor(90, 70, 50), std::max(1.5, w / 170.0)));
    p.drawLine(guarda, guarda + QPointF(0, -h * 0.16));
    for (int i = 0; i < 6; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(i % 2 ? QColor(240, 240, 240) : QColor(225, 50, 60));
        p.drawPie(QRectF(guarda.x() - w * 0.09, guarda.y() - h * 0.25, w * 0.18, h * 0.18), (i * 30) * 16, 30 * 16);
    }
    p.setBrush(QColor(40, 110, 210));
    p.drawRect(QRectF(w * 0.66, h * 0.86, w * 0.16, h * 0.06));
    p.setBrush(QColor(250, 210, 40));
    for (int i = 0; i < 4; ++i) p.drawRect(QRectF(w * 0.66 + i * w * 0.04, h * 0.86, w * 0.02, h * 0.06));
    // Shells and starfish.
    for (int i = 0; i < 3 * d; ++i) {
        const QPointF c(r.Entre(0.05, 0.95) * w, r.Entre(0.8, 0.97) * h);
        if (i % 2) {
            QPainterPath estrela;
            const double s = w / 60.0;
            for (int k = 0; k < 10; ++k) {
                const double a = -Pi / 2 + k * Pi / 5, rr = k % 2 ? s * 0.4 : s;
                const QPointF q = c + QPointF(std::cos(a) * rr, std::sin(a) * rr);
                k == 0 ? estrela.moveTo(q) : estrela.lineTo(q);
            }
            estrela.closeSubpath();
            p.setBrush(QColor(235, 110, 60));
            p.setPen(Qt::NoPen);
            p.drawPath(estrela);
        } else {
            p.setBrush(QColor(250, 235, 225));
            p.setPen(QPen(QColor(200, 150, 130), 1));
            p.drawPie(QRectF(c.x(), c.y(), w / 40.0, w / 50.0), 0, 180 * 16);
        }
    }
    Coqueiro(p, QPointF(w * 0.12, h * 0.95), h * 0.62, w * 0.08, r);
    Coqueiro(p, QPointF(w * 0.9, h * 0.92), h * 0.55, -w * 0.1, r);
    if (d >= 2) Coqueiro(p, QPointF(w * 0.28, h * 0.9), h * 0.42, w * 0.05, r);
    if (d >= 3) Coqueiro(p, QPointF(w * 0.78, h * 0.84), h * 0.36, -w * 0.04, r);
}

void Veleiro(QPainter& p, QPointF c, double s, const QColor& vela1, const QColor& vela2, const QColor& casco) {
    QPainterPath barco;
    barco.moveTo(c + QPointF(-s, 0));
    barco.lineTo(c + QPointF(s, 0));
    barco.lineTo(c + QPointF(s * 0.7, s * 0.3));
    barco.lineTo(c + QPointF(-s * 0.75, s * 0.3));
    barco.closeSubpath();
    p.setPen(QPen(QColor(40, 30, 30), 1));
    p.setBrush(casco);
    p.drawPath(barco);
    p.drawLine(c + QPointF(0, 0), c + QPointF(0, -s * 1.6));
    QPolygonF grande({c + QPointF(s * 0.05, -s * 1.55), c + QPointF(s * 0.05, -s * 0.1), c + QPointF(s * 0.9, -s * 0.1)});
    QPolygonF bujarrona({c + QPointF(-s * 0.05, -s * 1.35), c + QPointF(-s * 0.05, -s * 0.15), c + QPointF(-s * 0.7, -s * 0.15)});
    p.setBrush(vela1);
    p.drawPolygon(grande);
    p.setBrush(vela2);
    p.drawPolygon(bujarrona);
    // The reflection.
    p.setPen(QPen(QColor(vela1.red(), vela1.green(), vela1.blue(), 90), std::max(1.0, s / 10)));
    for (int i = 1; i <= 3; ++i) p.drawLine(c + QPointF(-s * 0.5 + i * 3, s * (0.35 + i * 0.12)), c + QPointF(s * 0.5 - i * 3, s * (0.35 + i * 0.12)));
}

void Gaivota(QPainter& p, QPointF c, double s) {
    QPainterPath g;
    g.moveTo(c + QPointF(-s, 0));
    g.quadTo(c + QPointF(-s * 0.5, -s * 0.6), c);
    g.quadTo(c + QPointF(s * 0.5, -s * 0.6), c + QPointF(s, 0));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(50, 50, 60), std::max(1.2, s / 5)));
    p.drawPath(g);
}

void Barcos(QPainter& p, int w, int h, int d, Sorteio& r) {
    Gradiente(p, QRectF(0, 0, w, h * 0.55), {{0, QColor(90, 160, 230)}, {1, QColor(225, 240, 250)}});
    for (int i = 0; i < 2 + d; ++i) Nuvem(p, r.Entre(0.05, 0.95) * w, r.Entre(0.08, 0.28) * h, h * r.Entre(0.05, 0.08), r);
    // Green hills behind, a white town at their foot.
    p.setPen(Qt::NoPen);
    QPainterPath morro;
    morro.moveTo(0, h * 0.55);
    morro.cubicTo(w * 0.2, h * 0.3, w * 0.35, h * 0.42, w * 0.5, h * 0.5);
    morro.cubicTo(w * 0.7, h * 0.35, w * 0.85, h * 0.4, w, h * 0.5);
    morro.lineTo(w, h * 0.56);
    morro.lineTo(0, h * 0.56);
    p.setBrush(QColor(70, 140, 80));
    p.drawPath(morro);
    for (int i = 0; i < 10 * d; ++i) {
        const double x = r.Entre(0.02, 0.95) * w, y = h * r.Entre(0.5, 0.54);
        p.setBrush(QColor(250, 245, 235));
        p.drawRect(QRectF(x, y, w / 60.0, h / 60.0));
        p.setBrush(QColor(200, 80, 50));
        p.drawRect(QRectF(x, y - h / 150.0, w / 60.0, h / 150.0 + 0.5));
    }
    Gradiente(p, QRectF(0, h * 0.55, w, h * 0.45), {{0, QColor(40, 120, 180)}, {1, QColor(15, 60, 120)}});
    p.setPen(QPen(QColor(255, 255, 255, 120), 1));
    for (int i = 0; i < 25 * d; ++i) {
        const double x = r.Entre(0, w), y = r.Entre(0.58, 1.0) * h;
        p.drawLine(QPointF(x, y), QPointF(x + r.Entre(4, 12) * w / 256.0, y));
    }
    const QColor velas[][2] = {{QColor(240, 70, 60), QColor(250, 240, 230)}, {QColor(250, 200, 40), QColor(240, 120, 30)},
                               {QColor(250, 250, 250), QColor(60, 120, 220)}, {QColor(60, 180, 120), QColor(250, 250, 250)},
                               {QColor(170, 70, 180), QColor(250, 210, 80)}};
    const int barcos = 2 + d;
    for (int i = 0; i < barcos; ++i) {
        const double y = h * (0.62 + 0.3 * i / barcos) + r.Entre(-4, 4);
        const double s = h * (0.06 + 0.05 * i / barcos);
        Veleiro(p, QPointF(w * (0.12 + 0.76 * ((i * 37) % barcos) / std::max(1, barcos - 1)), y), s, velas[i % 5][0],
                velas[i % 5][1], i % 2 ? QColor(130, 70, 40) : QColor(30, 60, 110));
    }
    for (int i = 0; i < 3 * d; ++i) Gaivota(p, QPointF(r.Entre(0.1, 0.9) * w, r.Entre(0.1, 0.35) * h), w / r.Entre(40, 60));
}

void Fruta(QPainter& p, QPointF c, double raio, const QColor& cor) {
    QRadialGradient g(c + QPointF(-raio * 0.35, -raio * 0.35), raio * 1.3);
    g.setColorAt(0, cor.lighter(150));
    g.setColorAt(0.6, cor);
    g.setColorAt(1, cor.darker(160));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, raio, raio);
}

void Frutas(QPainter& p, int w, int h, int d, Sorteio& r) {
    Gradiente(p, QRectF(0, 0, w, h), {{0, QColor(250, 235, 200)}, {1, QColor(210, 170, 120)}});
    // The striped awning with its scalloped edge.
    const int listras = 8 + 2 * d;
    const double lw = static_cast<double>(w) / listras, ah = h * 0.2;
    for (int i = 0; i < listras; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(i % 2 ? QColor(245, 245, 240) : QColor(30, 140, 70));
        p.drawRect(QRectF(i * lw, 0, lw + 0.5, ah));
        p.drawChord(QRectF(i * lw, ah - lw * 0.5, lw, lw), 180 * 16, 180 * 16);
    }
    // Three shelves of crates.
    const QColor cores[] = {QColor(250, 140, 20), QColor(210, 30, 40), QColor(150, 200, 40), QColor(120, 40, 130),
                            QColor(250, 215, 40), QColor(240, 90, 80)};
    const int colunas = 2 + d;
    const double cw = static_cast<double>(w) / colunas, ch = h * 0.25;
    for (int linha = 0; linha < 3; ++linha) {
        for (int c = 0; c < colunas; ++c) {
            const QRectF caixa(c * cw + 3, h * 0.27 + linha * ch, cw - 6, ch - 6);
            p.setPen(QPen(QColor(110, 70, 35), 1));
            p.setBrush(QColor(175, 120, 65));
            p.drawRect(caixa);
            const QColor cor = cores[(linha * colunas + c) % 6];
            const double raio = caixa.width() / (5.0 + d);
            if ((linha * colunas + c) % 6 == 4) {
                // Bananas, as yellow crescents.
                for (int k = 0; k < 3 + d; ++k) {
                    QPainterPath b;
                    const QPointF o = caixa.topLeft() + QPointF(caixa.width() * (0.15 + 0.7 * k / (2.0 + d)), caixa.height() * 0.2);
                    b.moveTo(o);
                    b.quadTo(o + QPointF(caixa.width() * 0.12, caixa.height() * 0.45), o + QPointF(caixa.width() * 0.32, caixa.height() * 0.55));
                    b.quadTo(o + QPointF(caixa.width() * 0.05, caixa.height() * 0.55), o);
                    p.setPen(QPen(QColor(150, 110, 20), 1));
                    p.setBrush(QColor(250, 215, 40));
                    p.drawPath(b);
                }
            } else if ((linha * colunas + c) % 6 == 3) {
                // Grapes in bunches.
                for (int k = 0; k < 2; ++k)
                    for (int gy = 0; gy < 4; ++gy)
                        for (int gx = 0; gx < 4 - gy; ++gx)
                            Fruta(p, caixa.topLeft() + QPointF(caixa.width() * (0.12 + k * 0.45) + (gx + gy * 0.5) * raio * 0.9,
                                                               caixa.height() * 0.25 + gy * raio * 0.8),
                                  raio * 0.45, cor);
            } else {
                for (int fy = 0; fy < 2; ++fy)
                    for (double fx = raio; fx < caixa.width() - raio * 0.5; fx += raio * 2.05)
                        Fruta(p, caixa.topLeft() + QPointF(fx + (fy ? raio : 0), caixa.height() * (0.35 + 0.35 * fy)), raio,
                              cor);
            }
            // A price card.
            p.setPen(QPen(QColor(60, 60, 60), 1));
            p.setBrush(QColor(255, 255, 250));
            const QRectF cartao(caixa.right() - cw * 0.35, caixa.bottom() - ch * 0.28, cw * 0.3, ch * 0.22);
            p.drawRect(cartao);
            QFont f("DejaVu Sans");
            f.setPixelSize(std::max(6, static_cast<int>(cartao.height() * 0.7)));
            f.setBold(true);
            p.setFont(f);
            p.setPen(QColor(200, 30, 30));
            p.drawText(cartao, Qt::AlignCenter, QString("R$%1").arg(r.Inteiro(2, 9)));
        }
    }
}

void Farol(QPainter& p, int w, int h, int d, Sorteio& r) {
    Gradiente(p, QRectF(0, 0, w, h * 0.62), {{0, QColor(15, 20, 60)}, {0.7, QColor(60, 50, 120)}, {1, QColor(240, 140, 90)}});
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 25 * d; ++i) {
        p.setBrush(QColor(255, 255, 230, r.Inteiro(120, 255)));
        const double s = r.Entre(0.6, 1.6) * w / 256.0;
        p.drawEllipse(QPointF(r.Entre(0, w), r.Entre(0, 0.45) * h), s, s);
    }
    p.setBrush(QColor(250, 250, 225));
    p.drawEllipse(QPointF(w * 0.15, h * 0.14), h * 0.05, h * 0.05);
    p.setBrush(QColor(35, 40, 90));
    p.drawEllipse(QPointF(w * 0.165, h * 0.13), h * 0.045, h * 0.045);
    Gradiente(p, QRectF(0, h * 0.62, w, h * 0.38), {{0, QColor(60, 70, 130)}, {1, QColor(10, 25, 60)}});
    p.setPen(QPen(QColor(250, 170, 110, 140), 1));
    for (int i = 0; i < 18 * d; ++i) {
        const double x = r.Entre(0, w), y = r.Entre(0.64, 1.0) * h;
        p.drawLine(QPointF(x, y), QPointF(x + r.Entre(5, 15) * w / 256.0, y));
    }
    // The beams, under the tower.
    const QPointF luz(w * 0.62, h * 0.2);
    for (const double lado : {-1.0, 1.0}) {
        QPolygonF feixe({luz, QPointF(luz.x() + lado * w * 0.6, luz.y() - h * 0.12), QPointF(luz.x() + lado * w * 0.6, luz.y() + h * 0.1)});
        QLinearGradient g(luz, QPointF(luz.x() + lado * w * 0.6, luz.y()));
        g.setColorAt(0, QColor(255, 240, 160, 170));
        g.setColorAt(1, QColor(255, 240, 160, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPolygon(feixe);
    }
    // Rocks.
    for (int i = 0; i < 4 + 2 * d; ++i) {
        const double x = w * (0.35 + 0.6 * i / (4.0 + 2 * d)), s = w * r.Entre(0.07, 0.13);
        QPolygonF pedra({QPointF(x - s, h * 0.8), QPointF(x - s * 0.5, h * r.Entre(0.62, 0.68)), QPointF(x + s * 0.3, h * r.Entre(0.6, 0.66)),
                         QPointF(x + s, h * 0.8)});
        p.setPen(QPen(QColor(30, 30, 40), 1));
        p.setBrush(Mistura(QColor(70, 70, 85), QColor(120, 110, 110), r.Entre(0, 1)));
        p.drawPolygon(pedra);
    }
    p.setBrush(QColor(60, 60, 70));
    p.drawRect(QRectF(w * 0.3, h * 0.72, w * 0.7, h * 0.1));
    // The striped tower and its lantern.
    const double base = h * 0.74, topo = h * 0.25, lb = w * 0.075, lt = w * 0.045;
    const int faixas = 6;
    for (int i = 0; i < faixas; ++i) {
        const double y0 = base - (base - topo) * i / faixas, y1 = base - (base - topo) * (i + 1) / faixas;
        const double l0 = lb + (lt - lb) * i / faixas, l1 = lb + (lt - lb) * (i + 1) / faixas;
        p.setPen(Qt::NoPen);
        p.setBrush(i % 2 ? QColor(245, 245, 240) : QColor(210, 40, 40));
        p.drawPolygon(QPolygonF({QPointF(luz.x() - l0, y0), QPointF(luz.x() + l0, y0), QPointF(luz.x() + l1, y1), QPointF(luz.x() - l1, y1)}));
    }
    p.setBrush(QColor(40, 40, 40));
    p.drawRect(QRectF(luz.x() - lt * 1.4, topo - h * 0.015, lt * 2.8, h * 0.02));
    Sol(p, luz, h * 0.03, QColor(255, 255, 220), QColor(255, 220, 100));
    p.setBrush(QColor(40, 40, 40));
    p.drawPolygon(QPolygonF({QPointF(luz.x() - lt * 1.2, topo - h * 0.08), QPointF(luz.x() + lt * 1.2, topo - h * 0.08), QPointF(luz.x(), topo - h * 0.14)}));
    // The keeper's house with a lit window.
    p.setBrush(QColor(230, 225, 210));
    p.drawRect(QRectF(w * 0.72, h * 0.64, w * 0.16, h * 0.09));
    p.setBrush(QColor(150, 50, 40));
    p.drawPolygon(QPolygonF({QPointF(w * 0.7, h * 0.64), QPointF(w * 0.9, h * 0.64), QPointF(w * 0.8, h * 0.58)}));
    p.setBrush(QColor(255, 210, 90));
    p.drawRect(QRectF(w * 0.76, h * 0.665, w * 0.03, h * 0.03));
    p.drawRect(QRectF(w * 0.82, h * 0.665, w * 0.03, h * 0.03));
}

void Baia(QPainter& p, int w, int h, int d, Sorteio& r) {
    Gradiente(p, QRectF(0, 0, w, h * 0.6), {{0, QColor(70, 40, 110)}, {0.45, QColor(220, 90, 110)}, {0.8, QColor(250, 160, 80)}, {1, QColor(255, 210, 120)}});
    Sol(p, QPointF(w * 0.45, h * 0.56), h * 0.08, QColor(255, 235, 170), QColor(255, 150, 60));
    for (int i = 0; i < 2 + d; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 170, 150, 160));
        p.drawEllipse(QPointF(r.Entre(0, w), r.Entre(0.1, 0.35) * h), w * r.Entre(0.08, 0.15), h * 0.015);
    }
    // The hills round the bay, one a tall loaf of stone, with a cable car.
    QPainterPath morros;
    morros.moveTo(0, h * 0.6);
    morros.lineTo(0, h * 0.42);
    morros.cubicTo(w * 0.08, h * 0.4, w * 0.15, h * 0.5, w * 0.22, h * 0.52);
    morros.cubicTo(w * 0.6, h * 0.58, w * 0.62, h * 0.5, w * 0.66, h * 0.5);
    morros.cubicTo(w * 0.68, h * 0.22, w * 0.78, h * 0.2, w * 0.8, h * 0.3);
    morros.cubicTo(w * 0.84, h * 0.5, w * 0.9, h * 0.48, w, h * 0.45);
    morros.lineTo(w, h * 0.6);
    morros.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(55, 30, 70));
    p.drawPath(morros);
    p.setPen(QPen(QColor(30, 20, 40), 1));
    p.drawLine(QPointF(w * 0.45, h * 0.55), QPointF(w * 0.74, h * 0.24));
    p.setBrush(QColor(240, 200, 90));
    p.drawRect(QRectF(w * 0.6, h * 0.37, w * 0.015, h * 0.015));
    // The water with the sun's path on it.
    Gradiente(p, QRectF(0, h * 0.6, w, h * 0.4), {{0, QColor(200, 100, 110)}, {1, QColor(40, 30, 80)}});
    for (int i = 0; i < 30 * d; ++i) {
        const double y = r.Entre(0.6, 1.0) * h, largura = w * (0.02 + 0.12 * (y / h - 0.6));
        const double x = w * 0.45 + r.Entre(-1, 1) * largura * 1.5;
        p.setPen(QPen(QColor(255, 210, 130, 200), std::max(1.0, h / 200.0)));
        p.drawLine(QPointF(x - largura / 2, y), QPointF(x + largura / 2, y));
    }
    // City lights along the shore.
    for (int i = 0; i < 30 * d; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, r.Inteiro(200, 250), r.Inteiro(100, 180)));
        p.drawEllipse(QPointF(r.Entre(0, w * 0.62), h * r.Entre(0.56, 0.6)), 1.0 * w / 300, 1.0 * w / 300);
    }
    // Little boats in silhouette.
    for (int i = 0; i < 2 + d; ++i) {
        const QPointF c(r.Entre(0.1, 0.9) * w, r.Entre(0.7, 0.92) * h);
        const double s = h * r.Entre(0.02, 0.04);
        p.setBrush(QColor(30, 20, 40));
        p.drawPolygon(QPolygonF({c + QPointF(-s * 1.5, 0), c + QPointF(s * 1.5, 0), c + QPointF(s, s * 0.5), c + QPointF(-s, s * 0.5)}));
        p.drawPolygon(QPolygonF({c + QPointF(0, -s * 2.2), c + QPointF(0, -s * 0.1), c + QPointF(s * 1.2, -s * 0.1)}));
    }
}

void Ave(QPainter& p, QPointF c, double s, int tipo) {
    // 0 toucan, 1 scarlet macaw, 2 blue-and-yellow macaw, 3 small yellow bird.
    p.setPen(QPen(QColor(20, 20, 20), 1));
    const QColor corpo[] = {QColor(25, 25, 30), QColor(220, 30, 30), QColor(30, 110, 210), QColor(250, 210, 30)};
    const QColor peito[] = {QColor(250, 245, 220), QColor(250, 200, 40), QColor(250, 200, 40), QColor(250, 240, 120)};
    p.setBrush(corpo[tipo]);
    QPainterPath cauda;
    cauda.moveTo(c + QPointF(-s * 0.2, s * 0.5));
    cauda.lineTo(c + QPointF(-s * 0.5, s * (tipo == 1 || tipo == 2 ? 2.0 : 1.1)));
    cauda.lineTo(c + QPointF(s * 0.05, s * 0.6));
    p.drawPath(cauda);
    p.drawEllipse(c, s * 0.42, s * 0.7);
    p.setBrush(peito[tipo]);
    p.drawEllipse(c + QPointF(s * 0.15, -s * 0.2), s * 0.22, s * 0.32);
    p.setBrush(corpo[tipo]);
    p.drawEllipse(c + QPointF(s * 0.05, -s * 0.65), s * 0.28, s * 0.26);
    if (tipo == 0) {
        QPainterPath bico;
        bico.moveTo(c + QPointF(s * 0.25, -s * 0.75));
        bico.quadTo(c + QPointF(s * 1.1, -s * 0.8), c + QPointF(s * 1.15, -s * 0.45));
        bico.quadTo(c + QPointF(s * 0.7, -s * 0.5), c + QPointF(s * 0.25, -s * 0.55));
        p.setBrush(QColor(250, 140, 20));
        p.drawPath(bico);
    } else {
        p.setBrush(tipo == 3 ? QColor(230, 140, 40) : QColor(240, 235, 220));
        p.drawPolygon(QPolygonF({c + QPointF(s * 0.28, -s * 0.72), c + QPointF(s * 0.55, -s * 0.6), c + QPointF(s * 0.28, -s * 0.5)}));
    }
    p.setBrush(Qt::white);
    p.drawEllipse(c + QPointF(s * 0.12, -s * 0.7), s * 0.07, s * 0.07);
    p.setBrush(Qt::black);
    p.drawEllipse(c + QPointF(s * 0.13, -s * 0.7), s * 0.035, s * 0.035);
}

void Passaros(QPainter& p, int w, int h, int d, Sorteio& r) {
    Gradiente(p, QRectF(0, 0, w, h), {{0, QColor(160, 210, 150)}, {1, QColor(30, 90, 50)}});
    // Layers of foliage, lighter far away.
    for (int camada = 0; camada < 3; ++camada) {
        const QColor base = Mistura(QColor(120, 180, 110), QColor(20, 80, 35), camada / 2.0);
        for (int i = 0; i < 50 * d; ++i) {
            p.setPen(Qt::NoPen);
            p.setBrush(Mistura(base, QColor(r.Inteiro(0, 80), r.Inteiro(100, 200), r.Inteiro(0, 60)), 0.25));
            const double s = w * r.Entre(0.015, 0.04) * (1 + camada * 0.3);
            p.save();
            p.translate(r.Entre(0, w), r.Entre(0, h));
            p.rotate(r.Entre(0, 180));
            p.drawEllipse(QPointF(0, 0), s, s * 0.45);
            p.restore();
        }
    }
    // Branches with the birds on them.
    const int galhos = 2 + (d > 1);
    for (int g = 0; g < galhos; ++g) {
        const double y = h * (0.3 + 0.55 * g / std::max(1, galhos - 1) * 0.9);
        QPainterPath galho;
        const bool esquerda = g % 2 == 0;
        galho.moveTo(esquerda ? -5 : w + 5, y);
        galho.cubicTo(w * 0.3, y - h * 0.05, w * 0.6, y + h * 0.06, esquerda ? w * 0.85 : w * 0.15, y - h * 0.02);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(100, 65, 35), h * 0.035, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(galho);
        p.setPen(QPen(QColor(70, 45, 25), h * 0.008));
        p.drawPath(galho);
        const int aves = 1 + d / 2 + (g == 0);
        for (int a = 0; a < aves; ++a) {
            const QPointF pos = galho.pointAtPercent(0.25 + 0.6 * a / std::max(1, aves));
            Ave(p, pos - QPointF(0, h * 0.085), h * 0.11, (g * 2 + a) % 4);
        }
        // Leaves along the branch.
        for (int k = 0; k < 8 * d; ++k) {
            const QPointF q = galho.pointAtPercent(r.Entre(0.05, 0.95));
            p.setPen(QPen(QColor(20, 70, 25), 1));
            p.setBrush(QColor(60, r.Inteiro(140, 190), 60));
            p.drawEllipse(q + QPointF(r.Entre(-6, 6), r.Entre(4, 10)) * (w / 256.0), w * 0.02, w * 0.008);
        }
    }
    // Flowers in the leaves.
    for (int i = 0; i < 6 * d; ++i) {
        const QPointF c(r.Entre(0, w), r.Entre(0, h));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, r.Inteiro(60, 140), r.Inteiro(120, 200)));
        for (int k = 0; k < 5; ++k) p.drawEllipse(c + QPointF(std::cos(k * 2 * Pi / 5), std::sin(k * 2 * Pi / 5)) * (w / 150.0), w / 170.0, w / 170.0);
        p.setBrush(QColor(250, 230, 60));
        p.drawEllipse(c, w / 250.0, w / 250.0);
    }
}

void Flor(QPainter& p, QPointF c, double s, const QColor& cor, int petalas) {
    p.setPen(QPen(cor.darker(150), 0.6));
    p.setBrush(cor);
    for (int k = 0; k < petalas; ++k) {
        const double a = k * 2 * Pi / petalas;
        p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * s * 0.55, s * 0.45, s * 0.45);
    }
    p.setBrush(QColor(250, 220, 60));
    p.drawEllipse(c, s * 0.35, s * 0.35);
}

void Flores(QPainter& p, int w, int h, int d, Sorteio& r) {
    // A tiled wall, a wooden counter, and zinc buckets of flowers.
    Gradiente(p, QRectF(0, 0, w, h * 0.6), {{0, QColor(245, 230, 200)}, {1, QColor(230, 205, 170)}});
    p.setPen(QPen(QColor(210, 185, 150), 1));
    for (double x = 0; x < w; x += w / 16.0) p.drawLine(QPointF(x, 0), QPointF(x, h * 0.6));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 110, 60));
    p.drawRect(QRectF(w * 0.25, h * 0.04, w * 0.5, h * 0.1));
    QFont f("DejaVu Sans");
    f.setBold(true);
    f.setPixelSize(static_cast<int>(h * 0.07));
    p.setFont(f);
    p.setPen(QColor(250, 240, 200));
    p.drawText(QRectF(w * 0.25, h * 0.04, w * 0.5, h * 0.1), Qt::AlignCenter, "FLORES");
    Gradiente(p, QRectF(0, h * 0.6, w, h * 0.4), {{0, QColor(160, 105, 60)}, {1, QColor(110, 70, 40)}});
    p.setPen(QPen(QColor(90, 55, 30), 1));
    for (double y = h * 0.6; y < h; y += h / 18.0) p.drawLine(QPointF(0, y), QPointF(w, y));
    const QColor cores[] = {QColor(230, 40, 60), QColor(250, 200, 30), QColor(240, 120, 180), QColor(250, 250, 245),
                            QColor(150, 80, 200), QColor(250, 130, 40), QColor(70, 120, 230)};
    const int fileiras = 2;
    for (int fila = 0; fila < fileiras; ++fila) {
        const int baldes = 3 + d - fila;
        for (int b = 0; b < baldes; ++b) {
            const double bw = w / (baldes + 0.5), x = bw * (b + 0.25 + fila * 0.5) + bw * 0.05;
            const double yb = h * (0.62 + fila * 0.22), bh = h * 0.16;
            const QColor cor = cores[(fila * 5 + b * 3) % 7];
            // The bouquet: stems, leaves, then heads.
            p.setPen(QPen(QColor(40, 120, 40), std::max(1.0, w / 250.0)));
            for (int k = 0; k < 6 + 2 * d; ++k)
                p.drawLine(QPointF(x + bw * 0.45, yb), QPointF(x + bw * r.Entre(0.1, 0.8), yb - h * r.Entre(0.12, 0.25)));
            for (int k = 0; k < 8 + 4 * d; ++k) {
                const QPointF c(x + bw * r.Entre(0.05, 0.85), yb - h * r.Entre(0.1, 0.28));
                if (k % 4 == 0) {
                    p.setPen(Qt::NoPen);
                    p.setBrush(QColor(50, 140, 50));
                    p.drawEllipse(c, w * 0.02, w * 0.008);
                } else {
                    Flor(p, c, w * r.Entre(0.012, 0.02) * (4.0 / (3 + d)) * 1.3, Mistura(cor, Qt::white, r.Entre(0, 0.25)), 5 + k % 3);
                }
            }
            QLinearGradient zinco(x, 0, x + bw * 0.9, 0);
            zinco.setColorAt(0, QColor(120, 130, 140));
            zinco.setColorAt(0.4, QColor(220, 225, 230));
            zinco.setColorAt(1, QColor(110, 115, 125));
            p.setPen(QPen(QColor(70, 75, 85), 1));
            p.setBrush(zinco);
            p.drawPolygon(QPolygonF({QPointF(x, yb), QPointF(x + bw * 0.9, yb), QPointF(x + bw * 0.78, yb + bh), QPointF(x + bw * 0.12, yb + bh)}));
            p.setBrush(QColor(250, 250, 240));
            p.drawRect(QRectF(x + bw * 0.3, yb + bh * 0.35, bw * 0.3, bh * 0.3));
        }
    }
}

void Azulejos(QPainter& p, int w, int h, int d, Sorteio& r) {
    const int porLinha = 2 + 2 * d;
    const double lado = static_cast<double>(w) / porLinha;
    const QColor azul(25, 65, 155), claro(90, 140, 210), branco(248, 246, 236), amarelo(230, 170, 40);
    for (int ty = 0; ty * lado < h; ++ty) {
        for (int tx = 0; tx < porLinha; ++tx) {
            const QRectF t(tx * lado, ty * lado, lado, lado);
            const QPointF c = t.center();
            p.setPen(Qt::NoPen);
            p.setBrush(Mistura(branco, QColor(235, 230, 215), r.Entre(0, 1)));
            p.drawRect(t);
            // Quarter circles at the corners join into rings across four tiles.
            p.setBrush(azul);
            for (const QPointF& k : {t.topLeft(), t.topRight(), t.bottomLeft(), t.bottomRight()})
                p.drawEllipse(k, lado * 0.3, lado * 0.3);
            p.setBrush(branco);
            for (const QPointF& k : {t.topLeft(), t.topRight(), t.bottomLeft(), t.bottomRight()})
                p.drawEllipse(k, lado * 0.2, lado * 0.2);
            p.setBrush(amarelo);
            for (const QPointF& k : {t.topLeft(), t.topRight(), t.bottomLeft(), t.bottomRight()})
                p.drawEllipse(k, lado * 0.08, lado * 0.08);
            // The rosette: alternate tiles turn it and swap its colours.
            const bool par = (tx + ty) % 2 == 0;
            const int petalas = 8;
            p.save();
            p.translate(c);
            p.rotate(par ? 0 : 22.5);
            for (int k = 0; k < petalas; ++k) {
                p.rotate(360.0 / petalas);
                p.setBrush(k % 2 ? (par ? azul : claro) : (par ? claro : azul));
                QPainterPath petala;
                petala.moveTo(0, 0);
                petala.cubicTo(lado * 0.12, -lado * 0.1, lado * 0.12, -lado * 0.3, 0, -lado * 0.36);
                petala.cubicTo(-lado * 0.12, -lado * 0.3, -lado * 0.12, -lado * 0.1, 0, 0);
                p.drawPath(petala);
            }
            p.restore();
            p.setBrush(branco);
            p.drawEllipse(c, lado * 0.09, lado * 0.09);
            p.setBrush(par ? amarelo : azul);
            p.drawEllipse(c, lado * 0.05, lado * 0.05);
            if (d >= 2) {
                p.setPen(QPen(azul, std::max(1.0, lado / 40)));
                p.setBrush(Qt::NoBrush);
                p.drawEllipse(c, lado * 0.42, lado * 0.42);
            }
            // The grout.
            p.setPen(QPen(QColor(200, 195, 180), std::max(1.0, lado / 48)));
            p.setBrush(Qt::NoBrush);
            p.drawRect(t);
        }
    }
}

// ---- Scenes drawn with the platform's canvas, recorded as enhanced metafiles ----

using plat::RGB;

void Preencher(plat::Canvas& c, plat::OleColor cor) {
    c.SelectBrush(plat::Brush::SolidColor(cor));
    c.SelectPen(plat::Pen{plat::PenStyle::Null, 1, 0});
}

void Contornar(plat::Canvas& c, plat::OleColor fundo, plat::OleColor linha, int largura = 1) {
    c.SelectBrush(plat::Brush::SolidColor(fundo));
    c.SelectPen(plat::Pen{plat::PenStyle::Solid, largura, linha});
}

void Poligono(plat::Canvas& c, std::initializer_list<QPoint> pontos) {
    const std::vector<QPoint> v(pontos);
    c.Polygon(v);
}

void Casario(plat::Canvas& c, int w, int h, Sorteio& r) {
    c.GradientFill({0, 0, w, h * 55 / 100}, RGB(80, 160, 235), RGB(200, 232, 250), true);
    Preencher(c, RGB(255, 225, 80));
    c.Ellipse(w * 8 / 10, h / 12, w * 8 / 10 + h / 7, h / 12 + h / 7);
    // The cobbled street.
    Preencher(c, RGB(150, 140, 130));
    c.Rectangle(0, h * 8 / 10, w, h);
    for (int y = h * 8 / 10 + 2; y < h; y += 8)
        for (int x = (y / 8) % 2 * 6; x < w; x += 12) {
            Contornar(c, RGB(175, 165, 150), RGB(110, 100, 95));
            c.Ellipse(x, y, x + 10, y + 6);
        }
    const plat::OleColor paredes[] = {RGB(245, 200, 60), RGB(70, 150, 200), RGB(240, 240, 230), RGB(220, 90, 70),
                                      RGB(120, 190, 120), RGB(240, 150, 190)};
    const plat::OleColor batentes[] = {RGB(40, 90, 160), RGB(250, 200, 60), RGB(40, 120, 70), RGB(250, 245, 230),
                                       RGB(180, 60, 60), RGB(60, 60, 150)};
    const int casas = 5;
    const int cw = w / casas;
    for (int i = 0; i < casas; ++i) {
        const int x0 = i * cw, x1 = i == casas - 1 ? w : x0 + cw;
        const int topo = h * (30 + (i * 7) % 12) / 100;
        const int base = h * 8 / 10;
        Contornar(c, paredes[i % 6], RGB(60, 50, 40));
        c.Rectangle(x0, topo, x1, base);
        // The tiled roof.
        Contornar(c, RGB(190, 80, 40), RGB(120, 50, 30));
        Poligono(c, {{x0 - 3, topo}, {x1 + 3, topo}, {x1 - cw / 6, topo - h / 9}, {x0 + cw / 6, topo - h / 9}});
        c.SelectPen(plat::Pen{plat::PenStyle::Solid, 1, RGB(140, 60, 30)});
        for (int k = 1; k < 4; ++k) {
            c.MoveTo(x0 + k * cw / 4, topo);
            c.LineTo(x0 + cw / 6 + k * (cw - cw / 3) / 4, topo - h / 9);
        }
        // Door and windows with coloured frames.
        const int meio = (x0 + x1) / 2;
        Contornar(c, batentes[i % 6], RGB(40, 30, 30));
        c.Rectangle(meio - cw / 8, base - h / 5, meio + cw / 8, base);
        Preencher(c, RGB(90, 55, 30));
        c.Rectangle(meio - cw / 8 + 3, base - h / 5 + 3, meio + cw / 8 - 3, base);
        for (const int jx : {x0 + cw / 8, x1 - cw / 8 - cw / 5}) {
            Contornar(c, batentes[i % 6], RGB(40, 30, 30));
            c.Rectangle(jx, topo + h / 12, jx + cw / 5, topo + h / 12 + h / 8);
            Preencher(c, RGB(60, 90, 120));
            c.Rectangle(jx + 3, topo + h / 12 + 3, jx + cw / 5 - 3, topo + h / 12 + h / 8 - 3);
        }
        // A flower box under one window.
        Preencher(c, RGB(120, 70, 40));
        c.Rectangle(x0 + cw / 8 - 2, topo + h / 12 + h / 8, x0 + cw / 8 + cw / 5 + 2, topo + h / 12 + h / 8 + 5);
        for (int k = 0; k < 4; ++k) {
            Preencher(c, k % 2 ? RGB(230, 40, 80) : RGB(250, 220, 60));
            const int fx = x0 + cw / 8 + k * cw / 20;
            c.Ellipse(fx, topo + h / 12 + h / 8 - 5, fx + 6, topo + h / 12 + h / 8 + 1);
        }
    }
    // Bunting across the street.
    for (int x = 0; x < w; x += 14) {
        Preencher(c, (x / 14) % 3 == 0 ? RGB(230, 50, 50) : (x / 14) % 3 == 1 ? RGB(250, 210, 40) : RGB(50, 120, 220));
        const int y = h / 5 + static_cast<int>(std::sin(x * Pi / w) * h / 14);
        Poligono(c, {{x, y}, {x + 10, y}, {x + 5, y + 10}});
    }
    (void)r;
}

void Pipas(plat::Canvas& c, int w, int h, Sorteio& r) {
    c.GradientFill({0, 0, w, h * 7 / 10}, RGB(40, 120, 220), RGB(190, 225, 250), true);
    for (int i = 0; i < 5; ++i) {
        Preencher(c, RGB(250, 250, 250));
        const int x = r.Inteiro(0, w - 60), y = r.Inteiro(10, h / 3);
        c.Ellipse(x, y, x + 50, y + 16);
        c.Ellipse(x + 15, y - 8, x + 45, y + 12);
    }
    // Hills and a field.
    Contornar(c, RGB(90, 170, 70), RGB(60, 130, 50));
    c.Ellipse(-w / 3, h * 6 / 10, w * 2 / 3, h * 13 / 10);
    Contornar(c, RGB(110, 190, 80), RGB(60, 130, 50));
    c.Ellipse(w / 3, h * 65 / 100, w * 4 / 3, h * 14 / 10);
    for (int i = 0; i < 60; ++i) {
        c.SelectPen(plat::Pen{plat::PenStyle::Solid, 1, RGB(50, 120, 40)});
        const int x = r.Inteiro(0, w), y = r.Inteiro(h * 72 / 100, h);
        c.MoveTo(x, y);
        c.LineTo(x + 2, y - 6);
    }
    const plat::OleColor cores[][2] = {{RGB(230, 40, 50), RGB(250, 220, 40)}, {RGB(40, 90, 200), RGB(250, 250, 250)},
                                       {RGB(40, 170, 80), RGB(250, 160, 30)}, {RGB(160, 60, 190), RGB(250, 200, 220)},
                                       {RGB(250, 140, 20), RGB(30, 30, 120)}};
    for (int i = 0; i < 5; ++i) {
        const int cx = w * (10 + 20 * i) / 100 + r.Inteiro(-10, 10);
        const int cy = h * (18 + (i * 13) % 30) / 100;
        const int s = h / 11 + r.Inteiro(0, 8);
        Contornar(c, cores[i][0], RGB(30, 30, 30));
        Poligono(c, {{cx, cy - s}, {cx + s * 3 / 4, cy}, {cx, cy + s * 5 / 4}, {cx - s * 3 / 4, cy}});
        Contornar(c, cores[i][1], RGB(30, 30, 30));
        Poligono(c, {{cx, cy - s}, {cx + s * 3 / 4, cy}, {cx, cy}});
        Poligono(c, {{cx, cy + s * 5 / 4}, {cx - s * 3 / 4, cy}, {cx, cy}});
        // The tail with its bows and the line down to the field.
        c.SelectPen(plat::Pen{plat::PenStyle::Solid, 1, RGB(40, 40, 40)});
        c.MoveTo(cx, cy + s * 5 / 4);
        for (int k = 1; k <= 6; ++k) {
            const int tx = cx + static_cast<int>(std::sin(k * 1.2) * 8), ty = cy + s * 5 / 4 + k * 9;
            c.LineTo(tx, ty);
            Preencher(c, cores[(i + k) % 5][k % 2]);
            Poligono(c, {{tx - 5, ty - 3}, {tx + 5, ty + 3}, {tx + 5, ty - 3}, {tx - 5, ty + 3}});
            c.SelectPen(plat::Pen{plat::PenStyle::Solid, 1, RGB(40, 40, 40)});
            c.MoveTo(tx, ty);
        }
        c.SelectPen(plat::Pen{plat::PenStyle::Dot, 1, RGB(80, 80, 80)});
        c.MoveTo(cx, cy);
        c.LineTo(w / 2 + (i - 2) * 20, h - 10);
    }
}

void Vitral(plat::Canvas& c, int w, int h, Sorteio& r) {
    // A rose window: rings of leaded panes round a centre, in the corners leaves and stars.
    Preencher(c, RGB(40, 35, 45));
    c.Rectangle(0, 0, w, h);
    const plat::OleColor vidros[] = {RGB(200, 30, 40), RGB(30, 80, 190), RGB(250, 190, 30), RGB(40, 150, 70),
                                     RGB(130, 50, 170), RGB(240, 120, 30), RGB(60, 170, 200)};
    const int cx = w / 2, cy = h / 2;
    const int aneis = 5;
    for (int a = aneis; a >= 1; --a) {
        const double r0 = (a - 1) * (w * 0.48) / aneis, r1 = a * (w * 0.48) / aneis;
        const int setores = 6 * a + 6;
        for (int s = 0; s < setores; ++s) {
            const double t0 = s * 2 * Pi / setores + a * 0.3, t1 = (s + 1) * 2 * Pi / setores + a * 0.3;
            std::vector<QPoint> pane;
            for (int k = 0; k <= 4; ++k) {
                const double t = t0 + (t1 - t0) * k / 4;
                pane.emplace_back(cx + static_cast<int>(std::lround(std::cos(t) * r1)), cy + static_cast<int>(std::lround(std::sin(t) * r1)));
            }
            for (int k = 4; k >= 0; --k) {
                const double t = t0 + (t1 - t0) * k / 4;
                pane.emplace_back(cx + static_cast<int>(std::lround(std::cos(t) * r0)), cy + static_cast<int>(std::lround(std::sin(t) * r0)));
            }
            Contornar(c, vidros[(s * (a + 2) + a) % 7], RGB(20, 20, 25), 2);
            c.Polygon(pane);
        }
    }
    Contornar(c, RGB(250, 230, 120), RGB(20, 20, 25), 2);
    c.Ellipse(cx - w / 14, cy - w / 14, cx + w / 14, cy + w / 14);
    // The corners.
    for (const QPoint canto : {QPoint(0, 0), QPoint(w, 0), QPoint(0, h), QPoint(w, h)}) {
        for (int k = 0; k < 7; ++k) {
            const int x = canto.x() + (canto.x() ? -1 : 1) * r.Inteiro(8, w / 7);
            const int y = canto.y() + (canto.y() ? -1 : 1) * r.Inteiro(8, h / 7);
            const int s = r.Inteiro(6, 14);
            Contornar(c, vidros[k % 7], RGB(20, 20, 25), 2);
            Poligono(c, {{x, y - s}, {x + s / 3, y - s / 3}, {x + s, y}, {x + s / 3, y + s / 3}, {x, y + s},
                         {x - s / 3, y + s / 3}, {x - s, y}, {x - s / 3, y - s / 3}});
        }
    }
}

// ---- Writing ----

bool Gravar(const QString& caminho, const QByteArray& bytes) {
    QString erro;
    if (plat::ReplaceFile(caminho, bytes, &erro)) return true;
    std::fprintf(stderr, "%s: %s\n", qPrintable(caminho), qPrintable(erro));
    return false;
}

bool GravarFigura(const QString& caminho, const QImage& img, const char* formato) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter escritor(&buffer, formato);
    if (QByteArray(formato) == "jpg") escritor.setQuality(90);
    const QImage saida = QByteArray(formato) == "bmp" ? img.convertToFormat(QImage::Format_RGB888) : img;
    if (!escritor.write(saida)) return false;
    return Gravar(caminho, bytes);
}

using Cena = std::function<void(QPainter&, int, int, int, Sorteio&)>;
using CenaCanvas = std::function<void(plat::Canvas&, int, int, Sorteio&)>;

bool Pintar(const QString& caminho, int w, int h, int detalhe, std::uint32_t semente, const Cena& cena, const char* formato) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        Sorteio r(semente);
        cena(p, w, h, detalhe, r);
    }
    return GravarFigura(caminho, img, formato);
}

bool Gravar(const QString& caminho, int w, int h, std::uint32_t semente, const CenaCanvas& cena) {
    // 0.25 mm to the pixel on a reference device of 1280 x 960 pixels.
    plat::MetafileCanvas c(plat::MetafileKind::Emf, QSize(w, h));
    c.SetReference(QSize(320, 240), QSize(1280, 960));
    c.SetFrame({0, 0, (w - 1) * 25, (h - 1) * 25});
    c.SetDescription(QStringLiteral("Redeze-Deriru"));
    Sorteio r(semente);
    cena(c, w, h, r);
    return Gravar(caminho, c.Finish());
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "uso: GerarFigurasDazove <pasta assets>\n");
        return 2;
    }
    const QString assets = QString::fromLocal8Bit(argv[1]);
    for (const char* pasta : {"Facil", "Medio", "Dificil"})
        if (!QDir().mkpath(assets + "/" + pasta)) return 1;
    bool ok = true;
    // Fácil: bold scenes of 4 x 3 big pieces.
    const QString f = assets + "/Facil/";
    ok &= Pintar(f + "Praia.jpg", 256, 192, 1, 11, Praia, "jpg");
    ok &= Pintar(f + "Barcos.jpg", 256, 192, 1, 12, Barcos, "jpg");
    ok &= Pintar(f + "Frutas.jpg", 256, 192, 1, 13, Frutas, "jpg");
    ok &= Pintar(f + "Farol.jpg", 256, 192, 1, 14, Farol, "jpg");
    ok &= Pintar(f + "Azulejos.bmp", 256, 192, 1, 15, Azulejos, "bmp");
    ok &= Gravar(f + "Casario.emf", 256, 192, 16, Casario);
    // Médio: 6 x 4.
    const QString m = assets + "/Medio/";
    ok &= Pintar(m + "Baia.jpg", 384, 256, 2, 21, Baia, "jpg");
    ok &= Pintar(m + "Passaros.jpg", 384, 256, 2, 22, Passaros, "jpg");
    ok &= Pintar(m + "Flores.jpg", 384, 256, 2, 23, Flores, "jpg");
    ok &= Pintar(m + "Farol.jpg", 384, 256, 2, 24, Farol, "jpg");
    ok &= Pintar(m + "Frutas.bmp", 384, 256, 2, 25, Frutas, "bmp");
    ok &= Gravar(m + "Pipas.emf", 384, 256, 26, Pipas);
    // Difícil: 6 x 6 big or 9 x 9 small, fine detail everywhere.
    const QString d = assets + "/Dificil/";
    ok &= Pintar(d + "Praia.jpg", 384, 384, 3, 31, Praia, "jpg");
    ok &= Pintar(d + "Baia.jpg", 384, 384, 3, 32, Baia, "jpg");
    ok &= Pintar(d + "Passaros.jpg", 384, 384, 3, 33, Passaros, "jpg");
    ok &= Pintar(d + "Flores.jpg", 384, 384, 3, 34, Flores, "jpg");
    ok &= Pintar(d + "Barcos.jpg", 384, 384, 3, 35, Barcos, "jpg");
    ok &= Pintar(d + "Azulejos.bmp", 384, 384, 3, 36, Azulejos, "bmp");
    ok &= Gravar(d + "Vitral.emf", 384, 384, 37, Vitral);
    return ok ? 0 : 1;
}
