// Draws the tic-tac-toe program's cursors, its no-entry sign and its window icon into the assets folder.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>

#include <cmath>

#include "controls/tools/ArquivosRecurso.h"

namespace {

QString pastaSaida;
bool falhou = false;

void Salvar(const QImage& img, const QString& nome) {
    if (!ferramentas::SalvarPng(pastaSaida, nome, img)) falhou = true;
}

QImage Transparente(int lado) {
    QImage img(lado, lado, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
}

// A stroke drawn twice: a dark rim first, then the light body, so it shows on any board colour.
void Contornado(QPainter& p, const QPainterPath& caminho, double largura, const QColor& corpo) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(20, 20, 28), largura + 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(caminho);
    p.setPen(QPen(corpo, largura, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(caminho);
}

void GerarCursorX() {
    QImage img = Transparente(32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath x;
    x.moveTo(7, 7);
    x.lineTo(25, 25);
    x.moveTo(25, 7);
    x.lineTo(7, 25);
    Contornado(p, x, 4, QColor(255, 250, 200));
    p.end();
    Salvar(img, "cur/X.png");
}

void GerarCursorO() {
    QImage img = Transparente(32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath o;
    o.addEllipse(QPointF(16, 16), 9.5, 9.5);
    Contornado(p, o, 4, QColor(255, 250, 200));
    p.end();
    Salvar(img, "cur/O.png");
}

void GerarProibido() {
    QImage img = Transparente(32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centro(16, 16);
    // Dark rim, white face, red ring and the bar from top left to bottom right.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 10, 10));
    p.drawEllipse(centro, 15.2, 15.2);
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(centro, 13.8, 13.8);
    QPainterPath anel;
    anel.addEllipse(centro, 13.5, 13.5);
    anel.addEllipse(centro, 9.5, 9.5);
    QPainterPath barra;
    const double c = std::cos(M_PI / 4), s = std::sin(M_PI / 4);
    QPolygonF faixa;
    for (const auto& [u, v] : {std::pair{-10.0, -2.3}, {10.0, -2.3}, {10.0, 2.3}, {-10.0, 2.3}})
        faixa << QPointF(16 + u * c - v * s, 16 + u * s + v * c);
    barra.addPolygon(faixa);
    barra.closeSubpath();
    QRadialGradient vermelho(QPointF(12, 11), 18);
    vermelho.setColorAt(0, QColor(255, 70, 60));
    vermelho.setColorAt(1, QColor(190, 0, 0));
    p.setBrush(vermelho);
    p.drawPath(anel.united(barra));
    p.end();
    Salvar(img, "ico/101.png");
}

// A small board in the game's colours with an X, an O and the struck line.
QImage IconePrograma(int lado) {
    QImage img = Transparente(lado);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(lado / 48.0, lado / 48.0);
    const QColor linha(255, 40, 40);
    p.setPen(QPen(QColor(30, 40, 60), 1.5));
    QLinearGradient g(0, 0, 0, 48);
    g.setColorAt(0, QColor(84, 118, 170));
    g.setColorAt(1, QColor(48, 72, 112));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(1.5, 1.5, 45, 45), 7, 7);
    const double fino = lado <= 16 ? 3.2 : 2.4;
    p.setPen(QPen(QColor(239, 235, 148), fino, Qt::SolidLine, Qt::RoundCap));
    for (const double k : {17.0, 31.0}) {
        p.drawLine(QPointF(k, 6), QPointF(k, 42));
        p.drawLine(QPointF(6, k), QPointF(42, k));
    }
    const double traco = lado <= 16 ? 3.6 : 3.0;
    p.setPen(QPen(QColor(239, 235, 148), traco, Qt::SolidLine, Qt::RoundCap));
    for (const double k : {10.0, 24.0, 38.0}) {
        p.drawLine(QPointF(k - 4, 6), QPointF(k + 4, 14));
        p.drawLine(QPointF(k + 4, 6), QPointF(k - 4, 14));
    }
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(24, 38), 4.2, 4.2);
    p.drawEllipse(QPointF(38, 24), 4.2, 4.2);
    p.setPen(QPen(linha, traco, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(5, 10), QPointF(43, 10));
    p.end();
    return img;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "uso: DadidGerarRecursos <pasta assets>\n";
        return 2;
    }
    pastaSaida = QString::fromLocal8Bit(argv[1]);
    GerarCursorX();
    GerarCursorO();
    GerarProibido();
    for (const int lado : {16, 32, 48}) Salvar(IconePrograma(lado), QString("ico/Dadid%1.png").arg(lado));
    return falhou ? 1 : 0;
}
