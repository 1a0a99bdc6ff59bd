// Draws the unscrambler's clouds, lettering, hint banner, balloons, key buttons, digits, trophy and icon.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>

#include <array>
#include <cstdint>
#include <vector>

#include "controls/tools/ArquivosRecurso.h"

namespace {

const QColor Ceu(192, 227, 249);       // the window's ground
const QColor FaceBotao(212, 208, 200);  // the dialogs' face
QString pastaSaida;
bool falhou = false;

void Salvar(const QString& nome, const QImage& img) {
    if (!ferramentas::SalvarPng(pastaSaida, nome, img)) falhou = true;
}

QImage Fundo(int w, int h, const QColor& cor) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(cor);
    return img;
}

// A small fixed generator, so that every run draws the same clouds.
struct Ruido {
    std::uint32_t s;
    double operator()() {
        s = s * 1664525u + 1013904223u;
        return (s >> 8) / double(1u << 24);
    }
};

QImage Nuvens() {
    QImage img = Fundo(633, 100, Ceu);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A lighter sky at the top that turns into the ground well above the bottom edge.
    QLinearGradient ceu(0, 0, 0, 70);
    ceu.setColorAt(0, QColor(225, 242, 253));
    ceu.setColorAt(1, Ceu);
    p.fillRect(QRect(0, 0, 633, 70), ceu);
    Ruido r{12345};
    for (int nuvem = 0; nuvem < 7; ++nuvem) {
        const double cx = 30 + nuvem * 95 + r() * 30, cy = 18 + r() * 22;
        for (int bolha = 0; bolha < 7; ++bolha) {
            const double bx = cx + (r() - 0.5) * 90, by = cy + (r() - 0.5) * 18, raio = 14 + r() * 14;
            QRadialGradient g(bx, by - raio * 0.3, raio * 1.2);
            g.setColorAt(0, QColor(255, 255, 255, 240));
            g.setColorAt(0.7, QColor(245, 250, 255, 200));
            g.setColorAt(1, QColor(255, 255, 255, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawEllipse(QPointF(bx, by), raio * 1.2, raio);
        }
    }
    p.end();
    // The lowest rows are exactly the ground, so the clouds fade into the window.
    for (int y = 70; y < 100; ++y)
        for (int x = 0; x < 633; ++x) {
            const QColor c = img.pixelColor(x, y);
            const double t = (y - 70) / 20.0 > 1 ? 1 : (y - 70) / 20.0;
            img.setPixelColor(x, y, QColor(int(c.red() + (Ceu.red() - c.red()) * t),
                                           int(c.green() + (Ceu.green() - c.green()) * t),
                                           int(c.blue() + (Ceu.blue() - c.blue()) * t)));
        }
    return img;
}

// Transparent around the letters and the ribbon, which lie over the clouds' fading edge.
QImage Transparente(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
}

QImage Titulo() {
    QImage img = Transparente(160, 22);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(15);
    f.setBold(true);
    f.setItalic(true);
    QPainterPath texto;
    texto.addText(3, 17, f, QString::fromUtf8("Qual é a palavra?"));
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(texto);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 60, 140));
    p.drawPath(texto);
    return img;
}

QImage BannerDica() {
    QImage img = Transparente(451, 44);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A ribbon with folded ends, dark blue so that white bold text reads on it.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(10, 40, 90));
    p.drawPolygon(QPolygonF({QPointF(0, 8), QPointF(30, 8), QPointF(30, 40), QPointF(0, 40), QPointF(10, 24)}));
    p.drawPolygon(QPolygonF({QPointF(451, 8), QPointF(421, 8), QPointF(421, 40), QPointF(451, 40), QPointF(441, 24)}));
    QLinearGradient g(0, 2, 0, 38);
    g.setColorAt(0, QColor(40, 90, 170));
    g.setColorAt(0.5, QColor(20, 55, 120));
    g.setColorAt(1, QColor(15, 40, 95));
    p.setBrush(g);
    p.setPen(QPen(QColor(230, 200, 80), 2));
    p.drawRoundedRect(QRectF(20, 2, 411, 36), 8, 8);
    return img;
}

