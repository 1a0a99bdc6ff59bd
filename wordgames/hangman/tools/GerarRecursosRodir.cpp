// Draws the hangman's pictures (figure sheet, gallows, digits, hint bar, end pictures, vulture), its pointer and its
// icon into the assets folder.
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>
#include <vector>

#include "controls/tools/ArquivosRecurso.h"

namespace {

QString pasta;
bool ok = true;

void Png(const QImage& img, const QString& nome) { ok = ferramentas::SalvarPng(pasta, nome, img) && ok; }

const QColor Grafite(45, 45, 50);
const QColor Madeira(120, 78, 40);
const QColor MadeiraEscura(80, 50, 25);
const QColor Corda(170, 140, 90);

// The figure's parts in a 48 x 96 cell, in the order they are drawn.
struct Traco {
    QPointF de, ate;
};
const std::vector<Traco> Membros = {
    {{24, 27}, {24, 60}},  // body
    {{24, 36}, {10, 52}},  // first arm
    {{24, 36}, {38, 52}},  // second arm
    {{24, 60}, {13, 88}},  // first leg
    {{24, 60}, {35, 88}},  // second leg
};

QPen Lapis(double largura = 2.0) { return QPen(Grafite, largura, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// Draws part p (0 head, 1 face, 2.. limbs) up to fraction t, returning where the pencil's tip is.
QPointF Parte(QPainter& p, int parte, double t, QPointF origem = {}) {
    p.setPen(Lapis());
    p.setBrush(Qt::NoBrush);
    if (parte == 0) {
        const QRectF cabeca = QRectF(15, 9, 18, 18).translated(origem);
        p.drawArc(cabeca, 90 * 16, static_cast<int>(360 * 16 * t));
        const double a = 3.14159265 / 2 + 2 * 3.14159265 * t;
        return cabeca.center() + QPointF(9 * std::cos(a), -9 * std::sin(a));
    }
    if (parte == 1) {
        // Eyes first, then the mouth.
        p.setPen(Lapis(1.6));
        if (t > 0.15) p.drawPoint(QPointF(20, 16) + origem);
        if (t > 0.4) p.drawPoint(QPointF(28, 16) + origem);
        if (t > 0.6) p.drawArc(QRectF(19, 17, 10, 6).translated(origem), 200 * 16, static_cast<int>(140 * 16 * (t - 0.6) / 0.4));
        return QPointF(20 + 9 * t, 21) + origem;
    }
    const Traco& m = Membros[static_cast<size_t>(parte - 2)];
    const QPointF fim = m.de + (m.ate - m.de) * t;
    p.drawLine(m.de + origem, fim + origem);
    return fim + origem;
}

void FiguraInteira(QPainter& p, QPointF origem = {}) {
    for (int parte = 0; parte < 7; ++parte) Parte(p, parte, 1.0, origem);
}

// A yellow pencil whose tip touches ponta.
void DesenharLapis(QPainter& p, QPointF ponta) {
    p.save();
    p.translate(ponta);
    p.rotate(-35);
    p.setPen(QPen(QColor(90, 60, 20), 1));
    p.setBrush(QColor(240, 190, 40));
    p.drawRect(QRectF(6, -2.5, 16, 5));
    p.setBrush(QColor(230, 200, 160));
    p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(6, -2.5), QPointF(6, 2.5)}));
    p.setBrush(QColor(230, 120, 140));
    p.drawRect(QRectF(22, -2.5, 3, 5));
    p.restore();
}

void Coroa(QPainter& p, double t) {
    // The crown comes down onto the head.
    const double y = -8 + 9 * t;
    p.setPen(QPen(QColor(150, 100, 10), 1));
    p.setBrush(QColor(240, 190, 30));
    p.drawPolygon(QPolygonF({QPointF(15, y + 8), QPointF(15, y + 1), QPointF(19, y + 5), QPointF(24, y),
                             QPointF(29, y + 5), QPointF(33, y + 1), QPointF(33, y + 8)}));
    p.setBrush(QColor(220, 30, 30));
    p.drawEllipse(QPointF(24, y + 5), 1.5, 1.5);
}

QImage FolhaFiguras() {
    QImage folha(197, 874, QImage::Format_RGB32);
    folha.fill(QColor(0, 0, 0));
    for (int r = 0; r < 9; ++r)
        for (int k = 0; k < 4; ++k) {
            QImage celula(48, 96, QImage::Format_RGB32);
            celula.fill(Qt::white);
            QPainter p(&celula);
            p.setRenderHint(QPainter::Antialiasing);
            if (r == 0) {
                // Wiped from the feet up: legs, arms, body and face, then nothing.
                const int partes = 7 - 2 * (k + 1);
                for (int parte = 0; parte < partes && k < 3; ++parte) Parte(p, parte, 1.0);
            } else if (r <= 7) {
                for (int parte = 0; parte < r - 1; ++parte) Parte(p, parte, 1.0);
                const QPointF ponta = Parte(p, r - 1, (k + 1) / 4.0);
                if (k < 3) DesenharLapis(p, ponta);
            } else {
                FiguraInteira(p, QPointF(0, 3));
                Coroa(p, (k + 1) / 4.0);
            }
            p.end();
            QPainter f(&folha);
            f.drawImage(49 * k + 1, 97 * r + 1, celula);
        }
    return folha;
}

