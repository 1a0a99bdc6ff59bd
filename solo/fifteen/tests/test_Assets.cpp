// The fifteen-puzzle's compiled-in icon: listed, present, of 16, 32 and 48 pixels, and nothing else compiled in.
#include <QFile>
#include <QImageReader>

#include <gtest/gtest.h>

#include <set>

#include "solo/fifteen/assets/Recursos.h"
#include "testing/Recursos.h"

namespace {

using namespace sortilo::recursos;

QString Nome(std::string_view n) { return QString::fromUtf8(n.data(), qsizetype(n.size())); }

TEST(SortiloAssets, TheIconIsListedAndNothingElseIsCompiledIn) {
    std::set<QString> listados;
    for (std::string_view r : Todos) {
        listados.insert(Nome(r));
        EXPECT_TRUE(QFile::exists(Nome(r))) << r;
    }
    EXPECT_EQ(plat::testing::NaoListados(listados, {":/img", ":/ico", ":/CURSOR", ":/SOM", ":/BITMAP"}), QStringList());
    EXPECT_EQ(plat::testing::MaiorImagem(Nome(IconePrograma)), QSize(48, 48));
    EXPECT_EQ(plat::testing::MaiorImagem(Nome(IconeArquivo)), QSize(48, 48));
}

TEST(SortiloAssets, IconFileCarriesThreeSizesTransparentAroundTheTray) {
    QImageReader leitor(Nome(IconeArquivo));
    std::set<int> lados;
    for (int i = 0; i < leitor.imageCount(); ++i) {
        leitor.jumpToImage(i);
        const QImage img = leitor.read().convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(img.isNull());
        lados.insert(img.width());
        EXPECT_EQ(img.width(), img.height());
        EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0) << img.width();
        EXPECT_EQ(qAlpha(img.pixel(img.width() / 2, img.height() / 2)), 255) << img.width();
    }
    EXPECT_EQ(lados, (std::set<int>{16, 32, 48}));
}

}  // namespace
