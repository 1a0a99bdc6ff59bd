// Draws Zudaro's board texture, pieces with their masks, the mill picture and the window icon into the assets folder.
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "boardgames/morris/assets/Recursos.h"

#include "controls/tools/ArquivosRecurso.h"

namespace {

using namespace zudaro::recursos;

constexpr double Pi = std::numbers::pi;
QString pastaSaida;
bool falhou = false;

// Twelve clearly different piece colours, in the order the players dialog steps through them.
constexpr std::array<QRgb, 12> Cores = {
    qRgb(206, 32, 32),   qRgb(36, 84, 214),   qRgb(36, 160, 64),   qRgb(242, 204, 28),
    qRgb(244, 128, 20),  qRgb(134, 58, 184),  qRgb(36, 192, 212),  qRgb(232, 84, 172),
    qRgb(128, 78, 38),   qRgb(236, 236, 230), qRgb(124, 128, 136), qRgb(160, 222, 40),
};

// A small fixed generator, so that every run draws the same grain.
struct Ruido {
    std::uint32_t s;
    explicit Ruido(std::uint32_t semente) : s(semente) {}
    double operator()() {
        s = s * 1664525u + 1013904223u;
        return (s >> 8) / double(1u << 24);
    }
};

void Salvar(const QImage& img, const QString& nome) {
    if (!ferramentas::SalvarPng(pastaSaida, nome, img)) falhou = true;
}

int Canal(double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); }

// ---- board texture ----

// Light maple with a wavy grain and fine fibres along the rows; every wave is periodic in 43 rows, so stacked
// strips join without a seam.
void GerarTextura() {
    constexpr int W = 430, H = 43;
    constexpr int Passo = 12;  // fibre noise is drawn at every 12th column and smoothed in between
    QImage img(W, H, QImage::Format_RGB32);
    Ruido ruido(4311);
    for (int y = 0; y < H; ++y) {
        std::array<double, W / Passo + 2> nos{};
        for (double& n : nos) n = ruido() - 0.5;
        for (int x = 0; x < W; ++x) {
            const double t = double(y) / H;
            const double onda = 0.55 * std::sin(2 * Pi * x / 173.0) + 0.25 * std::sin(2 * Pi * x / 61.0 + 1.3);
            const double veio = std::sin(2 * Pi * (3 * t + onda));
            const double fino = std::sin(2 * Pi * (11 * t + 0.4 * onda + 0.2 * std::sin(2 * Pi * x / 29.0)));
            const double anel = std::pow(0.5 + 0.5 * veio, 3.0);
            const int i = x / Passo;
            const double f = double(x % Passo) / Passo;
            const double s = f * f * (3 - 2 * f);
            const double fibra = nos[size_t(i)] * (1 - s) + nos[size_t(i + 1)] * s;
            const double v = 1.0 - 0.2 * anel - 0.05 * fino + 0.06 * fibra + (ruido() - 0.5) * 0.015;
            img.setPixel(x, y, qRgb(Canal(224 * v), Canal(184 * v), Canal(126 * v)));
        }
    }
    Salvar(img, "img/Textura.png");
}

// ---- pieces ----

