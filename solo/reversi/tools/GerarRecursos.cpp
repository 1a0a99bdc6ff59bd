// Draws the reversi program's seven board pictures and its window icon into the assets folder.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>
#include <QtEndian>

#include <vector>

#include "controls/tools/ArquivosRecurso.h"

namespace {

QString pastaSaida;
bool falhou = false;

// The square's green, the same in every picture that has it, and the window's black behind the small discs.
const QColor Verde(0, 128, 0);
const QColor Fundo(0, 0, 0);

void Salvar(const QImage& imagem, const QString& nome) {
    if (!ferramentas::SalvarPng(pastaSaida, nome, imagem)) falhou = true;
}

QImage Tela(int lado, const QColor& cor) {
    QImage imagem(lado, lado, QImage::Format_RGB32);
    imagem.fill(cor);
    return imagem;
}

// A soft shadow below and right of a disc, then the disc lit from the upper left with a thin rim.
void Pedra(QPainter& p, double cx, double cy, double raio, const QColor& claro, const QColor& escuro,
           const QColor& borda, bool sombra) {
    p.setRenderHint(QPainter::Antialiasing);
    if (sombra) {
        QRadialGradient g(cx + raio * 0.12, cy + raio * 0.16, raio * 1.08);
        g.setColorAt(0.80, QColor(0, 0, 0, 90));
        g.setColorAt(1.0, QColor(0, 0, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(QPointF(cx + raio * 0.12, cy + raio * 0.16), raio * 1.08, raio * 1.08);
    }
    QRadialGradient luz(cx - raio * 0.35, cy - raio * 0.40, raio * 1.5);
    luz.setColorAt(0.0, claro);
    luz.setColorAt(1.0, escuro);
    p.setBrush(luz);
    p.setPen(QPen(borda, raio / 14.0));
    p.drawEllipse(QPointF(cx, cy), raio, raio);
    // The glint of a polished disc.
    QRadialGradient brilho(cx - raio * 0.38, cy - raio * 0.42, raio * 0.45);
    brilho.setColorAt(0.0, QColor(255, 255, 255, 110));
    brilho.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(brilho);
    p.drawEllipse(QPointF(cx - raio * 0.38, cy - raio * 0.42), raio * 0.45, raio * 0.45);
}

void PedraBranca(QPainter& p, double c, double raio, bool sombra) {
    Pedra(p, c, c, raio, QColor(255, 255, 255), QColor(196, 200, 204), QColor(120, 124, 128), sombra);
}

void PedraPreta(QPainter& p, double c, double raio, bool sombra) {
    Pedra(p, c, c, raio, QColor(96, 100, 104), QColor(8, 8, 10), QColor(0, 0, 0), sombra);
}

QImage Quadrado(void (*desenhar)(QPainter&)) {
    QImage imagem = Tela(40, Verde);
    QPainter p(&imagem);
    desenhar(p);
    return imagem;
}

void GerarFiguras() {
    Salvar(Quadrado([](QPainter& p) { PedraBranca(p, 19.5, 16.0, true); }), "img/imgJogo1.png");
    Salvar(Quadrado([](QPainter& p) { PedraPreta(p, 19.5, 16.0, true); }), "img/imgJogo2.png");
    Salvar(Tela(40, Verde), "img/imgJogo3.png");
    // The legal-move marker: only the shadow a disc would cast, faint and without an edge.
    Salvar(Quadrado([](QPainter& p) {
               p.setRenderHint(QPainter::Antialiasing);
               QRadialGradient g(19.5, 19.5, 13.0);
               g.setColorAt(0.0, QColor(0, 0, 0, 60));
               g.setColorAt(0.75, QColor(0, 0, 0, 45));
               g.setColorAt(1.0, QColor(0, 0, 0, 0));
               p.setPen(Qt::NoPen);
               p.setBrush(g);
               p.drawEllipse(QPointF(19.5, 19.5), 13.0, 13.0);
           }),
           "img/imgJogo4.png");
    QImage branca = Tela(20, Fundo);
    {
        QPainter p(&branca);
        PedraBranca(p, 9.5, 8.5, false);
    }
    Salvar(branca, "img/imgJogo5.png");
    QImage preta = Tela(20, Fundo);
    {
        QPainter p(&preta);
        // A black disc on the black window needs a lighter rim to be seen.
        Pedra(p, 9.5, 9.5, 8.5, QColor(110, 114, 118), QColor(12, 12, 14), QColor(170, 170, 170), false);
    }
    Salvar(preta, "img/imgJogo6.png");
    // The hint and the computer's chosen square: a light green disc.
    Salvar(Quadrado([](QPainter& p) {
               Pedra(p, 19.5, 19.5, 16.0, QColor(210, 255, 210), QColor(96, 208, 96), QColor(40, 150, 40), true);
           }),
           "img/imgJogo7.png");
}

// ---- the window icon ----

QImage Icone(int lado) {
    QImage imagem(lado, lado, QImage::Format_ARGB32);
    imagem.fill(Qt::transparent);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    const double e = lado / 48.0;
    QPainterPath placa;
    placa.addRoundedRect(QRectF(1 * e, 1 * e, 46 * e, 46 * e), 7 * e, 7 * e);
    p.fillPath(placa, QColor(0, 128, 0));
    p.setPen(QPen(QColor(0, 192, 0), std::max(1.0, 2 * e)));
    p.drawPath(placa);
    p.setPen(QPen(QColor(0, 192, 0), std::max(1.0, 1.2 * e)));
    p.drawLine(QPointF(24 * e, 3 * e), QPointF(24 * e, 45 * e));
    p.drawLine(QPointF(3 * e, 24 * e), QPointF(45 * e, 24 * e));
    Pedra(p, 14 * e, 14 * e, 9 * e, QColor(255, 255, 255), QColor(196, 200, 204), QColor(110, 110, 110), false);
    Pedra(p, 34 * e, 34 * e, 9 * e, QColor(96, 100, 104), QColor(8, 8, 10), QColor(0, 0, 0), false);
    Pedra(p, 34 * e, 14 * e, 9 * e, QColor(96, 100, 104), QColor(8, 8, 10), QColor(0, 0, 0), false);
    Pedra(p, 14 * e, 34 * e, 9 * e, QColor(255, 255, 255), QColor(196, 200, 204), QColor(110, 110, 110), false);
    return imagem;
}

void GerarIcone() {
    const QImage grande = Icone(48);
    Salvar(grande, "ico/Reversi.png");
    if (!ferramentas::GravarArquivo(pastaSaida, "ico/Reversi.ico", ferramentas::ArquivoIcone({Icone(16), Icone(32), grande})))
        falhou = true;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "uso: GerarRecursosReversi <pasta assets>\n";
        return 2;
    }
    pastaSaida = QString::fromLocal8Bit(argv[1]);
    GerarFiguras();
    GerarIcone();
    return falhou ? 1 : 0;
}
