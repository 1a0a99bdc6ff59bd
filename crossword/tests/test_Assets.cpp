// The crossword's compiled-in pictures, cursor, icons and sounds: names, sizes, formats and the pixels the drawing relies on.
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>
#include <set>
#include <string>

#include "crossword/assets/Recursos.h"
#include "platform/RealServices.h"
#include "testing/Recursos.h"

namespace {

using namespace zadorira::recursos;

QString Nome(std::string_view n) { return QString::fromUtf8(n.data(), qsizetype(n.size())); }

QImage Carregar(std::string_view nome) {
    QImage img(Nome(nome));
    EXPECT_FALSE(img.isNull()) << nome;
    return img;
}

const QRgb FaceBotao = qRgb(212, 208, 200);

TEST(AssetsTest, EveryListedResourceExistsWithItsSize) {
    for (const Recurso& r : Todos) {
        SCOPED_TRACE(std::string(r.nome));
        ASSERT_TRUE(QFile::exists(Nome(r.nome)));
        if (r.tipo == Tipo::Som) continue;
        // Icon files hold several sizes; the largest is the listed one.
        EXPECT_EQ(plat::testing::MaiorImagem(Nome(r.nome)), QSize(r.largura, r.altura));
    }
}

TEST(AssetsTest, NoResourceIsMissingFromTheList) {
    std::set<QString> listados;
    for (const Recurso& r : Todos) listados.insert(Nome(r.nome));
    EXPECT_EQ(plat::testing::NaoListados(listados, {":/img", ":/cur", ":/ico", ":/BOTAO", ":/OUTROS"}), QStringList())
        << "compiled in but not listed";
}

TEST(AssetsTest, NamesTheProgramBuildsAreListed) {
    std::set<std::string_view> listados;
    for (const Recurso& r : Todos) listados.insert(r.nome);
    for (std::string_view n : SonsTecla)
        EXPECT_TRUE(listados.count(":/" + std::string(TipoSomTecla) + "/" + std::string(n))) << n;
    for (const char* n : {"OK1", "OK2", "OK3", "OK4", "ERROU1", "ERROU2", "FIM", "DESISTIR1", "DESISTIR2"})
        EXPECT_TRUE(listados.count(":/" + std::string(TipoOutrosSons) + "/" + n)) << n;
    for (int cor = 8; cor <= 15; ++cor) EXPECT_TRUE(listados.count(FundoDicas(cor))) << cor;
    EXPECT_EQ(FundoDicas(7), FundoDicas(9));
    EXPECT_EQ(FundoDicas(300), FundoDicas(9));
    for (int t : {16, 18, 20}) EXPECT_TRUE(listados.count(FiguraInicial(t))) << t;
}

TEST(AssetsTest, SoundsAreShortCleanMonoPcm) {
    for (const Recurso& r : Todos) {
        if (r.tipo != Tipo::Som) continue;
        SCOPED_TRACE(std::string(r.nome));
        const bool tecla = r.nome.starts_with(":/BOTAO/");
        // A key click must end before the next key; the longest sound, the finish, stays under two seconds.
        plat::testing::VerificarSom(Nome(r.nome), tecla ? 0.01 : 0.2, tecla ? 0.1 : 2.0);
    }
}

// ---- glyph strip ----

bool Preto(QRgb c) { return (c & 0xFFFFFF) == 0; }
bool Branco(QRgb c) { return (c & 0xFFFFFF) == 0xFFFFFF; }

TEST(AssetsTest, CapitalGlyphsAreBlackOnWhiteWithTheirRedTwins) {
    const QImage f = Carregar(":/img/picFonte.png");
    std::set<QByteArray> formas;
    for (int i = 0; i < 50; ++i) {
        SCOPED_TRACE(i);
        QByteArray forma;
        int tinta = 0;
        for (int y = 0; y < 14; ++y)
            for (int x = 0; x < 8; ++x) {
                const QRgb a = f.pixel(8 * i + x, y), d = f.pixel(8 * i + x, 37 + y);
                ASSERT_TRUE(Preto(a) || Branco(a));
                // The help marks a letter by AND with the top glyph, then OR with the red one.
                const QRgb celula = qRgb(255, 255, 255);
                const QRgb resultado = (celula & a) | d;
                EXPECT_EQ(resultado & 0xFFFFFF, Preto(a) ? 0xFF0000u : 0xFFFFFFu);
                forma.append(Preto(a) ? '#' : '.');
                tinta += Preto(a);
            }
        EXPECT_GT(tinta, 12);
        formas.insert(forma);
    }
    EXPECT_EQ(formas.size(), 50u) << "two glyphs look alike";
}

TEST(AssetsTest, AccentedCapitalsShareTheBodyOfTheirLetter) {
    const QImage f = Carregar(":/img/picFonte.png");
    auto corpo = [&](int i, int y0, int y1) {
        QByteArray b;
        for (int y = y0; y <= y1; ++y)
            for (int x = 0; x < 8; ++x) b.append(Preto(f.pixel(8 * i + x, y)) ? '#' : '.');
        return b;
    };
    auto temTinta = [&](int i, int y0, int y1) { return corpo(i, y0, y1).contains('#'); };
    struct Caso { int primeiro, ultimo, base; };
    for (const Caso& c : {Caso{26, 31, 0}, Caso{32, 35, 4}, Caso{36, 39, 8}, Caso{40, 44, 14}, Caso{45, 48, 20}})
        for (int i = c.primeiro; i <= c.ultimo; ++i) {
            EXPECT_EQ(corpo(i, 3, 13), corpo(c.base, 3, 13)) << i;
            EXPECT_TRUE(temTinta(i, 0, 2)) << i << " has no accent";
        }
    EXPECT_EQ(corpo(49, 0, 11), corpo(2, 0, 11));
    EXPECT_TRUE(temTinta(49, 12, 13)) << "Ç has no cedilla";
    for (int i = 0; i < 26; ++i) EXPECT_FALSE(temTinta(i, 0, 2) || temTinta(i, 12, 13)) << i;
}

TEST(AssetsTest, LowerCaseBandsMatchAndOutlinedOnesSitOnTheBoardColour) {
    const QImage f = Carregar(":/img/picFonte.png");
    for (int n = 0; n < 26; ++n)
        for (int y = 0; y < 11; ++y)
            for (int x = 0; x < 10; ++x) {
                const QRgb b = f.pixel(10 * n + x, 15 + y), c = f.pixel(10 * n + x, 26 + y);
                ASSERT_TRUE(Preto(b) || Branco(b));
                ASSERT_TRUE(Preto(c) || Branco(c) || c == FaceBotao) << n << "," << x << "," << y;
                // The outlined letter is the plain letter drawn white.
                EXPECT_EQ(Preto(b), Branco(c)) << n << "," << x << "," << y;
                // Every white stroke is ringed in black, never touching the background.
                if (Branco(c))
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx) {
                            const int xx = x + dx, yy = y + dy;
                            ASSERT_TRUE(xx >= 0 && xx < 10 && yy >= 0 && yy < 11) << "outline leaves its box";
                            EXPECT_NE(f.pixel(10 * n + xx, 26 + yy), FaceBotao);
                        }
            }
}

