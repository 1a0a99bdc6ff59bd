// The battleship's compiled-in pictures, cursor, icon and sounds: names, sizes, formats and what the drawing relies on.
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QtEndian>

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "boardgames/battleship/assets/Recursos.h"
#include "controls/Recurso.h"
#include "platform/Picture.h"
#include "platform/RealServices.h"
#include "testing/Recursos.h"

namespace {

using namespace naval::recursos;


QImage Carregar(std::string_view nome) {
    QImage img(ctl::NomeRecurso(nome));
    EXPECT_FALSE(img.isNull()) << nome;
    return img.convertToFormat(QImage::Format_RGB32);
}

const QRgb CorMar = qRgb(100, 200, 200);
// The sea and its waves and foam rings: blue-green well above red.
bool Marinho(QRgb c) { return qGreen(c) > qRed(c) + 40 && qBlue(c) > qRed(c) + 40; }

double FracaoExata(const QImage& img, QRgb cor) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += img.pixel(x, y) == cor;
    return double(n) / (img.width() * img.height());
}

TEST(NavalAssets, EveryListedResourceExistsWithItsSizeAndNothingElseIsCompiledIn) {
    std::set<QString> listados;
    for (const Recurso& r : Todos) {
        SCOPED_TRACE(std::string(r.nome));
        listados.insert(ctl::NomeRecurso(r.nome));
        ASSERT_TRUE(QFile::exists(ctl::NomeRecurso(r.nome)));
        // The cursor is read through the platform's reader in its own test.
        if (r.tipo == Tipo::Som || r.tipo == Tipo::Cursor) continue;
        // Icon files hold several sizes; the largest is the listed one.
        EXPECT_EQ(plat::testing::MaiorImagem(ctl::NomeRecurso(r.nome)), QSize(r.largura, r.altura));
    }
    EXPECT_EQ(plat::testing::NaoListados(listados, {":/img", ":/ico", ":/CURSOR", ":/SOM"}), QStringList())
        << "compiled in but not listed";
    // The names the program plays.
    for (const auto& nomes : {std::vector<std::string_view>(SonsAgua.begin(), SonsAgua.end()),
                              std::vector<std::string_view>(SonsAcerto.begin(), SonsAcerto.end()),
                              std::vector<std::string_view>{SomFim}})
        for (std::string_view n : nomes)
            EXPECT_TRUE(listados.count(plat::ResourcePath(ctl::NomeRecurso(TipoSom), ctl::NomeRecurso(n)))) << n;
}

TEST(NavalAssets, SoundsAreShortCleanMonoPcmAndEachSplashAndBlastIsItsOwn) {
    std::set<QByteArray> amostrasVistas;
    for (const Recurso& r : Todos) {
        if (r.tipo != Tipo::Som) continue;
        SCOPED_TRACE(std::string(r.nome));
        amostrasVistas.insert(plat::testing::VerificarSom(ctl::NomeRecurso(r.nome), 0.3, 3.0));
    }
    EXPECT_EQ(amostrasVistas.size(), SonsAgua.size() + SonsAcerto.size() + 1) << "two sounds are the same";
}

TEST(NavalAssets, ShipsLieInTheirSpansOnTheSeaAndEveryCellShowsAPart) {
    const QImage n = Carregar(FiguraNavios);
    ASSERT_EQ(n.size(), QSize(432, 256));
    EXPECT_GT(FracaoExata(n, CorMar), 0.2) << "the ground is not the sea colour";
    std::set<QByteArray> celulas;
    for (int s = 0; s < 4; ++s) {
        SCOPED_TRACE(s);
        // Between the spans and at their ends there is only sea, so a sunk ship's copy never cuts a neighbour.
        for (int x : {0, 1, 214, 215, 216, 217, 358, 359, 360, 361, 430, 431})
            for (int y = 64 * s; y < 64 * s + 64; ++y) ASSERT_TRUE(Marinho(n.pixel(x, y))) << x << "," << y;
        // Each of the six ship cells, as a hit copies it (70 x 62 from (72 k + 1, 64 s + 2)), is mostly ship.
        for (int k = 0; k < 6; ++k) {
            const QImage celula = n.copy(72 * k + 1, 64 * s + 2, 70, 62);
            int navio = 0;
            for (int y = 0; y < 62; ++y)
                for (int x = 0; x < 70; ++x) navio += !Marinho(celula.pixel(x, y));
            EXPECT_GT(navio, 70 * 62 / 4) << k;
            celulas.insert(QByteArray(reinterpret_cast<const char*>(celula.constBits()), celula.sizeInBytes()));
        }
    }
    EXPECT_EQ(celulas.size(), 24u) << "two ship cells look alike";
}

