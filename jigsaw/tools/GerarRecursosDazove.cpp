// Draws the jigsaw's icons and colour-button picture and synthesises its sounds into the assets folder.
#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "controls/tools/ArquivosRecurso.h"

namespace {

QString pasta;
constexpr int Taxa = 22050;
constexpr double Pi = 3.14159265358979323846;

// A puzzle piece with a knob on the right and the top, and a socket on the bottom, in a square of side s.
QPainterPath Peca(double x, double y, double s) {
    const double b = s * 0.22, k = s * 0.17;
    const double l = x + b, t = y + b, r = x + s - b, bo = y + s - b, mx = (l + r) / 2, my = (t + bo) / 2;
    QPainterPath p;
    p.moveTo(l, t);
    p.lineTo(mx - k * 0.6, t);
    p.cubicTo(mx - k * 1.4, t - k * 1.5, mx + k * 1.4, t - k * 1.5, mx + k * 0.6, t);
    p.lineTo(r, t);
    p.lineTo(r, my - k * 0.6);
    p.cubicTo(r + k * 1.5, my - k * 1.4, r + k * 1.5, my + k * 1.4, r, my + k * 0.6);
    p.lineTo(r, bo);
    p.lineTo(mx + k * 0.6, bo);
    p.cubicTo(mx + k * 1.4, bo - k * 1.5, mx - k * 1.4, bo - k * 1.5, mx - k * 0.6, bo);
    p.lineTo(l, bo);
    p.closeSubpath();
    return p;
}

QImage Icone(int s, bool arquivo) {
    QImage img(s, s, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    if (arquivo) {
        // A sheet with a folded corner under the piece: the saved game.
        QPainterPath folha;
        const double m = s * 0.1;
        folha.moveTo(m, m * 0.5);
        folha.lineTo(s - m * 3, m * 0.5);
        folha.lineTo(s - m, m * 2.5);
        folha.lineTo(s - m, s - m * 0.5);
        folha.lineTo(m, s - m * 0.5);
        folha.closeSubpath();
        g.setPen(QPen(QColor(90, 90, 110), std::max(1.0, s / 24.0)));
        g.setBrush(QColor(250, 250, 240));
        g.drawPath(folha);
    }
    const double lado = arquivo ? s * 0.8 : s * 1.0;
    const double o = arquivo ? s * 0.12 : 0;
    const QPainterPath p = Peca(o, o + (arquivo ? s * 0.05 : 0), lado);
    QLinearGradient grad(0, 0, s, s);
    grad.setColorAt(0, QColor(250, 190, 40));
    grad.setColorAt(0.5, QColor(230, 110, 30));
    grad.setColorAt(1, QColor(40, 90, 170));
    g.setBrush(grad);
    g.setPen(QPen(QColor(40, 30, 60), std::max(1.0, s / 20.0)));
    g.drawPath(p);
    return img;
}

// The colour button's picture: a frame round a piece; the magenta inside lets the chosen colour show.
QImage Borda() {
    QImage img(101, 48, QImage::Format_RGB32);
    img.fill(QColor(255, 0, 255));
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setPen(QPen(QColor(128, 128, 128), 1));
    g.setBrush(Qt::NoBrush);
    g.drawRect(2, 2, 96, 43);
    g.setPen(QPen(QColor(255, 255, 255), 1));
    g.drawRect(3, 3, 94, 41);
    // The picture the piece is cut from, in the middle of the border.
    const QPainterPath p = Peca(30, 0, 48);
    QLinearGradient grad(30, 4, 78, 44);
    grad.setColorAt(0, QColor(250, 200, 60));
    grad.setColorAt(1, QColor(60, 150, 90));
    g.setBrush(grad);
    g.setPen(QPen(QColor(30, 30, 30), 1));
    g.drawPath(p);
    return img;
}

using Amostras = std::vector<double>;

void Somar(Amostras& a, const Amostras& b, double inicio, double volume = 1) {
    const size_t k = size_t(inicio * Taxa);
    if (a.size() < k + b.size()) a.resize(k + b.size(), 0.0);
    for (size_t i = 0; i < b.size(); ++i) a[k + i] += b[i] * volume;
}

// A plucked tone with a few overtones and an exponential decay.
Amostras Nota(double f, double segundos, double queda) {
    Amostras s(size_t(segundos * Taxa));
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / Taxa;
        const double v = std::sin(2 * Pi * f * t) + 0.4 * std::sin(4 * Pi * f * t) + 0.15 * std::sin(6 * Pi * f * t);
        s[i] = v * std::exp(-queda * t) * std::min(1.0, t * 200);
    }
    return s;
}

// The snap: a dry wooden click, a burst of filtered noise over a short low knock.
Amostras Encaixe() {
    Amostras s(size_t(0.12 * Taxa), 0.0);
    std::uint32_t semente = 12345;
    double filtrado = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / Taxa;
        semente = semente * 1664525u + 1013904223u;
        const double ruido = double(semente >> 8) / double(1u << 24) * 2 - 1;
        filtrado = filtrado * 0.55 + ruido * 0.45;
        s[i] = filtrado * std::exp(-t * 90) + 0.8 * std::sin(2 * Pi * 520 * t) * std::exp(-t * 60);
    }
    return s;
}

