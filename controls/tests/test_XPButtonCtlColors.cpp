// The button's colour arithmetic and the working colours of its four schemes.
#include <gtest/gtest.h>

#include "controls/XPButtonCtl.h"
#include "testing/Fakes.h"

using ctl::XPButtonCtl;
using plat::OleColor;
using plat::RGB;
namespace xp = ctl::xpbutton;

TEST(XPButtonColors, AjustarCorMovesClampsAndHalvesForSoftBevel) {
    struct Case {
        OleColor c;
        int q;
        bool prop;
        bool soft;
        OleColor want;
    };
    const Case cases[] = {
        {0xC0C0C0, -64, false, false, 0x808080},
        {0x80C0FF, 48, true, false, 0xA0F0FF},    // blue in proportion to itself, red clamps at 255
        {0xC0C0C0, -64, false, true, 0xA0A0A0},   // soft bevel halves the amount
        {0x123456, 0, false, false, 0x123456},    // nothing to move
        {0xC0C0C0, 47, false, true, 0xD7D7D7},    // 47 halves to 23
        {0xC0C0C0, -47, false, true, 0xA9A9A9},   // -47 halves to -23, toward zero
        {0x00FFFF, 100, true, false, 0x00FFFF},   // no blue stays no blue; red and green clamp
        {0x00C0C0, -25, true, false, 0x00A7A7},   // red and green still move by the full amount
        {0x101010, -64, false, false, 0x000000},  // clamps at 0
        {0xF0F0F0, 64, false, false, 0xFFFFFF},
    };
    for (const Case& k : cases)
        EXPECT_EQ(xp::AjustarCor(k.c, k.q, k.prop, k.soft), k.want)
            << std::hex << k.c << " " << std::dec << k.q << " prop " << k.prop << " soft " << k.soft;
}

TEST(XPButtonColors, ClarearCorLiftsTowardWhite) {
    EXPECT_EQ(xp::ClarearCor(0x800000, 176), RGB(176, 176, 215));
    EXPECT_EQ(xp::ClarearCor(0x3A7F12, 0), 0x3A7F12u);
    EXPECT_EQ(xp::ClarearCor(0x3A7F12, 255), 0xFFFFFFu);
    EXPECT_EQ(xp::ClarearCor(0xFFFFFF, 100), 0xFFFFFFu);
}

TEST(XPButtonColors, GreyscaleRoundsHalvesToEven) {
    // 0.3 × 5 = 1.5 rounds to 2, then 0.59 × 0 + 2 + 0 = 2.
    EXPECT_EQ(xp::Cinza(5, 0, 0), 2);
    // White: 150.45 + round(76.5) + 28.05 = 254.5, which rounds to the even 254.
    EXPECT_EQ(xp::Cinza(255, 255, 255), 254);
    EXPECT_EQ(xp::Cinza(0, 100, 0), 59);
    // 0.59 × 50 + round(0.3 × 50) + 0.11 × 50 = 29.5 + 15 + 5.5 = 50.
    EXPECT_EQ(xp::Cinza(50, 50, 50), 50);
}

class XPButtonSchemes : public ::testing::Test {
protected:
    plat::testing::FakeServices fakes;
    XPButtonCtl btn{nullptr, "btnTeste"};
};

TEST_F(XPButtonSchemes, SystemSchemeTakesTheSystemColours) {
    const auto& k = btn.CoresAtuais();
    EXPECT_EQ(k.face, plat::SystemColorValue(15));
    EXPECT_EQ(k.texto, plat::SystemColorValue(18));
    EXPECT_EQ(k.textoSobre, k.texto);
    EXPECT_EQ(k.sombra, plat::SystemColorValue(16));
    EXPECT_EQ(k.luz, plat::SystemColorValue(22));
    EXPECT_EQ(k.realce, plat::SystemColorValue(20));
    EXPECT_EQ(k.sombraEscura, plat::SystemColorValue(21));
    EXPECT_EQ(k.selecao, plat::SystemColorValue(13));
    EXPECT_EQ(k.selecaoClara, xp::ClarearCor(plat::SystemColorValue(13), 176));
    EXPECT_EQ(k.mascara, RGB(192, 192, 192));
}

TEST_F(XPButtonSchemes, OwnColoursDeriveTheEdgesFromBackColor) {
    btn.SetBackColor(RGB(200, 100, 50));
    btn.SetForeColor(plat::vbHighlight);
    btn.SetForeOver(RGB(1, 2, 3));
    btn.SetColorScheme(2);
    const auto& k = btn.CoresAtuais();
    EXPECT_EQ(k.face, RGB(200, 100, 50));
    EXPECT_EQ(k.texto, plat::SystemColorValue(13));  // system codes are translated
    EXPECT_EQ(k.textoSobre, RGB(1, 2, 3));
    EXPECT_EQ(k.sombra, RGB(136, 36, 0));
    EXPECT_EQ(k.luz, RGB(231, 131, 81));
    EXPECT_EQ(k.realce, RGB(247, 147, 97));
    EXPECT_EQ(k.sombraEscura, RGB(8, 0, 0));
    EXPECT_EQ(k.selecao, RGB(72, 0, 0));
    EXPECT_EQ(k.selecaoClara, k.face);
}

TEST_F(XPButtonSchemes, FixedGreyAndParentWindowSchemes) {
    btn.SetColorScheme(3);
    auto k = btn.CoresAtuais();
    EXPECT_EQ(k.face, 0xC0C0C0u);
    EXPECT_EQ(k.luz, 0xDFDFDFu);
    EXPECT_EQ(k.selecao, 0x800000u);
    EXPECT_EQ(k.selecaoClara, 0xD1ADADu);
    // Look 3 lifts the face with blue in proportion.
    EXPECT_EQ(k.faceClara, 0xF0F0F0u);

    // A fresh device context of the parent: white background, black text.
    btn.SetColorScheme(4);
    k = btn.CoresAtuais();
    EXPECT_EQ(k.face, 0xFFFFFFu);
    EXPECT_EQ(k.texto, 0u);
    EXPECT_EQ(k.sombra, 0xBFBFBFu);
    EXPECT_EQ(k.selecao, plat::SystemColorValue(13));
}

TEST_F(XPButtonSchemes, ChangingTheTypeKeepsTheLiftedFaceUntilColoursAreRecomputed) {
    btn.SetColorScheme(2);
    btn.SetBackColor(RGB(0x40, 0x80, 0xC0));
    ASSERT_EQ(btn.ButtonType(), 3);
    const OleColor proportional = btn.CoresAtuais().faceClara;
    EXPECT_EQ(proportional, xp::AjustarCor(RGB(0x40, 0x80, 0xC0), 48, true, false));
    btn.SetButtonType(2);
    EXPECT_EQ(btn.CoresAtuais().faceClara, proportional);
    btn.SetSoftBevel(false);  // any colour setter recomputes
    EXPECT_EQ(btn.CoresAtuais().faceClara, xp::AjustarCor(RGB(0x40, 0x80, 0xC0), 48, false, false));
}

TEST_F(XPButtonSchemes, AmbientChangeRecomputesExceptUnderOwnColours) {
    btn.SetColorScheme(2);
    btn.SetBackColor(RGB(10, 20, 30));
    btn.SetButtonType(5);
    const OleColor proportional = xp::AjustarCor(RGB(10, 20, 30), 48, true, false);
    ASSERT_EQ(btn.CoresAtuais().faceClara, proportional);
    btn.AmbientChanged("BackColor");
    EXPECT_EQ(btn.CoresAtuais().faceClara, proportional);
}
