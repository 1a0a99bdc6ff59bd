// General's compiled-in pictures and icons: names, sizes, the pips of every face and the places the drawing uses.
#include <QImage>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "boardgames/fivedice/assets/Recursos.h"
#include "platform/Colors.h"
#include "testing/Recursos.h"

namespace {

using namespace general::recursos;

QString Nome(std::string_view n) { return QString::fromUtf8(n.data(), qsizetype(n.size())); }

QImage Carregar(std::string_view nome) {
    QImage img(Nome(nome));
    EXPECT_FALSE(img.isNull()) << nome;
    return img.convertToFormat(QImage::Format_RGB32);
}

QRgb Cor(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }

TEST(AssetsTest, EveryListedResourceExistsWithItsSizeAndNothingElseIsCompiledIn) {
    std::set<QString> listados;
    for (const Recurso& r : Todos) {
        SCOPED_TRACE(std::string(r.nome));
        listados.insert(Nome(r.nome));
        EXPECT_EQ(Carregar(r.nome).size(), QSize(r.largura, r.altura));
    }
    EXPECT_EQ(plat::testing::NaoListados(listados, {":/img", ":/ico"}), QStringList()) << "compiled in but not listed";
}

// Dark blobs (the pips) inside one cell, counted as 8-connected groups of near-black pixels.
int Pips(const QImage& img, int x0, const Celula& c) {
    auto escuro = [&](int x, int y) {
        const QRgb p = img.pixel(x0 + x, y);
        return qRed(p) < 70 && qGreen(p) < 70 && qBlue(p) < 70;
    };
    std::vector<char> visto(size_t(c.largura * c.altura), 0);
    int grupos = 0;
    for (int y = 0; y < c.altura; ++y)
        for (int x = 0; x < c.largura; ++x) {
            if (visto[size_t(y * c.largura + x)] || !escuro(x, y)) continue;
            ++grupos;
            std::vector<QPoint> pilha{{x, y}};
            visto[size_t(y * c.largura + x)] = 1;
            while (!pilha.empty()) {
                const QPoint q = pilha.back();
                pilha.pop_back();
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = q.x() + dx, ny = q.y() + dy;
                        if (nx < 0 || ny < 0 || nx >= c.largura || ny >= c.altura) continue;
                        char& v = visto[size_t(ny * c.largura + nx)];
                        if (!v && escuro(nx, ny)) {
                            v = 1;
                            pilha.push_back({nx, ny});
                        }
                    }
            }
        }
    return grupos;
}

TEST(AssetsTest, EveryFaceOfEverySizeShowsItsPipsOnTheTray) {
    struct Faixa { std::string_view nome; Celula celula; };
    const Faixa faixas[] = {{DadosGrandes, Grande}, {DadosMedios, Medio}, {DadosPequenos, Pequeno},
                            {DadosGirando, Girando}};
    const QImage grandes = Carregar(DadosGrandes);
    const QRgb bandeja = Cor(grandes, 0, 0);
    for (const Faixa& f : faixas) {
        const QImage img = Carregar(f.nome);
        for (int face = 0; face < 6; ++face) {
            SCOPED_TRACE(std::string(f.nome) + " face " + std::to_string(face + 1));
            EXPECT_EQ(Pips(img, face * f.celula.largura, f.celula), face + 1);
            // Every cell stands on the tray: its corners are the tray's colour.
            EXPECT_EQ(Cor(img, face * f.celula.largura, 0), bandeja);
            EXPECT_EQ(Cor(img, face * f.celula.largura + f.celula.largura - 1, f.celula.altura - 1), bandeja);
        }
    }
    // The tray is not one of the colours the program draws over it.
    EXPECT_NE(bandeja, 0xFFFFFFu);
    EXPECT_NE(bandeja, plat::ToQRgb(plat::vbButtonFace) & 0xFFFFFF);
}

