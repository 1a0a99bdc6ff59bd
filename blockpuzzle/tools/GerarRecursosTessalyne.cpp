// Draws the block puzzle's art into its assets folder: icons, board pointers, the selection arrow, the padlock
// from its table, the digit strips, the built-in symbols with their masks, and the help picture made from the
// real window with a game on the board.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include "blockpuzzle/Desenho.h"
#include "blockpuzzle/Paleta.h"
#include "blockpuzzle/Pecas.h"
#include "blockpuzzle/Tessalyne.h"
#include "blockpuzzle/TessalyneModulo.h"
#include "blockpuzzle/assets/Recursos.h"
#include "platform/Application.h"
#include "platform/PictureBox.h"
#include "platform/Shape.h"

using namespace tessalyne;

namespace {

QString pasta;

void Gravar(const QImage& img, const QString& nome) {
    const QString caminho = pasta + "/" + nome;
    QDir().mkpath(QFileInfo(caminho).path());
    if (!img.save(caminho)) std::fprintf(stderr, "could not write %s\n", qPrintable(caminho));
}

// ---- Bevelled silhouettes: black outline, white inner edge up and left, grey down and right, silver inside ----

using Mascara = std::function<bool(int x, int y)>;

QImage Chanfrado(int w, int h, const Mascara& dentro, QRgb face = qRgb(192, 192, 192)) {
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    auto em = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h && dentro(x, y); };
    auto borda = [&](int x, int y) {
        return em(x, y) && (!em(x - 1, y) || !em(x + 1, y) || !em(x, y - 1) || !em(x, y + 1));
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!em(x, y)) continue;
            QRgb c = face;
            if (borda(x, y)) c = qRgb(0, 0, 0);
            else if (borda(x - 1, y) || borda(x, y - 1) || borda(x - 1, y - 1)) c = qRgb(255, 255, 255);
            else if (borda(x + 1, y) || borda(x, y + 1) || borda(x + 1, y + 1)) c = qRgb(128, 128, 128);
            img.setPixel(x, y, c);
        }
    return img;
}

void Cursores() {
    const char* nomes[7] = {"11", "21", "22", "31", "32", "33", "34"};
    for (int k = 0; k < 7; ++k) {
        const std::array<bool, 4> celulas = CelulasDoTipo(k);
        const QImage img = Chanfrado(32, 32, [&](int x, int y) {
            const int i = y < 16 ? (x < 16 ? 0 : 1) : (x < 16 ? 3 : 2);
            return celulas[static_cast<size_t>(i)];
        });
        Gravar(img, QStringLiteral("cur/%1.png").arg(QString::fromLatin1(nomes[k])));
    }
}

void Seta() {
    QPolygon seta;
    seta << QPoint(0, 10) << QPoint(14, 10) << QPoint(14, 1) << QPoint(26, 16) << QPoint(14, 30) << QPoint(14, 21)
         << QPoint(0, 21);
    Gravar(Chanfrado(27, 32, [&](int x, int y) { return seta.containsPoint(QPoint(x, y), Qt::OddEvenFill); }),
           QStringLiteral("img/Seta.png"));
}

// ---- The icon: three bevelled pieces, one per class colour ----

