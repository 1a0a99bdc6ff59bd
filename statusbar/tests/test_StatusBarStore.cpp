// The status bar's stored settings: keys written or left out, reading back, the word-search bar, a missing
// key and a value of the wrong type.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "statusbar/tests/BarraCacaPalavras.h"
#include "testing/Fakes.h"

using sb::StatusBarCtl;

namespace {

QStringList Chaves(const ctl::PropertyBag& bag) {
    QStringList out;
    for (const auto& [k, v] : bag.Entries()) out << k;
    return out;
}

}  // namespace

TEST(StatusBarStore, DefaultsAreLeftOutAndReadBackTheSame) {
    plat::testing::FakeServices fakes;
    auto barra = sbtest::BarraSimples(300, 21, 2);
    barra->SetShowTopLine(true);
    barra->SetPanelMinWidth(1, 10);
    barra->SetPanelMinWidth(2, 10);
    ctl::PropertyBag bag;
    barra->WriteProperties(bag);
    const QStringList chaves = Chaves(bag);
    for (const char* ausente : {"Apperance", "UseWindowsColors", "TopLine", "pEnabled1", "pVisible1", "pTextBold1",
                                "pTag1", "PMinWidth1", "pTag2"})
        EXPECT_FALSE(chaves.contains(ausente)) << ausente;
    const QStringList ordem = {"BackColor", "ForeColor", "ForeColorDissabled", "MaskColor", "Font", "ShowGripper",
                               "ShowSeperators", "BckGrndPic", "NumberOfPanels", "PWidth1", "pTTText1", "pType1",
                               "pText1", "pTextAlignment1", "PanelPicture1", "PanelPicAlignment1", "pBckgColor1",
                               "pGradient1", "pEdgeSpacing1", "pEdgeInner1", "pEdgeOuter1", "PWidth2"};
    EXPECT_EQ(chaves.mid(0, ordem.size()), ordem);

    StatusBarCtl lida;
    lida.resize(300, 21);
    lida.ReadProperties(bag);
    EXPECT_EQ(lida.Apperance(), 1);
    EXPECT_FALSE(lida.UseWindowsColors());
    EXPECT_TRUE(lida.ShowTopLine());
    EXPECT_EQ(lida.NumberOfPanels(), 2);
    EXPECT_EQ(lida.PanelMinWidth(1), 10);
    EXPECT_TRUE(lida.PanelEnabled(2));
    EXPECT_EQ(lida.Image(), barra->Image());
}

TEST(StatusBarStore, EveryValueSurvivesTheRoundTrip) {
    plat::testing::FakeServices fakes;
    auto barra = sbtest::BarraSimples(300, 21, 1);
    QImage figura(6, 5, QImage::Format_RGB32);
    figura.fill(QColor(10, 20, 30));
    barra->SetApperance(2);
    barra->SetUseWindowsColors(true);
    barra->SetShowGripper(false);
    barra->SetFont(plat::Font{QStringLiteral("Tahoma"), 10, true});
    barra->SetBackgroundPicture(plat::Picture::FromImage(figura));
    barra->SetPanelEnabled(1, false);
    barra->SetPanelTextBold(1, true);
    barra->SetPanelTag(1, 42);
    barra->SetPanelType(1, sb::DatePanel);
    barra->SetPanelToolTipText(1, "dica");
    barra->SetPanelPicture(1, plat::Picture::FromImage(figura));
    barra->SetPanelPicAlignment(1, 2);
    barra->SetPanelGradient(1, 5);
    barra->SetPanelEdgeSpacing(1, 3);
    barra->SetPanelEdgeInner(1, 9);
    barra->SetPanelEdgeOuter(1, 6);
    barra->SetPanelBckgColor(1, 0x80000005);
    ctl::PropertyBag bag;
    barra->WriteProperties(bag);
    StatusBarCtl lida;
    lida.ReadProperties(bag);
    EXPECT_EQ(lida.Apperance(), 2);
    EXPECT_TRUE(lida.UseWindowsColors());
    EXPECT_FALSE(lida.ShowGripper());
    EXPECT_EQ(lida.Font().name, "Tahoma");
    EXPECT_EQ(lida.BackgroundPicture().Image(), barra->BackgroundPicture().Image());
    EXPECT_FALSE(lida.PanelEnabled(1));
    EXPECT_TRUE(lida.PanelTextBold(1));
    EXPECT_EQ(lida.PanelTag(1).toInt(), 42);
    EXPECT_EQ(lida.PanelType(1), sb::DatePanel);
    EXPECT_EQ(lida.PanelToolTipText(1), "dica");
    EXPECT_EQ(lida.PanelPicture(1).Image(), figura);
    EXPECT_EQ(lida.PanelPicAlignment(1), 2);
    EXPECT_EQ(lida.PanelGradient(1), 5);
    EXPECT_EQ(lida.PanelEdgeSpacing(1), 3);
    EXPECT_EQ(lida.PanelEdgeInner(1), 9);
    EXPECT_EQ(lida.PanelEdgeOuter(1), 6);
    EXPECT_EQ(lida.PanelBckgColor(1), 0x80000005u);
}

