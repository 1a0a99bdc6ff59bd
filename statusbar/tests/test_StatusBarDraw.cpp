// Pixels of the status bar's image: the word-search bar, gradients, separators, grippers, pictures, the tiled
// background, edges, host controls placed by their tag, and the layout's width and spring passes.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QSignalSpy>

#include "platform/RasterCanvas.h"
#include "statusbar/StatusBarLayout.h"
#include "statusbar/StatusBarMod.h"
#include "statusbar/tests/BarraCacaPalavras.h"
#include "testing/Fakes.h"

using plat::OleColor;
using plat::RGB;
using sb::StatusBarCtl;
using sbtest::Pixel;

namespace {

constexpr OleColor kFundo = RGB(200, 200, 200);
constexpr OleColor kAzul = RGB(0, 0, 255);
constexpr OleColor kBranco = RGB(255, 255, 255);
constexpr OleColor Cinza(int n) { return RGB(n, n, n); }

}  // namespace

TEST(StatusBarDraw, WordSearchBar) {
    plat::testing::FakeServices fakes;
    auto barra = sbtest::BarraCacaPalavras();
    const QImage& img = barra->Image();
    ASSERT_EQ(img.size(), QSize(627, 21));
    const StatusBarCtl& b = *barra;
    EXPECT_EQ(b.Panel(1).ClientLeft, 0);
    EXPECT_EQ(b.Panel(1).ClientWidth, 566);
    EXPECT_EQ(b.Panel(2).ClientLeft, 566);
    EXPECT_EQ(b.Panel(2).ClientWidth, 56);
    for (int i : {1, 2}) {
        EXPECT_EQ(b.Panel(i).ClientTop, 5);
        EXPECT_EQ(b.Panel(i).ClientHeight, 17);
        EXPECT_EQ(b.Panel(i).ContentsTop, 3);
        EXPECT_EQ(b.Panel(i).ContentsBottom, 20);
    }
    ASSERT_EQ(b.PanelRects().size(), 2u);
    EXPECT_EQ(b.PanelRects()[0], (plat::Rect{2, 5, 564, 17}));
    EXPECT_EQ(b.PanelRects()[1], (plat::Rect{568, 5, 620, 17}));
    EXPECT_EQ(b.Panel(1).ContentsLeft, 5);  // picture alignment left (x + 2), then the outer edge's 3 pixels
    EXPECT_EQ(b.Panel(1).ContentsRight, 555);
    EXPECT_EQ(b.Panel(2).ContentsLeft, 568);
    EXPECT_EQ(b.Panel(2).ContentsRight, 614);

    // Style 1 shading, from the button face (212, 208, 200).
    const OleColor face = plat::ResolveColor(plat::vbButtonFace);
    const int claros[] = {36, 27, 18, 9};
    EXPECT_EQ(Pixel(img, 600, 0), face);
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(Pixel(img, 600, r), sb::AjustarCor(face, claros[r - 1])) << r;
    for (int r : {17, 18}) EXPECT_EQ(Pixel(img, 624, r), sb::AjustarCor(face, -8)) << r;
    for (int r : {19, 20}) EXPECT_EQ(Pixel(img, 624, r), sb::AjustarCor(face, -15)) << r;

    // Panel 1's sunken outer edge from row 3 to row 20 (exclusive), columns 3 to 563 (exclusive).
    const OleColor sombra = plat::ResolveColor(plat::vbButtonShadow);
    const OleColor luz = plat::ResolveColor(plat::vb3DHighlight);
    EXPECT_EQ(Pixel(img, 300, 3), sombra);
    EXPECT_EQ(Pixel(img, 3, 10), sombra);
    EXPECT_EQ(Pixel(img, 300, 19), luz);
    EXPECT_EQ(Pixel(img, 562, 10), luz);
    EXPECT_NE(Pixel(img, 300, 2), sombra);
    EXPECT_NE(Pixel(img, 563, 10), luz);
    EXPECT_NE(Pixel(img, 2, 10), sombra);
    // Panel 2 has no edges.
    EXPECT_EQ(Pixel(img, 569, 10), face);
}

