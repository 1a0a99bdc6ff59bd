// Draws Ravazuziv's sprites, masks, end-of-game pictures, key help and icons into the assets folder.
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
#include <functional>
#include <numbers>

#include "controls/tools/ArquivosRecurso.h"
#include "maze/assets/Recursos.h"

namespace {

constexpr double Pi = std::numbers::pi;
QString pastaSaida;
bool falhou = false;

void Salvar(const QImage& img, const QString& nome) {
    if (!ferramentas::SalvarPng(pastaSaida, nome, img)) falhou = true;
}

int Canal(double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); }

// The windows' button face, which the pictures that sit on a window are drawn over.
const QColor Face(212, 208, 200);

QImage Nova(int w, int h, QColor fundo) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(fundo);
    return img;
}

// ---- Taps and drain: the 16 colours of the classic palette only ----

constexpr QRgb Preto = 0xFF000000, Branco = 0xFFFFFFFF, CinzaClaro = 0xFFC0C0C0, Cinza = 0xFF808080;
constexpr QRgb Vermelho = 0xFFFF0000, VermelhoEscuro = 0xFF800000, Azul = 0xFF0000FF, AzulEscuro = 0xFF000080;

// A four-spoked wheel on a hub, turned by `angulo`, centred in a 17 × 17 cell at x0.
void Valvula(QImage& img, int x0, double angulo, QRgb claro, QRgb escuro) {
    const double c = 8.0;
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 17; ++x) {
            const double dx = x - c, dy = y - c, r = std::hypot(dx, dy);
            // The spokes in the wheel's own frame.
            const double u = dx * std::cos(angulo) + dy * std::sin(angulo);
            const double v = -dx * std::sin(angulo) + dy * std::cos(angulo);
            const bool aro = r >= 6.0 && r <= 8.3;
            const bool raio = r < 6.5 && (std::abs(u) <= 0.9 || std::abs(v) <= 0.9);
            const bool cubo = r <= 2.3;
            QRgb cor = Preto;
            if (cubo) cor = r <= 1.0 ? Branco : Cinza;
            else if (aro) cor = (dx + dy < -2.0) ? claro : (dx + dy > 3.0 ? escuro : claro);
            else if (raio) cor = escuro;
            if (aro && r >= 6.0 && r <= 6.8 && dx + dy < 0) cor = Branco;  // the rim's highlight
            img.setPixel(x0 + x, y, cor);
        }
}

// A round grate: a bevelled rim around a light disc with five dark slots.
void Grade(QImage& img, int x0) {
    const double c = 10.0;
    for (int y = 0; y < 21; ++y)
        for (int x = 0; x < 21; ++x) {
            const double dx = x - c, dy = y - c, r = std::hypot(dx, dy);
            QRgb cor = Preto;
            if (r <= 10.4) {
                cor = CinzaClaro;
                if (r > 8.6) cor = dx + dy < 0 ? Branco : Cinza;
                else if (y % 3 == 1 && y >= 4 && y <= 16 && r <= 7.4) cor = Cinza;
            }
            img.setPixel(x0 + x, y, cor);
        }
}

void GerarTorneira() {
    QImage img = Nova(107, 42, Qt::black);
    for (int i = 0; i < 5; ++i) {
        const bool azul = i == 4;
        Valvula(img, 17 * i, (i % 2 == 1) ? Pi / 4 : 0.0, azul ? Azul : Vermelho, azul ? AzulEscuro : VermelhoEscuro);
    }
    Grade(img, 86);
    // The masks: black where the picture is opaque.
    for (int y = 0; y < 21; ++y)
        for (int x = 0; x < 107; ++x) img.setPixel(x, y + 21, (img.pixel(x, y) & 0xFFFFFF) ? Preto : Branco);
    Salvar(img.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither), "img/Torneira.png");
}

// ---- The marker template: rings of white, light grey and grey around a black centre ----

QRgb TomTemplate(int x, int y) {
    const int i = std::min({x, y, 49 - x, 49 - y});
    if (i >= 9) return Preto;
    const QRgb branco = 0xFFFFFFFF, claro = 0xFFC0C0C0, cinza = 0xFF808080;
    const bool realce = i == 0 || i == 6, sombra = i == 2 || i == 8;
    if (!realce && !sombra) return claro;
    const bool cantoCruzado = (x == 49 - i && y == i) || (x == i && y == 49 - i);
    if (cantoCruzado) return cinza;
    const bool superiorEsquerdo = y == i || x == i;
    if (realce) return superiorEsquerdo ? branco : cinza;
    return superiorEsquerdo ? cinza : branco;
}

