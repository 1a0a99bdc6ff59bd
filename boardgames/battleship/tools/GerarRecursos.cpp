// Draws the battleship's pictures, cursor and icons and synthesises its sounds into the assets folder.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "controls/tools/ArquivosRecurso.h"

namespace {

const QColor Mar(100, 200, 200);  // the boards' sea colour, the ground of every picture drawn on a board
QString pastaSaida;
bool falhou = false;

// A small fixed generator, so that every run draws and sounds the same.
class Sorteio {
public:
    explicit Sorteio(std::uint32_t semente) : s_(semente * 2654435761u + 1u) {}
    double operator()() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return (s_ & 0xFFFFFF) / double(0x1000000);
    }
    double Entre(double a, double b) { return a + (b - a) * (*this)(); }

private:
    std::uint32_t s_;
};

void Gravar(const QByteArray& bytes, const QString& nome) {
    if (!ferramentas::GravarArquivo(pastaSaida, nome, bytes)) falhou = true;
}

void SalvarPng(const QImage& img, const QString& nome) {
    if (!ferramentas::SalvarPng(pastaSaida, nome, img)) falhou = true;
}

QImage Fundo(int w, int h, QColor cor) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(cor);
    return img;
}

// ---- the sea ----

// Light crests and darker troughs over the sea colour, in short arcs.
void Ondulacao(QPainter& p, QRectF area, std::uint32_t semente, int quantas) {
    Sorteio s(semente);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < quantas; ++i) {
        const double x = s.Entre(area.left() - 6, area.right() - 6), y = s.Entre(area.top() + 3, area.bottom() - 3);
        const double w = s.Entre(8, 16);
        QPainterPath onda(QPointF(x, y));
        onda.quadTo(QPointF(x + w / 2, y - 3), QPointF(x + w, y));
        p.setPen(QPen(QColor(160, 228, 226), 1.2));
        p.drawPath(onda);
        p.setPen(QPen(QColor(80, 172, 180), 1.0));
        p.drawPath(onda.translated(0.5, 1.6));
    }
}

// ---- ships ----

struct Pintura {
    QColor casco, conves, detalhe, linha;
};

const Pintura Pinturas[4] = {
    {QColor(118, 126, 136), QColor(164, 170, 176), QColor(78, 84, 92), QColor(40, 44, 50)},     // navy grey
    {QColor(84, 104, 68), QColor(132, 146, 96), QColor(60, 72, 48), QColor(30, 38, 24)},        // olive
    {QColor(168, 48, 40), QColor(226, 222, 210), QColor(90, 90, 96), QColor(60, 20, 18)},       // merchant red
    {QColor(36, 58, 104), QColor(186, 150, 98), QColor(120, 88, 52), QColor(16, 24, 48)},       // blue with a wooden deck
};

// A hull seen from above: a rounded stern on the left, the bow pointed to the right.
QPainterPath Casco(double x0, double x1, double cy, double meia) {
    QPainterPath c;
    const double proa = std::min(40.0, (x1 - x0) * 0.3);
    c.moveTo(x0 + 6, cy - meia);
    c.lineTo(x1 - proa, cy - meia);
    c.quadTo(QPointF(x1 - proa * 0.25, cy - meia * 0.8), QPointF(x1, cy));
    c.quadTo(QPointF(x1 - proa * 0.25, cy + meia * 0.8), QPointF(x1 - proa, cy + meia));
    c.lineTo(x0 + 6, cy + meia);
    c.quadTo(QPointF(x0, cy + meia), QPointF(x0, cy));
    c.quadTo(QPointF(x0, cy - meia), QPointF(x0 + 6, cy - meia));
    c.closeSubpath();
    return c;
}

void Torre(QPainter& p, const Pintura& t, QPointF centro, double raio, double cano) {
    p.setPen(QPen(t.linha, 1.2));
    p.setBrush(t.detalhe);
    p.drawRect(QRectF(centro.x(), centro.y() - 1.6, cano, 3.2));
    p.setBrush(t.casco.lighter(115));
    p.drawEllipse(centro, raio, raio);
}