QImage Icone(int lado) {
    QImage img(lado, lado, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    const int c = lado / 2;
    struct Parte {
        QRect r;
        QColor face, clara, escura;
    };
    const QColor azul(0, 128, 192), verde(0, 128, 64), teal(0, 128, 128);
    auto claro = [](QColor q) { return QColor(std::min(q.red() + 64, 255), std::min(q.green() + 64, 255), std::min(q.blue() + 64, 255)); };
    auto escuro = [](QColor q) { return QColor(std::max(q.red() - 64, 32), std::max(q.green() - 64, 32), std::max(q.blue() - 64, 32)); };
    QPainter p(&img);
    const std::vector<std::pair<std::vector<QRect>, QColor>> pecas = {
        {{QRect(0, 0, lado, c), QRect(0, c, c, c)}, teal},
        {{QRect(c, c, c, c)}, azul},
    };
    for (const auto& [rets, cor] : pecas) {
        QRegion regiao;
        for (const QRect& r : rets) regiao += r;
        for (const QRect& r : rets) p.fillRect(r, cor);
        const QImage borda = Chanfrado(lado, lado, [&](int x, int y) { return regiao.contains(QPoint(x, y)); },
                                       qRgba(0, 0, 0, 0));
        for (int y = 0; y < lado; ++y)
            for (int x = 0; x < lado; ++x) {
                const QRgb b = borda.pixel(x, y);
                if (qAlpha(b) == 0) continue;
                if (b == qRgb(255, 255, 255)) img.setPixel(x, y, claro(cor).rgb());
                else if (b == qRgb(128, 128, 128)) img.setPixel(x, y, escuro(cor).rgb());
                else if (b == qRgb(0, 0, 0)) img.setPixel(x, y, qRgb(0, 0, 0));
            }
    }
    // A small symbol on the monomino, as the game shows them.
    p.setPen(QPen(Qt::white, std::max(1, lado / 24)));
    const QPointF centro(c + c / 2.0, c + c / 2.0);
    p.drawEllipse(centro, c / 5.0, c / 5.0);
    p.end();
    return img;
}

// ---- Seven-segment digits with bevelled ends ----

QImage Digitos(int largura, int altura) {
    QImage img(largura * 10, altura, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    const QRgb preto = qRgb(0, 0, 0);
    // Segment centres: columns of the verticals, rows of the horizontals; the large segments three pixels thick,
    // the small two, their ends cut at 45 degrees, a gap at every joint.
    const bool grande = altura > 20;
    const int de = grande ? -1 : 0, ate = 1, folga = grande ? 2 : 1;
    const int xe = grande ? 2 : 1, xd = largura - 3, ya = grande ? 2 : 1, yg = altura / 2 - (grande ? 0 : 1),
              yd = altura - 3;
    auto horizontal = [&](int base, int y) {
        for (int dy = de; dy <= ate; ++dy)
            for (int x = xe + folga + std::abs(dy); x <= xd - folga - std::abs(dy); ++x) img.setPixel(base + x, y + dy, preto);
    };
    auto vertical = [&](int base, int x, int y0, int y1) {
        for (int dx = de; dx <= ate; ++dx)
            for (int y = y0 + folga + std::abs(dx); y <= y1 - folga - std::abs(dx); ++y) img.setPixel(base + x + dx, y, preto);
    };
    const char* segmentos[10] = {"abcdef", "bc", "abged", "abgcd", "fgbc", "afgcd", "afgecd", "abc", "abcdefg", "abcdfg"};
    for (int d = 0; d < 10; ++d) {
        const int base = largura * d;
        for (const char* s = segmentos[d]; *s; ++s) switch (*s) {
            case 'a': horizontal(base, ya); break;
            case 'g': horizontal(base, yg); break;
            case 'd': horizontal(base, yd); break;
            case 'f': vertical(base, xe, ya, yg); break;
            case 'b': vertical(base, xd, ya, yg); break;
            case 'e': vertical(base, xe, yg, yd); break;
            case 'c': vertical(base, xd, yg, yd); break;
            default: break;
            }
    }
    return img;
}

// ---- The built-in symbols, 48 x 48 each on transparent, drawn without smoothing so the masks stay exact ----

void Coelho(QPainter& p, double x, double y, double s, QColor pelo) {
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(pelo);
    p.drawEllipse(QPointF(x - 3 * s, y - 13 * s), 2.2 * s, 7 * s);
    p.drawEllipse(QPointF(x + 2 * s, y - 13 * s), 2.2 * s, 7 * s);
    p.drawEllipse(QPointF(x + 1 * s, y + 6 * s), 7 * s, 6 * s);
    p.drawEllipse(QPointF(x, y - 3 * s), 5 * s, 4.5 * s);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 150, 170));
    p.drawEllipse(QPointF(x - 3 * s, y - 13 * s), 0.9 * s, 5 * s);
    p.drawEllipse(QPointF(x + 2 * s, y - 13 * s), 0.9 * s, 5 * s);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(x - 2 * s, y - 4 * s), 0.9 * s, 0.9 * s);
    p.drawEllipse(QPointF(x + 2 * s, y - 4 * s), 0.9 * s, 0.9 * s);
    p.setBrush(QColor(230, 90, 120));
    p.drawEllipse(QPointF(x, y - 1.5 * s), 1.0 * s, 0.8 * s);
}

