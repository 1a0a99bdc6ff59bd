// Ravazuziv's compiled-in pictures: names, sizes, the sprite sheets' masks and the layouts the drawing relies on.
#include <QImage>

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "controls/Recurso.h"
#include "maze/assets/Recursos.h"
#include "testing/Recursos.h"

namespace {

using namespace ravazuziv::recursos;


QImage Carregar(std::string_view nome) {
    QImage img(ctl::NomeRecurso(nome));
    EXPECT_FALSE(img.isNull()) << nome;
    return img.convertToFormat(QImage::Format_ARGB32);
}

QRgb P(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }
constexpr QRgb Preto = 0, Branco = 0xFFFFFF;

TEST(AssetsTest, EveryListedResourceExistsWithItsSizeAndNothingElseIsCompiledIn) {
    std::set<QString> listados;
    for (const Recurso& r : Todos) {
        SCOPED_TRACE(std::string(r.nome));
        listados.insert(ctl::NomeRecurso(r.nome));
        EXPECT_EQ(plat::testing::MaiorImagem(ctl::NomeRecurso(r.nome)), QSize(r.largura, r.altura));
    }
    EXPECT_EQ(plat::testing::NaoListados(listados, {":/img", ":/ico"}), QStringList()) << "compiled in but not listed";
}

// The rings of the marker template, as the drawing of the pipes reads them.
QRgb Anel(int x, int y) {
    const int i = std::min({x, y, 49 - x, 49 - y});
    if (i >= 9) return Preto;
    const QRgb branco = 0xFFFFFF, claro = 0xC0C0C0, cinza = 0x808080;
    if (i != 0 && i != 2 && i != 6 && i != 8) return claro;
    if ((x == 49 - i && y == i) || (x == i && y == 49 - i)) return cinza;
    const bool acima = y == i || x == i;
    return (i == 0 || i == 6) == acima ? branco : cinza;
}

TEST(AssetsTest, TheMarkerTemplateIsExactlyItsRingsAroundABlackCentre) {
    const QImage m = Carregar(Marcador);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x) ASSERT_EQ(P(m, x, 50 + y), Anel(x, y)) << x << "," << y;
    for (int f : {0, 2})
        for (int y = 9; y <= 40; ++y)
            for (int x = 9; x <= 40; ++x) ASSERT_EQ(P(m, x, 50 * f + y), Preto);
    // The left edge at rows 9..40, from the outside in: light, middle, dark, middle ×3, light, middle, dark.
    const QRgb borda[9] = {0xFFFFFF, 0xC0C0C0, 0x808080, 0xC0C0C0, 0xC0C0C0, 0xC0C0C0, 0xFFFFFF, 0xC0C0C0, 0x808080};
    for (int x = 0; x < 9; ++x) EXPECT_EQ(P(m, x, 70), borda[x]);
}

// A sprite's mask is black or white only and the picture black wherever the mask is white.
void ConferirSprite(const QImage& folha, int x0, int y0, int mx, int my, int w, int h) {
    int dentro = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb m = P(folha, mx + x, my + y);
            ASSERT_TRUE(m == Preto || m == Branco) << x << "," << y;
            if (m == Branco) ASSERT_EQ(P(folha, x0 + x, y0 + y), Preto) << "picture outside its mask at " << x << "," << y;
            else ++dentro;
        }
    EXPECT_GT(dentro, w * h / 3);
    EXPECT_EQ(P(folha, mx, my), Branco);
}

