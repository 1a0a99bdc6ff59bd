// The peg-solitaire program's compiled-in pictures and default boards: names, sizes and the pixels the game relies on.
#include <QFile>
#include <QImage>
#include <QPoint>

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "solo/pegsolitaire/ArquivoPinolo.h"
#include "solo/pegsolitaire/assets/Recursos.h"
#include "testing/Recursos.h"

namespace {

using namespace pinolo::recursos;

QString Nome(std::string_view n) { return QString::fromUtf8(n.data(), qsizetype(n.size())); }

QImage Carregar(const Recurso& r) {
    QImage img(Nome(r.nome));
    EXPECT_FALSE(img.isNull()) << r.nome;
    return img.convertToFormat(QImage::Format_ARGB32);
}

TEST(AssetsTest, EveryListedResourceExistsWithItsSizeAndNoOtherIsCompiledIn) {
    std::set<QString> listados;
    for (const Recurso& r : Figuras) {
        SCOPED_TRACE(std::string(r.nome));
        listados.insert(Nome(r.nome));
        EXPECT_EQ(Carregar(r).size(), QSize(r.largura, r.altura));
    }
    listados.insert(Nome(Padroes));
    EXPECT_EQ(plat::testing::NaoListados(listados, {":/img", ":/ico", ":/custom"}), QStringList());
}

TEST(AssetsTest, TheSpriteSheetHoldsThreeShadedPegsAndTheirExactMasks) {
    const QImage folha = Carregar(Pedras);
    int anterior = 1000;
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        int area = 0, brilho = 0, vermelhoEscuro = 0;
        for (int y = 22 * k; y < 22 * k + 22; ++y)
            for (int x = 0; x < 22; ++x) {
                const QRgb p = folha.pixel(x, y) & 0xFFFFFF, m = folha.pixel(x + 22, y) & 0xFFFFFF;
                // The mask is black exactly where the peg is not black, white elsewhere.
                ASSERT_EQ(m, p != 0 ? 0u : 0xFFFFFFu) << x << "," << y;
                if (p == 0) continue;
                ++area;
                if (qGreen(p) > 150 && qBlue(p) > 150 && qRed(p) > 150) ++brilho;
                if (qRed(p) < 140 && qGreen(p) < 40) ++vermelhoEscuro;
                // Shaded in red: green and blue only carry the white highlight.
                ASSERT_EQ(qGreen(p), qBlue(p));
                ASSERT_GE(qRed(p), qGreen(p));
                // Columns 44 and 66 are black in the stored picture.
                ASSERT_EQ(folha.pixel(x + 44, y) & 0xFFFFFF, 0u);
                ASSERT_EQ(folha.pixel(x + 66, y) & 0xFFFFFF, 0u);
            }
        // Large, medium, small, each at most three quarters of the one before; each inside its frame with a white
        // highlight and a dark side.
        EXPECT_LT(area * 4, anterior * 3);
        anterior = area;
        EXPECT_GT(brilho, 0);
        EXPECT_GT(vermelhoEscuro, 5);
        EXPECT_EQ(folha.pixel(0, 22 * k) & 0xFFFFFF, 0u);
        EXPECT_EQ(folha.pixel(21, 22 * k + 21) & 0xFFFFFF, 0u);
    }
    EXPECT_GT(anterior, 60);
    // The small peg is round within the 10 × 10 middle of its frame, (6, 50) to (15, 59): it reaches the middle of
    // every side of that square, not its corners, and nothing of it lies outside.
    const auto peca = [&](int x, int y) { return (folha.pixel(x, y) & 0xFFFFFF) != 0; };
    for (int y = 44; y < 66; ++y)
        for (int x = 0; x < 22; ++x)
            if (x < 6 || x > 15 || y < 50 || y > 59) {
                ASSERT_FALSE(peca(x, y)) << x << "," << y;
            }
    for (const QPoint p : {QPoint(6, 54), QPoint(15, 55), QPoint(10, 50), QPoint(11, 59)})
        EXPECT_TRUE(peca(p.x(), p.y())) << p.x() << "," << p.y();
    for (const QPoint p : {QPoint(6, 50), QPoint(15, 50), QPoint(6, 59), QPoint(15, 59)})
        EXPECT_FALSE(peca(p.x(), p.y())) << p.x() << "," << p.y();
}

TEST(AssetsTest, TheEditorButtonsShowADocumentADisketteAndACross) {
    const QImage novo = Carregar(Novo), salvar = Carregar(Salvar), excluir = Carregar(Excluir);
    EXPECT_GT(qGray(novo.pixel(7, 5)), 230);       // the white page
    EXPECT_GT(qBlue(salvar.pixel(3, 12)), 120);    // the blue disk
    EXPECT_GT(qRed(excluir.pixel(8, 8)), 180);     // the red cross where its bars meet
    EXPECT_LT(qGreen(excluir.pixel(8, 8)), 80);
    for (const QImage* img : {&novo, &salvar, &excluir}) EXPECT_EQ(qAlpha(img->pixel(0, 16)), 0);
}

TEST(AssetsTest, TheDefaultBoardsAre460BytesWithTheirPegCounts) {
    QFile recurso(Nome(Padroes));
    ASSERT_TRUE(recurso.open(QIODevice::ReadOnly));
    const QByteArray bytes = recurso.readAll();
    ASSERT_EQ(bytes.size(), 460);
    EXPECT_EQ(pinolo::ContarPedras(pinolo::LerRegistro(bytes, 0).casas), 17);
    EXPECT_EQ(pinolo::ContarPedras(pinolo::LerRegistro(bytes, 1).casas), 10);
    EXPECT_EQ(pinolo::ContarPedras(pinolo::LerRegistro(bytes, 2).casas), 20);
    // Read as stored: nothing outside the cross and nothing but 1 and 2 on it.
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 121; ++i) {
            const int c = i % 11 - 1, r = i / 11 - 1;
            const auto v = static_cast<std::uint8_t>(bytes.at(153 * k + 32 + i));
            EXPECT_EQ(v == 0, !pinolo::NaCruz(c, r)) << k << " " << c << "," << r;
            EXPECT_LE(v, 2);
        }
}

}  // namespace