TEST(StatusBarDraw, TheWordSearchClockShowsWhole) {
    plat::testing::FakeServices fakes;
    auto barra = sbtest::BarraCacaPalavras();
    // The widest times the clock shows: every digit drawn leaves a text column inside the panel's contents.
    for (const QString& hora : {QStringLiteral("08:22:18"), QStringLiteral("00:00:00"), QStringLiteral("20:48:08")}) {
        barra->SetPanelCaption(2, hora);
        const QImage& img = barra->Image();
        const sb::StatusBarCls& p = barra->Panel(2);
        const OleColor face = plat::ResolveColor(plat::vbButtonFace);
        int ultima = -1;
        for (int x = p.ContentsLeft; x < img.width(); ++x)
            for (int y = p.ContentsTop; y < p.ContentsBottom; ++y)
                if (Pixel(img, x, y) != face && qGray(img.pixel(x, y)) < 100) ultima = x;
        ASSERT_GE(ultima, 0) << hora.toStdString();
        // A cut text runs to the panel's clip edge; a whole one ends with a digit's right side and a gap.
        EXPECT_LT(ultima, barra->PanelRects()[1].right - 2) << hora.toStdString();
    }
}

TEST(StatusBarDraw, NothingWhileRedrawIsOff) {
    plat::testing::FakeServices fakes;
    auto barra = sbtest::BarraSimples(100, 21, 1);
    QSignalSpy antes(barra.get(), &StatusBarCtl::BeforeRedraw);
    ctl::PropertyBag bag;
    barra->WriteProperties(bag);  // drawing is off while the settings are written, and on again after
    EXPECT_TRUE(barra->CanRedraw());
    EXPECT_EQ(antes.count(), 0);
}

TEST(StatusBarDraw, VerticalGradientRows) {
    QImage img(20, 24, QImage::Format_RGB32);
    img.fill(Qt::black);
    plat::RasterCanvas dc(img);
    StatusBarCtl::DrawVerticalGradient(dc, kAzul, kBranco, 2, 10, 3, 18);
    EXPECT_EQ(Pixel(img, 2, 3), kAzul);
    EXPECT_EQ(Pixel(img, 11, 18), kBranco);
    EXPECT_EQ(Pixel(img, 2, 2), 0u);
    EXPECT_EQ(Pixel(img, 2, 19), 0u);
    EXPECT_EQ(Pixel(img, 12, 10), 0u);
    EXPECT_EQ(Pixel(img, 1, 10), 0u);
    for (int y = 3; y <= 18; ++y)
        for (int x = 2; x < 12; ++x) ASSERT_EQ(Pixel(img, x, y), Pixel(img, 2, y)) << x << "," << y;
    // Equal bounds: one row in the first colour.
    img.fill(Qt::black);
    StatusBarCtl::DrawVerticalGradient(dc, plat::vbButtonFace, kBranco, 0, 5, 7, 7);
    EXPECT_EQ(Pixel(img, 0, 7), plat::ResolveColor(plat::vbButtonFace));
    EXPECT_EQ(Pixel(img, 0, 6), 0u);
    EXPECT_EQ(Pixel(img, 0, 8), 0u);
}

TEST(StatusBarDraw, PanelGradients) {
    plat::testing::FakeServices fakes;
    struct Caso {
        int gradiente;
        std::vector<std::pair<int, OleColor>> linhas;  // row, colour at column 10
    };
    const Caso casos[] = {
        {0, {{3, kFundo}, {10, kFundo}}},
        {1, {{3, kFundo}, {10, kFundo}}},
        {2, {{2, kFundo}, {3, kAzul}, {17, kAzul}, {18, kFundo}}},
        {3, {{3, kAzul}, {18, kBranco}}},
        {4, {{3, kAzul}, {9, kBranco}, {18, kAzul}}},
        {5, {{3, kAzul}, {10, kBranco}, {18, kAzul}}},
        {6, {{3, kAzul}, {11, kBranco}, {12, kBranco}, {18, kAzul}}},
        {7, {{3, kBranco}, {18, kAzul}}},
        {8, {{3, kFundo}, {10, kFundo}}},
    };
    for (const Caso& c : casos) {
        auto barra = sbtest::BarraSimples(200, 21, 1);
        barra->SetShowGripper(false);
        barra->SetApperance(0);
        barra->SetPanelBckgColor(1, kAzul);
        barra->SetPanelGradient(1, c.gradiente);
        for (const auto& [linha, cor] : c.linhas)
            EXPECT_EQ(Pixel(barra->Image(), 10, linha), cor) << "gradient " << c.gradiente << " row " << linha;
    }
}

