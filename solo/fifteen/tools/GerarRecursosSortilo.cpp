// Draws the fifteen-puzzle's window icon at 16, 32 and 48 pixels into the assets folder.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <vector>

#include "controls/tools/ArquivosRecurso.h"

namespace {

QString pasta;

void Gravar(const QByteArray& bytes, const QString& nome) {
    QFile f(pasta + "/" + nome);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(nome));
        std::exit(1);
    }
}

// A wooden tray of four by four tiles with the gap at the bottom right, one tile sliding into it.
QImage Icone(int lado) {
    QImage img(lado, lado, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double m = lado / 16.0;
    QPainterPath bandeja;
    bandeja.addRoundedRect(QRectF(0.5 * m, 0.5 * m, lado - m, lado - m), 2 * m, 2 * m);
    p.fillPath(bandeja, QColor(122, 78, 40));
    p.setPen(QPen(QColor(70, 42, 20), std::max(1.0, m * 0.6)));
    p.drawPath(bandeja);
    const double inicio = 1.5 * m, passo = (lado - 3 * m) / 4.0, folga = std::max(0.6, 0.35 * m);
    QFont fonte(QStringLiteral("Liberation Serif"));
    fonte.setBold(true);
    fonte.setPixelSize(int(passo * 0.62));
    p.setFont(fonte);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            const int n = 4 * y + x + 1;
            if (n == 16) continue;
            // Tile 12 stands halfway into the gap below it.
            const double dy = n == 12 ? passo * 0.5 : 0.0;
            const QRectF r(inicio + x * passo + folga, inicio + y * passo + folga + dy, passo - 2 * folga,
                           passo - 2 * folga);
            QLinearGradient g(r.topLeft(), r.bottomRight());
            g.setColorAt(0, n % 2 ? QColor(255, 248, 225) : QColor(250, 236, 200));
            g.setColorAt(1, n % 2 ? QColor(222, 204, 160) : QColor(214, 190, 140));
            p.setPen(QPen(QColor(96, 70, 40), std::max(0.8, 0.3 * m)));
            p.setBrush(g);
            p.drawRoundedRect(r, 0.8 * m, 0.8 * m);
            if (lado >= 32) {
                p.setPen(n == 12 ? QColor(180, 20, 20) : QColor(40, 40, 120));
                p.drawText(r, Qt::AlignCenter, QString::number(n));
            }
        }
    return img;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: GerarRecursosSortilo <assets folder>\n");
        return 2;
    }
    pasta = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(pasta + "/ico");
    const std::vector<QImage> icones = {Icone(16), Icone(32), Icone(48)};
    Gravar(ferramentas::ArquivoIcone(icones), "ico/Sortilo.ico");
    if (!icones.back().save(pasta + "/ico/Sortilo.png")) return 1;
    return 0;
}
