// Draws the crossword's pictures, cursor and icons and synthesises its sounds into the assets folder.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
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
#include <functional>
#include <numbers>
#include <vector>

#include "crossword/tools/Glifos.h"

#include "controls/tools/ArquivosRecurso.h"

namespace {

using namespace zadorira::glifos;

const QColor FaceBotao(212, 208, 200);  // the classic scheme's button face, the board's background
QString pastaSaida;
bool falhou = false;

// A small fixed generator, so that every run draws the same textures.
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

QImage NovaImagem(int w, int h, QColor fundo, bool alfa = false) {
    QImage img(w, h, alfa ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    img.fill(fundo);
    return img;
}

QColor Misturar(QColor a, QColor b, double t) {
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

// ---- glyph strip ----

void PintarMaiuscula(QImage& img, int ox, int oy, const GlifoMaiusculo& g, QRgb tinta, QRgb fundo) {
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 8; ++x)
            img.setPixel(ox + x, oy + y, TintaMaiuscula(g, x - 1, y) ? tinta : fundo);
}

void GerarFonte() {
    QImage img = NovaImagem(400, 56, FaceBotao);
    for (int i = 0; i < 50; ++i) {
        PintarMaiuscula(img, 8 * i, 0, OrdemDaFaixa[i], qRgb(0, 0, 0), qRgb(255, 255, 255));
        PintarMaiuscula(img, 8 * i, 37, OrdemDaFaixa[i], qRgb(255, 0, 0), qRgb(0, 0, 0));
    }
    for (int n = 0; n < 26; ++n) {
        const int ox = 10 * n;
        for (int y = 0; y < 11; ++y)
            for (int x = 0; x < 10; ++x) {
                // Band B: black on white.
                img.setPixel(ox + x, 15 + y, TintaMinuscula(n, x - 2, y - 1) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
                // Band C: white letter ringed in black, on the board's background.
                bool borda = false;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) borda = borda || TintaMinuscula(n, x - 2 + dx, y - 1 + dy);
                const QRgb c = TintaMinuscula(n, x - 2, y - 1) ? qRgb(255, 255, 255) : borda ? qRgb(0, 0, 0) : FaceBotao.rgb();
                img.setPixel(ox + x, 26 + y, c);
            }
    }
    Salvar(img, "img/picFonte.png");
}

// ---- cell texture ----

QColor TexturaCelula(int x, int y) {
    const QColor claro(255, 255, 255), escuro(223, 223, 236);
    if (x == 18 || y == 18) return QColor(200, 199, 212);
    const double t = std::pow((x + y) / 34.0, 0.9);
    return Misturar(claro, escuro, t);
}

void GerarFundo() {
    QImage img = NovaImagem(19, 19, Qt::black);
    for (int y = 0; y < 19; ++y)
        for (int x = 0; x < 19; ++x) img.setPixel(x, y, TexturaCelula(x, y).rgb());
    Salvar(img, "img/picFundo.png");
}

// Draws one letter cell as the board does, for the pictures that show a board.
void PintarCelula(QImage& img, int x0, int y0, int t, QColor contorno, QColor tinta = QColor()) {
    auto ponto = [&](int x, int y, QColor c) {
        if (img.rect().contains(x, y)) img.setPixel(x, y, c.rgb());
    };
    for (int y = y0 + 1; y <= y0 + t + 1; ++y)
        for (int x = x0 + 1; x <= x0 + t + 1; ++x) ponto(x, y, QColor(170, 170, 170));
    for (int y = y0; y <= y0 + t; ++y)
        for (int x = x0; x <= x0 + t; ++x)
            ponto(x, y, (x == x0 || y == y0 || x == x0 + t || y == y0 + t) ? contorno : QColor(Qt::white));
    for (int y = 0; y < t - 1; ++y)
        for (int x = 0; x < t - 1; ++x) {
            // Cells larger than the tile take it stretched.
            const int tx = t <= 20 ? 20 - t + x : x * 18 / (t - 2), ty = t <= 20 ? 20 - t + y : y * 18 / (t - 2);
            QColor c = TexturaCelula(tx, ty);
            if (tinta.isValid()) c = QColor(c.red() & tinta.red(), c.green() & tinta.green(), c.blue() & tinta.blue());
            ponto(x0 + 1 + x, y0 + 1 + y, c);
        }
}

// A capital of the strip drawn at a whole-number scale, for titles.
void PintarLetraGrande(QImage& img, int ox, int oy, char letra, int escala, QColor tinta) {
    const GlifoMaiusculo g{letra, Acento::Nenhum};
    for (int y = 3; y < 12; ++y)
        for (int x = 0; x < 7; ++x)
            if (TintaMaiuscula(g, x, y))
                for (int sy = 0; sy < escala; ++sy)
                    for (int sx = 0; sx < escala; ++sx)
                        img.setPixel(ox + x * escala + sx, oy + (y - 3) * escala + sy, tinta.rgb());
}

// ---- hint-panel backgrounds ----

struct Paleta {
    QColor linha;  // pixel (0, 0): cell outlines, start-menu lines, records-dialog frame
    QColor papel;  // pixel (3, 3): the panel's paper, records-dialog background
};

const std::array<Paleta, 8> Paletas = {{
    {QColor(92, 96, 108), QColor(230, 231, 235)},   // 8 dark grey
    {QColor(52, 96, 176), QColor(221, 233, 251)},   // 9 light blue
    {QColor(46, 128, 62), QColor(224, 242, 224)},   // 10 light green
    {QColor(24, 124, 138), QColor(218, 242, 243)},  // 11 light cyan
    {QColor(172, 54, 54), QColor(251, 228, 224)},   // 12 light red
    {QColor(136, 58, 140), QColor(242, 226, 244)},  // 13 light magenta
    {QColor(156, 120, 22), QColor(251, 243, 208)},  // 14 yellow
    {QColor(138, 116, 92), QColor(246, 240, 226)},  // 15 white
}};

void GerarFundoDicas(int elemento) {
    const Paleta& pal = Paletas[elemento];
    const int w = 237, h = 415;
    QImage img = NovaImagem(w, h, pal.papel);
    Ruido rnd(1234u + elemento * 77u);
    // Paper: a faint fibre grain and a gentle light from the top, kept off the frame's inner ring.
    for (int y = 6; y < h - 6; ++y)
        for (int x = 6; x < w - 6; ++x) {
            const double luz = 1.0 - 0.025 * y / h;
            const double grao = (rnd() - 0.5) * 7.0 + ((x * 7 + y * 3) % 23 == 0 ? -3.0 : 0.0);
            QColor c = pal.papel;
            c = QColor(std::clamp(int(c.red() * luz + grao), 0, 255), std::clamp(int(c.green() * luz + grao), 0, 255),
                       std::clamp(int(c.blue() * luz + grao), 0, 255));
            img.setPixel(x, y, c.rgb());
        }
    QPainter p(&img);
    // A watermark of crossword squares in the lower right, pale enough to read over.
    p.setRenderHint(QPainter::Antialiasing, false);
    const char* marca[] = {"..#....", "..#.###", "#####..", "..#.#..", "..###.."};
    QColor agua = Misturar(pal.papel, pal.linha, 0.14);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 7; ++c)
            if (marca[r][c] == '#') {
                const QRect q(w - 16 - (7 - c) * 14, h - 16 - (5 - r) * 14, 14, 14);
                p.setPen(agua);
                p.setBrush(Misturar(pal.papel, Qt::white, 0.30));
                p.drawRect(q);
            }
    // The identifier column stays white, as the board clearing paints it; its edge fades softly, because
    // the large layouts stretch the picture under the hint labels, which stay at x 34.
    QLinearGradient coluna(6, 0, 42, 0);
    coluna.setColorAt(0.0, Misturar(pal.papel, Qt::white, 0.5));
    coluna.setColorAt(4.0 / 36, Qt::white);
    coluna.setColorAt(22.0 / 36, Qt::white);
    coluna.setColorAt(1.0, pal.papel);
    p.fillRect(QRect(6, 6, 36, h - 12), coluna);
    // Frame: two lines of the panel's colour and a softer one inside.
    p.setBrush(Qt::NoBrush);
    p.setPen(pal.linha);
    p.drawRect(0, 0, w - 1, h - 1);
    p.drawRect(1, 1, w - 3, h - 3);
    p.setPen(Misturar(pal.linha, pal.papel, 0.55));
    p.drawRect(2, 2, w - 5, h - 5);
    p.end();
    img.setPixel(0, 0, pal.linha.rgb());
    img.setPixel(3, 3, pal.papel.rgb());
    Salvar(img, QString("img/imgBack%1.png").arg(elemento));
}

// ---- progress animation ----

void PintarDisco(QPainter& p, double angulo) {
    // The drive.
    QLinearGradient caixa(0, 17, 0, 31);
    caixa.setColorAt(0, QColor(236, 234, 228));
    caixa.setColorAt(1, QColor(150, 148, 142));
    p.setPen(QColor(70, 70, 74));
    p.setBrush(caixa);
    p.drawRoundedRect(QRectF(1.5, 18.5, 29, 12), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 44));
    p.drawRect(QRectF(6, 21, 20, 2));
    p.setBrush(QColor(60, 200, 80));
    p.drawEllipse(QRectF(25, 26, 3, 3));
    // The disc going in, turning: a silver face with three bands of colour.
    const QPointF c(16, 11);
    QRadialGradient face(c, 11);
    face.setColorAt(0, QColor(250, 250, 252));
    face.setColorAt(1, QColor(176, 184, 198));
    p.setPen(QPen(QColor(80, 86, 100), 1));
    p.setBrush(face);
    p.drawEllipse(c, 10.5, 10.5);
    const QColor bandas[3] = {QColor(80, 140, 230, 170), QColor(240, 170, 60, 170), QColor(120, 200, 120, 170)};
    for (int k = 0; k < 3; ++k) {
        QPainterPath setor;
        setor.moveTo(c);
        setor.arcTo(QRectF(c.x() - 9.5, c.y() - 9.5, 19, 19), angulo + k * 120, 38);
        setor.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(bandas[k]);
        p.drawPath(setor);
    }
    p.setBrush(FaceBotao);
    p.setPen(QPen(QColor(90, 96, 110), 1));
    p.drawEllipse(c, 3, 3);
}