TEST(StatusBarDraw, SeparatorsOfEachStyle) {
    plat::testing::FakeServices fakes;
    const OleColor L = sb::AjustarCor(kFundo, 50);
    const OleColor D = sb::AjustarCor(kFundo, -50);
    struct Caso {
        int estilo;
        std::vector<std::tuple<int, int, OleColor>> pontos;
    };
    const Caso casos[] = {
        {1, {{99, 10, D}, {100, 10, L}, {199, 10, D}, {200, 10, L}, {298, 10, D}, {299, 10, L}, {0, 10, kFundo}}},
        {2, {{0, 10, L}, {102, 10, L}, {204, 10, L}, {101, 10, kFundo}}},
        {3, {{89, 1, Cinza(128)}, {90, 1, Cinza(90)}, {91, 1, kBranco}, {99, 10, Cinza(90)}, {108, 19, Cinza(90)}}},
        {4, {{109, 1, Cinza(128)}, {110, 1, Cinza(90)}, {111, 1, kBranco}, {101, 10, Cinza(90)}, {92, 19, Cinza(90)}}},
    };
    for (const Caso& c : casos) {
        auto barra = sbtest::BarraSimples(400, 21, 3);
        barra->SetShowGripper(false);
        barra->SetApperance(c.estilo);
        barra->SetBackColor(kFundo);  // styles 3 and 4 take the parent's colour: a bar without parent keeps it
        barra->SetShowSeperators(true);
        for (const auto& [x, y, cor] : c.pontos)
            EXPECT_EQ(Pixel(barra->Image(), x, y), cor) << "style " << c.estilo << " at " << x << "," << y;
    }
}

TEST(StatusBarDraw, GrippersOfEachStyle) {
    plat::testing::FakeServices fakes;
    const OleColor A = sb::AjustarCor(kFundo, -50);
    const OleColor B = sb::AjustarCor(kFundo, 50);
    const OleColor tinta = RGB(0, 0, 128);
    struct Caso {
        int estilo;
        std::vector<std::tuple<int, int, OleColor>> pontos;
    };
    const Caso casos[] = {
        {0, {{296, 20, A}, {291, 20, A}, {299, 20, B}, {298, 20, B}, {297, 20, B}, {295, 20, kFundo}}},
        {1, {{297, 18, B}, {296, 17, A}, {295, 16, A}, {288, 18, B}, {287, 17, A}}},
        {2, {{299, 20, tinta}, {287, 20, tinta}, {299, 8, tinta}, {285, 20, kFundo}, {286, 20, kFundo}}},
        {3, {{298, 18, Cinza(158)}, {287, 18, Cinza(218)}, {299, 20, kFundo}}},
        {4, {{298, 18, Cinza(158)}, {287, 18, Cinza(218)}}},
        {5, {{299, 20, kFundo}, {296, 20, kFundo}}},
    };
    for (const Caso& c : casos) {
        auto barra = sbtest::BarraSimples(300, 21);
        barra->SetForeColor(tinta);
        barra->SetApperance(c.estilo);
        barra->SetBackColor(kFundo);
        barra->SetShowGripper(true);
        EXPECT_EQ(barra->GripperRect(), (plat::Rect{285, 6, 300, 21}));
        for (const auto& [x, y, cor] : c.pontos)
            EXPECT_EQ(Pixel(barra->Image(), x, y), cor) << "style " << c.estilo << " at " << x << "," << y;
    }
    // With the system's colours the pair is the highlight and the shadow.
    auto barra = sbtest::BarraSimples(300, 21);
    barra->SetApperance(0);
    barra->SetUseWindowsColors(true);
    EXPECT_EQ(Pixel(barra->Image(), 296, 20), plat::SystemColorValue(20));
    EXPECT_EQ(Pixel(barra->Image(), 299, 20), plat::SystemColorValue(16));
}

