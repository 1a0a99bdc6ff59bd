// Draws the peg-solitaire sprite sheet, the editor's three buttons, the how-to-play picture and the window icon.
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>

#include <algorithm>
#include <cmath>

#include "controls/tools/ArquivosRecurso.h"

namespace {

QString pastaSaida;
bool falhou = false;

void Salvar(const QImage& img, const QString& nome) {
    if (!ferramentas::SalvarPng(pastaSaida, nome, img)) falhou = true;
}

QImage Transparente(int largura, int altura) {
    QImage img(largura, altura, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
}

// The radii of the large, medium and small pegs, centred in their 22 × 22 frames. The small one fits the 10 × 10
// middle of its frame that the custom-board editor copies, and the medium one lies halfway, so that the selected
// peg's pulse shows three clearly different sizes; none leaves a single pixel sticking out at the points of the
// compass.
constexpr double Raios[3] = {10.0, 7.5, 5.0};
constexpr double Centro = 10.5;

// A sphere lit from the top left: the red channel carries the shading, green and blue the white highlight, so that
// tinting keeps the highlight white whatever the colour.
QRgb PixelEsfera(double dx, double dy, double raio) {
    const double nx = dx / raio, ny = dy / raio;
    const double nz = std::sqrt(std::max(0.0, 1.0 - nx * nx - ny * ny));
    const double lx = -0.48, ly = -0.56, lz = 0.675;
    const double difusa = std::max(0.0, nx * lx + ny * ly + nz * lz);
    // The reflection of the light towards the viewer.
    const double rz = 2 * (nx * lx + ny * ly + nz * lz) * nz - lz;
    const double brilho = std::pow(std::max(0.0, rz), 28);
    const int vermelho = std::clamp(static_cast<int>(std::lround(48 + 207 * difusa)), 40, 255);
    // Tinting adds the highlight to green and blue: a moderate peak keeps it a shine on every colour.
    const int branco = std::clamp(static_cast<int>(std::lround(215 * brilho)), 0, 255);
    return qRgb(std::max(vermelho, branco), branco, branco);
}

void GerarFolha() {
    QImage folha(88, 66, QImage::Format_RGB32);
    folha.fill(Qt::black);
    for (int k = 0; k < 3; ++k)
        for (int y = 0; y < 22; ++y)
            for (int x = 0; x < 22; ++x) {
                const double dx = x - Centro, dy = y - Centro;
                const bool dentro = dx * dx + dy * dy <= Raios[k] * Raios[k];
                folha.setPixel(x, 22 * k + y, dentro ? PixelEsfera(dx, dy, Raios[k]) : qRgb(0, 0, 0));
                folha.setPixel(22 + x, 22 * k + y, dentro ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
            }
    Salvar(folha, "img/Pedras.png");
}

// The editor's buttons, 16 × 17.
void GerarNovo() {
    QImage img = Transparente(16, 17);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath folha;
    folha.moveTo(2.5, 1.5);
    folha.lineTo(10.5, 1.5);
    folha.lineTo(13.5, 4.5);
    folha.lineTo(13.5, 15.5);
    folha.lineTo(2.5, 15.5);
    folha.closeSubpath();
    p.setPen(QPen(QColor(70, 70, 80), 1));
    p.setBrush(QColor(255, 255, 255));
    p.drawPath(folha);
    QPainterPath dobra;
    dobra.moveTo(10.5, 1.5);
    dobra.lineTo(10.5, 4.5);
    dobra.lineTo(13.5, 4.5);
    p.setBrush(QColor(210, 214, 224));
    p.drawPath(dobra);
    p.setPen(QPen(QColor(150, 160, 185), 1));
    for (const double y : {7.5, 9.5, 11.5, 13.5}) p.drawLine(QPointF(4.5, y), QPointF(11.5, y));
    p.end();
    Salvar(img, "img/Novo.png");
}

void GerarSalvar() {
    QImage img = Transparente(16, 17);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 30, 70), 1));
    QLinearGradient azul(0, 1, 0, 16);
    azul.setColorAt(0, QColor(70, 110, 200));
    azul.setColorAt(1, QColor(30, 60, 140));
    p.setBrush(azul);
    QPainterPath disco;
    disco.moveTo(1.5, 1.5);
    disco.lineTo(12.5, 1.5);
    disco.lineTo(14.5, 3.5);
    disco.lineTo(14.5, 15.5);
    disco.lineTo(1.5, 15.5);
    disco.closeSubpath();
    p.drawPath(disco);
    p.setBrush(QColor(250, 250, 250));
    p.setPen(QPen(QColor(160, 170, 190), 1));
    p.drawRect(QRectF(3.5, 1.5, 8, 6));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(190, 196, 210));
    p.drawRect(QRectF(4, 10, 8, 5.5));
    p.setBrush(QColor(40, 50, 80));
    p.drawRect(QRectF(9, 11, 2, 3.5));
    p.end();
    Salvar(img, "img/Salvar.png");
}