void GerarAnimacao() {
    QImage img = NovaImagem(96, 32, FaceBotao);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int f = 0; f < 3; ++f) {
        p.save();
        p.translate(32 * f, 0);
        p.setClipRect(0, 0, 32, 32);
        // Three bands 120 degrees apart: turning 40 degrees a frame loops seamlessly.
        PintarDisco(p, 90 - 40.0 * f);
        p.restore();
    }
    p.end();
    Salvar(img, "img/picAni.png");
}

// ---- start screen ----

void GerarInicial(int w, int h, int t, const QString& nome) {
    const QColor linha = Paletas[1].linha;
    QImage img = NovaImagem(w, h, FaceBotao);
    const int menuX = (w - 324) / 4, menuY = int(std::round((h - 227 - 24) / 2.0));
    // Title: the program's name in lettered cells, two rows offset like a crossword.
    const char* palavras[2] = {"ZEDIZOVO", "DERUVURU"};
    const int celula = t + 8, escala = 2;
    const int larguraTitulo = 8 * celula + celula / 2;
    const int centro = menuX + 162;
    const int tx = centro - larguraTitulo / 2;
    const int ty = std::max(6, (menuY - 2 * celula - 8) / 2);
    for (int r = 0; r < 2; ++r)
        for (int i = 0; i < 8; ++i) {
            const int x = tx + i * celula + r * (celula / 2), y = ty + r * (celula + 2);
            PintarCelula(img, x, y, celula, linha, r == 0 ? QColor(180, 210, 250) : QColor(250, 220, 160));
            PintarLetraGrande(img, x + (celula - 14) / 2 + 1, y + (celula - 18) / 2 + 1, palavras[r][i], escala,
                              QColor(24, 36, 70));
        }
    // An etched frame around the place of the start menu.
    QPainter p(&img);
    const QRect menu(menuX - 5, menuY - 5, 324 + 10, 227 + 10);
    p.setBrush(Qt::NoBrush);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(menu);
    p.setPen(Qt::white);
    p.drawRect(menu.adjusted(1, 1, 1, 1));
    p.end();
    // Below, a few empty cells of a crossword in the board's own style.
    const char* grade[] = {"...#.......", ".#######...", "...#..#....", "..#####.###", "...#..#..#."};
    const int linhas = 5, colunas = 11;
    const int gx = centro - colunas * t / 2;
    const int livre = h - (menu.bottom() + 2);
    const int gy = menu.bottom() + 2 + std::max(4, (livre - linhas * t) / 2);
    for (int c = 0; c < colunas; ++c)
        for (int r = 0; r < linhas; ++r)
            if (grade[r][c] == '#' && gy + (r + 1) * t + 2 < h) PintarCelula(img, gx + c * t, gy + r * t, t, linha);
    Salvar(img, nome);
}