TEST(StatusBarDraw, PictureWithMagentaHoles) {
    plat::testing::FakeServices fakes;
    QImage figura(16, 16, QImage::Format_RGB32);
    figura.fill(QColor(0, 128, 0));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 8; ++x) figura.setPixel(x, y, qRgb(255, 0, 255));
    struct Caso {
        int alinhamento, xp;
    };
    for (const Caso c : {Caso{0, 5}, Caso{1, 42}, Caso{2, 79}}) {
        auto barra = sbtest::BarraSimples(200, 21, 1);
        barra->SetShowGripper(false);
        barra->SetPanelPicAlignment(1, c.alinhamento);
        barra->SetPanelPicture(1, plat::Picture::FromImage(figura));
        const QImage& img = barra->Image();
        // Top at (21 - 16) / 2 = 2.5, rounded to 2.
        EXPECT_EQ(Pixel(img, c.xp + 8, 2), RGB(0, 128, 0)) << c.alinhamento;
        EXPECT_EQ(Pixel(img, c.xp + 15, 17), RGB(0, 128, 0)) << c.alinhamento;
        EXPECT_NE(Pixel(img, c.xp + 16, 10), RGB(0, 128, 0)) << c.alinhamento;
        EXPECT_NE(Pixel(img, c.xp + 3, 10), RGB(255, 0, 255)) << c.alinhamento;
    }
    // An icon is not drawn.
    auto barra = sbtest::BarraSimples(200, 21, 1);
    const QImage antes = barra->Image();
    QByteArray ico;
    {
        QBuffer buf(&ico);
        buf.open(QIODevice::WriteOnly);
        figura.save(&buf, "ICO");
    }
    barra->SetPanelPicture(1, plat::Picture::FromData(ico));
    EXPECT_EQ(barra->Image(), antes);
}

TEST(StatusBarDraw, BadPictureAlignmentReportsOnceUntilAPropertyChanges) {
    plat::testing::FakeServices fakes;
    auto barra = sbtest::BarraSimples(200, 21, 1);
    QImage figura(8, 8, QImage::Format_RGB32);
    figura.fill(Qt::red);
    barra->SetPanelPicture(1, plat::Picture::FromImage(figura));
    QSignalSpy depois(barra.get(), &StatusBarCtl::AfterRedraw);
    const QString texto = "Error [Chamada de procedimento ou argumento inválido] in procedure 'DrawStatusBar()' at "
                          "Benutzersteuerelement StatusBarCtl";
    fakes.dialogs.ExpectMsgBox(plat::vbOK, texto);
    barra->SetPanelPicAlignment(1, 3);
    EXPECT_EQ(fakes.dialogs.Last().flags, plat::vbOKOnly);
    EXPECT_EQ(depois.count(), 0);
    EXPECT_FALSE(barra->Drawing());
    barra->RefreshAll();
    barra->RefreshAll();
    EXPECT_EQ(fakes.dialogs.Shown().size(), 1u);
    fakes.dialogs.ExpectMsgBox(plat::vbOK, texto);
    barra->SetPanelCaption(1, "outro");  // a change: the next failing drawing reports again
    barra->RefreshAll();
    EXPECT_EQ(fakes.dialogs.Shown().size(), 2u);
}

TEST(StatusBarDraw, TiledBackground) {
    plat::testing::FakeServices fakes;
    QImage ladrilho(8, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) ladrilho.setPixel(x, y, qRgb(x * 30, y * 30, 7));
    auto barra = sbtest::BarraSimples(45, 21);
    barra->SetShowGripper(false);
    barra->SetBackgroundPicture(plat::Picture::FromImage(ladrilho));
    const QImage& img = barra->Image();
    for (int y = 0; y < 21; ++y)
        for (int x = 0; x < 45; ++x) ASSERT_EQ(img.pixel(x, y), ladrilho.pixel(x % 8, y % 8)) << x << "," << y;
    // A tile taller than the bar is cut to the bar's height.
    auto baixa = sbtest::BarraSimples(20, 5);
    baixa->SetShowGripper(false);
    baixa->SetBackgroundPicture(plat::Picture::FromImage(ladrilho));
    EXPECT_EQ(baixa->Image().pixel(9, 4), ladrilho.pixel(1, 4));
}