void GerarMarcador() {
    QImage img = Nova(50, 150, Qt::black);
    for (int f = 0; f < 3; ++f)
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 50; ++x) img.setPixel(x, 50 * f + y, TomTemplate(x, y));
    Salvar(img, "img/Marcador.png");
}

// ---- The wait animation: an hourglass turning over ----

void GerarAguarde() {
    QImage img = Nova(96, 32, Face);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int f = 0; f < 3; ++f) {
        p.save();
        p.translate(32 * f + 16, 16);
        p.rotate(f * 60.0);
        // Frame and glass.
        p.setPen(QPen(QColor(90, 50, 20), 2));
        p.setBrush(QColor(150, 90, 40));
        p.drawRect(QRectF(-9, -13, 18, 3));
        p.drawRect(QRectF(-9, 10, 18, 3));
        QPainterPath vidro;
        vidro.moveTo(-7, -10);
        vidro.lineTo(7, -10);
        vidro.lineTo(1.2, 0);
        vidro.lineTo(7, 10);
        vidro.lineTo(-7, 10);
        vidro.lineTo(-1.2, 0);
        vidro.closeSubpath();
        p.setPen(QPen(QColor(40, 70, 110), 1));
        p.setBrush(QColor(220, 236, 250));
        p.drawPath(vidro);
        // Sand: less above, more below, frame by frame.
        const double topo = 3.0 + 2.5 * f, fundo = 8.5 - 2.5 * f;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 180, 60));
        QPainterPath cima;
        cima.moveTo(-7 + topo * 0.58, -10 + topo);
        cima.lineTo(7 - topo * 0.58, -10 + topo);
        cima.lineTo(1, -0.5);
        cima.lineTo(-1, -0.5);
        cima.closeSubpath();
        if (f < 2) p.drawPath(cima);
        QPainterPath baixo;
        baixo.moveTo(-7, 10);
        baixo.lineTo(7, 10);
        baixo.lineTo(7 - (10 - fundo) * 0.58 - 0.5, fundo);
        baixo.lineTo(-7 + (10 - fundo) * 0.58 + 0.5, fundo);
        baixo.closeSubpath();
        p.drawPath(baixo);
        p.drawRect(QRectF(-0.6, -0.5, 1.2, 10.0 - (f == 2 ? 6 : 0)));
        p.restore();
    }
    p.end();
    Salvar(img, "img/Aguarde.png");
}

// ---- Stopwatch ----

QImage Cronometro(bool cinza) {
    QImage img = Nova(23, 25, Face);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor caixa = cinza ? QColor(128, 128, 128) : QColor(200, 40, 40);
    const QColor botao = cinza ? QColor(150, 150, 150) : QColor(230, 200, 60);
    p.setPen(Qt::NoPen);
    p.setBrush(botao);
    p.drawRect(QRectF(9.5, 0.5, 4, 3));
    p.drawRect(QRectF(17, 4, 3, 3));
    p.setBrush(caixa);
    p.drawEllipse(QPointF(11.5, 14.5), 11, 10.2);
    p.setBrush(cinza ? QColor(200, 200, 200) : QColor(255, 255, 255));
    p.drawEllipse(QPointF(11.5, 14.5), 8.6, 8.6);
    p.end();
    // The marks at the hours, pixel-exact around the dial's centre (11, 14).
    for (int h = 0; h < 12; ++h) {
        const double a = h * Pi / 6;
        img.setPixel(Canal(11 + 7.2 * std::cos(a)), Canal(14 + 7.2 * std::sin(a)),
                     cinza ? qRgb(110, 110, 110) : qRgb(40, 40, 40));
    }
    img.setPixel(11, 14, qRgb(0, 0, 0));
    // Greyed through and through, the soft edges against the window included.
    if (cinza)
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixel(x, y) != Face.rgb()) {
                    const int g = qGray(img.pixel(x, y));
                    img.setPixel(x, y, qRgb(g, g, g));
                }
    return img;
}

// ---- Shadow masks: a square window whose edges are five round bulges each ----