// ---- About banner ----

void GerarBanner() {
    QImage img = NovaImagem(291, 98, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient faixa(0, 0, 291, 0);
    faixa.setColorAt(0, QColor(0, 200, 255));
    faixa.setColorAt(1, QColor(210, 244, 255));
    p.fillRect(QRect(0, 78, 291, 6), faixa);
    p.end();
    const char* cruz[] = {".D..", "ZED.", ".R..", ".U.."};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (cruz[r][c] != '.') {
                const int x = 8 + c * 18, y = 4 + r * 18;
                PintarCelula(img, x, y, 18, Paletas[1].linha, r == 1 ? QColor(180, 210, 250) : QColor());
                const GlifoMaiusculo g{cruz[r][c], Acento::Nenhum};
                for (int gy = 3; gy < 12; ++gy)
                    for (int gx = 0; gx < 7; ++gx)
                        if (TintaMaiuscula(g, gx, gy)) img.setPixel(x + 6 + gx, y + 2 + gy, qRgb(24, 36, 70));
            }
    p.begin(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont titulo("DejaVu Sans", 10, QFont::Bold);
    titulo.setPixelSize(17);
    p.setFont(titulo);
    p.setPen(QColor(24, 52, 110));
    p.drawText(QRect(84, 14, 205, 28), Qt::AlignLeft | Qt::AlignVCenter, "Zedizovo-Deruvuru");
    QFont sub("DejaVu Sans", 10);
    sub.setPixelSize(12);
    p.setFont(sub);
    p.setPen(QColor(90, 96, 110));
    p.drawText(QRect(86, 44, 205, 18), Qt::AlignLeft | Qt::AlignVCenter, "Orlim Quarvenich");
    p.end();
    Salvar(img, "img/Autor.png");
}

// ---- small pictures ----

using Desenho = std::function<void(QPainter&, double)>;

QImage Desenhar(int tamanho, const Desenho& d) {
    QImage img(tamanho, tamanho, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(tamanho / 48.0, tamanho / 48.0);
    d(p, tamanho / 48.0);
    p.end();
    return img;
}

QPen Traco(QColor c, double largura, double escala) { return QPen(c, std::max(largura, 1.0 / escala)); }

void Pagina(QPainter& p, double e, QColor dobra) {
    QPainterPath folha;
    folha.moveTo(9, 3);
    folha.lineTo(31, 3);
    folha.lineTo(40, 12);
    folha.lineTo(40, 45);
    folha.lineTo(9, 45);
    folha.closeSubpath();
    QLinearGradient g(9, 3, 40, 45);
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, QColor(226, 230, 238));
    p.setPen(Traco(QColor(70, 76, 90), 1.5, e));
    p.setBrush(g);
    p.drawPath(folha);
    QPainterPath canto;
    canto.moveTo(31, 3);
    canto.lineTo(31, 12);
    canto.lineTo(40, 12);
    canto.closeSubpath();
    p.setBrush(dobra);
    p.drawPath(canto);
}

void GradeMini(QPainter& p, double e, double x, double y, double lado, QColor tinta) {
    const char* g[] = {".##", "###", "#.#"};
    p.setPen(Traco(QColor(52, 96, 176), 1.2, e));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (g[r][c] == '#') {
                p.setBrush(r == 1 ? tinta : QColor(Qt::white));
                p.drawRect(QRectF(x + c * lado, y + r * lado, lado, lado));
            }
}

void Lapis(QPainter& p, double e) {
    p.save();
    p.translate(34, 30);
    p.rotate(45);
    p.setPen(Traco(QColor(80, 60, 20), 1.2, e));
    p.setBrush(QColor(250, 196, 40));
    p.drawRect(QRectF(-3.5, -16, 7, 20));
    p.setBrush(QColor(236, 120, 140));
    p.drawRect(QRectF(-3.5, -20, 7, 4));
    QPainterPath ponta;
    ponta.moveTo(-3.5, 4);
    ponta.lineTo(3.5, 4);
    ponta.lineTo(0, 11);
    ponta.closeSubpath();
    p.setBrush(QColor(240, 214, 170));
    p.drawPath(ponta);
    p.restore();
}

void IconePrograma(QPainter& p, double e) {
    QLinearGradient madeira(0, 0, 48, 48);
    madeira.setColorAt(0, QColor(214, 160, 96));
    madeira.setColorAt(1, QColor(150, 96, 46));
    p.setPen(Traco(QColor(96, 58, 24), 1.5, e));
    p.setBrush(madeira);
    p.drawRoundedRect(QRectF(2, 2, 44, 44), 8, 8);
    p.setPen(QPen(QColor(255, 255, 255, 40), 1));
    for (int k = 0; k < 5; ++k) p.drawLine(QPointF(6, 10 + k * 7), QPointF(42, 8 + k * 7.5));
    const char* g[] = {".#..", "####", ".#.#", ".###"};
    p.setPen(Traco(QColor(40, 60, 110), 1.3, e));
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (g[r][c] == '#') {
                p.setBrush(r == 1 ? QColor(190, 216, 252) : QColor(255, 255, 255));
                p.drawRect(QRectF(7 + c * 8.5, 7 + r * 8.5, 8.5, 8.5));
            }
    if (e >= 0.6) {
        QFont f("DejaVu Sans", 8, QFont::Bold);
        f.setPixelSize(7);
        p.setFont(f);
        p.setPen(QColor(20, 30, 60));
        const char* letras = "ZEDI";
        for (int c = 0; c < 4; ++c)
            p.drawText(QRectF(7 + c * 8.5, 7 + 8.5, 8.5, 8.5), Qt::AlignCenter, QString(QChar(letras[c])));
    }
}

void IconeJogoSalvo(QPainter& p, double e) {
    Pagina(p, e, QColor(190, 216, 252));
    GradeMini(p, e, 13, 16, 7, QColor(190, 216, 252));
}

void IconePersonalizado(QPainter& p, double e) {
    Pagina(p, e, QColor(250, 220, 160));
    GradeMini(p, e, 12, 16, 6.5, QColor(250, 220, 160));
    Lapis(p, e);
}

void IconeBackup(QPainter& p, double e) {
    Pagina(p, e, QColor(200, 236, 200));
    GradeMini(p, e, 12, 9, 5.5, QColor(200, 236, 200));
    // A strapped archive box in front of the page.
    QLinearGradient caixa(0, 26, 0, 46);
    caixa.setColorAt(0, QColor(200, 150, 90));
    caixa.setColorAt(1, QColor(150, 100, 50));
    p.setPen(Traco(QColor(90, 56, 20), 1.5, e));
    p.setBrush(caixa);
    p.drawRect(QRectF(14, 28, 30, 17));
    p.setBrush(QColor(220, 176, 110));
    p.drawRect(QRectF(12, 24, 34, 6));
    p.setBrush(QColor(60, 120, 60));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(27, 24, 4, 21));
}

void BotaoNovo(QPainter& p, double e) {
    Pagina(p, e, QColor(220, 226, 236));
    p.setPen(Traco(QColor(230, 160, 0), 3, e));
    p.drawLine(QPointF(34, 26), QPointF(34, 42));
    p.drawLine(QPointF(26, 34), QPointF(42, 34));
}

void BotaoAbrir(QPainter& p, double e) {
    p.setPen(Traco(QColor(130, 90, 10), 2.5, e));
    p.setBrush(QColor(236, 196, 90));
    p.drawRoundedRect(QRectF(3, 10, 38, 32), 3, 3);
    QPainterPath frente;
    frente.moveTo(3, 42);
    frente.lineTo(12, 20);
    frente.lineTo(46, 20);
    frente.lineTo(40, 42);
    frente.closeSubpath();
    p.setBrush(QColor(252, 222, 130));
    p.drawPath(frente);
}

void BotaoSalvar(QPainter& p, double e) {
    p.setPen(Traco(QColor(20, 40, 90), 2.5, e));
    p.setBrush(QColor(60, 100, 190));
    p.drawRoundedRect(QRectF(4, 4, 40, 40), 4, 4);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(11, 4, 26, 16));
    p.setBrush(QColor(190, 196, 210));
    p.drawRect(QRectF(12, 28, 24, 16));
    p.setBrush(QColor(20, 40, 90));
    p.drawRect(QRectF(29, 7, 5, 10));
}