// The balloon on a transparent ground, 109 x 158, with as many sandbags as asked.
QImage Balao(int sacos) {
    QImage img(109, 158, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Ropes and basket first, so the envelope's mouth covers their tops.
    p.setPen(QPen(QColor(90, 60, 30), 1.2));
    p.drawLine(QPointF(42, 110), QPointF(45, 128));
    p.drawLine(QPointF(67, 110), QPointF(64, 128));
    p.drawLine(QPointF(50, 111), QPointF(51, 128));
    p.drawLine(QPointF(59, 111), QPointF(58, 128));
    QLinearGradient cesto(0, 128, 0, 146);
    cesto.setColorAt(0, QColor(190, 140, 70));
    cesto.setColorAt(1, QColor(120, 80, 35));
    p.setBrush(cesto);
    p.setPen(QPen(QColor(80, 50, 20), 1));
    p.drawRoundedRect(QRectF(42, 127, 25, 18), 2, 2);
    for (int y = 132; y < 145; y += 4) p.drawLine(QPointF(43, y), QPointF(66, y));
    // The sandbags hang from the basket, lost from the outside in.
    const std::array<QPointF, 4> onde = {QPointF(31, 136), QPointF(76, 136), QPointF(40, 147), QPointF(67, 147)};
    for (int s = 0; s < sacos; ++s) {
        const QPointF c = onde[static_cast<size_t>(s)];
        p.setPen(QPen(QColor(90, 60, 30), 1));
        p.drawLine(QPointF(c.x() < 54 ? 43 : 66, 140), QPointF(c.x(), c.y() - 5));
        p.setBrush(QColor(215, 190, 140));
        p.setPen(QPen(QColor(120, 95, 55), 1));
        p.drawEllipse(c + QPointF(0, 1), 5, 6);
        p.drawLine(c + QPointF(-3, -4), c + QPointF(3, -4));
    }
    // The envelope: a rounded top narrowing to the mouth, in coloured panels.
    QPainterPath env;
    env.moveTo(41, 108);
    env.cubicTo(4, 80, 0, 5, 54.5, 3);
    env.cubicTo(109, 5, 105, 80, 68, 108);
    env.closeSubpath();
    p.save();
    p.setClipPath(env);
    const std::array<QColor, 2> cores = {QColor(220, 40, 40), QColor(250, 200, 40)};
    for (int faixa = 0; faixa < 7; ++faixa) {
        p.setPen(Qt::NoPen);
        p.setBrush(cores[static_cast<size_t>(faixa % 2)]);
        const double largura = 109.0 / 7;
        p.drawRect(QRectF(faixa * largura, 0, largura + 0.5, 110));
    }
    QRadialGradient luz(38, 30, 70);
    luz.setColorAt(0, QColor(255, 255, 255, 110));
    luz.setColorAt(0.6, QColor(255, 255, 255, 0));
    luz.setColorAt(1, QColor(0, 0, 0, 70));
    p.setBrush(luz);
    p.drawRect(QRectF(0, 0, 109, 110));
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(120, 20, 20), 1.3));
    p.drawPath(env);
    p.setBrush(QColor(110, 70, 30));
    p.drawRect(QRectF(40, 106, 29, 5));
    return img;
}

QImage SobreCeu(const QImage& figura, int w, int h) {
    QImage img = Fundo(w, h, Ceu);
    QPainter p(&img);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(0, 0, w, h), figura);
    return img;
}

QImage Botao(int digito) {
    QImage img = Fundo(29, 30, Ceu);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawEllipse(QRectF(2.5, 3.5, 25, 25));
    QRadialGradient g(11, 10, 16);
    g.setColorAt(0, QColor(255, 130, 110));
    g.setColorAt(0.5, QColor(215, 35, 30));
    g.setColorAt(1, QColor(130, 10, 10));
    p.setBrush(g);
    p.setPen(QPen(QColor(90, 0, 0), 1));
    p.drawEllipse(QRectF(1.5, 1.5, 25, 25));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(16);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(1.5, 1.5, 25, 25), Qt::AlignCenter, QString::number(digito));
    return img;
}