void GerarSombra(int lado, const QString& nome) {
    QImage img = Nova(2 * lado, lado, Qt::white);
    const double r = lado / 10.0;
    auto dentro = [&](double x, double y) {
        if (x >= r && x <= lado - r && y >= r && y <= lado - r) return true;
        for (int k = 0; k < 5; ++k) {
            const double c = r + 2 * r * k;
            for (auto [cx, cy] : {std::pair{c, r}, std::pair{c, lado - r}, std::pair{r, c}, std::pair{lado - r, c}})
                if (std::hypot(x - cx, y - cy) <= r) return true;
        }
        return false;
    };
    for (int y = 0; y < lado; ++y)
        for (int x = 0; x < lado; ++x) {
            const bool janela = dentro(x + 0.5, y + 0.5);
            img.setPixel(x, y, janela ? Preto : Branco);
            img.setPixel(lado + x, y, janela ? Branco : Preto);
        }
    Salvar(img, nome);
}

// ---- End-of-game pictures, on the button face of the window they sit in ----

void GerarTrofeu() {
    QImage img = Nova(42, 50, Face);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ouro(0, 0, 42, 0);
    ouro.setColorAt(0, QColor(150, 100, 10));
    ouro.setColorAt(0.35, QColor(255, 230, 110));
    ouro.setColorAt(0.6, QColor(235, 180, 30));
    ouro.setColorAt(1, QColor(140, 90, 10));
    p.setPen(QPen(QColor(110, 70, 0), 1));
    p.setBrush(ouro);
    // Handles.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(200, 150, 20), 3));
    p.drawArc(QRectF(2, 6, 12, 14), 90 * 16, 180 * 16);
    p.drawArc(QRectF(28, 6, 12, 14), -90 * 16, 180 * 16);
    // Cup.
    p.setPen(QPen(QColor(110, 70, 0), 1));
    p.setBrush(ouro);
    QPainterPath copo;
    copo.moveTo(8, 3);
    copo.lineTo(34, 3);
    copo.cubicTo(34, 20, 28, 27, 21, 28);
    copo.cubicTo(14, 27, 8, 20, 8, 3);
    p.drawPath(copo);
    p.drawRect(QRectF(18.5, 28, 5, 8));
    p.drawRect(QRectF(12, 36, 18, 4));
    p.setBrush(QColor(90, 50, 20));
    p.drawRect(QRectF(9, 40, 24, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 250, 200, 180));
    p.drawEllipse(QRectF(13, 6, 4, 12));
    p.setBrush(QColor(230, 200, 80));
    p.drawRect(QRectF(15, 42, 12, 4));
    p.end();
    Salvar(img, "img/Trofeu.png");
}

void GerarAbacaxi() {
    QImage img = Nova(36, 50, Face);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Crown of leaves.
    p.setPen(QPen(QColor(20, 90, 20), 1));
    p.setBrush(QColor(60, 160, 50));
    for (int i = -2; i <= 2; ++i) {
        QPainterPath folha;
        folha.moveTo(18, 20);
        folha.quadTo(18 + i * 5 - 3, 10, 18 + i * 6, 1 + std::abs(i) * 3);
        folha.quadTo(18 + i * 5 + 3, 10, 18, 20);
        p.drawPath(folha);
    }
    // Body with its diamond pattern.
    QRadialGradient corpo(14, 30, 18);
    corpo.setColorAt(0, QColor(250, 200, 60));
    corpo.setColorAt(1, QColor(190, 120, 20));
    p.setBrush(corpo);
    p.setPen(QPen(QColor(130, 80, 10), 1));
    p.drawEllipse(QRectF(6, 18, 24, 31));
    p.setClipRegion(QRegion(QRect(6, 18, 24, 31), QRegion::Ellipse));
    p.setPen(QPen(QColor(140, 90, 20), 1));
    for (int k = -40; k < 60; k += 6) {
        p.drawLine(QPointF(k, 18), QPointF(k + 31, 49));
        p.drawLine(QPointF(k + 31, 18), QPointF(k, 49));
    }
    p.end();
    Salvar(img, "img/Abacaxi.png");
}