void BotaoCriar(QPainter& p, double e) {
    GradeMini(p, e, 3, 12, 10, QColor(190, 216, 252));
    // A sparkle: the crossword comes to life.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 170, 0));
    QPainterPath estrela;
    const QPointF c(38, 10);
    for (int k = 0; k < 8; ++k) {
        const double r = (k % 2 == 0) ? 10 : 3.5, a = k * std::numbers::pi / 4;
        const QPointF q(c.x() + r * std::sin(a), c.y() - r * std::cos(a));
        if (k == 0) estrela.moveTo(q); else estrela.lineTo(q);
    }
    estrela.closeSubpath();
    p.drawPath(estrela);
}

void BotaoSair(QPainter& p, double e) {
    p.setPen(Traco(QColor(90, 56, 20), 2.5, e));
    p.setBrush(QColor(180, 120, 60));
    p.drawRect(QRectF(6, 4, 24, 40));
    p.setBrush(QColor(240, 220, 90));
    p.drawEllipse(QPointF(25, 25), 2.5, 2.5);
    p.setPen(Traco(QColor(200, 30, 30), 5, e));
    p.drawLine(QPointF(24, 25), QPointF(42, 25));
    p.setBrush(QColor(200, 30, 30));
    p.setPen(Qt::NoPen);
    QPainterPath seta;
    seta.moveTo(46, 25);
    seta.lineTo(36, 15);
    seta.lineTo(36, 35);
    seta.closeSubpath();
    p.drawPath(seta);
}

