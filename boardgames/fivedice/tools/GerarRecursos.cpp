// Draws General's dice faces, lamps, preview label, score sheet, row marker and window icon into the assets folder.
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <array>
#include <cmath>
#include <numbers>

#include "boardgames/fivedice/Regras.h"
#include "boardgames/fivedice/assets/Recursos.h"

namespace {

using namespace general::recursos;

QString pastaSaida;
bool falhou = false;

// A deep green felt: dark enough for white dice, far from the near-black of the pips.
const QColor Bandeja(22, 110, 62);
const QColor Ponto(26, 24, 30);
const QColor FaceBotao(212, 208, 200);  // the system button face the lamps box is cleared with

void Salvar(const QImage& img, const QString& nome) {
    const QString caminho = pastaSaida + "/" + nome;
    QDir().mkpath(QFileInfo(caminho).path());
    if (!img.save(caminho, "PNG")) {
        QTextStream(stderr) << "não foi possível gravar " << caminho << "\n";
        falhou = true;
    }
}

// Pip places of each face in units of the die's side, from its centre.
std::vector<QPointF> Pontos(int face) {
    constexpr double d = 0.27;
    switch (face) {
    case 0: return {{0, 0}};
    case 1: return {{-d, -d}, {d, d}};
    case 2: return {{-d, -d}, {0, 0}, {d, d}};
    case 3: return {{-d, -d}, {d, -d}, {-d, d}, {d, d}};
    case 4: return {{-d, -d}, {d, -d}, {0, 0}, {-d, d}, {d, d}};
    default: return {{-d, -d}, {d, -d}, {-d, 0}, {d, 0}, {-d, d}, {d, d}};
    }
}

// One die of side `lado` centred at the origin of p: ivory body with a soft shade and a drop shadow on the felt.
void DesenharDado(QPainter& p, double lado, int face) {
    const double r = lado * 0.16;
    const QRectF corpo(-lado / 2, -lado / 2, lado, lado);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(8, 60, 30, 150));
    p.drawRoundedRect(corpo.translated(lado * 0.05, lado * 0.07), r, r);
    QLinearGradient g(corpo.topLeft(), corpo.bottomRight());
    g.setColorAt(0, QColor(255, 255, 250));
    g.setColorAt(1, QColor(214, 210, 196));
    p.setBrush(g);
    p.setPen(QPen(QColor(150, 146, 136), std::max(0.8, lado / 40)));
    p.drawRoundedRect(corpo, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(Ponto);
    const double raio = lado * (face == 5 ? 0.095 : 0.105);
    for (const QPointF& c : Pontos(face)) p.drawEllipse(QPointF(c.x() * lado, c.y() * lado), raio, raio);
}

// Six faces in cells of w × h; the die fills `escala` of the cell and may be turned by angulos[f] degrees.
void GerarFaces(const Celula& celula, double lado, const std::array<double, 6>& angulos, const QString& nome) {
    QImage img(6 * celula.largura, celula.altura, QImage::Format_RGB32);
    img.fill(Bandeja);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int f = 0; f < 6; ++f) {
        p.save();
        p.setClipRect(f * celula.largura, 0, celula.largura, celula.altura);
        // The shadow falls right and down, so the die sits a little up and left of the cell's centre.
        p.translate(f * celula.largura + celula.largura / 2.0 - lado * 0.03, celula.altura / 2.0 - lado * 0.04);
        p.rotate(angulos[static_cast<size_t>(f)]);
        DesenharDado(p, lado, f);
        p.restore();
    }
    p.end();
    Salvar(img, nome);
}

void GerarLuzes() {
    QImage img(3 * LadoLuz, LadoLuz, QImage::Format_RGB32);
    img.fill(FaceBotao);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const std::array<QColor, 3> cores = {QColor(150, 150, 150), QColor(30, 200, 40), QColor(225, 30, 30)};
    for (int k = 0; k < 3; ++k) {
        const QPointF c(k * LadoLuz + 6.5, 6.5);
        QRadialGradient g(c - QPointF(1.8, 1.8), 6);
        g.setColorAt(0, cores[static_cast<size_t>(k)].lighter(170));
        g.setColorAt(0.55, cores[static_cast<size_t>(k)]);
        g.setColorAt(1, cores[static_cast<size_t>(k)].darker(150));
        p.setPen(QPen(QColor(64, 64, 64), 1));
        p.setBrush(g);
        p.drawEllipse(c, 5.5, 5.5);
    }
    p.end();
    Salvar(img, QStringLiteral("img/Luzes.png"));
}