TEST(AssetsTest, CellTileShadesFromWhiteWithADarkerRim) {
    const QImage t = Carregar(":/img/picFundo.png");
    EXPECT_EQ(t.pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu);
    const QColor fundo = t.pixelColor(17, 17), borda = t.pixelColor(18, 10), base = t.pixelColor(10, 18);
    auto perto = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) <= 4 && std::abs(a.green() - b.green()) <= 4 && std::abs(a.blue() - b.blue()) <= 4;
    };
    EXPECT_TRUE(perto(fundo, QColor(223, 223, 236))) << fundo.name().toStdString();
    EXPECT_TRUE(perto(borda, QColor(200, 199, 212))) << borda.name().toStdString();
    EXPECT_TRUE(perto(base, QColor(200, 199, 212))) << base.name().toStdString();
    for (int k = 1; k < 18; ++k) EXPECT_LE(qGray(t.pixel(k, k)), qGray(t.pixel(k - 1, k - 1))) << k;
}

TEST(AssetsTest, HintBackgroundsGiveTheLineAndPaperColoursAndAReadablePanel) {
    std::set<QRgb> linhas;
    for (int e = 0; e < 8; ++e) {
        SCOPED_TRACE(e);
        const QImage b = Carregar(FundosDicas[e]);
        const QRgb linha = b.pixel(0, 0), papel = b.pixel(3, 3);
        linhas.insert(linha);
        // Cell outlines and start-menu lines take the corner; they must stand out on white and on the paper.
        EXPECT_LT(qGray(linha), 150);
        EXPECT_GT(qGray(papel), 215);
        // The board clearing paints the identifier column white: the picture is white there already.
        for (int y = 15; y <= 26 * 15 + 14; ++y)
            for (int x = 16; x <= 27; ++x) ASSERT_GE(qGray(b.pixel(x, y)), 250) << x << "," << y;
        // Hint text runs from x 34 over the paper: keep it light everywhere.
        int maisEscuro = 255;
        for (int y = 15; y < 405; ++y)
            for (int x = 34; x < 227; ++x) maisEscuro = std::min(maisEscuro, qGray(b.pixel(x, y)));
        EXPECT_GT(maisEscuro, 180);
    }
    EXPECT_EQ(linhas.size(), 8u);
}

