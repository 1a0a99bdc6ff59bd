// The outline control: its shape for each direction and end, the blended and copied background, the frame,
// the resize steps and the stored settings.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include <cmath>

#include "statusbar/ContornoCtl.h"
#include "statusbar/tests/BarraCacaPalavras.h"
#include "testing/Fakes.h"

using plat::OleColor;
using plat::RGB;
using sb::ContornoCtl;
using sbtest::Pixel;

namespace {

constexpr OleColor kTinta = RGB(0, 0, 255);

// A picture whose every pixel differs, so a copy shows where it came from.
QImage Grade() {
    QImage img(300, 300, QImage::Format_RGB32);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x) img.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
    return img;
}

struct Forma {
    int w, h, raio;
    bool leftDown, retangulo;
};

std::unique_ptr<ContornoCtl> Contorno(const Forma& f, const QImage* origem = nullptr) {
    auto c = std::make_unique<ContornoCtl>();
    c->SetBackColor(kTinta);
    c->SetRaio(f.raio);
    c->SetLeftDown(f.leftDown);
    c->SetRetangulo(f.retangulo);
    c->SetClipHDC(origem);
    c->resize(f.w, f.h);
    c->Refresh();
    return c;
}

}  // namespace

TEST(ContornoCtl, ShapeOfEachStroke) {
    plat::testing::FakeServices fakes;
    struct Caso {
        const char* nome;
        Forma forma;
        std::vector<QPoint> dentro, fora;
    };
    const Caso casos[] = {
        {"horizontal, round", {100, 20, 10, false, false}, {{0, 10}, {50, 0}, {50, 19}, {99, 10}, {10, 0}}, {{0, 0}, {99, 0}}},
        {"horizontal, square", {100, 20, 10, false, true}, {{10, 0}, {89, 19}, {50, 10}}, {{9, 10}, {90, 10}, {0, 10}}},
        {"vertical, round", {20, 100, 10, false, false}, {{10, 0}, {0, 50}, {19, 50}, {10, 99}}, {{0, 0}, {19, 99}}},
        {"vertical, square", {20, 100, 10, false, true}, {{0, 10}, {19, 89}}, {{10, 9}, {10, 90}}},
        {"45 degrees down", {60, 60, 10, true, false}, {{30, 30}, {15, 15}, {45, 45}, {2, 10}}, {{45, 15}, {15, 45}}},
        {"45 degrees up", {60, 60, 10, false, false}, {{30, 30}, {45, 15}, {15, 45}}, {{15, 15}, {45, 45}}},
    };
    for (const Caso& c : casos) {
        auto contorno = Contorno(c.forma);
        const plat::Region& r = contorno->Regiao();
        for (const QPoint& p : c.dentro) EXPECT_TRUE(r.Contains(p.x(), p.y())) << c.nome << " " << p.x() << "," << p.y();
        for (const QPoint& p : c.fora) EXPECT_FALSE(r.Contains(p.x(), p.y())) << c.nome << " " << p.x() << "," << p.y();
        // Nothing of the shape lies beyond the control.
        const plat::Rect caixa = r.Bounds();
        EXPECT_GE(caixa.left, 0) << c.nome;
        EXPECT_LE(caixa.right, c.forma.w + 1) << c.nome;
    }
    // The square band is R shorter at each end than the rounded shape.
    auto redondo = Contorno({100, 20, 10, false, false});
    auto quadrado = Contorno({100, 20, 10, false, true});
    EXPECT_EQ(redondo->Regiao().Bounds().left + 10, quadrado->Regiao().Bounds().left);
    EXPECT_EQ(quadrado->Regiao().Bounds().right, 90);
    EXPECT_EQ(quadrado->Regiao(), plat::Region::FromRect(10, 0, 90, 20));
}