TEST(StatusBarDraw, EachEdgeValue) {
    plat::testing::FakeServices fakes;
    for (int borda : {0, 2, 4, 5, 6, 9, 10}) {
        for (bool interna : {false, true}) {
            auto semBorda = sbtest::BarraSimples(200, 21, 1);
            semBorda->SetShowGripper(false);
            QImage esperado = semBorda->Image();
            plat::RasterCanvas dc(esperado);
            plat::Rect R{3, 3, 97, 20};
            if (interna) R.Inflate(-2, -2);
            dc.DrawEdge(R, static_cast<unsigned>(borda), plat::BF_TOPLEFT);
            dc.DrawEdge(R, static_cast<unsigned>(borda), plat::BF_BOTTOMRIGHT);

            auto barra = sbtest::BarraSimples(200, 21, 1);
            barra->SetShowGripper(false);
            barra->SetPanelEdgeSpacing(1, 2);
            if (interna)
                barra->SetPanelEdgeInner(1, borda);
            else
                barra->SetPanelEdgeOuter(1, borda);
            barra->RefreshAll();
            EXPECT_EQ(barra->Image(), esperado) << "edge " << borda << (interna ? " inner" : " outer");
        }
    }
}

TEST(StatusBarDraw, DisabledCaptionsInTheirOwnColour) {
    plat::testing::FakeServices fakes;
    auto barra = sbtest::BarraSimples(200, 21, 2);
    barra->SetForeColorDisabled(RGB(255, 0, 0));
    barra->SetPanelCaption(2, "WWWW");
    barra->SetPanelEnabled(2, false);
    auto conta = [&](OleColor cor) {
        int n = 0;
        for (int y = 0; y < 21; ++y)
            for (int x = 100; x < 200; ++x) n += Pixel(barra->Image(), x, y) == cor;
        return n;
    };
    EXPECT_GT(conta(RGB(255, 0, 0)), 0);
    barra->SetPanelEnabled(2, true);
    barra->RefreshAll();
    EXPECT_EQ(conta(RGB(255, 0, 0)), 0);
    EXPECT_GT(conta(RGB(0, 0, 0)), 0);
}

TEST(StatusBarDraw, HostControlPlacedByItsTag) {
    plat::testing::FakeServices fakes;
    auto barra = sbtest::BarraSimples(300, 21, 2);
    auto* caixa = new QWidget(barra.get());
    caixa->setGeometry(0, 4, 10, 12);
    caixa->setProperty("Tag", QStringLiteral("### 02 05   +"));
    auto* outro = new QWidget(barra.get());
    outro->setGeometry(1, 1, 5, 5);
    outro->setProperty("Tag", QStringLiteral("### 02 05     "));  // 14 characters: not placed
    barra->RefreshAll();
    // Caption left 102: (102 + 3) x 15 + 5 twips = 105.3 pixels; width 192 x 15 - 1580 twips = 86.7 pixels.
    EXPECT_EQ(caixa->x(), 105);
    EXPECT_EQ(caixa->y(), 4);
    EXPECT_EQ(caixa->width(), 87);
    EXPECT_EQ(outro->x(), 1);
    barra->SetPanelVisible(2, false);
    EXPECT_TRUE(caixa->isHidden());
    barra->SetPanelVisible(2, true);
    EXPECT_FALSE(caixa->isHidden());
}

TEST(StatusBarDraw, InvisiblePanelsTakeNoRoomAndKeepTheirRectangles) {
    plat::testing::FakeServices fakes;
    auto barra = sbtest::BarraSimples(300, 21, 2);
    const plat::Rect antigo = barra->PanelRects()[0];
    barra->SetPanelVisible(1, false);
    EXPECT_EQ(barra->PanelRects()[0], antigo);
    EXPECT_EQ(barra->Panel(2).ClientLeft, 0);
}