void GerarEtiqueta() {
    QImage img(41, 18, QImage::Format_RGB32);
    img.fill(Qt::white);
    for (int y = 2; y <= 17; ++y)
        for (int x = 2; x <= 39; ++x) img.setPixel(x, y, qRgb(128, 128, 128));
    for (int y = 0; y <= 15; ++y)
        for (int x = 0; x <= 37; ++x)
            img.setPixel(x, y, (x == 0 || y == 0 || x == 37 || y == 15) ? qRgb(0, 0, 0) : qRgb(255, 255, 200));
    Salvar(img, QStringLiteral("img/Etiqueta.png"));
}

void GerarMarcador() {
    QImage img(4, 7, QImage::Format_RGB32);
    img.fill(Qt::white);
    for (int x = 0; x < 4; ++x)
        for (int y = x; y <= 6 - x; ++y) img.setPixel(x, y, qRgb(0, 0, 0));
    Salvar(img, QStringLiteral("img/Marcador.png"));
}

// Spiral notebook paper: rings at the left, red margin at x 34, cyan rules every 17 pixels from y 34, a black frame
// with a grey shadow under it, and the row labels right of the margin.
void GerarFolha() {
    constexpr int W = 471, H = 315;
    QImage img(W, H, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    // The shadow under the sheet and down its right side.
    p.fillRect(2, 313, W - 2, 2, QColor(128, 128, 128));
    p.fillRect(469, 2, 2, H - 2, QColor(128, 128, 128));
    p.fillRect(0, 0, 469, 313, Qt::white);
    for (int k = 0; k <= 15; ++k) p.fillRect(1, 34 + 17 * k, 467, 1, QColor(0, 200, 230));
    p.fillRect(34, 1, 1, 311, QColor(230, 30, 30));
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, 468, 312);
    // The spiral: punched holes with a wire ring through each, clear of the row marker at x 24 to 27.
    p.setRenderHint(QPainter::Antialiasing);
    for (int y = 10; y < 305; y += 17) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(70, 70, 78));
        p.drawEllipse(QPointF(14, y + 8.5), 2.6, 2.6);
        QPainterPath anel;
        anel.moveTo(14, y + 8.5);
        anel.cubicTo(9, y + 6, 1, y + 4, 1.5, y + 1.5);
        p.setPen(QPen(QColor(120, 124, 132), 2.0, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(anel);
        p.setPen(QPen(QColor(220, 222, 228), 0.8, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(anel);
    }
    p.setRenderHint(QPainter::Antialiasing, false);
    QFont fonte(QStringLiteral("DejaVu Sans"));
    fonte.setPixelSize(12);
    fonte.setStyleStrategy(QFont::NoAntialias);
    p.setFont(fonte);
    for (int r = 0; r < general::NumeroDeLinhas; ++r) {
        const bool vermelho = r == general::LinhaSubtotal || r == general::LinhaTotal;
        p.setPen(vermelho ? QColor(255, 0, 0) : QColor(0, 0, 0));
        QFont f = fonte;
        f.setBold(vermelho);
        p.setFont(f);
        const int topo = 34 + 17 * r;
        p.drawText(QRect(40, topo + 1, 108, 16), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromUtf8(general::NomesDasLinhas[static_cast<size_t>(r)]));
    }
    p.end();
    Salvar(img, QStringLiteral("img/Folha.png"));
}

// Two turned dice on a transparent ground.
void GerarIcone(int lado) {
    constexpr int E = 4;
    QImage grande(lado * E, lado * E, QImage::Format_ARGB32_Premultiplied);
    grande.fill(Qt::transparent);
    QPainter p(&grande);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(double(lado) * E / 48.0, double(lado) * E / 48.0);
    p.save();
    p.translate(16, 17);
    p.rotate(-14);
    DesenharDado(p, 24, 4);
    p.restore();
    p.translate(31, 31);
    p.rotate(11);
    DesenharDado(p, 24, 2);
    p.end();
    Salvar(grande.scaled(lado, lado, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
               .convertToFormat(QImage::Format_ARGB32),
           QStringLiteral("ico/General%1.png").arg(lado));
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "uso: GerarRecursosGeneral <pasta assets>\n";
        return 2;
    }
    pastaSaida = QString::fromLocal8Bit(argv[1]);
    QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"));

    const std::array<double, 6> retos{};
    GerarFaces(Grande, 52, retos, QStringLiteral("img/DadosGrandes.png"));
    GerarFaces(Medio, 39, retos, QStringLiteral("img/DadosMedios.png"));
    GerarFaces(Pequeno, 25, retos, QStringLiteral("img/DadosPequenos.png"));
    GerarFaces(Girando, 19, {24, -31, 17, -22, 35, -13}, QStringLiteral("img/DadosGirando.png"));
    GerarLuzes();
    GerarEtiqueta();
    GerarMarcador();
    GerarFolha();
    for (int lado : {16, 32, 48}) GerarIcone(lado);
    return falhou ? 1 : 0;
}