TEST(ContornoCtl, InsideIsTheBlendAndTheEdgeIsLightGrey) {
    plat::testing::FakeServices fakes;
    const QImage grade = Grade();
    auto contorno = Contorno({80, 40, 12, true, false}, &grade);
    contorno->SetClipLeft(30);
    contorno->SetClipTop(50);
    contorno->Refresh();
    const plat::Region& r = contorno->Regiao();
    const plat::Region moldura = r.Frame(1, 1);
    const QImage& img = contorno->Image();
    auto mistura = [](int fonte, int fundo) { return static_cast<int>(std::nearbyint((fonte * 115 + fundo * 140) / 255.0)); };
    int interiores = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            if (!r.Contains(x, y)) continue;
            const QRgb p = img.pixel(x, y);
            if (moldura.Contains(x, y)) {
                ASSERT_EQ(Pixel(img, x, y), RGB(192, 192, 192)) << x << "," << y;
                continue;
            }
            const QRgb s = grade.pixel(x + 30, y + 50);
            ASSERT_EQ(qRed(p), mistura(qRed(s), 0)) << x << "," << y;
            ASSERT_EQ(qGreen(p), mistura(qGreen(s), 0));
            ASSERT_EQ(qBlue(p), mistura(qBlue(s), 255));
            ++interiores;
        }
    EXPECT_GT(interiores, 500);
    EXPECT_FALSE(moldura.IsEmpty());
}

TEST(ContornoCtl, OpaqueCopiesAndNoSourceShowsTheBackColour) {
    plat::testing::FakeServices fakes;
    const QImage grade = Grade();
    auto copia = Contorno({80, 40, 12, false, false}, &grade);
    copia->SetClipLeft(7);
    copia->SetClipTop(9);
    copia->SetTransparente(false);
    auto vazio = Contorno({80, 40, 12, false, false});
    const plat::Region moldura = copia->Regiao().Frame(1, 1);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 80; ++x) {
            if (!copia->Regiao().Contains(x, y) || moldura.Contains(x, y)) continue;
            ASSERT_EQ(copia->Image().pixel(x, y), grade.pixel(x + 7, y + 9)) << x << "," << y;
            ASSERT_EQ(Pixel(vazio->Image(), x, y), kTinta) << x << "," << y;
        }
}

TEST(ContornoCtl, ResizeStepsGrowToTwiceTheRadius) {
    plat::testing::FakeServices fakes;
    for (bool visivel : {false, true}) {
        ContornoCtl c;
        c.resize(10, 10);
        if (visivel) c.show();
        const int antes = c.DrawCount();
        c.SetRaio(20);
        EXPECT_EQ(c.size(), QSize(40, 40)) << visivel;
        EXPECT_GE(c.DrawCount(), antes + 1) << visivel;
        c.resize(100, 10);  // too low again: back to 2R high (a hidden control once it is shown)
        c.show();
        EXPECT_EQ(c.size(), QSize(100, 40)) << visivel;
    }
}

TEST(ContornoCtl, LeftDownWaitsForRefreshAtRunTime) {
    plat::testing::FakeServices fakes;
    auto c = Contorno({60, 60, 10, false, false});
    const plat::Region antes = c->Regiao();
    c->SetLeftDown(true);
    EXPECT_EQ(c->Regiao(), antes);
    c->Refresh();
    EXPECT_NE(c->Regiao(), antes);
    c->SetUserMode(false);
    c->SetLeftDown(false);
    EXPECT_EQ(c->Regiao(), antes);
}

TEST(ContornoCtl, StoredSettings) {
    plat::testing::FakeServices fakes;
    ContornoCtl novo;
    ctl::PropertyBag vazio;
    novo.ReadProperties(vazio);
    novo.WriteProperties(vazio);
    EXPECT_TRUE(vazio.IsEmpty());

    ContornoCtl c;
    QSignalSpy mudou(&c, &ctl::UserControl::PropertyChanged);
    c.SetForeColor(RGB(1, 2, 3));
    c.SetRaio(11);
    c.SetLeftDown(true);
    c.SetClipLeft(5);
    c.SetEnabled(false);
    QStringList nomes;
    for (const auto& args : mudou) nomes << args[0].toString();
    EXPECT_EQ(nomes, (QStringList{"ForeColor", "Raio", "LeftDown", "ClipLeft", "Enabled"}));
    ctl::PropertyBag bag;
    c.WriteProperties(bag);
    QStringList chaves;
    for (const auto& [k, v] : bag.Entries()) chaves << k;
    EXPECT_EQ(chaves, (QStringList{"Enabled", "Forecolor", "Raio", "LeftDown", "ClipLeft"}));
    ContornoCtl lido;
    lido.ReadProperties(bag);
    EXPECT_EQ(lido.ForeColor(), RGB(1, 2, 3));
    EXPECT_EQ(lido.Raio(), 11);
    EXPECT_TRUE(lido.LeftDown());
    EXPECT_EQ(lido.ClipLeft(), 5);
    EXPECT_FALSE(lido.Enabled());
}
