// The status bar's methods and setters: inserting and deleting panels, the caption update, ignored values,
// the parent's colour in styles 3 and 4 and the change notifications.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "statusbar/tests/BarraCacaPalavras.h"
#include "testing/Fakes.h"

using sb::StatusBarCtl;

namespace {

// Panels told apart by their captions "1", "2", ...
std::unique_ptr<StatusBarCtl> BarraNumerada(int n) {
    auto barra = sbtest::BarraSimples(400, 21);
    for (int i = 1; i <= n; ++i) {
        barra->InsertPanel(i - 1);
        barra->SetPanelCaption(i, QString::number(i));
    }
    return barra;
}

QStringList Legendas(const StatusBarCtl& barra) {
    QStringList out;
    for (int i = 1; i <= barra.NumberOfPanels(); ++i) out << barra.PanelCaption(i);
    return out;
}

}  // namespace

TEST(StatusBarPanels, InsertPlacesTheNewPanelAfterTheGivenOne) {
    plat::testing::FakeServices fakes;
    struct Caso {
        int antes, depois;
        QStringList esperado;
    };
    const Caso casos[] = {
        {0, 0, {""}},
        {3, 0, {"", "1", "2", "3"}},
        {3, 1, {"1", "", "2", "3"}},
        {3, 3, {"1", "2", "3", ""}},
        {3, 7, {"1", "2", "3"}},  // out of range: nothing changes
    };
    for (const Caso& c : casos) {
        auto barra = BarraNumerada(c.antes);
        QSignalSpy mudou(barra.get(), &ctl::UserControl::PropertyChanged);
        const int n = barra->InsertPanel(c.depois);
        EXPECT_EQ(n, c.esperado.size()) << c.antes << " " << c.depois;
        EXPECT_EQ(Legendas(*barra), c.esperado) << c.antes << " " << c.depois;
        if (n > c.antes) {
            const int novo = c.depois + 1;
            EXPECT_EQ(barra->PanelWidth(novo), 100);
            EXPECT_TRUE(barra->PanelEnabled(novo));
            EXPECT_TRUE(barra->PanelVisible(novo));
            EXPECT_EQ(barra->PanelType(novo), sb::FixedSize);
            EXPECT_EQ(barra->PanelMinWidth(novo), 0);
            ASSERT_EQ(mudou.count(), 1);
            EXPECT_EQ(mudou[0][0].toString(), "NumberOfPanels");
        }
    }
}

TEST(StatusBarPanels, DeleteRemovesThePanelOrTheLastOne) {
    plat::testing::FakeServices fakes;
    struct Caso {
        int antes, apagar;
        QStringList esperado;
    };
    const Caso casos[] = {
        {3, 2, {"1", "3"}}, {3, 1, {"2", "3"}}, {3, 3, {"1", "2"}}, {3, 9, {"1", "2"}},
        {1, 1, {}},         {0, 1, {}},         {3, 0, {"1", "2", "3"}},
    };
    for (const Caso& c : casos) {
        auto barra = BarraNumerada(c.antes);
        barra->DeletePanel(c.apagar);
        EXPECT_EQ(Legendas(*barra), c.esperado) << c.antes << " " << c.apagar;
        EXPECT_EQ(barra->NumberOfPanels(), c.esperado.size());
    }
}