void SinalInfo(QPainter& p, double) {
    QRadialGradient g(QPointF(18, 16), 28);
    g.setColorAt(0, QColor(110, 170, 250));
    g.setColorAt(1, QColor(20, 70, 170));
    p.setPen(QPen(QColor(10, 40, 110), 2));
    p.setBrush(g);
    p.drawEllipse(QPointF(24, 24), 21, 21);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(24, 13), 4, 4);
    p.drawRoundedRect(QRectF(20, 20, 8, 18), 2, 2);
}

void SinalFechar(QPainter& p, double e) {
    p.setPen(Traco(QColor(120, 30, 30), 2, e));
    p.setBrush(QColor(220, 70, 60));
    p.drawRoundedRect(QRectF(4, 4, 40, 40), 8, 8);
    p.setPen(QPen(Qt::white, 7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(15, 15), QPointF(33, 33));
    p.drawLine(QPointF(33, 15), QPointF(15, 33));
}

void Planilha(QPainter& p, double e) {
    p.setPen(Traco(QColor(30, 80, 40), 2, e));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4, 6, 40, 36));
    p.setBrush(QColor(40, 140, 70));
    p.drawRect(QRectF(4, 6, 40, 9));
    p.setPen(Traco(QColor(140, 170, 150), 1, e));
    for (int k = 1; k < 4; ++k) p.drawLine(QPointF(4 + k * 10, 15), QPointF(4 + k * 10, 42));
    for (int k = 1; k < 4; ++k) p.drawLine(QPointF(4, 15 + k * 7), QPointF(44, 15 + k * 7));
}