void Ponte(QPainter& p, const Pintura& t, QRectF r) {
    p.setPen(QPen(t.linha, 1.2));
    p.setBrush(t.detalhe.lighter(130));
    p.drawRoundedRect(r, 3, 3);
    p.setBrush(QColor(40, 60, 80));
    for (double x = r.left() + 3; x + 3 < r.right(); x += 5) p.drawRect(QRectF(x, r.top() + 2, 2.5, 2.5));
}

// A hole burnt through the deck with flames and smoke drifting off: the mark of a hit in every cell.
void Avaria(QPainter& p, QPointF centro, std::uint32_t semente) {
    Sorteio s(semente);
    QRadialGradient queimado(centro, 14);
    queimado.setColorAt(0, QColor(20, 16, 14, 240));
    queimado.setColorAt(0.6, QColor(50, 40, 34, 170));
    queimado.setColorAt(1, QColor(50, 40, 34, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(queimado);
    p.drawEllipse(centro, 14, 11);
    for (int i = 0; i < 5; ++i) {
        const QPointF c = centro + QPointF(s.Entre(-8, 6), s.Entre(-6, 6));
        QRadialGradient fogo(c, 7);
        fogo.setColorAt(0, QColor(255, 244, 150));
        fogo.setColorAt(0.45, QColor(255, 150, 30, 230));
        fogo.setColorAt(1, QColor(220, 50, 10, 0));
        p.setBrush(fogo);
        p.drawEllipse(c, s.Entre(4, 7), s.Entre(3, 6));
    }
    // Smoke trails to the upper right, as the wind takes it.
    for (int i = 0; i < 4; ++i) {
        const QPointF c = centro + QPointF(8 + 5 * i + s.Entre(-2, 2), -6 - 3 * i + s.Entre(-2, 2));
        p.setBrush(QColor(60, 60, 64, 120 - 22 * i));
        p.drawEllipse(c, 5 + i, 4 + i * 0.6);
    }
}

// Foam where the sea washes over a sinking hull.
void Espuma(QPainter& p, const QPainterPath& casco, std::uint32_t semente) {
    Sorteio s(semente);
    p.setPen(QPen(QColor(236, 250, 250, 220), 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(casco);
    p.setPen(Qt::NoPen);
    const QRectF r = casco.boundingRect();
    for (int i = 0; i < int(r.width() / 5); ++i) {
        const double x = s.Entre(r.left(), r.right());
        const double y = s() < 0.5 ? r.top() - s.Entre(-1, 3) : r.bottom() + s.Entre(-1, 3);
        p.setBrush(QColor(240, 252, 252, int(s.Entre(120, 220))));
        p.drawEllipse(QPointF(x, y), s.Entre(1, 2.5), s.Entre(1, 2));
    }
}

void DesenharNavio(QPainter& p, const Pintura& t, int estilo, double x0, double x1, double cy, double meia,
                   int celulas) {
    const QPainterPath casco = Casco(x0, x1, cy, meia);
    // Oil spreading on the water under a ship that sinks.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 90, 96, 70));
    p.drawPath(Casco(x0 - 4, x1 + 2, cy + 2, meia + 5));
    QLinearGradient lado(0, cy - meia, 0, cy + meia);
    lado.setColorAt(0, t.casco.lighter(125));
    lado.setColorAt(0.5, t.casco);
    lado.setColorAt(1, t.casco.darker(140));
    p.setPen(QPen(t.linha, 1.6));
    p.setBrush(lado);
    p.drawPath(casco);
    // The deck, inset from the hull's side.
    p.setPen(QPen(t.detalhe, 1));
    p.setBrush(t.conves);
    p.drawPath(Casco(x0 + 5, x1 - 8, cy, meia - 5));
    if (estilo == 3) {
        p.setPen(QPen(t.conves.darker(125), 0.8));
        for (double y = cy - meia + 8; y < cy + meia - 6; y += 3.2) p.drawLine(QPointF(x0 + 10, y), QPointF(x1 - 30, y));
    }

    const double w = x1 - x0;
    if (celulas == 3) {
        Torre(p, t, QPointF(x0 + w * 0.16, cy), 7, -16);
        Ponte(p, t, QRectF(x0 + w * 0.36, cy - 8, 34, 16));
        p.setPen(QPen(t.linha, 1.2));
        p.setBrush(t.detalhe);
        p.drawEllipse(QPointF(x0 + w * 0.56, cy), 5, 5);  // funnel
        Torre(p, t, QPointF(x0 + w * 0.70, cy), 7, 16);
        Torre(p, t, QPointF(x0 + w * 0.82, cy), 6, 14);
    } else if (celulas == 2) {
        Ponte(p, t, QRectF(x0 + w * 0.22, cy - 7, 28, 14));
        p.setPen(QPen(t.linha, 1.2));
        p.setBrush(t.detalhe);
        p.drawEllipse(QPointF(x0 + w * 0.52, cy), 4.5, 4.5);
        Torre(p, t, QPointF(x0 + w * 0.72, cy), 6, 14);
    } else {
        Ponte(p, t, QRectF(x0 + w * 0.25, cy - 6, 18, 12));
        p.setPen(QPen(t.linha, 1));
        p.setBrush(t.detalhe);
        p.drawRect(QRectF(x0 + w * 0.62, cy - 1.5, 10, 3));
    }
    Espuma(p, casco, std::uint32_t(estilo * 31 + celulas));
    // Every cell carries its own damage, so one cell alone reads as a hit part.
    for (int k = 0; k < celulas; ++k) {
        const double cx = x0 + (k + 0.5) * (w / celulas);
        Avaria(p, QPointF(cx + (k % 2 ? 6 : -6), cy + (k % 2 ? -3 : 3)), std::uint32_t(100 * estilo + 10 * celulas + k));
    }
}

void GerarNavios() {
    QImage img = Fundo(432, 256, Mar);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int s = 0; s < 4; ++s) {
        const double y0 = 64 * s, cy = y0 + 33;
        p.save();
        p.setClipRect(QRectF(0, y0, 432, 64));
        Ondulacao(p, QRectF(0, y0, 432, 64), std::uint32_t(7 + s), 40);
        p.restore();
        const Pintura& t = Pinturas[s];
        // Each ship within its span, clear of the cells' two-pixel borders.
        p.save();
        p.setClipRect(QRectF(2, y0 + 2, 212, 62));
        DesenharNavio(p, t, s, 8, 208, cy, 19, 3);
        p.restore();
        p.save();
        p.setClipRect(QRectF(218, y0 + 2, 140, 62));
        DesenharNavio(p, t, s, 224, 352, cy, 16, 2);
        p.restore();
        p.save();
        p.setClipRect(QRectF(362, y0 + 2, 70, 62));
        DesenharNavio(p, t, s, 370, 424, cy, 12, 1);
        p.restore();
    }
    p.end();
    SalvarPng(img, "img/Navios.png");
}

// The miss: rings and droplets where the shot fell into the waves.
void GerarOndas() {
    QImage img = Fundo(72, 64, Mar);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Ondulacao(p, QRectF(0, 0, 72, 64), 3, 14);
    const QPointF centro(36, 33);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(QColor(232, 250, 250, 230 - 60 * i), 2.0 - 0.4 * i));
        p.drawEllipse(centro, 8 + 8 * i, 5 + 5.5 * i);
    }
    QRadialGradient agua(centro, 8);
    agua.setColorAt(0, QColor(255, 255, 255));
    agua.setColorAt(1, QColor(190, 236, 240, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(agua);
    p.drawEllipse(centro, 8, 6);
    Sorteio s(5);
    for (int i = 0; i < 14; ++i) {
        const double a = s.Entre(0, 2 * std::numbers::pi), d = s.Entre(6, 26);
        p.setBrush(QColor(245, 255, 255, 220));
        p.drawEllipse(centro + QPointF(std::cos(a) * d, std::sin(a) * d * 0.7), 1.3, 1.3);
    }
    p.end();
    SalvarPng(img, "img/Ondas.png");
}

// A buoy with a green flag: a ship part the winner had not found.
void GerarBandeira() {
    QImage img = Fundo(72, 64, Mar);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Ondulacao(p, QRectF(0, 0, 72, 64), 11, 12);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 150, 160));
    p.drawEllipse(QPointF(30, 54), 14, 4);
    p.setPen(QPen(QColor(40, 40, 44), 1.2));
    p.setBrush(QColor(220, 70, 40));
    p.drawEllipse(QPointF(30, 51), 9, 5);
    p.setPen(QPen(QColor(60, 50, 40), 2.4));
    p.drawLine(QPointF(26, 50), QPointF(26, 8));
    QPainterPath pano(QPointF(27, 9));
    pano.cubicTo(QPointF(38, 4), QPointF(46, 16), QPointF(58, 10));
    pano.lineTo(QPointF(58, 30));
    pano.cubicTo(QPointF(46, 36), QPointF(38, 24), QPointF(27, 30));
    pano.closeSubpath();
    QLinearGradient verde(27, 0, 58, 0);
    verde.setColorAt(0, QColor(20, 120, 40));
    verde.setColorAt(0.5, QColor(60, 190, 70));
    verde.setColorAt(1, QColor(24, 140, 46));
    p.setPen(QPen(QColor(10, 70, 20), 1.2));
    p.setBrush(verde);
    p.drawPath(pano);
    p.setBrush(QColor(240, 230, 210));
    p.drawEllipse(QPointF(26, 7), 2.4, 2.4);
    p.end();
    SalvarPng(img, "img/Bandeira.png");
}

// ---- skull and crossbones ----

// The figure as one path: the skull with its eyes and nose cut out, then two crossed bones.
QPainterPath FiguraCaveira() {
    QPainterPath cranio;
    cranio.addEllipse(QRectF(14, 8, 96, 86));
    QPainterPath queixo;
    queixo.addRoundedRect(QRectF(34, 70, 56, 40), 12, 12);
    cranio = cranio.united(queixo);
    QPainterPath buracos;
    buracos.addEllipse(QRectF(30, 44, 26, 24));
    buracos.addEllipse(QRectF(68, 44, 26, 24));
    QPainterPath nariz(QPointF(62, 70));
    nariz.lineTo(QPointF(55, 84));
    nariz.lineTo(QPointF(69, 84));
    nariz.closeSubpath();
    buracos.addPath(nariz);
    for (int i = 0; i < 4; ++i) buracos.addRect(QRectF(42 + 11 * i, 96, 3, 14));
    cranio = cranio.subtracted(buracos);

    auto osso = [](QPointF a, QPointF b) {
        const QPointF d = b - a;
        const double comp = std::hypot(d.x(), d.y());
        const QPointF u = d / comp, n(-u.y(), u.x());
        QPainterPath o;
        o.moveTo(a + n * 5);
        o.lineTo(b + n * 5);
        o.lineTo(b - n * 5);
        o.lineTo(a - n * 5);
        o.closeSubpath();
        for (const QPointF ponta : {a, b})
            for (const double lado : {-1.0, 1.0}) {
                QPainterPath bola;
                bola.addEllipse(ponta + n * (6.0 * lado), 8, 8);
                o = o.united(bola);
            }
        return o;
    };
    QPainterPath ossos = osso(QPointF(18, 124), QPointF(106, 176)).united(osso(QPointF(106, 124), QPointF(18, 176)));
    return cranio.united(ossos);
}

void GerarCaveira() {
    const QPainterPath figura = FiguraCaveira();
    // The mask decides which pixels belong to the figure; the skull is black wherever it is white.
    QImage cobertura(124, 188, QImage::Format_ARGB32);
    cobertura.fill(Qt::transparent);
    {
        QPainter p(&cobertura);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(figura, Qt::white);
    }
    QImage mascara = Fundo(124, 188, Qt::white);
    for (int y = 0; y < 188; ++y)
        for (int x = 0; x < 124; ++x)
            if (qAlpha(cobertura.pixel(x, y)) >= 128) mascara.setPixel(x, y, qRgb(0, 0, 0));

    QImage caveira = Fundo(124, 188, Qt::black);
    {
        QPainter p(&caveira);
        p.setRenderHint(QPainter::Antialiasing);
        QRadialGradient luz(QPointF(50, 40), 120);
        luz.setColorAt(0, QColor(255, 90, 70));
        luz.setColorAt(0.5, QColor(215, 20, 20));
        luz.setColorAt(1, QColor(120, 0, 0));
        p.setPen(QPen(QColor(90, 0, 0), 2.5));
        p.setBrush(luz);
        p.drawPath(figura);
        // A crack across the brow.
        p.setPen(QPen(QColor(110, 0, 0), 1.6));
        QPainterPath trinca(QPointF(70, 14));
        trinca.lineTo(QPointF(66, 24));
        trinca.lineTo(QPointF(74, 30));
        trinca.lineTo(QPointF(70, 40));
        p.drawPath(trinca);
    }
    for (int y = 0; y < 188; ++y)
        for (int x = 0; x < 124; ++x)
            if ((mascara.pixel(x, y) & 0xFFFFFF) != 0) caveira.setPixel(x, y, qRgb(0, 0, 0));
    SalvarPng(caveira, "img/Caveira.png");
    SalvarPng(mascara, "img/Mascara.png");
}

// ---- cursor and icons ----

// A crosshair: a ring and four ticks in black, outlined in white so it shows on the sea and on the ships.
void GerarMira() {
    QImage preto(32, 32, QImage::Format_ARGB32);
    preto.fill(Qt::transparent);
    auto tinta = [&](int x, int y) {
        if (x >= 0 && x < 32 && y >= 0 && y < 32) preto.setPixel(x, y, qRgba(0, 0, 0, 255));
    };
    for (int k = 2; k <= 12; ++k) {
        tinta(16, k); tinta(16, 32 - k); tinta(k, 16); tinta(32 - k, 16);
    }
    tinta(16, 16);
    for (int a = 0; a < 720; ++a) {
        const double t = a * std::numbers::pi / 360;
        tinta(int(std::lround(16 + 9 * std::cos(t))), int(std::lround(16 + 9 * std::sin(t))));
    }
    QImage mira = preto;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            if (qAlpha(preto.pixel(x, y)) != 0) continue;
            bool perto = false;
            for (int dy = -1; dy <= 1 && !perto; ++dy)
                for (int dx = -1; dx <= 1 && !perto; ++dx) {
                    const int xx = x + dx, yy = y + dy;
                    perto = xx >= 0 && xx < 32 && yy >= 0 && yy < 32 && qAlpha(preto.pixel(xx, yy)) != 0;
                }
            if (perto) mira.setPixel(x, y, qRgba(255, 255, 255, 255));
        }
    Gravar(ferramentas::ArquivoIcone({mira}, true, QPoint(16, 16)), "cur/101.cur");
}