TEST(StatusBarStore, WordSearchBarReadsBack) {
    plat::testing::FakeServices fakes;
    auto barra = sbtest::BarraCacaPalavras();
    EXPECT_EQ(barra->BackColor(), 0x8000000Fu);
    EXPECT_EQ(barra->ForeColor(), 0x80000012u);
    EXPECT_EQ(barra->ForeColorDisabled(), 0x80000011u);
    EXPECT_EQ(barra->MaskColor(), 0x00FF00FFu);
    EXPECT_EQ(barra->Font().name, "MS Sans Serif");
    EXPECT_FALSE(barra->ShowGripper());
    EXPECT_FALSE(barra->ShowSeperators());
    EXPECT_TRUE(barra->UseWindowsColors());
    EXPECT_FALSE(barra->ShowTopLine());
    EXPECT_EQ(barra->Apperance(), 1);
    ASSERT_EQ(barra->NumberOfPanels(), 2);
    EXPECT_EQ(barra->PanelType(1), sb::SpringSize);
    EXPECT_EQ(barra->PanelMinWidth(1), 0);  // a stored 0 stays, though the setter ignores it
    EXPECT_EQ(barra->PanelEdgeOuter(1), sb::EdgeSunkenLight);
    EXPECT_EQ(barra->PanelType(2), sb::TimePanel);
    EXPECT_EQ(barra->PanelWidth(2), 56);
    EXPECT_EQ(barra->PanelMinWidth(2), 100);
    EXPECT_EQ(barra->TextAlignment(2), sb::AlignCenter);
    EXPECT_TRUE(barra->PanelEnabled(1) && barra->PanelVisible(1) && barra->PanelEnabled(2));
    EXPECT_TRUE(barra->CanRedraw());
}

TEST(StatusBarStore, MissingGlobalKeysTakeTheirReadDefaults) {
    plat::testing::FakeServices fakes;
    StatusBarCtl nova;
    nova.InitProperties();
    EXPECT_TRUE(nova.ShowGripper());
    EXPECT_FALSE(nova.ShowSeperators());
    EXPECT_FALSE(nova.ShowTopLine());
    EXPECT_EQ(nova.NumberOfPanels(), 0);

    StatusBarCtl lida;
    QSignalSpy mudou(&lida, &ctl::UserControl::PropertyChanged);
    lida.ReadProperties(ctl::PropertyBag{});
    EXPECT_TRUE(lida.ShowGripper());
    EXPECT_TRUE(lida.ShowSeperators());
    EXPECT_TRUE(lida.ShowTopLine());
    EXPECT_EQ(lida.MaskColor(), 0x00FF00FFu);
    // The colours and switches read through their setters send their notifications.
    QStringList nomes;
    for (const auto& args : mudou) nomes << args[0].toString();
    EXPECT_EQ(nomes, (QStringList{"BackColor", "ForeColor", "ForeColorDissabled", "MaskColor", "ShowGripper",
                                  "ShowSeperators"}));
}

TEST(StatusBarStore, AMissingPanelKeyEndsTheReadingAndTheBarShowsWhatWasRead) {
    plat::testing::FakeServices fakes;
    ctl::PropertyBag bag = sbtest::PropriedadesCacaPalavras();
    bag.Remove("pText2");
    StatusBarCtl barra;
    barra.resize(627, 21);
    QSignalSpy depois(&barra, &StatusBarCtl::AfterRedraw);
    barra.ReadProperties(bag);
    EXPECT_TRUE(fakes.dialogs.Shown().empty());
    EXPECT_EQ(barra.NumberOfPanels(), 2);
    EXPECT_EQ(barra.PanelType(2), sb::TimePanel);  // read before the missing key
    EXPECT_EQ(barra.TextAlignment(2), sb::AlignLeft);  // after it: never read
    EXPECT_TRUE(barra.CanRedraw());
    EXPECT_EQ(depois.count(), 1);
}

TEST(StatusBarStore, AWrongTypedValueIsReported) {
    plat::testing::FakeServices fakes;
    struct Caso {
        QString chave;
        QVariant valor;
    };
    const Caso casos[] = {
        {"PWidth1", QStringLiteral("largo")},
        {"Font", 12},
        {"PanelPicture2", QStringLiteral("figura")},
        {"BckGrndPic", QByteArray("nao e PNG")},
    };
    for (const Caso& c : casos) {
        ctl::PropertyBag bag = sbtest::PropriedadesCacaPalavras();
        bag.WriteProperty(c.chave, c.valor);
        fakes.dialogs.ExpectMsgBox(plat::vbOK);
        StatusBarCtl barra;
        barra.ReadProperties(bag);
        const plat::testing::Prompt& p = fakes.dialogs.Last();
        EXPECT_TRUE(p.text.startsWith("Error [")) << p.text.toStdString();
        EXPECT_TRUE(p.text.endsWith("] in 'UserControl_ReadProperties()', Modul 'StatusBarCtl'"));
        EXPECT_EQ(p.title, " Fehler ");
        EXPECT_EQ(plat::MsgBoxIcon(p.flags), plat::vbExclamation);
        EXPECT_TRUE(barra.CanRedraw());
    }
}