void Cachorro(QPainter& p, double x, double y, double s, QColor pelo, QColor orelha) {
    p.setPen(QPen(QColor(60, 35, 15), 1));
    p.setBrush(pelo);
    p.drawEllipse(QPointF(x, y + 9 * s), 6 * s, 5 * s);
    p.drawEllipse(QPointF(x, y), 7 * s, 6.5 * s);
    p.setBrush(orelha);
    p.drawEllipse(QPointF(x - 7 * s, y + 1 * s), 2.6 * s, 5.5 * s);
    p.drawEllipse(QPointF(x + 7 * s, y + 1 * s), 2.6 * s, 5.5 * s);
    p.setBrush(QColor(250, 230, 200));
    p.drawEllipse(QPointF(x, y + 3 * s), 3.6 * s, 2.8 * s);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(x - 2.6 * s, y - 1.8 * s), 1.0 * s, 1.1 * s);
    p.drawEllipse(QPointF(x + 2.6 * s, y - 1.8 * s), 1.0 * s, 1.1 * s);
    p.drawEllipse(QPointF(x, y + 1.8 * s), 1.3 * s, 1.0 * s);
    p.setBrush(QColor(220, 60, 80));
    p.drawEllipse(QPointF(x, y + 5 * s), 0.9 * s, 1.0 * s);
}

void Urso(QPainter& p) {
    const QColor marrom(160, 100, 50), claro(225, 185, 130);
    p.setPen(QPen(QColor(70, 40, 15), 1));
    p.setBrush(marrom);
    p.drawEllipse(QPointF(13, 11), 5, 5);
    p.drawEllipse(QPointF(35, 11), 5, 5);
    p.drawEllipse(QPointF(24, 35), 11, 9);  // body
    p.drawEllipse(QPointF(13, 36), 4, 6);   // arms
    p.drawEllipse(QPointF(35, 36), 4, 6);
    p.drawEllipse(QPointF(24, 20), 11, 10);
    p.setBrush(claro);
    p.drawEllipse(QPointF(13, 11), 2.5, 2.5);
    p.drawEllipse(QPointF(35, 11), 2.5, 2.5);
    p.drawEllipse(QPointF(24, 24), 5, 4);
    p.drawEllipse(QPointF(24, 37), 6, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(20, 17), 1.4, 1.6);
    p.drawEllipse(QPointF(28, 17), 1.4, 1.6);
    p.drawEllipse(QPointF(24, 22.5), 2, 1.4);
    p.setBrush(QColor(200, 30, 40));
    QPolygonF laco;
    laco << QPointF(18, 28) << QPointF(24, 31) << QPointF(30, 28) << QPointF(30, 34) << QPointF(24, 31) << QPointF(18, 34);
    p.drawPolygon(laco);
}

void Pintinhos(QPainter& p) {
    const QColor amarelo(255, 220, 40);
    for (const auto& [x, y] : std::vector<std::pair<double, double>>{{15, 20}, {33, 20}, {24, 16}}) {
        p.setPen(QPen(QColor(170, 120, 0), 1));
        p.setBrush(amarelo);
        p.drawEllipse(QPointF(x, y + 6), 6.5, 6);
        p.drawEllipse(QPointF(x, y), 5, 5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 130, 0));
        QPolygonF bico;
        bico << QPointF(x - 1.5, y + 1) << QPointF(x + 1.5, y + 1) << QPointF(x, y + 3.5);
        p.drawPolygon(bico);
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(x - 2, y - 1), 0.9, 0.9);
        p.drawEllipse(QPointF(x + 2, y - 1), 0.9, 0.9);
    }
    // The nest: a woven bowl over the chicks' bodies.
    p.setPen(QPen(QColor(80, 45, 10), 1));
    p.setBrush(QColor(150, 95, 40));
    QPainterPath ninho;
    ninho.moveTo(4, 27);
    ninho.cubicTo(6, 46, 42, 46, 44, 27);
    ninho.closeSubpath();
    p.drawPath(ninho);
    p.setPen(QPen(QColor(200, 150, 80), 1));
    for (int i = 0; i < 5; ++i) p.drawLine(QPointF(8 + i * 2, 30 + i * 2.2), QPointF(40 - i * 2, 30 + i * 2.2));
    p.setPen(QPen(QColor(90, 55, 20), 1));
    for (int x = 9; x <= 39; x += 6) p.drawLine(QPointF(x, 29), QPointF(x + 3, 38));
}