void GerarExcluir() {
    QImage img = Transparente(16, 17);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (const auto& [cor, largura] : {std::pair{QColor(110, 0, 0), 4.2}, {QColor(230, 30, 30), 2.4}}) {
        p.setPen(QPen(cor, largura, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3.5, 4), QPointF(12.5, 13));
        p.drawLine(QPointF(12.5, 4), QPointF(3.5, 13));
    }
    p.end();
    Salvar(img, "img/Excluir.png");
}

// A small cross board with shaded pegs, one hole empty; `pedra` is the pegs' colour.
void Tabuleiro(QPainter& p, double lado, const QColor& pedra, bool comSalto) {
    const double celula = lado / 7.0;
    QPainterPath cruz;
    cruz.addRect(QRectF(2 * celula, 0, 3 * celula, lado));
    cruz.addRect(QRectF(0, 2 * celula, lado, 3 * celula));
    cruz.setFillRule(Qt::WindingFill);
    QLinearGradient madeira(0, 0, lado, lado);
    madeira.setColorAt(0, QColor(214, 168, 102));
    madeira.setColorAt(1, QColor(150, 98, 44));
    p.setPen(QPen(QColor(90, 55, 20), std::max(0.8, lado / 48.0)));
    p.setBrush(madeira);
    p.drawPath(cruz.simplified());
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 7; ++c) {
            if (!((r >= 2 && r <= 4) || (c >= 2 && c <= 4))) continue;
            const QPointF centro((c + 0.5) * celula, (r + 0.5) * celula);
            const bool vazio = comSalto ? (r == 3 && (c == 3 || c == 4)) : (r == 3 && c == 3);
            if (vazio) {
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(80, 46, 14));
                p.drawEllipse(centro, celula * 0.28, celula * 0.28);
                continue;
            }
            QRadialGradient g(centro - QPointF(celula * 0.15, celula * 0.15), celula * 0.5);
            g.setColorAt(0, pedra.lighter(190));
            g.setColorAt(0.35, pedra);
            g.setColorAt(1, pedra.darker(220));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawEllipse(centro, celula * 0.4, celula * 0.4);
        }
}

void GerarComoJogar() {
    QImage img = Transparente(48, 48);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Tabuleiro(p, 48, QColor(0, 140, 0), true);
    // The jump: from the peg at the left of the centre over the centre into the hole at its right.
    const double celula = 48 / 7.0;
    QPainterPath arco;
    arco.moveTo(2.5 * celula, 3.2 * celula);
    arco.quadTo(3.5 * celula, 1.2 * celula, 4.5 * celula, 3.2 * celula);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(arco);
    p.setPen(QPen(QColor(200, 20, 20), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(arco);
    p.setBrush(QColor(200, 20, 20));
    QPolygonF ponta;
    ponta << QPointF(4.5 * celula, 3.5 * celula) << QPointF(4.0 * celula, 2.6 * celula) << QPointF(5.1 * celula, 2.7 * celula);
    p.drawPolygon(ponta);
    p.end();
    Salvar(img, "img/ComoJogar.png");
}

QImage Icone(int lado) {
    QImage img = Transparente(lado, lado);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Tabuleiro(p, lado, QColor(200, 20, 20), false);
    p.end();
    return img;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "uso: GerarRecursosPinolo <pasta assets>\n";
        return 2;
    }
    pastaSaida = QString::fromLocal8Bit(argv[1]);
    GerarFolha();
    GerarNovo();
    GerarSalvar();
    GerarExcluir();
    GerarComoJogar();
    for (const int lado : {16, 32, 48}) Salvar(Icone(lado), QString("ico/Pinolo%1.png").arg(lado));
    return falhou ? 1 : 0;
}