TEST(AssetsTest, DiscAnimationFramesDiffer) {
    const QImage a = Carregar(":/img/picAni.png");
    const QImage q[3] = {a.copy(0, 0, 32, 32), a.copy(32, 0, 32, 32), a.copy(64, 0, 32, 32)};
    EXPECT_NE(q[0], q[1]);
    EXPECT_NE(q[1], q[2]);
    EXPECT_NE(q[0], q[2]);
}

TEST(AssetsTest, StartPicturesLeaveThePlaceOfTheMenuInTheBoardColour) {
    // The start menu paints itself in the board colour at ((w - 324) / 4, (h - 251) / 2).
    for (int t : {16, 18, 20}) {
        SCOPED_TRACE(t);
        const QImage img = Carregar(FiguraInicial(t));
        ASSERT_EQ(img.size(), QSize(22 * t + 8, 25 * t + 8));
        const int x0 = (img.width() - 324) / 4, y0 = (img.height() - 251) / 2;
        for (int y = y0; y < y0 + 228; ++y)
            for (int x = x0; x < x0 + 324; ++x) ASSERT_EQ(img.pixel(x, y), FaceBotao) << x << "," << y;
    }
}

TEST(AssetsTest, HandCursorPointsWithItsFingertip) {
    const QImage c = Carregar(CursorMao).convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(c.pixel(CursorMaoX, CursorMaoY)), 255);
    // Nothing above or left of the fingertip row: the hot spot is the topmost point.
    for (int x = 0; x < 32; ++x)
        if (x != CursorMaoX && x != CursorMaoX + 1) {
            EXPECT_EQ(qAlpha(c.pixel(x, 0)), 0) << x;
        }
    EXPECT_EQ(qAlpha(c.pixel(31, 31)), 0);
}

TEST(AssetsTest, IconFilesCarrySmallMediumAndLargeSizes) {
    for (const char* nome : {":/ico/Zadorira.ico", ":/ico/kwc.ico", ":/ico/pcp.ico", ":/ico/pcb.ico"}) {
        SCOPED_TRACE(nome);
        QImageReader leitor(nome);
        std::set<int> lados;
        for (int i = 0; i < leitor.imageCount(); ++i) {
            leitor.jumpToImage(i);
            const QImage img = leitor.read().convertToFormat(QImage::Format_ARGB32);
            lados.insert(img.width());
            // Drawn on a transparent ground, so the desktop's background shows around them.
            EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0) << img.width();
        }
        EXPECT_EQ(lados, (std::set<int>{16, 32, 48}));
    }
}

}  // namespace