TEST(StatusBarLayout, SpringsShareTheFreeWidth) {
    using sb::PainelMedidas;
    auto mola = [](int minima) {
        PainelMedidas p;
        p.visivel = true;
        p.tipo = sb::SpringSize;
        p.largura = 1;
        p.larguraMinima = minima;
        return p;
    };
    sb::BarraMedidas barra{405, 21, 1, false, 13, 50};
    auto l = sb::CalcularLayout(barra, {mola(0), mola(300)});
    EXPECT_EQ(l.paineis[0].largura, 200);
    EXPECT_EQ(l.paineis[1].largura, 300);
    EXPECT_EQ(l.paineis[1].xi, 200);
    // No free width: the springs take their minimum widths.
    barra.largura = 3;
    l = sb::CalcularLayout(barra, {mola(7), mola(0)});
    EXPECT_EQ(l.paineis[0].largura, 7);
    EXPECT_EQ(l.paineis[1].largura, 0);
    // The gripper keeps 17 pixels; a size-to-contents panel is its text and picture plus 12.
    PainelMedidas autom;
    autom.visivel = true;
    autom.tipo = sb::AutoSize;
    autom.larguraTexto = 30;
    autom.larguraFigura = 16;
    barra = {200, 21, 2, true, 13, 50};
    l = sb::CalcularLayout(barra, {autom, mola(0)});
    EXPECT_EQ(l.paineis[0].largura, 58);
    EXPECT_EQ(l.paineis[1].largura, 200 - (58 + 17));
    EXPECT_EQ(l.paineis[1].xi, 60);  // style 2 moves every panel 2 pixels on
    EXPECT_EQ(l.paineis[1].x, 62);
    EXPECT_EQ(l.topo, 1);
    EXPECT_EQ(l.fundo, 20);
}

TEST(StatusBarDraw, CaptionUpdateRepaintsThePanelAsAFullRedraw) {
    plat::testing::FakeServices fakes;
    struct Caso {
        int estilo;
        int gradiente;
        int bordaInterna;
    };
    const Caso casos[] = {
        {0, sb::GradientTopBottom, 0},      {1, sb::GradientTopBottom, 0},     {0, sb::GradientTopHalfBottom, 0},
        {1, sb::GradientBottomTop, sb::EdgeSunkenLight}, {0, sb::GradientTransparent, 0},
        {1, sb::GradientTopTwoThirdsBottom, 0},
    };
    for (const Caso& c : casos) {
        auto barra = sbtest::BarraSimples(300, 21, 2, 120);
        barra->SetShowGripper(false);
        barra->SetApperance(c.estilo);
        barra->SetPanelBckgColor(1, kAzul);
        barra->SetPanelGradient(1, c.gradiente);
        barra->SetPanelEdgeInner(1, c.bordaInterna);
        // The old caption wiped by the panel's own pattern alone, with no new caption drawn over it.
        barra->SetPanelCaption(1, "WWWWWW");
        barra->SetPanelCaption(1, "");
        const QImage atualizada = barra->Image().copy();
        barra->RefreshAll();
        const QImage inteira = barra->Image();
        for (int y = 0; y < inteira.height(); ++y)
            for (int x = 0; x < 120; ++x)
                ASSERT_EQ(Pixel(atualizada, x, y), Pixel(inteira, x, y))
                    << "style " << c.estilo << " gradient " << c.gradiente << " at " << x << "," << y;
    }
}

// In the slanted styles the caption repaint stretches a column half the panel's height in, which a caption as wide
// as its panel (the clock's, centred) covers: each new caption must still go over the panel's own pattern.
TEST(StatusBarDraw, AWideCaptionUpdateInTheSlantedStylesRepaintsThePattern) {
    plat::testing::FakeServices fakes;
    for (const int estilo : {3, 4}) {
        auto barra = sbtest::BarraSimples(300, 21, 2, 60);
        barra->SetShowGripper(false);
        barra->SetApperance(estilo);
        barra->SetTextAlignment(1, plat::DT_CENTER);
        barra->SetPanelCaption(1, "WWWWWWWWWWWW");
        barra->SetPanelCaption(1, "WWWWWWWWWWWV");
        barra->SetPanelCaption(1, "");
        const QImage atualizada = barra->Image().copy();
        barra->RefreshAll();
        const QImage inteira = barra->Image();
        // The middle of the panel: its left end keeps what lies left of the repainted rectangle.
        const plat::Rect r = barra->PanelRects()[0];
        for (int y = 0; y < inteira.height(); ++y)
            for (int x = r.left + 20; x < r.right - 10; ++x)
                ASSERT_EQ(Pixel(atualizada, x, y), Pixel(inteira, x, y)) << "style " << estilo << " at " << x << "," << y;
    }
}