// Two fanfares: a rising major arpeggio, and a brighter one that ends on a held chord.
Amostras Fim1() {
    Amostras s;
    const double notas[][2] = {{523.25, 0.0}, {659.25, 0.18}, {783.99, 0.36}, {1046.5, 0.54}};
    for (const auto& n : notas) Somar(s, Nota(n[0], 1.2, 3.5), n[1], 0.6);
    for (double f : {523.25, 659.25, 783.99}) Somar(s, Nota(f, 1.0, 2.5), 0.9, 0.35);
    return s;
}

Amostras Fim2() {
    Amostras s;
    const double notas[][2] = {{392.0, 0.0}, {392.0, 0.14}, {392.0, 0.28}, {587.33, 0.42}, {783.99, 0.7}};
    for (const auto& n : notas) Somar(s, Nota(n[0], 1.0, 4.5), n[1], 0.6);
    for (double f : {392.0, 493.88, 587.33, 783.99}) Somar(s, Nota(f, 1.3, 2.2), 0.98, 0.3);
    return s;
}

bool GravarWav(Amostras s, const QString& nome) {
    // Fades of 5 ms at both ends, then the peak brought to 70 % of full scale.
    const size_t fade = Taxa / 200;
    for (size_t i = 0; i < fade && i < s.size(); ++i) {
        s[i] *= double(i) / fade;
        s[s.size() - 1 - i] *= double(i) / fade;
    }
    double pico = 1e-9;
    for (double v : s) pico = std::max(pico, std::abs(v));
    QByteArray pcm;
    for (double v : s) {
        char c[2];
        qToLittleEndian(qint16(std::lround(v / pico * 0.7 * 32767)), c);
        pcm.append(c, 2);
    }
    return ferramentas::GravarArquivo(pasta, nome, ferramentas::ArquivoWav(pcm, Taxa));
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: GerarRecursosDazove <assets folder>\n");
        return 2;
    }
    pasta = QString::fromLocal8Bit(argv[1]);
    bool ok = true;
    for (bool arquivo : {false, true}) {
        const std::vector<QImage> icones = {Icone(16, arquivo), Icone(32, arquivo), Icone(48, arquivo)};
        const QString nome = arquivo ? QStringLiteral("ico/qce") : QStringLiteral("ico/Dazove");
        ok &= ferramentas::GravarArquivo(pasta, nome + ".ico", ferramentas::ArquivoIcone(icones));
        ok &= ferramentas::SalvarPng(pasta, nome + ".png", icones.back());
    }
    QByteArray bmp;
    {
        QBuffer b(&bmp);
        b.open(QIODevice::WriteOnly);
        Borda().save(&b, "BMP");
    }
    ok &= ferramentas::GravarArquivo(pasta, "img/Borda.bmp", bmp);
    ok &= GravarWav(Encaixe(), "sons/ENCAIXE.wav");
    ok &= GravarWav(Fim1(), "sons/FIM1.wav");
    ok &= GravarWav(Fim2(), "sons/FIM2.wav");
    return ok ? 0 : 1;
}
