// The compiled-in art: every resource loads at its size, the padlock is its table, the pointers and the arrow
// keep to their colours, the digit strips are black on transparent and the symbols match their masks.
#include <QImage>

#include <gtest/gtest.h>

#include <set>

#include "blockpuzzle/Desenho.h"
#include "blockpuzzle/assets/Recursos.h"

using namespace tessalyne;

namespace {

QImage Carregar(const recursos::Recurso& r) { return QImage(recursos::Nome(r)); }

TEST(Assets, EveryResourceLoadsAtItsSize) {
    for (const recursos::Recurso& r : recursos::Todos) {
        const QImage img = Carregar(r);
        ASSERT_FALSE(img.isNull()) << r.nome;
        EXPECT_EQ(img.size(), QSize(r.largura, r.altura)) << r.nome;
        if (r.tipo == recursos::Tipo::Cursor) {
            EXPECT_TRUE(QRect(0, 0, r.largura, r.altura).contains(r.pontoX, r.pontoY)) << r.nome;
            EXPECT_GT(qAlpha(img.pixel(r.pontoX, r.pontoY)), 0) << "the hot spot lies on the piece: " << r.nome;
        }
    }
}

TEST(Assets, ThePadlockIsItsTable) {
    EXPECT_EQ(Carregar(recursos::Cadeado).convertToFormat(QImage::Format_RGB32), ImagemCadeado());
}

TEST(Assets, PointersAndTheArrowUseTheirFourColoursOnTransparent) {
    const std::set<QRgb> permitidas = {qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(128, 128, 128), qRgb(192, 192, 192)};
    std::vector<recursos::Recurso> figuras(recursos::Cursores.begin(), recursos::Cursores.end());
    figuras.push_back(recursos::Seta);
    for (const recursos::Recurso& r : figuras) {
        const QImage img = Carregar(r).convertToFormat(QImage::Format_ARGB32);
        int transparentes = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QRgb p = img.pixel(x, y);
                if (qAlpha(p) == 0) {
                    ++transparentes;
                    continue;
                }
                ASSERT_TRUE(permitidas.count(p | 0xFF000000u)) << r.nome << " at " << x << ", " << y;
            }
        EXPECT_GT(transparentes, 0) << r.nome;
        // The outline is black where the piece starts at the top left.
        if (r.tipo == recursos::Tipo::Cursor && r.nome != recursos::Cursores[5].nome) {
            EXPECT_EQ(img.pixel(0, 0), qRgb(0, 0, 0)) << r.nome;
        }
    }
}

TEST(Assets, DigitStripsAreBlackOnTransparent) {
    for (const recursos::Recurso& r : {recursos::DigitosGrandes, recursos::DigitosPequenos}) {
        const QImage img = Carregar(r).convertToFormat(QImage::Format_ARGB32);
        const int largura = r.largura / 10;
        for (int d = 0; d < 10; ++d) {
            int pretos = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = largura * d; x < largura * (d + 1); ++x) {
                    const QRgb p = img.pixel(x, y);
                    if (qAlpha(p) == 0) continue;
                    EXPECT_EQ(p, qRgb(0, 0, 0));
                    ++pretos;
                }
            EXPECT_GT(pretos, 0) << r.nome << " digit " << d;
        }
        // 8 lights every segment, so it has more ink than any other digit.
        auto tinta = [&](int d) {
            int n = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = largura * d; x < largura * (d + 1); ++x) n += qAlpha(img.pixel(x, y)) ? 1 : 0;
            return n;
        };
        for (int d = 0; d < 10; ++d) {
            if (d == 8) continue;
            EXPECT_LT(tinta(d), tinta(8)) << d;
        }
    }
}

TEST(Assets, SymbolsSitOnBlackWhereTheirMasksAreWhite) {
    const QImage cor = Carregar(recursos::Simbolos).convertToFormat(QImage::Format_RGB32);
    const QImage mascara = Carregar(recursos::Mascaras).convertToFormat(QImage::Format_RGB32);
    for (int s = 0; s < 8; ++s) {
        const int ox = 48 * (s % 4), oy = 48 * (s / 4);
        int opacos = 0;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 48; ++x) {
                const QRgb m = mascara.pixel(ox + x, oy + y) & 0xFFFFFF;
                ASSERT_TRUE(m == 0 || m == 0xFFFFFF) << "one-bit masks";
                if (m == 0xFFFFFF) {
                    ASSERT_EQ(cor.pixel(ox + x, oy + y) & 0xFFFFFF, 0u) << s << " at " << x << ", " << y;
                } else {
                    ++opacos;
                    // Only the inner 42 x 42 square ever shows.
                    EXPECT_TRUE(x >= 3 && x < 45 && y >= 3 && y < 45) << s;
                }
            }
        EXPECT_GT(opacos, 42 * 42 / 4) << "picture " << s << " fills enough of its square to be read";
    }
}

}  // namespace