void GerarMaca() {
    QImage img = Nova(36, 50, Face);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Stalk.
    p.setPen(QPen(QColor(90, 55, 20), 2));
    p.drawLine(QPointF(18, 2), QPointF(19, 8));
    // The core: red skin at top and bottom, bitten flesh in between.
    p.setPen(QPen(QColor(120, 20, 20), 1));
    p.setBrush(QColor(200, 30, 30));
    p.drawEllipse(QRectF(6, 6, 24, 12));
    p.drawEllipse(QRectF(7, 37, 22, 11));
    p.setPen(QPen(QColor(200, 180, 120), 1));
    p.setBrush(QColor(250, 240, 200));
    QPainterPath polpa;
    polpa.moveTo(9, 13);
    polpa.lineTo(27, 13);
    polpa.cubicTo(20, 20, 20, 32, 27, 41);
    polpa.lineTo(9, 41);
    polpa.cubicTo(16, 32, 16, 20, 9, 13);
    p.drawPath(polpa);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 40, 20));
    p.drawEllipse(QRectF(16, 24, 3, 5));
    p.drawEllipse(QRectF(18.5, 27, 3, 5));
    p.end();
    Salvar(img, "img/Maca.png");
}

// ---- The splash: a drop that falls, hits and bursts ----

void GerarRespingo() {
    QImage img = Nova(192, 128, Qt::black);
    for (int f = 0; f < 6; ++f) {
        QImage forma(32, 32, QImage::Format_Grayscale8);
        forma.fill(0);
        QPainter p(&forma);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255));
        if (f < 3) {
            // A drop growing as it falls.
            const double r = 3 + 2.5 * f, cy = 8 + 4 * f;
            QPainterPath gota;
            gota.moveTo(16, cy - 2.2 * r);
            gota.cubicTo(16 + r * 0.3, cy - r, 16 + r, cy - 0.3 * r, 16 + r, cy);
            gota.arcTo(QRectF(16 - r, cy - r, 2 * r, 2 * r), 0, -180);
            gota.cubicTo(16 - r, cy - 0.3 * r, 16 - r * 0.3, cy - r, 16, cy - 2.2 * r);
            p.drawPath(gota);
        } else {
            // The burst: a crown of droplets around a flattening pool.
            const int k = f - 3;
            p.drawEllipse(QRectF(16 - 6 - 2 * k, 20 + k, 12 + 4 * k, 7 - k));
            for (int i = 0; i < 8; ++i) {
                const double a = i * Pi / 4 + 0.3 * k, d = 7 + 4 * k, r = 2.6 - 0.5 * k;
                p.drawEllipse(QPointF(16 + d * std::cos(a), 16 + d * std::sin(a) * 0.8), r, r);
            }
        }
        p.end();
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const bool cheio = qGray(forma.pixel(x, y)) > 127;
                // Lighter towards the top left, so the drop looks round.
                const int v = Canal(255 - 4.0 * std::hypot(x - 12.0, y - 12.0) * (cheio ? 1 : 0));
                const int tom = std::max(96, v);
                img.setPixel(32 * f + x, y, cheio ? qRgb(tom, 0, 0) : Preto);
                img.setPixel(32 * f + x, 32 + y, cheio ? qRgb(0, tom, 0) : Preto);
                img.setPixel(32 * f + x, 64 + y, cheio ? qRgb(0, 0, tom) : Preto);
                img.setPixel(32 * f + x, 96 + y, cheio ? Preto : Branco);
            }
    }
    Salvar(img, "img/Respingo.png");
}

// ---- Key help ----