QImage Digitos() {
    QImage faixa = Fundo(130, 21, FaceBotao);
    // Segments a to g: top, top right, bottom right, bottom, bottom left, top left, middle.
    static constexpr std::array<int, 10> segmentos = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    const std::array<QRect, 7> onde = {QRect(2, 0, 8, 2),  QRect(10, 2, 2, 8), QRect(10, 11, 2, 8), QRect(2, 19, 8, 2),
                                       QRect(0, 11, 2, 8), QRect(0, 2, 2, 8),  QRect(2, 9, 8, 3)};
    QPainter p(&faixa);
    for (int d = 0; d < 10; ++d)
        for (int s = 0; s < 7; ++s)
            if (segmentos[static_cast<size_t>(d)] & (1 << s))
                p.fillRect(onde[static_cast<size_t>(s)].translated(13 * d, 0), QColor(160, 0, 0));
    return faixa;
}

QImage Trofeu() {
    QImage img = Fundo(63, 90, FaceBotao);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ouro(235, 185, 40), sombra(160, 110, 15);
    p.setPen(QPen(sombra, 4));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(3, 12, 20, 26), 90 * 16, 180 * 16);
    p.drawArc(QRectF(40, 12, 20, 26), -90 * 16, 180 * 16);
    QLinearGradient g(8, 0, 55, 0);
    g.setColorAt(0, sombra);
    g.setColorAt(0.35, QColor(255, 230, 120));
    g.setColorAt(1, sombra);
    p.setPen(QPen(sombra, 1));
    p.setBrush(g);
    QPainterPath taca;
    taca.moveTo(10, 6);
    taca.lineTo(53, 6);
    taca.cubicTo(53, 40, 42, 52, 34, 54);
    taca.lineTo(29, 54);
    taca.cubicTo(21, 52, 10, 40, 10, 6);
    p.drawPath(taca);
    p.drawRect(QRectF(28, 54, 7, 14));
    p.drawRoundedRect(QRectF(18, 66, 27, 6), 2, 2);
    p.setBrush(QColor(60, 40, 30));
    p.drawRect(QRectF(12, 72, 39, 15));
    p.setPen(ouro);
    p.drawLine(QPointF(18, 79), QPointF(45, 79));
    return img;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "uso: GerarRecursosShuffrel <pasta assets>\n";
        return 2;
    }
    pastaSaida = QString::fromLocal8Bit(argv[1]);
    Salvar("img/Nuvens.png", Nuvens());
    Salvar("img/Titulo.png", Titulo());
    Salvar("img/Dica.png", BannerDica());
    for (int i = 0; i < 4; ++i) Salvar(QString("img/Sacos%1.png").arg(i), SobreCeu(Balao(4 - i), 109, 158));
    const QImage semSacos = Balao(0);
    const std::array<QSize, 6> voo = {QSize(109, 158), QSize(100, 147), QSize(88, 126),
                                      QSize(48, 68),   QSize(21, 31),   QSize(14, 21)};
    for (int f = 0; f < 6; ++f)
        Salvar(QString("img/Voo%1.png").arg(f),
               SobreCeu(semSacos, voo[static_cast<size_t>(f)].width(), voo[static_cast<size_t>(f)].height()));
    for (int d : {1, 3, 5, 7, 9}) Salvar(QString("img/Botao%1.png").arg(d), Botao(d));
    Salvar("img/Digitos.png", Digitos());
    Salvar("img/Trofeu.png", Trofeu());
    std::vector<QImage> icones;
    for (int lado : {16, 32, 48})
        icones.push_back(semSacos.scaled(lado * 109 / 158, lado, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                             .copy(QRect(-(lado - lado * 109 / 158) / 2, 0, lado, lado))
                             .convertToFormat(QImage::Format_ARGB32));
    Salvar("ico/Shuffrel.png", icones.back());
    if (!ferramentas::GravarArquivo(pastaSaida, "ico/Shuffrel.ico", ferramentas::ArquivoIcone(icones))) falhou = true;
    return falhou ? 1 : 0;
}