TEST(StatusBarPanels, CaptionUpdateTakesTheFastPathWithoutABackgroundPicture) {
    plat::testing::FakeServices fakes;
    auto barra = BarraNumerada(2);
    QSignalSpy antes(barra.get(), &StatusBarCtl::BeforeRedraw);
    QSignalSpy depois(barra.get(), &StatusBarCtl::AfterRedraw);
    QSignalSpy mudou(barra.get(), &ctl::UserControl::PropertyChanged);

    barra->SetPanelCaption(1, "1");  // the same text: nothing at all
    const QImage semMudanca = barra->Image();
    EXPECT_EQ(mudou.count(), 0);
    barra->SetPanelCaption(1, "novo");
    EXPECT_EQ(barra->PanelCaption(1), "novo");
    EXPECT_EQ(antes.count(), 0);
    EXPECT_EQ(depois.count(), 0);
    ASSERT_EQ(mudou.count(), 1);
    EXPECT_EQ(mudou[0][0].toString(), "pText");
    // Only panel 1's caption area changed.
    const QImage agora = barra->Image();
    for (int x = barra->Panel(2).ClientLeft; x < agora.width(); ++x)
        for (int y = 0; y < agora.height(); ++y) ASSERT_EQ(agora.pixel(x, y), semMudanca.pixel(x, y)) << x << "," << y;

    for (int fora : {0, 3}) {
        barra->SetPanelCaption(fora, "x");
        EXPECT_EQ(barra->PanelCaption(fora), "");
    }
    EXPECT_EQ(mudou.count(), 1);
    EXPECT_EQ(Legendas(*barra), (QStringList{"novo", "2"}));
}

TEST(StatusBarPanels, CaptionUpdateRedrawsTheWholeBarOverABackgroundPicture) {
    plat::testing::FakeServices fakes;
    auto barra = BarraNumerada(2);
    QImage ladrilho(8, 8, QImage::Format_RGB32);
    ladrilho.fill(Qt::darkCyan);
    barra->SetBackgroundPicture(plat::Picture::FromImage(ladrilho));
    QSignalSpy antes(barra.get(), &StatusBarCtl::BeforeRedraw);
    QSignalSpy depois(barra.get(), &StatusBarCtl::AfterRedraw);
    barra->SetPanelCaption(2, "outro");
    EXPECT_EQ(antes.count(), 1);
    EXPECT_EQ(depois.count(), 1);
    EXPECT_EQ(barra->PanelCaption(2), "outro");
}

TEST(StatusBarPanels, WidthsBelowOneAreIgnored) {
    plat::testing::FakeServices fakes;
    auto barra = BarraNumerada(1);
    barra->SetPanelMinWidth(1, 30);
    QSignalSpy mudou(barra.get(), &ctl::UserControl::PropertyChanged);
    QSignalSpy antes(barra.get(), &StatusBarCtl::BeforeRedraw);
    for (int v : {0, -5}) {
        barra->SetPanelWidth(1, v);
        barra->SetPanelMinWidth(1, v);
    }
    EXPECT_EQ(barra->PanelWidth(1), 100);
    EXPECT_EQ(barra->PanelMinWidth(1), 30);
    EXPECT_EQ(mudou.count(), 0);
    EXPECT_EQ(antes.count(), 0);
    barra->SetPanelWidth(1, 1);
    EXPECT_EQ(barra->PanelWidth(1), 1);
}

TEST(StatusBarPanels, StylesThreeAndFourKeepTheParentsColour) {
    plat::testing::FakeServices fakes;
    QWidget janela;
    QPalette pal = janela.palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    janela.setPalette(pal);
    StatusBarCtl barra(&janela);
    barra.InitProperties();
    barra.SetBackColor(plat::RGB(0, 0, 255));
    barra.SetApperance(3);
    EXPECT_EQ(barra.BackColor(), plat::RGB(192, 192, 192));
    barra.SetBackColor(plat::RGB(255, 0, 0));
    EXPECT_EQ(barra.BackColor(), plat::RGB(192, 192, 192));
    barra.SetApperance(1);
    barra.SetBackColor(plat::RGB(255, 0, 0));
    EXPECT_EQ(barra.BackColor(), plat::RGB(255, 0, 0));
}

TEST(StatusBarPanels, OutOfRangePanelsChangeNothingAndReadANewPanel) {
    plat::testing::FakeServices fakes;
    auto barra = BarraNumerada(1);
    QSignalSpy mudou(barra.get(), &ctl::UserControl::PropertyChanged);
    barra->SetPanelWidth(2, 50);
    barra->SetPanelType(0, sb::TimePanel);
    barra->SetPanelEnabled(5, false);
    barra->SetPanelTag(-1, 7);
    EXPECT_EQ(mudou.count(), 0);
    EXPECT_EQ(barra->PanelWidth(2), 100);
    EXPECT_TRUE(barra->PanelEnabled(5));
    EXPECT_EQ(barra->PanelType(0), sb::FixedSize);
}