void GerarPequenas() {
    Salvar(Desenhar(16, BotaoNovo), "img/btnNovo.png");
    Salvar(Desenhar(16, BotaoAbrir), "img/btnAbrir.png");
    Salvar(Desenhar(16, BotaoSalvar), "img/btnSalvar.png");
    Salvar(Desenhar(16, BotaoCriar), "img/btnCriar.png");
    Salvar(Desenhar(16, BotaoSair), "img/btnSair.png");
    Salvar(Desenhar(32, SinalInfo), "img/imgInfo.png");
    Salvar(Desenhar(16, SinalFechar), "img/imgFechar.png");
    Salvar(Desenhar(32, Planilha), "img/imgPlanilha.png");
}

// ---- cursor ----

void GerarCursor() {
    // '#' outline, '-' fill; the fingertip is at (5, 0).
    const char* mao[] = {
        "     ##",
        "    #--#",
        "    #--#",
        "    #--#",
        "    #--#",
        "    #--###",
        "    #--#--###",
        "    #--#--#--##",
        " ## #--#--#--#-#",
        "#--##--------#--#",
        "#---#-----------#",
        " #--------------#",
        "  #-------------#",
        "  #-------------#",
        "   #-----------#",
        "   #-----------#",
        "    #---------#",
        "    #---------#",
        "    ###########",
    };
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    for (int y = 0; y < int(std::size(mao)); ++y)
        for (int x = 0; mao[y][x] != '\0'; ++x) {
            if (mao[y][x] == '#') img.setPixel(x, y, qRgba(0, 0, 0, 255));
            if (mao[y][x] == '-') img.setPixel(x, y, qRgba(255, 255, 255, 255));
        }
    Salvar(img, "cur/Mao.png");
}

// ---- icons ----

void EscreverIco(const std::vector<QImage>& imagens, const QString& nome) {
    if (!ferramentas::GravarArquivo(pastaSaida, nome, ferramentas::ArquivoIcone(imagens))) falhou = true;
}

void GerarIcone(const Desenho& d, const QString& nome) {
    const QImage grande = Desenhar(48, d);
    Salvar(grande, "ico/" + nome + ".png");
    EscreverIco({Desenhar(16, d), Desenhar(32, d), grande}, "ico/" + nome + ".ico");
}

// ---- sounds ----

constexpr int Taxa = 22050;

struct Nota {
    double inicio;     // seconds
    double duracao;    // seconds of decay
    double frequencia; // Hz
    double volume;
    int timbre;        // 0 marimba, 1 bell, 2 soft square, 3 muted brass
};