void Tecla(QPainter& p, QRectF r, const QString& texto, QColor cor) {
    p.setPen(QPen(QColor(64, 64, 64), 1));
    p.setBrush(QColor(236, 236, 236));
    p.drawRoundedRect(r, 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    p.drawRoundedRect(r.adjusted(2, 1.5, -2, -4), 2, 2);
    p.setPen(cor);
    p.drawText(r.adjusted(0, 0, 0, -3), Qt::AlignCenter, texto);
}

void GerarTeclas() {
    QImage img = Nova(237, 94, Face);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont rotulo(QStringLiteral("DejaVu Sans"));
    rotulo.setPixelSize(9);
    rotulo.setBold(true);
    QFont letra(QStringLiteral("DejaVu Sans"));
    letra.setPixelSize(11);
    letra.setBold(true);
    const QColor azul(20, 40, 150), vermelho(160, 20, 20), verde(20, 110, 30);
    const double k = 20;  // key side
    auto cruz = [&](double x, double y, const std::array<QString, 4>& t, QColor cor) {
        Tecla(p, QRectF(x + k + 1, y, k, k), t[0], cor);
        Tecla(p, QRectF(x, y + k + 1, k, k), t[3], cor);
        Tecla(p, QRectF(x + k + 1, y + k + 1, k, k), t[2], cor);
        Tecla(p, QRectF(x + 2 * k + 2, y + k + 1, k, k), t[1], cor);
    };
    p.setFont(rotulo);
    p.setPen(QColor(0, 0, 0));
    p.drawText(QRectF(0, 2, 79, 12), Qt::AlignCenter, QStringLiteral("Jogador 1"));
    p.drawText(QRectF(79, 2, 79, 12), Qt::AlignCenter, QStringLiteral("Jogador 2"));
    p.drawText(QRectF(158, 2, 79, 12), Qt::AlignCenter, QStringLiteral("1 jogador"));
    p.setFont(letra);
    cruz(7, 24, {QStringLiteral("R"), QStringLiteral("G"), QStringLiteral("F"), QStringLiteral("D")}, vermelho);
    cruz(86, 24, {QStringLiteral("↑"), QStringLiteral("→"), QStringLiteral("↓"), QStringLiteral("←")}, azul);
    // The keypad: 8, 4, 5, 6 and 2.
    const double x = 165, y = 14;
    Tecla(p, QRectF(x + k + 1, y, k, k), QStringLiteral("8"), verde);
    Tecla(p, QRectF(x, y + k + 1, k, k), QStringLiteral("4"), verde);
    Tecla(p, QRectF(x + k + 1, y + k + 1, k, k), QStringLiteral("5"), verde);
    Tecla(p, QRectF(x + 2 * k + 2, y + k + 1, k, k), QStringLiteral("6"), verde);
    Tecla(p, QRectF(x + k + 1, y + 2 * k + 2, k, k), QStringLiteral("2"), verde);
    p.setPen(QPen(QColor(128, 128, 128), 1));
    p.drawLine(QPointF(79.5, 16), QPointF(79.5, 88));
    p.drawLine(QPointF(158.5, 16), QPointF(158.5, 88));
    p.setFont(rotulo);
    p.setPen(QColor(60, 60, 60));
    p.drawText(QRectF(0, 72, 158, 14), Qt::AlignCenter, QStringLiteral("2 jogadores"));
    p.end();
    Salvar(img, "img/Teclas.png");
}

// ---- The icon: a small maze with a blue pipe running through it ----

void GerarIcone(int lado) {
    QImage img(lado, lado, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = lado / 32.0;
    p.scale(s, s);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 128));
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 3, 3);
    // Walls of a 4 × 4 maze.
    p.setPen(QPen(QColor(0, 160, 230), 2.0, Qt::SolidLine, Qt::SquareCap));
    const int paredes[][4] = {{4, 4, 28, 4},   {4, 28, 28, 28},  {4, 4, 4, 28},    {28, 4, 28, 28}, {10, 4, 10, 16},
                              {16, 10, 16, 22}, {22, 4, 22, 10},  {22, 16, 28, 16}, {4, 22, 10, 22}, {10, 22, 10, 28},
                              {16, 22, 22, 22}};
    for (const auto& w : paredes) p.drawLine(QPointF(w[0], w[1]), QPointF(w[2], w[3]));
    // The pipe from the top to the bottom.
    p.setPen(QPen(QColor(250, 170, 40), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF tubo[] = {{7, 1}, {7, 19}, {13, 19}, {13, 7}, {19, 7}, {19, 13}, {25, 13}, {25, 19}, {19, 19}, {19, 25}, {25, 25}, {25, 31}};
    p.drawPolyline(tubo, int(std::size(tubo)));
    p.end();
    Salvar(img, QStringLiteral("ico/Ravazuziv%1.png").arg(lado));
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "uso: GerarRecursosRavazuziv <pasta assets>\n";
        return 2;
    }
    pastaSaida = QString::fromLocal8Bit(argv[1]);
    QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"));
    GerarAguarde();
    GerarTorneira();
    GerarMarcador();
    Salvar(Cronometro(false), "img/Cronometro.png");
    Salvar(Cronometro(true), "img/CronometroCinza.png");
    GerarSombra(118, "img/Sombra1.png");
    GerarSombra(86, "img/Sombra2.png");
    GerarSombra(54, "img/Sombra3.png");
    GerarTrofeu();
    GerarAbacaxi();
    GerarMaca();
    GerarRespingo();
    GerarTeclas();
    for (int lado : {32, 48}) GerarIcone(lado);
    return falhou ? 1 : 0;
}