TEST(AssetsTest, LampsLabelAndMarker) {
    const QImage luzes = Carregar(Luzes);
    auto centro = [&](int k) { return luzes.pixel(k * LadoLuz + 7, 7); };
    // Grey, green, red, each on the button face.
    EXPECT_TRUE(qAbs(qRed(centro(0)) - qGreen(centro(0))) < 12 && qAbs(qGreen(centro(0)) - qBlue(centro(0))) < 12);
    EXPECT_GT(qGreen(centro(1)), qRed(centro(1)) + 80);
    EXPECT_GT(qRed(centro(2)), qGreen(centro(2)) + 80);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(Cor(luzes, k * LadoLuz, 0), plat::ToQRgb(plat::vbButtonFace) & 0xFFFFFF);

    const QImage etiqueta = Carregar(Etiqueta);
    EXPECT_EQ(Cor(etiqueta, 0, 0), 0u);
    EXPECT_EQ(Cor(etiqueta, 37, 15), 0u);
    EXPECT_EQ(Cor(etiqueta, 1, 1), 0xFFFFC8u);
    EXPECT_EQ(Cor(etiqueta, 36, 14), 0xFFFFC8u);
    EXPECT_EQ(Cor(etiqueta, 39, 17), 0x808080u);

    const QImage marcador = Carregar(Marcador);
    EXPECT_EQ(Cor(marcador, 0, 0), 0u);
    EXPECT_EQ(Cor(marcador, 0, 6), 0u);
    EXPECT_EQ(Cor(marcador, 3, 3), 0u);
    EXPECT_EQ(Cor(marcador, 3, 0), 0xFFFFFFu);
    EXPECT_EQ(Cor(marcador, 1, 0), 0xFFFFFFu);
}

TEST(AssetsTest, TheSheetHasItsMarginRulesFrameAndFreeColumns) {
    const QImage folha = Carregar(Folha);
    auto ciano = [](QRgb c) { return qBlue(c) > 150 && qGreen(c) > 150 && qRed(c) < 80; };
    for (int k = 0; k <= 15; ++k) {
        const int y = 34 + 17 * k;
        EXPECT_TRUE(ciano(folha.pixel(300, y))) << "rule at y " << y;
        EXPECT_EQ(Cor(folha, 300, y + 1), 0xFFFFFFu);
    }
    auto vermelho = [](QRgb c) { return qRed(c) > 180 && qGreen(c) < 80 && qBlue(c) < 80; };
    for (int y : {20, 100, 200, 300}) EXPECT_TRUE(vermelho(folha.pixel(34, y))) << y;
    EXPECT_EQ(Cor(folha, 0, 150), 0u);
    EXPECT_EQ(Cor(folha, 250, 0), 0u);
    EXPECT_EQ(Cor(folha, 250, 312), 0u);
    EXPECT_EQ(Cor(folha, 250, 314), 0x808080u);
    // The header band, the score columns and the marker places are plain paper.
    for (int p = 0; p < 3; ++p)
        for (int r = 0; r < 16; ++r)
            for (int x = p * 112 + 165; x <= p * 112 + 197; x += 4)
                ASSERT_EQ(Cor(folha, x, r * 17 + 40), 0xFFFFFFu) << p << "," << r << "," << x;
    for (int x = 40; x < 460; x += 3) ASSERT_EQ(Cor(folha, x, 15), 0xFFFFFFu) << x;
    for (int r = 0; r < 16; ++r)
        for (int y = r * 17 + 40; y <= r * 17 + 47; ++y)
            for (int x = 22; x <= 30; ++x) ASSERT_EQ(Cor(folha, x, y), 0xFFFFFFu) << x << "," << y;
    // The labels: "Subtotal" in red, "Um" in black.
    bool subtotalVermelho = false, umPreto = false;
    for (int x = 40; x < 148; ++x)
        for (int y = 6 * 17 + 36; y < 6 * 17 + 50; ++y) subtotalVermelho |= vermelho(folha.pixel(x, y));
    for (int x = 40; x < 148; ++x)
        for (int y = 36; y < 50; ++y) umPreto |= Cor(folha, x, y) == 0;
    EXPECT_TRUE(subtotalVermelho);
    EXPECT_TRUE(umPreto);
}

}  // namespace