void Morango(QPainter& p) {
    p.setPen(QPen(QColor(120, 0, 10), 1));
    p.setBrush(QColor(225, 25, 40));
    QPainterPath fruta;
    fruta.moveTo(24, 43);
    fruta.cubicTo(6, 32, 6, 12, 16, 12);
    fruta.cubicTo(20, 11, 28, 11, 32, 12);
    fruta.cubicTo(42, 12, 42, 32, 24, 43);
    p.drawPath(fruta);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 230, 90));
    for (const auto& [x, y] : std::vector<std::pair<double, double>>{
             {17, 19}, {24, 18}, {31, 19}, {14, 25}, {21, 25}, {28, 25}, {34, 25}, {18, 31}, {25, 32}, {31, 31}, {22, 37}, {27, 37}})
        p.drawEllipse(QPointF(x, y), 0.9, 1.3);
    p.setPen(QPen(QColor(0, 90, 0), 1));
    p.setBrush(QColor(40, 170, 40));
    QPolygonF folhas;
    folhas << QPointF(12, 12) << QPointF(18, 9) << QPointF(20, 4) << QPointF(24, 8) << QPointF(28, 4) << QPointF(30, 9)
           << QPointF(36, 12) << QPointF(29, 14) << QPointF(24, 16) << QPointF(19, 14);
    p.drawPolygon(folhas);
}

void Limao(QPainter& p) {
    p.setPen(QPen(QColor(150, 130, 0), 1));
    p.setBrush(QColor(250, 225, 30));
    QPainterPath fruta;
    fruta.moveTo(5, 26);
    fruta.cubicTo(10, 10, 38, 10, 43, 26);
    fruta.cubicTo(38, 42, 10, 42, 5, 26);
    p.drawPath(fruta);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 250, 170));
    p.drawEllipse(QPointF(17, 20), 5, 2.5);
    p.setPen(QPen(QColor(0, 90, 0), 1));
    p.setBrush(QColor(60, 170, 40));
    QPolygonF folha;
    folha << QPointF(24, 14) << QPointF(30, 6) << QPointF(38, 5) << QPointF(33, 12);
    p.drawPolygon(folha);
}

void Laranja(QPainter& p) {
    p.setPen(QPen(QColor(160, 70, 0), 1));
    p.setBrush(QColor(255, 140, 0));
    p.drawEllipse(QPointF(24, 27), 16, 15);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 190, 90));
    p.drawEllipse(QPointF(17, 21), 4, 3);
    p.setBrush(QColor(210, 105, 0));
    for (const auto& [x, y] : std::vector<std::pair<double, double>>{{28, 22}, {32, 30}, {22, 34}, {15, 29}, {26, 38}, {34, 37}})
        p.drawEllipse(QPointF(x, y), 0.8, 0.8);
    p.setPen(QPen(QColor(90, 60, 10), 1));
    p.drawLine(QPointF(24, 12), QPointF(24, 8));
    p.setPen(QPen(QColor(0, 90, 0), 1));
    p.setBrush(QColor(40, 160, 40));
    QPolygonF folha;
    folha << QPointF(24, 9) << QPointF(30, 4) << QPointF(38, 6) << QPointF(31, 11);
    p.drawPolygon(folha);
}