// A turned disc with a rounded rim and an inner groove, lit from the top left: the colour of pixel (x, y) of a
// disc centred at (cx, cy) in saida, or false outside the disc.
bool Peca(double x, double y, double cx, double cy, double raio, QRgb base, QRgb& saida) {
    const double dx = (x + 0.5 - cx) / raio, dy = (y + 0.5 - cy) / raio;
    const double r = std::sqrt(dx * dx + dy * dy);
    if (r > 1.0) return false;
    // Normal: flat top, a rounded rim from 0.72 outward, a shallow groove at 0.5.
    double nx = 0, ny = 0, nz = 1;
    if (r > 0.72) {
        const double inclinacao = (r - 0.72) / 0.28 * 1.2;
        nx = dx / r * std::sin(inclinacao);
        ny = dy / r * std::sin(inclinacao);
        nz = std::cos(inclinacao);
    } else if (r > 0.46 && r < 0.56) {
        const double s = (r - 0.51) / 0.05 * 0.5;
        nx = dx / r * s;
        ny = dy / r * s;
        nz = std::sqrt(std::max(0.0, 1 - s * s));
    }
    const double lx = -0.45, ly = -0.55, lz = 0.70;
    const double difusa = std::max(0.0, nx * lx + ny * ly + nz * lz);
    // Specular highlight along the reflection towards the viewer.
    const double rz = 2 * difusa * nz - lz;
    const double brilho = std::pow(std::max(0.0, rz), 24.0) * 0.55;
    const double luz = 0.30 + 0.85 * difusa;
    const double borda = r > 0.94 ? 0.7 : 1.0;  // a dark line around the edge
    auto c = [&](int v) { return std::max(12, Canal((v * luz + 255 * brilho) * borda)); };
    saida = qRgb(c(qRed(base)), c(qGreen(base)), c(qBlue(base)));
    return true;
}

void DesenharPecas(int lado, int altura, double raio, const QString& nomeCores, const QString& nomeMascara,
                   bool mascaraNaFaixa) {
    const double cx = lado / 2.0, cy = altura / 2.0;
    const int colunas = int(Cores.size()) + (mascaraNaFaixa ? 1 : 0);
    QImage faixa(lado * colunas, altura, QImage::Format_RGB32);
    faixa.fill(Qt::black);
    QImage mascara(lado, altura, QImage::Format_RGB32);
    mascara.fill(Qt::white);
    for (int y = 0; y < altura; ++y)
        for (int x = 0; x < lado; ++x) {
            QRgb pixel = 0;
            if (!Peca(x, y, cx, cy, raio, qRgb(0, 0, 0), pixel)) continue;
            mascara.setPixel(x, y, qRgb(0, 0, 0));
            for (size_t c = 0; c < Cores.size(); ++c) {
                Peca(x, y, cx, cy, raio, Cores[c], pixel);
                faixa.setPixel(int(c) * lado + x, y, pixel);
            }
        }
    if (mascaraNaFaixa) {
        QPainter p(&faixa);
        p.drawImage(int(Cores.size()) * lado, 0, mascara);
        p.end();
        Salvar(faixa, nomeCores);
    } else {
        Salvar(faixa, nomeCores);
        Salvar(mascara, nomeMascara);
    }
}

// ---- mill picture ----

QPainterPath Estrela(double cx, double cy, double externo, double interno, int pontas) {
    QPainterPath caminho;
    for (int i = 0; i < 2 * pontas; ++i) {
        const double a = -Pi / 2 + i * Pi / pontas;
        const double r = (i % 2 == 0) ? externo : interno;
        const QPointF ponto(cx + r * std::cos(a) * 1.38, cy + r * std::sin(a));
        if (i == 0) caminho.moveTo(ponto); else caminho.lineTo(ponto);
    }
    caminho.closeSubpath();
    return caminho;
}

