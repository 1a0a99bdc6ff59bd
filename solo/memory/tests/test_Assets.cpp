// The memory game's compiled-in pictures, icon and sounds: names, sizes, formats, and that every picture of a set
// can be told from the other 23.
#include <QFile>
#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/Picture.h"
#include "solo/memory/assets/Recursos.h"
#include "testing/Recursos.h"

namespace {

using namespace varaduz::recursos;

QString Nome(std::string_view n) { return QString::fromUtf8(n.data(), qsizetype(n.size())); }

std::vector<QString> Sons() {
    std::vector<QString> s;
    for (std::string_view n : SonsVirada) s.push_back(Nome(n));
    for (std::string_view n : SonsPar) s.push_back(Nome(n));
    s.push_back(Nome(SomInicio));
    s.push_back(Nome(SomFim));
    return s;
}

std::vector<int> Figuras() {
    std::vector<int> f;
    for (int conjunto : {PrimeiroConjunto, SegundoConjunto})
        for (int p = 1; p <= 24; ++p) f.push_back(conjunto + p);
    f.push_back(Certo);
    return f;
}

QImage Figura(int n) {
    return plat::LoadResPicture(QString::number(n), plat::ResPictureKind::Bitmap).Image().convertToFormat(
        QImage::Format_RGB32);
}

TEST(VaraduzAssets, EveryResourceIsThereWithItsSizeAndNothingElseIsCompiledIn) {
    std::set<QString> esperados = {Nome(IconePrograma), Nome(IconeArquivo)};
    for (int n : Figuras()) {
        SCOPED_TRACE(n);
        esperados.insert(plat::ResourcePath(Nome(TipoFigura), QString::number(n)));
        EXPECT_EQ(Figura(n).size(), QSize(LarguraFigura, AlturaFigura));
    }
    for (const QString& s : Sons()) esperados.insert(plat::ResourcePath(Nome(TipoSom), s));
    for (const QString& r : esperados) EXPECT_TRUE(QFile::exists(r)) << r.toStdString();
    EXPECT_EQ(plat::testing::NaoListados(esperados, {":/BITMAP", ":/ico", ":/SOM", ":/CURSOR", ":/img"}),
              QStringList());
    EXPECT_EQ(plat::testing::MaiorImagem(Nome(IconePrograma)), QSize(48, 48));
    EXPECT_EQ(plat::testing::MaiorImagem(Nome(IconeArquivo)), QSize(48, 48));
}

// Mean difference per channel over the shown 70 x 62 area.
double Diferenca(const QImage& a, const QImage& b) {
    double soma = 0;
    for (int y = 2; y < 64; ++y)
        for (int x = 1; x < 71; ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            soma += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return soma / (70.0 * 62.0 * 3.0);
}

TEST(VaraduzAssets, EveryPictureOfASetDiffersClearlyFromTheOther23) {
    for (int conjunto : {PrimeiroConjunto, SegundoConjunto}) {
        std::vector<QImage> f;
        for (int p = 1; p <= 24; ++p) f.push_back(Figura(conjunto + p));
        for (int i = 0; i < 24; ++i) {
            // Not a blank card: a good part of the shown area is drawn.
            int tinta = 0;
            const QRgb fundo = f[static_cast<std::size_t>(i)].pixel(3, 4);
            for (int y = 2; y < 64; ++y)
                for (int x = 1; x < 71; ++x) tinta += f[static_cast<std::size_t>(i)].pixel(x, y) != fundo;
            EXPECT_GT(tinta, 70 * 62 / 5) << conjunto + i + 1;
            for (int j = i + 1; j < 24; ++j)
                EXPECT_GT(Diferenca(f[static_cast<std::size_t>(i)], f[static_cast<std::size_t>(j)]), 8.0)
                    << conjunto + i + 1 << " and " << conjunto + j + 1 << " look alike";
        }
    }
    // The two sets are themes of their own: their grounds differ.
    EXPECT_GT(Diferenca(Figura(101), Figura(201)), 20.0);
}

TEST(VaraduzAssets, TheCheckMarkIsRedOnWhite) {
    const QImage c = Figura(Certo);
    int branco = 0, vermelho = 0;
    for (int y = 2; y < 64; ++y)
        for (int x = 1; x < 71; ++x) {
            const QRgb p = c.pixel(x, y);
            branco += (p & 0xFFFFFF) == 0xFFFFFF;
            vermelho += qRed(p) > 180 && qGreen(p) < 80 && qBlue(p) < 80;
        }
    EXPECT_GT(branco, 70 * 62 / 2);
    EXPECT_GT(vermelho, 300);
}

TEST(VaraduzAssets, SoundsAreShortCleanMonoPcmAndAllDifferent) {
    std::set<QByteArray> vistos;
    for (const QString& s : Sons())
        vistos.insert(plat::testing::VerificarSom(plat::ResourcePath(Nome(TipoSom), s), 0.2, 3.0));
    EXPECT_EQ(vistos.size(), Sons().size()) << "two sounds are the same";
}

TEST(VaraduzAssets, IconFileCarriesSmallMediumAndLargeSizes) {
    QImageReader leitor(Nome(IconeArquivo));
    std::set<int> lados;
    for (int i = 0; i < leitor.imageCount(); ++i) {
        leitor.jumpToImage(i);
        const QImage img = leitor.read().convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(img.isNull());
        lados.insert(img.width());
        EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0) << img.width();
        EXPECT_EQ(qAlpha(img.pixel(img.width() / 3, img.height() * 2 / 3)), 255) << img.width();
    }
    EXPECT_EQ(lados, (std::set<int>{16, 32, 48}));
}

}  // namespace