void Maca(QPainter& p) {
    p.setPen(QPen(QColor(110, 0, 0), 1));
    p.setBrush(QColor(210, 20, 25));
    QPainterPath fruta;
    fruta.moveTo(24, 15);
    fruta.cubicTo(32, 9, 43, 13, 42, 27);
    fruta.cubicTo(41, 39, 32, 45, 24, 41);
    fruta.cubicTo(16, 45, 7, 39, 6, 27);
    fruta.cubicTo(5, 13, 16, 9, 24, 15);
    p.drawPath(fruta);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 140, 140));
    p.drawEllipse(QPointF(15, 23), 3, 5);
    p.setPen(QPen(QColor(90, 50, 10), 2));
    p.drawLine(QPointF(24, 15), QPointF(26, 6));
    p.setPen(QPen(QColor(0, 90, 0), 1));
    p.setBrush(QColor(50, 170, 40));
    QPolygonF folha;
    folha << QPointF(26, 9) << QPointF(31, 4) << QPointF(38, 5) << QPointF(33, 10);
    p.drawPolygon(folha);
}

void Simbolos() {
    QImage cor(192, 96, QImage::Format_RGB32), mascara(192, 96, QImage::Format_RGB32);
    cor.fill(Qt::black);
    mascara.fill(Qt::white);
    const std::vector<std::function<void(QPainter&)>> figuras = {
        [](QPainter& p) {
            Coelho(p, 15, 26, 1.0, QColor(235, 235, 235));
            Coelho(p, 33, 28, 0.95, QColor(200, 170, 130));
        },
        [](QPainter& p) {
            Cachorro(p, 15, 22, 0.95, QColor(215, 160, 90), QColor(130, 80, 35));
            Cachorro(p, 33, 24, 0.9, QColor(245, 240, 225), QColor(60, 50, 45));
        },
        Urso, Pintinhos, Morango, Limao, Laranja, Maca,
    };
    for (size_t i = 0; i < figuras.size(); ++i) {
        QImage f(48, 48, QImage::Format_ARGB32);
        f.fill(Qt::transparent);
        {
            QPainter p(&f);
            p.setRenderHint(QPainter::Antialiasing, false);
            p.setClipRect(3, 3, 42, 42);
            figuras[i](p);
        }
        const int ox = 48 * static_cast<int>(i % 4), oy = 48 * static_cast<int>(i / 4);
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 48; ++x) {
                const QRgb px = f.pixel(x, y);
                if (qAlpha(px) < 128) continue;
                cor.setPixel(ox + x, oy + y, qRgb(qRed(px), qGreen(px), qBlue(px)));
                mascara.setPixel(ox + x, oy + y, qRgb(0, 0, 0));
            }
    }
    Gravar(cor, QStringLiteral("img/Simbolos.png"));
    Gravar(mascara, QStringLiteral("img/Mascaras.png"));
}

// ---- The help picture ----

struct PecaAjuda {
    int tipo, c, r;
};

// A tiling of the whole board; the picture shows it partly placed.
const std::vector<PecaAjuda> Ladrilhos = {
    {3, 1, 1}, {2, 3, 1}, {0, 5, 1}, {4, 6, 1}, {6, 2, 2}, {2, 3, 2}, {2, 5, 2}, {1, 1, 3}, {4, 4, 3},
    {2, 6, 3}, {3, 2, 4}, {1, 4, 4}, {4, 6, 4}, {1, 1, 5}, {0, 3, 5}, {3, 5, 5}, {2, 2, 6}, {1, 4, 6},
    {2, 6, 6}, {3, 1, 7}, {1, 3, 7}, {4, 5, 7}, {1, 7, 7}, {0, 2, 8}, {2, 4, 8},
};