TEST(NavalAssets, WavesAndFlagSitOnTheSea) {
    const QImage ondas = Carregar(FiguraOndas), bandeira = Carregar(FiguraBandeira);
    for (const QImage* img : {&ondas, &bandeira}) {
        EXPECT_EQ(img->size(), QSize(72, 64));
        EXPECT_GT(FracaoExata(*img, CorMar), 0.3);
    }
    int verde = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 72; ++x) {
            const QRgb c = bandeira.pixel(x, y);
            verde += qGreen(c) > qRed(c) + 60 && qGreen(c) > qBlue(c) + 60;
        }
    EXPECT_GT(verde, 300) << "no green flag";
    // A splash of foam where the shot fell.
    EXPECT_GT(qGray(ondas.pixel(36, 33)), qGray(CorMar) + 40);
}

TEST(NavalAssets, SkullIsBlackWhereverItsMaskIsWhite) {
    const QImage caveira = Carregar(FiguraCaveira), mascara = Carregar(FiguraMascara);
    ASSERT_EQ(caveira.size(), QSize(124, 188));
    ASSERT_EQ(mascara.size(), QSize(124, 188));
    int figura = 0, vermelho = 0;
    for (int y = 0; y < 188; ++y)
        for (int x = 0; x < 124; ++x) {
            const QRgb m = mascara.pixel(x, y) & 0xFFFFFF, c = caveira.pixel(x, y);
            ASSERT_TRUE(m == 0 || m == 0xFFFFFF) << x << "," << y;
            if (m == 0xFFFFFF) {
                ASSERT_EQ(c & 0xFFFFFF, 0u) << x << "," << y;
            } else {
                ++figura;
                vermelho += qRed(c) > qGreen(c) + 60;
            }
        }
    EXPECT_GT(figura, 124 * 188 / 4);
    EXPECT_GT(vermelho, figura * 9 / 10) << "the figure is not red";
    // Corners are around the figure; the eyes are holes the board shows through.
    EXPECT_EQ(mascara.pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(mascara.pixel(43, 56) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(mascara.pixel(62, 30) & 0xFFFFFF, 0u);
}

TEST(NavalAssets, CursorIsACrosshairAimedAtItsCentre) {
    const plat::Picture mira = plat::LoadResPicture(QStringLiteral("101"), plat::ResPictureKind::Cursor);
    const QImage c = mira.Image();
    ASSERT_EQ(c.size(), QSize(32, 32));
    EXPECT_EQ(mira.HotSpot(), QPoint(MiraX, MiraY));
    EXPECT_EQ(qAlpha(c.pixel(MiraX, MiraY)), 255);
    EXPECT_EQ(qAlpha(c.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(c.pixel(31, 31)), 0);
    // The same shape mirrored about the hot spot both ways.
    for (int y = 1; y < 32; ++y)
        for (int x = 1; x < 32; ++x) {
            EXPECT_EQ(c.pixel(x, y), c.pixel(32 - x, y)) << x << "," << y;
            EXPECT_EQ(c.pixel(x, y), c.pixel(x, 32 - y)) << x << "," << y;
        }
}

TEST(NavalAssets, IconFileCarriesSmallMediumAndLargeSizes) {
    QImageReader leitor(ctl::NomeRecurso(IconeArquivo));
    std::set<int> lados;
    for (int i = 0; i < leitor.imageCount(); ++i) {
        leitor.jumpToImage(i);
        const QImage img = leitor.read().convertToFormat(QImage::Format_ARGB32);
        lados.insert(img.width());
        EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0) << img.width();
        EXPECT_EQ(qAlpha(img.pixel(img.width() / 2, img.height() / 2)), 255) << img.width();
    }
    EXPECT_EQ(lados, (std::set<int>{16, 32, 48}));
}

}  // namespace
