// The compiled-in pictures and icon: names, sizes, and the green and corners the board drawing relies on.
#include <QDirIterator>
#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "solo/reversi/assets/Recursos.h"
#include "testing/Recursos.h"

namespace {

using namespace reversi::recursos;

QString Nome(std::string_view n) { return QString::fromUtf8(n.data(), qsizetype(n.size())); }

QImage Figura(int i) {
    const QImage img(Nome(FigurasJogo[static_cast<std::size_t>(i)]));
    EXPECT_FALSE(img.isNull()) << i;
    return img.convertToFormat(QImage::Format_RGB32);
}

TEST(Recursos, EveryListedResourceExistsWithItsSizeAndNoneIsUnlisted) {
    std::set<QString> listados;
    for (const Recurso& r : Todos) {
        SCOPED_TRACE(std::string(r.nome));
        listados.insert(Nome(r.nome));
        QImageReader leitor(Nome(r.nome));
        QSize maior;
        std::set<int> lados;
        for (int i = 0; i < std::max(1, leitor.imageCount()); ++i) {
            leitor.jumpToImage(i);
            const QImage img = leitor.read();
            ASSERT_FALSE(img.isNull()) << leitor.errorString().toStdString();
            lados.insert(img.width());
            if (img.width() > maior.width()) maior = img.size();
        }
        EXPECT_EQ(maior, QSize(r.largura, r.altura));
        if (r.nome.ends_with(".ico")) {
            EXPECT_EQ(lados, (std::set<int>{16, 32, 48}));
        }
    }
    EXPECT_EQ(plat::testing::NaoListados(listados, {":/img", ":/ico"}), QStringList()) << "compiled in but not listed";
    for (int i = 1; i <= 7; ++i) EXPECT_TRUE(listados.count(Nome(FigurasJogo[static_cast<std::size_t>(i)]))) << i;
}

TEST(Recursos, SquarePicturesShareOneGreenAndTheirDiscsDiffer) {
    const QRgb verde = qRgb(VerdeCasaR, VerdeCasaG, VerdeCasaB);
    for (const int i : {1, 2, 3, 4, 7}) {
        const QImage img = Figura(i);
        ASSERT_EQ(img.size(), QSize(40, 40)) << i;
        for (const QPoint p : {QPoint(0, 0), QPoint(39, 0), QPoint(0, 39), QPoint(39, 39)})
            EXPECT_EQ(img.pixel(p), verde) << "picture " << i;
    }
    const QImage casa = Figura(3);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) ASSERT_EQ(casa.pixel(x, y), verde);

    const auto brilho = [](QRgb c) { return qRed(c) + qGreen(c) + qBlue(c); };
    EXPECT_GT(brilho(Figura(1).pixel(20, 22)), 550);   // White disc
    EXPECT_LT(brilho(Figura(2).pixel(20, 22)), 200);   // Black disc
    // The marker is a faint shadow: darker than the square, still green, far from a disc.
    const QRgb sombra = Figura(4).pixel(20, 20);
    EXPECT_LT(qGreen(sombra), VerdeCasaG);
    EXPECT_GT(qGreen(sombra), 60);
    EXPECT_LT(qRed(sombra), 20);
    // The hint disc is light green.
    const QRgb dica = Figura(7).pixel(20, 22);
    EXPECT_GT(qGreen(dica), 180);
    EXPECT_GT(qGreen(dica), qRed(dica));
    EXPECT_GT(qRed(dica), 60);
    EXPECT_GT(brilho(Figura(5).pixel(10, 10)), 550);
    EXPECT_LT(brilho(Figura(6).pixel(10, 11)), 200);
    EXPECT_EQ(Figura(5).pixel(0, 0), qRgb(0, 0, 0));
}

}  // namespace
