// Zudaro's compiled-in pictures and icons: names, sizes, masks and the layouts the drawing relies on.
#include <QDirIterator>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "boardgames/morris/assets/Recursos.h"
#include "controls/Recurso.h"
#include "testing/Recursos.h"

namespace {

using namespace zudaro::recursos;


QImage Carregar(std::string_view nome) {
    QImage img(ctl::NomeRecurso(nome));
    EXPECT_FALSE(img.isNull()) << nome;
    return img.convertToFormat(QImage::Format_ARGB32);
}

bool Preto(QRgb c) { return (c & 0xFFFFFF) == 0; }
bool Branco(QRgb c) { return (c & 0xFFFFFF) == 0xFFFFFF; }

TEST(AssetsTest, EveryListedResourceExistsWithItsSizeAndNothingElseIsCompiledIn) {
    std::set<QString> listados;
    for (const Recurso& r : Todos) {
        SCOPED_TRACE(std::string(r.nome));
        listados.insert(ctl::NomeRecurso(r.nome));
        EXPECT_EQ(Carregar(r.nome).size(), QSize(r.largura, r.altura));
    }
    EXPECT_EQ(plat::testing::NaoListados(listados, {":/img", ":/ico"}), QStringList()) << "compiled in but not listed";
}

// Checks a sprite: the mask is black or white only, and the picture is black wherever the mask is white and
// not black (the board would show through) wherever the mask is black.
void ConferirSprite(const QImage& figura, int fx, const QImage& mascara, int mx, QSize tamanho) {
    int dentro = 0;
    for (int y = 0; y < tamanho.height(); ++y)
        for (int x = 0; x < tamanho.width(); ++x) {
            const QRgb m = mascara.pixel(mx + x, y);
            ASSERT_TRUE(Preto(m) || Branco(m)) << x << "," << y;
            const QRgb c = figura.pixel(fx + x, y);
            if (Branco(m)) {
                ASSERT_TRUE(Preto(c)) << "picture shows outside its mask at " << x << "," << y;
            } else {
                ASSERT_FALSE(Preto(c)) << "picture is black inside its mask at " << x << "," << y;
                ++dentro;
            }
        }
    // The shape fills a good part of its cell and leaves a margin.
    EXPECT_GT(dentro, tamanho.width() * tamanho.height() / 2);
    EXPECT_TRUE(Branco(mascara.pixel(mx, 0)));
    EXPECT_TRUE(Branco(mascara.pixel(mx + tamanho.width() - 1, tamanho.height() - 1)));
}

TEST(AssetsTest, PiecesAndSmallPiecesSitInsideTheirMasks) {
    const QImage pecas = Carregar(Pecas);
    const QImage mascara = Carregar(MascaraPeca);
    const QImage pequenas = Carregar(PecasPequenas);
    for (int c = 0; c < 12; ++c) {
        SCOPED_TRACE(c);
        ConferirSprite(pecas, LarguraPeca * c, mascara, 0, {LarguraPeca, AlturaPeca});
        ConferirSprite(pequenas, LadoPequena * c, pequenas, MascaraPequenaX, {LadoPequena, LadoPequena});
    }
}

TEST(AssetsTest, TheTwelveColoursAreClearlyDifferentAndTheSameInBothSizes) {
    const QImage pecas = Carregar(Pecas);
    const QImage pequenas = Carregar(PecasPequenas);
    // The flat top of each piece, left of its centre, away from the highlight.
    auto tom = [](const QImage& img, int x, int y) { return img.pixel(x, y); };
    for (int a = 0; a < 12; ++a) {
        const QRgb grande = tom(pecas, LarguraPeca * a + 22, 34);
        const QRgb pequena = tom(pequenas, LadoPequena * a + 13, 20);
        EXPECT_LT(std::abs(qRed(grande) - qRed(pequena)) + std::abs(qGreen(grande) - qGreen(pequena)) +
                      std::abs(qBlue(grande) - qBlue(pequena)), 90) << a;
        for (int b = a + 1; b < 12; ++b) {
            const QRgb outra = tom(pecas, LarguraPeca * b + 22, 34);
            const int distancia = std::abs(qRed(grande) - qRed(outra)) + std::abs(qGreen(grande) - qGreen(outra)) +
                                  std::abs(qBlue(grande) - qBlue(outra));
            EXPECT_GT(distancia, 60) << a << " and " << b;
        }
    }
}

TEST(AssetsTest, MillPictureIsAYellowStarWithinItsMask) {
    const QImage moinho = Carregar(Moinho);
    ConferirSprite(moinho, 0, moinho, LarguraMoinho, {LarguraMoinho, AlturaMoinho});
    // Yellow dominates the burst: sample a ray of the star away from the word.
    const QRgb raio = moinho.pixel(LarguraMoinho / 2, 10);
    EXPECT_GT(qRed(raio), 200);
    EXPECT_GT(qGreen(raio), 150);
    EXPECT_LT(qBlue(raio), 140);
}

TEST(AssetsTest, StackedTextureStripsJoinWithoutASeam) {
    const QImage t = Carregar(Textura);
    auto diferenca = [&](int y1, int y2) {
        double soma = 0;
        for (int x = 0; x < 430; ++x) {
            const QRgb a = t.pixel(x, y1), b = t.pixel(x, y2);
            soma += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
        }
        return soma / 430;
    };
    double maior = 0;
    for (int y = 0; y + 1 < 43; ++y) maior = std::max(maior, diferenca(y, y + 1));
    // The last row meets the first like any two neighbouring rows do.
    EXPECT_LE(diferenca(42, 0), maior * 1.1 + 1);
}

TEST(AssetsTest, IconIsDrawnOnATransparentGround) {
    for (std::string_view nome : Icones) {
        const QImage img = Carregar(nome);
        EXPECT_LT(qAlpha(img.pixel(0, 0)), 16) << nome;
        EXPECT_EQ(qAlpha(img.pixel(img.width() / 2, img.height() / 2)), 255) << nome;
    }
}

}  // namespace
