// The module's helpers: colour adjustment and translation, rectangles, lines, and the two choosers.
#include <gtest/gtest.h>

#include "platform/RasterCanvas.h"
#include "statusbar/StatusBarMod.h"
#include "statusbar/tests/BarraCacaPalavras.h"
#include "testing/Fakes.h"

using plat::RGB;
using sbtest::Pixel;

TEST(StatusBarMod, ColourAdjustmentAndTranslation) {
    struct Caso {
        plat::OleColor cor;
        int quantia;
        plat::OleColor esperado;
    };
    const Caso casos[] = {
        {RGB(230, 10, 100), 50, RGB(255, 60, 150)},
        {RGB(230, 10, 100), -50, RGB(180, 0, 50)},
        {plat::vbButtonFace, 9, RGB(221, 217, 209)},  // the system colour's current value, plus 9
        {RGB(0, 0, 0), -1, RGB(0, 0, 0)},
    };
    for (const Caso& c : casos) EXPECT_EQ(sb::AjustarCor(c.cor, c.quantia), c.esperado) << c.quantia;
    EXPECT_EQ(sb::TraduzirCor(plat::vbButtonShadow), RGB(128, 128, 128));
    EXPECT_EQ(sb::TraduzirCor(RGB(1, 2, 3)), RGB(1, 2, 3));
    EXPECT_EQ(sb::TraduzirCor(0x80000099u), 0xFFFFFFFFu);
    EXPECT_EQ(sb::Arredondar(2.5), 2);
    EXPECT_EQ(sb::Arredondar(3.5), 4);
    EXPECT_EQ(sb::Arredondar(-0.5), 0);
}

TEST(StatusBarMod, RectanglesAndLines) {
    QImage img(10, 10, QImage::Format_RGB32);
    img.fill(Qt::white);
    plat::RasterCanvas dc(img);
    sb::PintarRetangulo(dc, {1, 1, 6, 6}, plat::vbButtonShadow, false);
    EXPECT_EQ(Pixel(img, 1, 1), RGB(128, 128, 128));
    EXPECT_EQ(Pixel(img, 5, 5), RGB(128, 128, 128));
    EXPECT_EQ(Pixel(img, 3, 3), RGB(255, 255, 255));  // frame only
    EXPECT_EQ(Pixel(img, 6, 6), RGB(255, 255, 255));
    sb::PintarRetangulo(dc, {1, 1, 6, 6}, RGB(0, 0, 200), true);
    EXPECT_EQ(Pixel(img, 3, 3), RGB(0, 0, 200));
    sb::DesenharLinha(dc, 0, 8, 5, 8, RGB(200, 0, 0), 1);
    EXPECT_EQ(Pixel(img, 4, 8), RGB(200, 0, 0));
    EXPECT_EQ(Pixel(img, 5, 8), RGB(255, 255, 255));  // end point left out
    // A line of length zero with a pen of width 2 draws a 2 x 2 dot.
    sb::DesenharLinha(dc, 8, 3, 8, 3, RGB(0, 150, 0), 2);
    for (QPoint p : {QPoint(7, 2), QPoint(8, 2), QPoint(7, 3), QPoint(8, 3)}) EXPECT_EQ(Pixel(img, p.x(), p.y()), RGB(0, 150, 0));
    EXPECT_EQ(Pixel(img, 9, 3), RGB(255, 255, 255));
    EXPECT_EQ(dc.CurrentPen().color, plat::Pen{}.color);  // the previous pen is back
}

TEST(StatusBarMod, APictureAllOfTheMaskColourLeavesTheBarUnchanged) {
    plat::testing::FakeServices fakes;
    auto barra = sbtest::BarraSimples(200, 21, 1);
    const QImage antes = barra->Image();
    QImage buraco(12, 12, QImage::Format_RGB32);
    buraco.fill(QColor(255, 0, 255));
    barra->SetPanelPicture(1, plat::Picture::FromImage(buraco));
    EXPECT_EQ(barra->Image(), antes);
}

TEST(StatusBarMod, ChoosersGoThroughTheDialogService) {
    plat::testing::FakeServices fakes;
    fakes.dialogs.ExpectOpenFile("  /tmp/figura.bmp ");
    EXPECT_EQ(sb::EscolherArquivo("Load Picture", "Todos|*.*", "*.*"), "/tmp/figura.bmp");
    EXPECT_EQ(fakes.dialogs.Last().file.filter, "Todos|*.*");
    EXPECT_EQ(fakes.dialogs.Last().file.defaultExt, "");
    fakes.dialogs.ExpectOpenFile("");
    EXPECT_EQ(sb::EscolherArquivo("Load Picture", "Todos|*.*", "*.*"), "");
    fakes.dialogs.ExpectColor(std::nullopt);
    EXPECT_EQ(sb::EscolherCor(RGB(1, 2, 3), nullptr), RGB(1, 2, 3));
    fakes.dialogs.ExpectColor(RGB(4, 5, 6));
    EXPECT_EQ(sb::EscolherCor(plat::vbButtonFace, nullptr), RGB(4, 5, 6));
    EXPECT_EQ(fakes.dialogs.colorRequests.back().initial, plat::ResolveColor(plat::vbButtonFace));
    EXPECT_FALSE(fakes.dialogs.colorRequests.back().fullOpen);
}