double Parcial(int timbre, double f, double t) {
    const double w = 2 * std::numbers::pi * f * t;
    switch (timbre) {
        case 0: return std::sin(w) + 0.25 * std::sin(4 * w) * std::exp(-t * 30);
        case 1: return std::sin(w) + 0.4 * std::sin(2.76 * w) * std::exp(-t * 6) + 0.2 * std::sin(5.4 * w) * std::exp(-t * 12);
        case 2: return std::sin(w) + 0.3 * std::sin(3 * w) + 0.12 * std::sin(5 * w);
        default: {
            const double vibrato = 1 + 0.012 * std::sin(2 * std::numbers::pi * 5.5 * t);
            const double wv = w * vibrato;
            return std::sin(wv) + 0.45 * std::sin(2 * wv) + 0.2 * std::sin(3 * wv) + 0.08 * std::sin(4 * wv);
        }
    }
}

std::vector<double> Tocar(const std::vector<Nota>& notas) {
    double fim = 0;
    for (const Nota& n : notas) fim = std::max(fim, n.inicio + n.duracao);
    std::vector<double> s(size_t(fim * Taxa) + 1, 0.0);
    for (const Nota& n : notas) {
        const size_t i0 = size_t(n.inicio * Taxa), total = size_t(n.duracao * Taxa);
        for (size_t k = 0; k < total && i0 + k < s.size(); ++k) {
            const double t = double(k) / Taxa;
            const double ataque = std::min(1.0, t / 0.004);
            const double queda = n.timbre == 3 ? std::min(1.0, (n.duracao - t) / 0.08) * (1 - 0.3 * t / n.duracao)
                                               : std::exp(-t * 5.0 / n.duracao);
            s[i0 + k] += n.volume * ataque * queda * Parcial(n.timbre, n.frequencia, t);
        }
    }
    return s;
}

// A short click: a tuned knock with a breath of noise, for the typing overlay.
std::vector<double> Clique(double freq, double ruido, double duracao, std::uint32_t semente) {
    Ruido rnd(semente);
    std::vector<double> s(size_t(duracao * Taxa));
    double filtrado = 0;
    for (size_t k = 0; k < s.size(); ++k) {
        const double t = double(k) / Taxa;
        filtrado += 0.35 * ((rnd() * 2 - 1) - filtrado);
        const double env = std::min(1.0, t / 0.0008) * std::exp(-t / (duracao / 6));
        s[k] = env * (std::sin(2 * std::numbers::pi * freq * t) + ruido * filtrado);
    }
    return s;
}

std::vector<double> Queda(double f0, double f1, double duracao, double volume) {
    // A gliding tone for the sounds of a miss: a soft "oh-oh" rather than a buzzer.
    std::vector<double> s(size_t(duracao * Taxa));
    double fase = 0;
    for (size_t k = 0; k < s.size(); ++k) {
        const double t = double(k) / Taxa;
        const double f = f0 * std::pow(f1 / f0, t / duracao);
        fase += 2 * std::numbers::pi * f / Taxa;
        const double env = std::min(1.0, t / 0.01) * std::min(1.0, (duracao - t) / 0.06);
        s[k] = volume * env * (std::sin(fase) + 0.3 * std::sin(2 * fase) + 0.1 * std::sin(3 * fase));
    }
    return s;
}

std::vector<double> Juntar(std::vector<double> a, const std::vector<double>& b, double inicio) {
    const size_t i0 = size_t(inicio * Taxa);
    if (a.size() < i0 + b.size()) a.resize(i0 + b.size(), 0.0);
    for (size_t k = 0; k < b.size(); ++k) a[i0 + k] += b[k];
    return a;
}

void GravarWav(std::vector<double> s, double pico, const QString& nome) {
    double maior = 1e-9;
    for (double v : s) maior = std::max(maior, std::abs(v));
    // Fade the last 5 ms so that no sound ends in a click.
    const size_t fade = std::min(s.size(), size_t(Taxa / 200));
    for (size_t k = 0; k < fade; ++k) s[s.size() - 1 - k] *= double(k) / fade;
    QByteArray pcm;
    for (double v : s) {
        const qint16 a = qint16(std::lround(std::clamp(v / maior * pico, -1.0, 1.0) * 32767));
        char b[2];
        qToLittleEndian<qint16>(a, b);
        pcm.append(b, 2);
    }
    if (!ferramentas::GravarArquivo(pastaSaida, "sons/" + nome + ".wav", ferramentas::ArquivoWav(pcm, Taxa))) falhou = true;
}

double Nota12(int semitonsDeLa) { return 440.0 * std::pow(2.0, semitonsDeLa / 12.0); }