TEST(StatusBarPanels, EachSetterSendsItsNotification) {
    plat::testing::FakeServices fakes;
    auto barra = BarraNumerada(1);
    QSignalSpy mudou(barra.get(), &ctl::UserControl::PropertyChanged);
    const std::pair<std::function<void()>, QString> casos[] = {
        {[&] { barra->SetBackColor(1); }, "BackColor"},
        {[&] { barra->SetForeColor(1); }, "ForeColor"},
        {[&] { barra->SetPanelWidth(1, 40); }, "PWidth"},
        {[&] { barra->SetPanelMinWidth(1, 40); }, "PMinWidth"},
        {[&] { barra->SetPanelToolTipText(1, "t"); }, "pTTText"},
        {[&] { barra->SetPanelPicture(1, {}); }, "PanelPicture"},
        {[&] { barra->SetPanelEnabled(1, false); }, "pEnabled"},
        {[&] { barra->SetPanelVisible(1, true); }, "pVisible"},
        {[&] { barra->SetMaskColor(1); }, "MaskColor"},
        {[&] { barra->SetFont(plat::Font{}); }, "Font"},
        {[&] { barra->SetShowGripper(false); }, "ShowGripper"},
        {[&] { barra->SetShowSeperators(true); }, "ShowSeperators"},
        {[&] { barra->SetForeColorDisabled(1); }, "ForeColorDissabled"},
        {[&] { barra->SetPanelType(1, 0); }, "pType"},
        {[&] { barra->SetTextAlignment(1, 1); }, "pTextAlignment"},
        {[&] { barra->SetPanelPicAlignment(1, 1); }, "pPAlignment"},
        {[&] { barra->SetPanelBckgColor(1, 1); }, "pBckgColor"},
        {[&] { barra->SetPanelGradient(1, 2); }, "pGradient"},
        {[&] { barra->SetPanelEdgeSpacing(1, 2); }, "pEdgeSpacing"},
        {[&] { barra->SetPanelEdgeInner(1, 2); }, "pEdgeInner"},
        {[&] { barra->SetPanelEdgeOuter(1, 2); }, "pEdgeOuter"},
        {[&] { barra->SetApperance(2); }, "Apperance"},
        {[&] { barra->SetUseWindowsColors(true); }, "UseWindowsColors"},
        {[&] { barra->SetShowTopLine(true); }, "TopLine"},
        {[&] { barra->SetPanelTag(1, "x"); }, "pTag"},
        {[&] { barra->SetBackgroundPicture({}); }, "BckGrndPic"},
        {[&] { barra->SetPanelTextBold(1, true); }, "pTextBold"},
    };
    for (const auto& [definir, nome] : casos) {
        mudou.clear();
        definir();
        ASSERT_EQ(mudou.count(), 1) << nome.toStdString();
        EXPECT_EQ(mudou[0][0].toString(), nome);
    }
}

TEST(StatusBarPanels, GripperSwitchKeepsTheParentWindow) {
    plat::testing::FakeServices fakes;
    QWidget janela;
    StatusBarCtl barra(&janela);
    barra.InitProperties();
    barra.SetShowGripper(true);
    EXPECT_EQ(barra.ParentForm(), &janela);
    EXPECT_FALSE(StatusBarCtl::PropertyDescription("ShowGripper").isEmpty());
}

TEST(StatusBarPanels, AHiddenPanelsCaptionDrawsNothing) {
    plat::testing::FakeServices fakes;
    auto barra = BarraNumerada(2);
    barra->SetPanelVisible(1, false);  // panel 2 now lies where panel 1 was
    const QImage antes = barra->Image();
    barra->SetPanelCaption(1, "escondido");
    EXPECT_EQ(barra->PanelCaption(1), "escondido");
    EXPECT_EQ(barra->Image(), antes);
}