QImage Moldura(const QImage& janela, const QString& titulo) {
    QImage img(638, 477, QImage::Format_RGB32);
    img.fill(QColor(212, 208, 200));
    QPainter p(&img);
    p.setPen(QColor(255, 255, 255));
    p.drawLine(1, 1, 636, 1);
    p.drawLine(1, 1, 1, 475);
    p.setPen(QColor(64, 64, 64));
    p.drawLine(0, 476, 637, 476);
    p.drawLine(637, 0, 637, 476);
    QLinearGradient barra(3, 0, 635, 0);
    barra.setColorAt(0, QColor(10, 36, 106));
    barra.setColorAt(1, QColor(166, 202, 240));
    p.fillRect(3, 3, 632, 18, barra);
    p.setPen(Qt::white);
    QFont f(QStringLiteral("DejaVu Sans"), 8, QFont::Bold);
    p.setFont(f);
    p.drawText(QRect(24, 3, 500, 18), Qt::AlignVCenter | Qt::AlignLeft, titulo);
    p.drawImage(QRect(5, 5, 14, 14), QImage(recursos::Nome(recursos::IconesJanela[0])));
    // The close box.
    p.fillRect(617, 5, 16, 14, QColor(212, 208, 200));
    p.setPen(Qt::black);
    p.drawLine(621, 8, 628, 15);
    p.drawLine(628, 8, 621, 15);
    // The menu bar as the classic window draws it, then the window's inside.
    p.fillRect(3, 22, 632, 19, QColor(212, 208, 200));
    QFont menu(QStringLiteral("DejaVu Sans"));
    menu.setPixelSize(11);
    p.setFont(menu);
    p.setPen(Qt::black);
    int x = 9;
    for (const QString& item : {QStringLiteral("Jogo"), QStringLiteral("Editar"), QStringLiteral("Ajuda")}) {
        p.drawText(QRect(x, 22, 60, 19), Qt::AlignVCenter | Qt::AlignLeft, item);
        const int w = p.fontMetrics().horizontalAdvance(item);
        const int sublinhado = item == QStringLiteral("Ajuda") ? p.fontMetrics().horizontalAdvance(QStringLiteral("Aj")) : 0;
        const int letra = p.fontMetrics().horizontalAdvance(item.mid(sublinhado ? 2 : 0, 1));
        p.drawLine(x + sublinhado, 36, x + sublinhado + letra - 1, 36);
        x += w + 14;
    }
    p.drawImage(QPoint(3, 41), janela);
    return img;
}

// A yellow label of the given width at (x, y), as tall as its text, with an arrow to the target.
void Rotulo(QPainter& p, int x, int y, int largura, const QString& texto, QPoint alvo) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(10);
    p.setFont(f);
    const QRect medida = p.fontMetrics().boundingRect(QRect(0, 0, largura - 8, 400), Qt::TextWordWrap, texto);
    const QRect caixa(x, y, largura, medida.height() + 6);
    QPoint saida(std::clamp(alvo.x(), caixa.left(), caixa.right()), std::clamp(alvo.y(), caixa.top(), caixa.bottom()));
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Qt::black, 1.5));
    p.drawLine(saida, alvo);
    const QLineF linha(alvo, saida);
    const double a = std::atan2(linha.dy(), linha.dx());
    QPolygonF ponta;
    ponta << QPointF(alvo) << QPointF(alvo.x() + 9 * std::cos(a + 0.4), alvo.y() + 9 * std::sin(a + 0.4))
          << QPointF(alvo.x() + 9 * std::cos(a - 0.4), alvo.y() + 9 * std::sin(a - 0.4));
    p.setBrush(Qt::black);
    p.drawPolygon(ponta);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::black);
    p.setBrush(QColor(255, 255, 170));
    p.drawRect(caixa.adjusted(0, 0, -1, -1));
    p.drawText(caixa.adjusted(4, 3, -4, -3), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, texto);
}