// The tree with its rope, drawn at its place in the 105-wide panel less dx.
void Arvore(QPainter& p, double dx) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 150, 60));
    p.drawEllipse(QRectF(70 - dx, 0, 34, 22));
    p.setBrush(Madeira);
    p.drawPolygon(QPolygonF({QPointF(84 - dx, 4), QPointF(92 - dx, 4), QPointF(94 - dx, 140), QPointF(80 - dx, 140)}));
    p.setPen(QPen(MadeiraEscura, 1));
    for (int y = 20; y < 140; y += 17) p.drawLine(QPointF(85 - dx, y), QPointF(87 - dx, y + 6));
    // The branch reaching over the figure's cell.
    p.setPen(QPen(Madeira, 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(86 - dx, 12), QPointF(38 - dx, 6));
    p.setPen(QPen(Corda, 2));
    p.drawLine(QPointF(44 - dx, 7), QPointF(44 - dx, 33));
    p.setPen(QPen(QColor(110, 90, 60), 2));
    p.drawLine(QPointF(66 - dx, 141), QPointF(104 - dx, 141));
}

QImage ForcaVazia() {
    QImage img(73, 146, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Arvore(p, 32);
    return img;
}

QImage ForcaEnforcado() {
    QImage img(105, 146, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Arvore(p, 0);
    FiguraInteira(p, QPointF(20, 25));
    p.setPen(QPen(QColor(210, 20, 20), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10, 14), QPointF(95, 136));
    p.drawLine(QPointF(95, 14), QPointF(10, 136));
    return img;
}

// Seven segments, digit d in the 12 x 21 from x = 13 d, dark on white.
QImage FaixaDigitos() {
    QImage faixa(130, 21, QImage::Format_RGB32);
    faixa.fill(Qt::white);
    static constexpr int segmentos[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    const QRect onde[7] = {QRect(2, 0, 8, 3),   QRect(9, 2, 3, 8),   QRect(9, 11, 3, 8), QRect(2, 18, 8, 3),
                           QRect(0, 11, 3, 8),  QRect(0, 2, 3, 8),   QRect(2, 9, 8, 3)};
    QPainter p(&faixa);
    for (int d = 0; d < 10; ++d)
        for (int s = 0; s < 7; ++s)
            if (segmentos[d] & (1 << s)) p.fillRect(onde[s].translated(13 * d, 0), QColor(20, 30, 60));
    return faixa;
}

void FundoDica(QPainter& p, QRect r) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(30, 60, 120));
    g.setColorAt(1, QColor(10, 25, 70));
    p.setPen(QPen(QColor(5, 10, 40), 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
}

// A light bulb, the hint's sign, at x.
void Lampada(QPainter& p, double x) {
    p.setPen(QPen(QColor(120, 90, 0), 1));
    p.setBrush(QColor(255, 220, 60));
    p.drawEllipse(QRectF(x, 5, 14, 14));
    p.setBrush(QColor(180, 180, 180));
    p.drawRect(QRectF(x + 4, 18, 6, 6));
}

void Letreiro(QPainter& p, int x, const QString& texto) {
    QFont fonte(QStringLiteral("DejaVu Sans"));
    fonte.setPixelSize(14);
    fonte.setBold(true);
    p.setFont(fonte);
    p.setPen(Qt::white);
    p.drawText(QRect(x, 0, 60, 33), Qt::AlignVCenter | Qt::AlignLeft, texto);
}

QImage DicaFechada() {
    QImage img(87, 33, QImage::Format_RGB32);
    img.fill(QColor(212, 208, 200));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    FundoDica(p, img.rect());
    Lampada(p, 8);
    Letreiro(p, 28, QStringLiteral("Dica"));
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(QPointF(72, 11), QPointF(78, 16.5));
    p.drawLine(QPointF(78, 16.5), QPointF(72, 22));
    return img;
}

QImage DicaAberta() {
    QImage img(620, 33, QImage::Format_RGB32);
    img.fill(QColor(212, 208, 200));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    FundoDica(p, img.rect());
    Lampada(p, 8);
    Letreiro(p, 28, QStringLiteral("Dica:"));
    p.setPen(QPen(QColor(80, 110, 170), 1));
    p.drawLine(75, 6, 75, 27);
    return img;
}

QImage Pequena(bool coroa, bool xis, bool triste) {
    QImage img(36, 50, QImage::Format_RGB32);
    img.fill(QColor(212, 208, 200));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(0.5, 0.5);
    p.translate(12, 4);
    FiguraInteira(p, QPointF(0, 0));
    if (triste) {
        p.setPen(Lapis(1.6));
        p.drawArc(QRectF(19, 20, 10, 6), 20 * 16, 140 * 16);
    }
    if (coroa) Coroa(p, 1.0);
    p.resetTransform();
    if (xis) {
        p.setPen(QPen(QColor(200, 20, 20), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(4, 6, 32, 44);
        p.drawLine(32, 6, 4, 44);
    }
    return img;
}

// The vulture perched on the branch; its lower rows repeat the tree top of the panel it stands over (at the panel's
// x + 45, 49 rows above it), so the tree stays whole under it.
QImage Urubu() {
    QImage img(72, 72, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(-45, 49);
    Arvore(p, 0);
    p.resetTransform();
    p.translate(-8, -4);
    // Body and folded wing.
    p.setPen(QPen(QColor(10, 10, 10), 1));
    p.setBrush(QColor(35, 35, 40));
    QPainterPath corpo;
    corpo.moveTo(30, 24);
    corpo.cubicTo(14, 30, 14, 54, 26, 60);
    corpo.lineTo(46, 60);
    corpo.cubicTo(54, 48, 50, 30, 40, 24);
    corpo.closeSubpath();
    p.drawPath(corpo);
    p.setBrush(QColor(60, 60, 70));
    QPainterPath asa;
    asa.moveTo(24, 32);
    asa.cubicTo(16, 44, 20, 56, 34, 62);
    asa.cubicTo(30, 50, 32, 40, 24, 32);
    p.drawPath(asa);
    // Bare grey neck and head, hooked beak.
    p.setBrush(QColor(150, 130, 130));
    p.drawRect(QRectF(32, 14, 6, 12));
    p.drawEllipse(QRectF(29, 5, 14, 12));
    p.setBrush(QColor(230, 220, 200));
    p.drawPolygon(QPolygonF({QPointF(42, 9), QPointF(50, 12), QPointF(46, 16), QPointF(41, 14)}));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(36, 8, 4, 4));
    p.setBrush(Qt::black);
    p.drawEllipse(QRectF(37.3, 9.3, 1.6, 1.6));
    // Feet gripping the branch.
    p.setPen(QPen(QColor(200, 180, 140), 2));
    p.drawLine(QPointF(31, 59), QPointF(31, 63));
    p.drawLine(QPointF(41, 59), QPointF(41, 62));
    return img;
}

// A pointing hand, its tip at (9, 1).
QImage Mao() {
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    QPainterPath mao;
    mao.moveTo(8, 2);
    mao.lineTo(11, 2);
    mao.lineTo(11, 12);
    mao.lineTo(20, 13);
    mao.lineTo(22, 16);
    mao.lineTo(21, 26);
    mao.lineTo(10, 26);
    mao.lineTo(4, 17);
    mao.lineTo(6, 15);
    mao.lineTo(8, 17);
    mao.closeSubpath();
    p.drawPath(mao);
    p.drawLine(14, 13, 14, 19);
    p.drawLine(17, 14, 17, 19);
    return img;
}

QImage Icone(int lado) {
    QImage img(lado, lado, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(lado / 48.0, lado / 48.0);
    p.setPen(QPen(Madeira, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(36, 44, 36, 4);
    p.drawLine(36, 5, 14, 5);
    p.drawLine(28, 44, 44, 44);
    p.setPen(QPen(Corda, 2));
    p.drawLine(16, 5, 16, 12);
    p.setPen(QPen(Grafite, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(11, 12, 10, 10));
    p.drawLine(QPointF(16, 22), QPointF(16, 34));
    p.drawLine(QPointF(16, 25), QPointF(9, 31));
    p.drawLine(QPointF(16, 25), QPointF(23, 31));
    p.drawLine(QPointF(16, 34), QPointF(11, 43));
    p.drawLine(QPointF(16, 34), QPointF(21, 43));
    return img;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "uso: GerarRecursosRodir PASTA_ASSETS\n");
        return 2;
    }
    pasta = QString::fromLocal8Bit(argv[1]);
    Png(FolhaFiguras(), QStringLiteral("img/Figuras.png"));
    Png(ForcaVazia(), QStringLiteral("img/Forca.png"));
    Png(ForcaEnforcado(), QStringLiteral("img/Enforcado.png"));
    Png(FaixaDigitos(), QStringLiteral("img/Digitos.png"));
    Png(DicaFechada(), QStringLiteral("img/Dica.png"));
    Png(DicaAberta(), QStringLiteral("img/DicaAberta.png"));
    Png(Pequena(false, true, true), QStringLiteral("img/Perdeu0.png"));
    Png(Pequena(false, false, true), QStringLiteral("img/Perdeu1.png"));
    Png(Pequena(true, false, false), QStringLiteral("img/Venceu.png"));
    Png(Urubu(), QStringLiteral("img/Urubu.png"));
    ok = ferramentas::GravarArquivo(pasta, QStringLiteral("cur/Dica.cur"),
                                    ferramentas::ArquivoIcone({Mao()}, true, QPoint(9, 2))) && ok;
    ok = ferramentas::GravarArquivo(pasta, QStringLiteral("ico/Rodir.ico"),
                                    ferramentas::ArquivoIcone({Icone(16), Icone(32), Icone(48)})) && ok;
    return ok ? 0 : 1;
}