void GerarMoinho() {
    constexpr int W = LarguraMoinho, H = AlturaMoinho;
    // Drawn smooth at four times the size, then reduced; the mask is the thresholded coverage.
    constexpr int E = 4;
    QImage grande(W * E, H * E, QImage::Format_ARGB32_Premultiplied);
    grande.fill(Qt::transparent);
    QPainter p(&grande);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(E, E);
    const QPainterPath externa = Estrela(W / 2.0, H / 2.0, 47, 31, 14);
    QRadialGradient gradiente(W / 2.0, H / 2.0, 60);
    gradiente.setColorAt(0.0, QColor(255, 252, 170));
    gradiente.setColorAt(0.55, QColor(255, 222, 40));
    gradiente.setColorAt(1.0, QColor(236, 150, 10));
    p.setPen(QPen(QColor(196, 96, 0), 1.6));
    p.setBrush(gradiente);
    p.drawPath(externa);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 244, 130, 150));
    p.drawPath(Estrela(W / 2.0, H / 2.0, 33, 25, 14));

    QFont fonte(QStringLiteral("DejaVu Sans"));
    fonte.setBold(true);
    fonte.setPixelSize(19);
    QPainterPath texto;
    texto.addText(0, 0, fonte, QStringLiteral("Zudaro"));
    const QRectF caixa = texto.boundingRect();
    texto.translate(W / 2.0 - caixa.center().x(), H / 2.0 - caixa.center().y());
    p.setPen(QPen(QColor(255, 255, 230), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(texto);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(168, 20, 16));
    p.drawPath(texto);
    p.end();

    const QImage pequena = grande.scaled(W, H, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                               .convertToFormat(QImage::Format_ARGB32);
    QImage saida(2 * W, H, QImage::Format_RGB32);
    saida.fill(Qt::black);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const QRgb c = pequena.pixel(x, y);
            const bool dentro = qAlpha(c) >= 128;
            saida.setPixel(W + x, y, dentro ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
            if (!dentro) continue;
            // Un-premultiplied colour, lifted off pure black so that no part of the star lets the board through.
            const double a = qAlpha(c) / 255.0;
            auto k = [&](int v) { return std::max(8, Canal(v / a)); };
            saida.setPixel(x, y, qRgb(k(qRed(c)), k(qGreen(c)), k(qBlue(c))));
        }
    Salvar(saida, "img/Moinho.png");
}

// ---- icon ----

// A small board with three pieces in a row, on a transparent ground.
void GerarIcone(int lado) {
    constexpr int E = 4;
    QImage grande(lado * E, lado * E, QImage::Format_ARGB32_Premultiplied);
    grande.fill(Qt::transparent);
    QPainter p(&grande);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(double(lado) * E / 48.0, double(lado) * E / 48.0);
    p.setPen(QPen(QColor(110, 70, 30), 1.5));
    p.setBrush(QColor(222, 182, 122));
    p.drawRoundedRect(QRectF(3, 3, 42, 42), 5, 5);
    p.setPen(QPen(Qt::black, 2.6));
    p.setBrush(Qt::NoBrush);
    for (double m : {7.0, 14.5, 22.0}) p.drawRect(QRectF(m, m, 48 - 2 * m, 48 - 2 * m));
    p.drawLine(QPointF(24, 7), QPointF(24, 22));
    p.drawLine(QPointF(24, 26), QPointF(24, 41));
    p.drawLine(QPointF(7, 24), QPointF(22, 24));
    p.drawLine(QPointF(26, 24), QPointF(41, 24));
    auto peca = [&](double x, double y, QRgb cor) {
        QRadialGradient g(x - 1.5, y - 1.5, 6);
        g.setColorAt(0, QColor(cor).lighter(160));
        g.setColorAt(1, QColor(cor).darker(130));
        p.setPen(QPen(QColor(cor).darker(220), 1));
        p.setBrush(g);
        p.drawEllipse(QPointF(x, y), 5.5, 5.5);
    };
    peca(7, 7, Cores[0]);
    peca(24, 7, Cores[0]);
    peca(41, 7, Cores[0]);
    peca(14.5, 33.5, Cores[1]);
    peca(33.5, 24, Cores[1]);
    p.end();
    Salvar(grande.scaled(lado, lado, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
               .convertToFormat(QImage::Format_ARGB32),
           QStringLiteral("ico/Zudaro%1.png").arg(lado));
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "uso: GerarRecursosZudaro <pasta assets>\n";
        return 2;
    }
    pastaSaida = QString::fromLocal8Bit(argv[1]);
    QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"));

    GerarTextura();
    DesenharPecas(LarguraPeca, AlturaPeca, 26.0, QStringLiteral("img/Pecas.png"), QStringLiteral("img/MascaraPeca.png"),
                  false);
    DesenharPecas(LadoPequena, LadoPequena, 15.5, QStringLiteral("img/PecasPequenas.png"), QString(), true);
    GerarMoinho();
    for (int lado : {16, 32, 48}) GerarIcone(lado);
    return falhou ? 1 : 0;
}