void FiguraAjuda() {
    ModTessalyne m;
    Tessalyne janela(m);
    janela.CursoresAtribuir();
    m.RotacaoLivre = false;
    janela.LimparTela();
    janela.DesenharSimbolos();
    // The whole tiling's symbols, its locked pieces, and about half of it placed.
    for (const PecaAjuda& p : Ladrilhos)
        for (const CelulaPeca& s : CelulasDosSimbolos(m, p.tipo, p.c, p.r))
            m.GradeSimbolos[static_cast<size_t>(s.c)][static_cast<size_t>(s.r)] = static_cast<std::uint8_t>(s.parte);
    const std::vector<size_t> travadas = {0, 11, 21};
    for (size_t t = 0; t < travadas.size(); ++t) {
        const PecaAjuda& p = Ladrilhos[travadas[t]];
        m.ColunasTravadas[t + 1] = static_cast<std::int16_t>(p.tipo == 5 ? p.c + 1 : p.c);
        m.LinhasTravadas[t + 1] = static_cast<std::int16_t>(p.r);
    }
    const std::vector<size_t> colocadas = {0, 1, 2, 3, 4, 7, 11, 13, 14, 16, 21, 22};
    for (size_t i : colocadas) janela.ExibirBloco(Ladrilhos[i].tipo, Ladrilhos[i].c, Ladrilhos[i].r);
    janela.ExibirTela();
    for (size_t i = 0; i < Ladrilhos.size(); ++i) {
        if (std::find(colocadas.begin(), colocadas.end(), i) != colocadas.end()) continue;
        const int tipo = Ladrilhos[i].tipo;
        ++m.PecasRestantes[static_cast<size_t>(tipo)];
        ++m.ClassesRestantes[static_cast<size_t>(ClasseDoTipo(tipo))];
    }
    janela.ExibirQuantidade();
    janela.DesenharSimbolos();
    janela.Selecao1();
    janela.Selecao2();
    janela.Selecao3();
    m.TipoSelecionado = 4;
    m.OrientacaoL = 2;
    janela.Selecao3();
    janela.AlterarCursor();
    // The shadow of the selected L over the empty window at columns 5 and 6, rows 3 and 4.
    for (size_t i = 0; i < 4; ++i) {
        if (!m.MascaraPeca[i]) continue;
        const int x = 48 * 3 + 3 + (i == 1 || i == 2 ? 48 : 0) + 2 + 48;
        const int y = 48 * 2 + 3 + (i >= 2 ? 48 : 0) + 2;
        janela.Shape1[i]->move(x, y);
        janela.Shape1[i]->show();
    }
    janela.show();
    QApplication::processEvents();
    const QImage vista = janela.centralWidget()->grab().toImage();
    QImage figura = Moldura(vista, TituloJanela());
    const int oy = 41, ox = 3;
    auto A = [&](int x, int y) { return QPoint(ox + x, oy + y); };
    QPainter p(&figura);
    auto R = [&](int x, int y, int largura, const char* texto, QPoint alvo) {
        const QPoint canto = A(x, y);
        Rotulo(p, canto.x(), canto.y(), largura, QString::fromUtf8(texto), alvo);
    };
    R(150, 8, 206, "Objetivo: Preencher o quebra-cabeça abaixo utilizando todas as peças disponíveis.", A(196, 150));
    R(40, 112, 120, "Peça travada. Não é possível move-la.", A(50, 44));
    R(372, 30, 84, "Indica o número de peças disponíveis.", A(470, 96));
    R(364, 124, 110, "Indica o número de peças fixas. O computador determina a quantidade de peças fixas.",
      A(486, 127));
    R(372, 222, 124, "O botão esquerdo seleciona e o botão direito gira a peça.", A(540, 238));
    R(466, 290, 112, "Gira a peça selecionada.", A(440, 300));
    R(40, 300, 136, "O botão esquerdo insere e exclui as peças.", A(110, 262));
    R(200, 250, 140, "O botão direito seleciona a proxima peça.", A(262, 190));
    R(250, 372, 160, "Seleciona o tipo de símbolo para o jogo com símbolos.", A(432, 345));
    R(100, 406, 220, "Os números de 1 à 7 selecionam peças.", A(210, 432));
    p.end();
    Gravar(figura, QStringLiteral("img/Ajuda.png"));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The help picture is the real window: in the program's fonts and style, or its captions come out cut.
    plat::SetUpApplication(app);
    if (argc < 2) {
        std::fprintf(stderr, "usage: GerarRecursosTessalyne <assets folder>\n");
        return 2;
    }
    pasta = QString::fromLocal8Bit(argv[1]);
    Gravar(Icone(32), QStringLiteral("ico/Tessalyne32.png"));
    Gravar(Icone(48), QStringLiteral("ico/Tessalyne48.png"));
    Cursores();
    Seta();
    Gravar(ImagemCadeado(), QStringLiteral("img/Cadeado.png"));
    Gravar(Digitos(17, 32), QStringLiteral("img/DigitosGrandes.png"));
    Gravar(Digitos(10, 15), QStringLiteral("img/DigitosPequenos.png"));
    Simbolos();
    // The help picture shows the window with the art just drawn; run the generator twice after changing the art.
    FiguraAjuda();
    return 0;
}
