// The word search's compiled-in picture, icons and sounds: names, sizes, formats and the pixels the windows read.
#include <QFile>
#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "controls/Recurso.h"
#include "platform/Picture.h"
#include "testing/Recursos.h"
#include "wordsearch/assets/Recursos.h"

namespace {

using namespace ruvuzeze::recursos;


int Distancia(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

}  // namespace

TEST(RuvuzezeAssets, EveryListedResourceExistsWithItsSizeAndNothingElseIsCompiledIn) {
    std::set<QString> listados;
    for (const Recurso& r : Todos) {
        SCOPED_TRACE(std::string(r.nome));
        listados.insert(ctl::NomeRecurso(r.nome));
        ASSERT_TRUE(QFile::exists(ctl::NomeRecurso(r.nome)));
        if (r.tipo == Tipo::Som) continue;
        EXPECT_EQ(plat::testing::MaiorImagem(ctl::NomeRecurso(r.nome)), QSize(r.largura, r.altura));
    }
    EXPECT_EQ(plat::testing::NaoListados(listados, {":/img", ":/ico", ":/OUTROS"}), QStringList()) << "compiled in but not listed";
    std::vector<std::string_view> sons(SonsAchou.begin(), SonsAchou.end());
    sons.insert(sons.end(), SonsDesistir.begin(), SonsDesistir.end());
    sons.push_back(SomFim);
    for (std::string_view n : sons) EXPECT_TRUE(listados.count(plat::ResourcePath(ctl::NomeRecurso(TipoSons), ctl::NomeRecurso(n)))) << n;
}

TEST(RuvuzezeAssets, SoundsAreCleanMonoPcmOfTheirLengthsAndEachIsItsOwn) {
    std::set<QByteArray> vistos;
    for (std::string_view n : SonsAchou) vistos.insert(plat::testing::VerificarSom(plat::ResourcePath("OUTROS", ctl::NomeRecurso(n)), 0.2, 1.0));
    for (std::string_view n : SonsDesistir)
        vistos.insert(plat::testing::VerificarSom(plat::ResourcePath("OUTROS", ctl::NomeRecurso(n)), 0.8, 1.4));
    vistos.insert(plat::testing::VerificarSom(plat::ResourcePath("OUTROS", ctl::NomeRecurso(SomFim)), 2.0, 3.0));
    EXPECT_EQ(vistos.size(), 8u) << "two sounds are the same";
}

TEST(RuvuzezeAssets, TheWordListHasItsFramePaperHeadingAndClearColumns) {
    const QImage img = QImage(ctl::NomeRecurso(FundoPalavras)).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(img.size(), QSize(238, 340));
    const QRgb linha = img.pixel(0, 0), papel = img.pixel(1, 1);
    // Dark lines, light paper: the records dialog draws its frame and tabs in one and fills with the other.
    EXPECT_LT(qGray(linha), 100);
    EXPECT_GT(qGray(papel), 230);
    for (int x = 0; x < 238; ++x) EXPECT_EQ(img.pixel(x, 339), linha) << x;
    for (int y = 0; y < 340; ++y) EXPECT_EQ(img.pixel(237, y), linha) << y;
    // The heading above y = 56 is drawn in the line colour's tones.
    int escuros = 0;
    for (int y = 8; y < 56; ++y)
        for (int x = 8; x < 230; ++x) escuros += qGray(img.pixel(x, y)) < 160;
    EXPECT_GT(escuros, 222 * 48 / 4);
    // Where the labels stand nothing but the paper and its faint rules.
    for (const int x0 : {30, 140})
        for (int y = 60; y <= 300; ++y)
            for (int x = x0; x < x0 + 90; ++x) ASSERT_LT(Distancia(img.pixel(x, y), papel), 24) << x << "," << y;
}

TEST(RuvuzezeAssets, IconFilesCarrySmallMediumAndLargeSizes) {
    for (std::string_view arquivo : {IconeProgramaArquivo, IconeDocumentoArquivo}) {
        SCOPED_TRACE(std::string(arquivo));
        QImageReader leitor(ctl::NomeRecurso(arquivo));
        std::set<int> lados;
        for (int i = 0; i < leitor.imageCount(); ++i) {
            leitor.jumpToImage(i);
            const QImage img = leitor.read().convertToFormat(QImage::Format_ARGB32);
            lados.insert(img.width());
            EXPECT_EQ(qAlpha(img.pixel(img.width() / 2, img.height() / 2)), 255) << img.width();
        }
        EXPECT_EQ(lados, (std::set<int>{16, 32, 48}));
    }
    // The two icons differ: the document is a page, the program a tile.
    EXPECT_NE(QImage(ctl::NomeRecurso(IconePrograma)), QImage(ctl::NomeRecurso(IconeDocumento)));
    EXPECT_EQ(qAlpha(QImage(ctl::NomeRecurso(IconeDocumento)).convertToFormat(QImage::Format_ARGB32).pixel(2, 24)), 0);
}
