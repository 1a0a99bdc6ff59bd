// The tic-tac-toe program's compiled-in cursors and icons: names, sizes, hot spots and the pixels that make them read.
#include <QDirIterator>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "solo/tictactoe/assets/Recursos.h"
#include "testing/Recursos.h"

namespace {

using namespace dadid::recursos;

QString Nome(std::string_view n) { return QString::fromUtf8(n.data(), qsizetype(n.size())); }

QImage Carregar(const Recurso& r) {
    QImage img(Nome(r.nome));
    EXPECT_FALSE(img.isNull()) << r.nome;
    return img.convertToFormat(QImage::Format_ARGB32);
}

TEST(AssetsTest, EveryListedResourceExistsWithItsSizeAndNoOtherIsCompiledIn) {
    std::set<QString> listados;
    for (const Recurso& r : Todos) {
        SCOPED_TRACE(std::string(r.nome));
        listados.insert(Nome(r.nome));
        EXPECT_EQ(Carregar(r).size(), QSize(r.largura, r.altura));
        if (r.tipo == Tipo::Cursor) {
            EXPECT_EQ(r.pontoX, r.largura / 2);
            EXPECT_EQ(r.pontoY, r.altura / 2);
        }
    }
    EXPECT_EQ(plat::testing::NaoListados(listados, {":/cur", ":/ico"}), QStringList()) << "compiled in but not listed";
}

// Light body and dark rim: the symbol shows on the default blue board and on a light one.
void TemCorpoEContorno(const QImage& img) {
    int claros = 0, escuros = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            if (qAlpha(c) < 250) continue;
            if (qGray(c) > 200) ++claros;
            if (qGray(c) < 60) ++escuros;
        }
    EXPECT_GT(claros, 40);
    EXPECT_GT(escuros, 40);
}

TEST(AssetsTest, TheSymbolPointersAreOutlinedAndCentred) {
    const QImage x = Carregar(CursorX);
    const QImage o = Carregar(CursorO);
    TemCorpoEContorno(x);
    TemCorpoEContorno(o);
    // The X crosses at the hot spot; the O is open there and closed on its ring.
    EXPECT_GT(qGray(x.pixel(16, 16)), 200);
    EXPECT_EQ(qAlpha(o.pixel(16, 16)), 0);
    EXPECT_GT(qAlpha(o.pixel(16, 6)), 250);
    EXPECT_GT(qAlpha(o.pixel(26, 16)), 250);
    EXPECT_EQ(qAlpha(x.pixel(0, 0)), 0);
}

TEST(AssetsTest, TheNoEntrySignIsARedRingCrossedByABar) {
    const QImage sinal = Carregar(Icone101);
    auto vermelho = [&](int x, int y) {
        const QRgb c = sinal.pixel(x, y);
        return qAlpha(c) == 255 && qRed(c) > 150 && qGreen(c) < 90 && qBlue(c) < 90;
    };
    EXPECT_TRUE(vermelho(16, 16));        // the bar through the centre
    EXPECT_TRUE(vermelho(16, 4));         // the ring
    EXPECT_TRUE(vermelho(28, 16));
    EXPECT_FALSE(vermelho(22, 10));       // the face beside the bar
    EXPECT_EQ(qAlpha(sinal.pixel(0, 0)), 0);
}

}  // namespace