// The window icon: a grey ship on the sea under the crosshair, drawn at each size.
QImage Icone(int lado) {
    QImage img(lado, lado, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(lado / 48.0, lado / 48.0);
    p.setPen(QPen(QColor(30, 90, 100), 1.5));
    p.setBrush(Mar);
    p.drawRoundedRect(QRectF(1.5, 1.5, 45, 45), 8, 8);
    const Pintura& t = Pinturas[0];
    p.setPen(QPen(t.linha, 1.5));
    p.setBrush(t.casco);
    p.drawPath(Casco(6, 42, 26, 7));
    p.setBrush(t.detalhe.lighter(130));
    p.drawRect(QRectF(16, 22, 10, 8));
    p.setPen(QPen(QColor(200, 20, 20), 2.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(30, 20), 9, 9);
    p.drawLine(QPointF(30, 6), QPointF(30, 14));
    p.drawLine(QPointF(30, 26), QPointF(30, 34));
    p.drawLine(QPointF(16, 20), QPointF(24, 20));
    p.drawLine(QPointF(36, 20), QPointF(44, 20));
    p.end();
    return img;
}

void GerarIcones() {
    SalvarPng(Icone(48), "ico/Naval.png");
    Gravar(ferramentas::ArquivoIcone({Icone(16), Icone(32), Icone(48)}, false), "ico/Naval.ico");
}

// ---- sounds ----

constexpr int Taxa = 22050;
using Amostras = std::vector<double>;

Amostras Silencio(double segundos) { return Amostras(size_t(segundos * Taxa), 0.0); }

void Somar(Amostras& a, const Amostras& b, double inicio, double volume = 1) {
    const size_t i0 = size_t(inicio * Taxa);
    if (a.size() < i0 + b.size()) a.resize(i0 + b.size(), 0.0);
    for (size_t k = 0; k < b.size(); ++k) a[i0 + k] += volume * b[k];
}

// Noise through a one-pole low-pass whose cut-off glides from 'de' to 'ate' (0 to 1), under an envelope.
Amostras Ruido(double segundos, double de, double ate, double ataque, double queda, std::uint32_t semente) {
    Sorteio s(semente);
    Amostras a(size_t(segundos * Taxa));
    double filtrado = 0, filtrado2 = 0;
    for (size_t k = 0; k < a.size(); ++k) {
        const double t = double(k) / Taxa, fracao = t / segundos;
        const double corte = de + (ate - de) * fracao;
        filtrado += corte * ((s() * 2 - 1) - filtrado);
        filtrado2 += corte * (filtrado - filtrado2);
        const double env = std::min(1.0, t / ataque) * std::exp(-t / queda);
        a[k] = env * filtrado2;
    }
    return a;
}

// A falling sine, for the plop of water closing over a shot or the thump of a blast.
Amostras Queda(double f0, double f1, double segundos, double queda) {
    Amostras a(size_t(segundos * Taxa));
    double fase = 0;
    for (size_t k = 0; k < a.size(); ++k) {
        const double t = double(k) / Taxa;
        fase += 2 * std::numbers::pi * (f0 * std::pow(f1 / f0, t / segundos)) / Taxa;
        a[k] = std::min(1.0, t / 0.003) * std::exp(-t / queda) * std::sin(fase);
    }
    return a;
}

// A splash: the hiss of spray, a plop, and droplets falling back; each parameter set sounds its own.
Amostras Respingo(int n) {
    Sorteio s(std::uint32_t(1000 + n));
    const double dur = s.Entre(0.55, 1.3);
    Amostras a = Silencio(dur);
    Somar(a, Ruido(dur * 0.8, s.Entre(0.25, 0.6), s.Entre(0.04, 0.12), s.Entre(0.004, 0.02), s.Entre(0.08, 0.25),
                   std::uint32_t(n * 7 + 1)), 0, 1.0);
    Somar(a, Queda(s.Entre(300, 700), s.Entre(90, 160), 0.18, s.Entre(0.03, 0.07)), s.Entre(0.0, 0.03), s.Entre(0.4, 0.9));
    const int gotas = 3 + int(s() * 8);
    for (int g = 0; g < gotas; ++g) {
        const double f = s.Entre(900, 2600);
        Somar(a, Queda(f, f * s.Entre(1.2, 1.8), 0.04, 0.012), s.Entre(0.12, dur - 0.1), s.Entre(0.1, 0.35));
    }
    return a;
}

// An explosion: a sharp crack, a deep boom and a long rumble.
Amostras Explosao(int n) {
    Sorteio s(std::uint32_t(2000 + n));
    const double dur = s.Entre(1.4, 2.2);
    Amostras a = Silencio(dur);
    Somar(a, Ruido(0.25, 0.9, 0.5, 0.001, 0.03, std::uint32_t(n * 11 + 3)), 0, 0.8);
    Somar(a, Queda(s.Entre(90, 130), s.Entre(30, 45), 0.9, s.Entre(0.18, 0.3)), 0.005, 1.0);
    Somar(a, Ruido(dur - 0.05, 0.12, 0.02, 0.02, s.Entre(0.3, 0.55), std::uint32_t(n * 13 + 5)), 0.01, 1.6);
    if (n % 2 == 1) Somar(a, Ruido(0.8, 0.3, 0.05, 0.01, 0.15, std::uint32_t(n * 17)), s.Entre(0.25, 0.45), 0.8);
    return a;
}

// A brass note with a little vibrato.
Amostras Metal(double freq, double segundos) {
    Amostras a(size_t(segundos * Taxa));
    double fase = 0;
    for (size_t k = 0; k < a.size(); ++k) {
        const double t = double(k) / Taxa;
        fase += 2 * std::numbers::pi * freq * (1 + 0.006 * std::sin(2 * std::numbers::pi * 5 * t)) / Taxa;
        const double env = std::min(1.0, t / 0.03) * std::min(1.0, (segundos - t) / 0.06);
        double v = 0;
        for (int h = 1; h <= 6; ++h) v += std::sin(h * fase) / (h * 0.9);
        a[k] = env * v;
    }
    return a;
}

Amostras Fanfarra() {
    auto nota = [](int semitons) { return 440.0 * std::pow(2.0, semitons / 12.0); };
    struct N { double inicio, dur; int semitons; };
    const N notas[] = {{0, 0.14, -5}, {0.16, 0.14, -5}, {0.32, 0.14, -5}, {0.48, 0.45, 0},
                       {0.96, 0.2, -5}, {1.18, 0.9, 4}};
    Amostras a = Silencio(2.2);
    for (const N& n : notas) Somar(a, Metal(nota(n.semitons), n.dur), n.inicio);
    Somar(a, Metal(nota(-8), 0.9), 1.18, 0.6);
    Somar(a, Metal(nota(-12), 0.9), 1.18, 0.5);
    return a;
}

void GravarWav(Amostras s, double pico, const QString& nome) {
    // At rest at both ends: a ramp in over 2 ms and out over 10 ms, so no sound starts or ends in a click.
    const size_t entrada = std::min(s.size(), size_t(Taxa / 500)), saida = std::min(s.size(), size_t(Taxa / 100));
    for (size_t k = 0; k < entrada; ++k) s[k] *= double(k) / entrada;
    for (size_t k = 0; k < saida; ++k) s[s.size() - 1 - k] *= double(k) / saida;
    double maior = 1e-9;
    for (double v : s) maior = std::max(maior, std::abs(v));
    QByteArray pcm;
    for (double v : s) {
        char b[2];
        qToLittleEndian<qint16>(qint16(std::lround(v / maior * pico * 32767)), b);
        pcm.append(b, 2);
    }
    Gravar(ferramentas::ArquivoWav(pcm, Taxa), "sons/" + nome + ".wav");
}

void GerarSons() {
    for (int n = 1; n <= 13; ++n) GravarWav(Respingo(n), 0.6, QStringLiteral("B%1").arg(n, 2, 10, QChar('0')));
    for (int n = 1; n <= 4; ++n) GravarWav(Explosao(n), 0.85, QStringLiteral("OK%1").arg(n));
    GravarWav(Fanfarra(), 0.7, QStringLiteral("FIM"));
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "uso: GerarRecursosNaval <pasta assets>\n";
        return 2;
    }
    pastaSaida = QString::fromLocal8Bit(argv[1]);
    GerarNavios();
    GerarOndas();
    GerarBandeira();
    GerarCaveira();
    GerarMira();
    GerarIcones();
    GerarSons();
    return falhou ? 1 : 0;
}