TEST(AssetsTest, TheTapSheetHasFiveValvesAndTheGrateOverTheirMasksInSixteenColours) {
    const QImage folha = Carregar(Torneira);
    for (int i = 0; i < 5; ++i) ConferirSprite(folha, 17 * i, 0, 17 * i, 21, 17, 17);
    ConferirSprite(folha, 86, 0, 86, 21, 21, 21);
    std::set<QRgb> cores;
    for (int y = 0; y < folha.height(); ++y)
        for (int x = 0; x < folha.width(); ++x) cores.insert(P(folha, x, y));
    EXPECT_LE(cores.size(), 16u);
    // Red wheels upright and turned, the open one blue.
    auto tem = [&](int i, auto teste) {
        for (int y = 0; y < 17; ++y)
            for (int x = 0; x < 17; ++x)
                if (teste(qRed(folha.pixel(17 * i + x, y)), qGreen(folha.pixel(17 * i + x, y)), qBlue(folha.pixel(17 * i + x, y))))
                    return true;
        return false;
    };
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(tem(i, [](int r, int g, int b) { return r > 200 && g < 50 && b < 50; }));
    EXPECT_FALSE(tem(4, [](int r, int g, int b) { return r > 200 && g < 50 && b < 50; }));
    EXPECT_TRUE(tem(4, [](int r, int g, int b) { return b > 200 && r < 50 && g < 50; }));
    EXPECT_NE(folha.copy(0, 0, 17, 17), folha.copy(17, 0, 17, 17)) << "the turned wheel differs";
    EXPECT_EQ(folha.copy(0, 0, 17, 17), folha.copy(34, 0, 17, 17));
    EXPECT_EQ(folha.copy(17, 0, 17, 17), folha.copy(51, 0, 17, 17));
}

TEST(AssetsTest, TheShadowMasksAreOneWindowBlackOnWhiteThenWhiteOnBlack) {
    for (size_t i = 0; i < Sombras.size(); ++i) {
        const QImage m = Carregar(Sombras[i]);
        const int s = m.height();
        int janela = 0;
        for (int y = 0; y < s; ++y)
            for (int x = 0; x < s; ++x) {
                const QRgb a = P(m, x, y), b = P(m, s + x, y);
                ASSERT_TRUE(a == Preto || a == Branco);
                ASSERT_EQ(b, a ^ 0xFFFFFF) << "the right half is the left one inverted";
                janela += a == Preto;
            }
        EXPECT_EQ(P(m, s / 2, s / 2), Preto);
        EXPECT_EQ(P(m, 0, 0), Branco) << "the corners are rounded off";
        EXPECT_GT(janela, s * s * 3 / 4);
        EXPECT_LT(janela, s * s);
    }
}

TEST(AssetsTest, TheSplashFramesSitInsideTheirMasksInRedGreenAndBlue) {
    const QImage folha = Carregar(Respingo);
    for (int f = 0; f < 6; ++f)
        for (int c = 0; c < 3; ++c) {
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x) {
                    const bool forma = P(folha, 32 * f + x, 96 + y) == Preto;
                    const QRgb px = P(folha, 32 * f + x, 32 * c + y);
                    ASSERT_EQ(px != Preto, forma) << f << " " << c;
                    if (forma) {
                        ASSERT_EQ(px & ~(0xFFu << (8 * (2 - c))), 0u) << "one channel only";
                    }
                }
        }
}

TEST(AssetsTest, TheStopwatchHasItsDialCentreAndAGreyedTwin) {
    const QImage cor = Carregar(Cronometro), cinza = Carregar(CronometroCinza);
    EXPECT_EQ(P(cor, 11, 14), Preto);
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 23; ++x) {
            const QRgb c = cinza.pixel(x, y);
            if (P(cinza, x, y) == P(cinza, 0, 24)) continue;  // the window around it
            ASSERT_EQ(qRed(c), qGreen(c));
            ASSERT_EQ(qGreen(c), qBlue(c));
        }
    EXPECT_NE(qRed(cor.pixel(2, 14)), qGreen(cor.pixel(2, 14))) << "the coloured case";
}

TEST(AssetsTest, TheWaitFramesDiffer) {
    const QImage a = Carregar(Aguarde);
    EXPECT_NE(a.copy(0, 0, 32, 32), a.copy(32, 0, 32, 32));
    EXPECT_NE(a.copy(32, 0, 32, 32), a.copy(64, 0, 32, 32));
}

}  // namespace