void GerarSons() {
    // Four key clicks of different characters: wood, typewriter, soft pop, light tick.
    GravarWav(Clique(1250, 0.5, 0.045, 11), 0.55, "BOTAO/B01");
    GravarWav(Clique(2300, 1.4, 0.035, 23), 0.50, "BOTAO/B02");
    GravarWav(Clique(620, 0.25, 0.06, 37), 0.60, "BOTAO/B03");
    GravarWav(Clique(3400, 0.8, 0.025, 41), 0.45, "BOTAO/B04");

    const int C5 = 3, E5 = 7, G5 = 10, C6 = 15, D5 = 5, A5 = 12, F5 = 8, B4 = 2, E6 = 19, G6 = 22;
    GravarWav(Tocar({{0, 0.35, Nota12(C5), 1, 0}, {0.09, 0.45, Nota12(G5), 1, 0}}), 0.7, "OUTROS/OK1");
    GravarWav(Tocar({{0, 0.3, Nota12(E5), 1, 0}, {0.07, 0.3, Nota12(G5), 1, 0}, {0.14, 0.45, Nota12(C6), 1, 0}}), 0.7,
              "OUTROS/OK2");
    GravarWav(Tocar({{0, 0.7, Nota12(E6), 0.8, 1}, {0.1, 0.8, Nota12(G6), 0.6, 1}}), 0.6, "OUTROS/OK3");
    GravarWav(Tocar({{0, 0.3, Nota12(D5), 1, 0}, {0.08, 0.3, Nota12(F5), 1, 0}, {0.16, 0.3, Nota12(A5), 1, 0},
                     {0.24, 0.5, Nota12(D5 + 12), 1, 0}}), 0.7, "OUTROS/OK4");

    GravarWav(Juntar(Queda(Nota12(B4), Nota12(B4 - 3), 0.18, 1), Queda(Nota12(B4 - 5), Nota12(B4 - 9), 0.32, 1), 0.2),
              0.55, "OUTROS/ERROU1");
    GravarWav(Tocar({{0, 0.28, Nota12(E5 - 12), 1, 2}, {0.22, 0.45, Nota12(C5 - 12), 1, 2}}), 0.5, "OUTROS/ERROU2");

    // The finish: a rising arpeggio to a held major chord.
    std::vector<Nota> fim = {{0, 0.3, Nota12(C5), 1, 0},   {0.11, 0.3, Nota12(E5), 1, 0},
                             {0.22, 0.3, Nota12(G5), 1, 0}, {0.33, 0.35, Nota12(C6), 1, 0},
                             {0.5, 1.1, Nota12(C5), 0.6, 1}, {0.5, 1.1, Nota12(E5), 0.5, 1},
                             {0.5, 1.1, Nota12(G5), 0.5, 1}, {0.5, 1.2, Nota12(C6), 0.7, 1}};
    GravarWav(Tocar(fim), 0.75, "OUTROS/FIM");

    // Giving up: a slow, sad descent.
    GravarWav(Tocar({{0, 0.32, Nota12(G5 - 12), 1, 3}, {0.3, 0.32, Nota12(F5 - 12 + 1), 1, 3},
                     {0.6, 0.32, Nota12(F5 - 12), 1, 3}, {0.9, 0.7, Nota12(E5 - 12), 1, 3}}),
              0.55, "OUTROS/DESISTIR1");
    GravarWav(Juntar(Tocar({{0, 0.5, Nota12(A5 - 12), 0.8, 1}, {0.25, 0.6, Nota12(F5 - 12), 0.8, 1}}),
                     Queda(Nota12(D5 - 12), Nota12(D5 - 17), 0.6, 0.5), 0.5),
              0.55, "OUTROS/DESISTIR2");
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "uso: GerarRecursos <pasta assets>\n";
        return 2;
    }
    pastaSaida = QString::fromLocal8Bit(argv[1]);
    for (const char* f : {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                          "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"})
        QFontDatabase::addApplicationFont(f);

    GerarFonte();
    GerarFundo();
    for (int i = 0; i < 8; ++i) GerarFundoDicas(i);
    GerarAnimacao();
    GerarInicial(360, 408, 16, "img/picJogo.png");
    GerarInicial(404, 458, 18, "img/picJogoMedio.png");
    GerarInicial(448, 508, 20, "img/picJogoGrande.png");
    GerarBanner();
    GerarPequenas();
    GerarCursor();
    GerarIcone(IconePrograma, "Zadorira");
    GerarIcone(IconeJogoSalvo, "kwc");
    GerarIcone(IconePersonalizado, "pcp");
    GerarIcone(IconeBackup, "pcb");
    GerarSons();
    return falhou ? 1 : 0;
}
