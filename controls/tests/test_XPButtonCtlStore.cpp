// The persisted settings: the property bag, a new instance, a stored instance, change marks and template copies.
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "controls/PropertyBag.h"
#include "controls/XPButtonCtl.h"
#include "testing/Fakes.h"

using ctl::PropertyBag;
using ctl::XPButtonCtl;
using plat::RGB;

TEST(PropertyBag, ReadsWithMissingDefaultsAndKeepsWrittenOrder) {
    PropertyBag bag{{"BTYPE", 5}, {"TX", QStringLiteral("&OK")}};
    EXPECT_EQ(bag.Read<int>("btype", 2), 5);  // keys compare without case
    EXPECT_EQ(bag.Read<int>("COLTYPE", 1), 1);
    EXPECT_EQ(bag.Read<QString>("TX", ""), "&OK");
    EXPECT_EQ(bag.Read<int>("TX", 7), 7);  // a value that does not convert reads as missing

    bag.WriteProperty("BTYPE", 3);  // rewriting keeps the place
    bag.WriteProperty("ENAB", true);
    ASSERT_EQ(bag.Entries().size(), 3u);
    EXPECT_EQ(bag.Entries()[0].first, "BTYPE");
    EXPECT_EQ(bag.Entries()[0].second.toInt(), 3);
    EXPECT_EQ(bag.Entries()[2].first, "ENAB");
}

TEST(PropertyBag, AValueEqualToItsDefaultIsNotStored) {
    PropertyBag bag;
    bag.WriteProperty("ImageIndex", 4, 0);
    EXPECT_TRUE(bag.Contains("ImageIndex"));
    bag.WriteProperty("ImageIndex", 0, 0);
    EXPECT_FALSE(bag.Contains("ImageIndex"));
    EXPECT_TRUE(bag.IsEmpty());
}

class XPButtonStore : public ::testing::Test {
protected:
    plat::testing::FakeServices fakes;
};

TEST_F(XPButtonStore, NewInstanceDefaults) {
    XPButtonCtl btn(nullptr, "btnOK");
    EXPECT_EQ(btn.Caption(), "btnOK");
    EXPECT_EQ(btn.ButtonType(), 3);
    EXPECT_EQ(btn.ColorScheme(), 1);
    EXPECT_EQ(btn.BackColor(), RGB(255, 255, 255));
    EXPECT_EQ(btn.BackOver(), RGB(255, 255, 255));
    EXPECT_EQ(btn.ForeColor(), plat::SystemColorValue(18));
    EXPECT_EQ(btn.ForeOver(), RGB(0, 0, 255));
    EXPECT_EQ(btn.MaskColor(), RGB(192, 192, 192));
    EXPECT_TRUE(btn.Enabled());
    EXPECT_TRUE(btn.ShowFocusRect());
    EXPECT_TRUE(btn.UseMaskColor());
    EXPECT_EQ(XPButtonCtl::Version(), "2.0.6");
    EXPECT_EQ(btn.size(), QSize(116, 33));
    PropertyBag bag;
    btn.WriteProperties(bag);
    EXPECT_TRUE(bag.Read<bool>("HAND", false));
}

TEST_F(XPButtonStore, StoredInstanceWithoutKeysTakesTheStoredDefaults) {
    XPButtonCtl btn(nullptr, "btnOK");
    btn.ReadProperties(PropertyBag{{"FCOL", static_cast<qint64>(RGB(0, 0, 128))}});
    EXPECT_EQ(btn.ButtonType(), 2);  // a new instance is 3
    EXPECT_EQ(btn.Caption(), "");
    EXPECT_EQ(btn.BackColor(), plat::SystemColorValue(15));  // a new instance is white
    EXPECT_EQ(btn.BackOver(), btn.BackColor());
    EXPECT_EQ(btn.ForeColor(), RGB(0, 0, 128));
    EXPECT_EQ(btn.ForeOver(), RGB(0, 0, 128));  // the ForeColor just read
    EXPECT_EQ(btn.MaskColor(), RGB(192, 192, 192));
    EXPECT_EQ(btn.ColorScheme(), 1);
    EXPECT_TRUE(btn.Enabled());
    EXPECT_FALSE(btn.CheckBoxBehaviour());
    EXPECT_EQ(btn.ImageIndex(), 0);
    PropertyBag bag;
    btn.WriteProperties(bag);
    EXPECT_FALSE(bag.Read<bool>("HAND", true));
}

TEST_F(XPButtonStore, WritesEveryKeyInOrderAndImageIndexOnlyWhenSet) {
    XPButtonCtl btn(nullptr, "btnOK");
    PropertyBag bag;
    btn.WriteProperties(bag);
    QStringList keys;
    for (const auto& [key, value] : bag.Entries()) keys << key;
    EXPECT_EQ(keys.join(','), "BTYPE,TX,ENAB,FONT,COLTYPE,FOCUSR,BCOL,BCOLO,FCOL,FCOLO,MCOL,MPTR,MICON,PICN,PICH,"
                              "UMCOL,SOFT,PICPOS,NGREY,FX,HAND,CHECK,VALUE");
    btn.SetImageIndex(3);
    btn.WriteProperties(bag);
    EXPECT_EQ(bag.Read<int>("ImageIndex", 0), 3);
}

// A control array element made from a template takes every setting of the template.
TEST_F(XPButtonStore, ElementMadeFromATemplateCopiesItsSettings) {
    XPButtonCtl model(nullptr, "btnNum");
    model.SetButtonType(2);
    model.SetCaption("");
    model.SetFont(plat::Font{"Times New Roman", 20.25, true});
    model.SetShowFocusRect(false);
    model.SetForeOver(RGB(0, 0, 255));
    model.SetColorScheme(2);
    model.SetPictureOver(plat::Picture::FromImage(QImage(4, 4, QImage::Format_RGB32)));
    PropertyBag bag;
    model.WriteProperties(bag);

    XPButtonCtl copy(nullptr, "btnNum");
    copy.ReadProperties(bag);
    EXPECT_EQ(copy.ButtonType(), 2);
    EXPECT_EQ(copy.Caption(), "");
    EXPECT_EQ(copy.Font(), (plat::Font{"Times New Roman", 20.25, true}));
    EXPECT_FALSE(copy.ShowFocusRect());
    EXPECT_EQ(copy.ColorScheme(), 2);
    EXPECT_EQ(copy.ForeOver(), RGB(0, 0, 255));
    EXPECT_FALSE(copy.PictureOver().IsNull());  // read back from its stored key
    EXPECT_EQ(copy.FontSize(), 20);
}

TEST_F(XPButtonStore, SettersMarkTheirStoredKeys) {
    XPButtonCtl btn(nullptr, "btnOK");
    QSignalSpy marks(&btn, &XPButtonCtl::PropertyChanged);
    const plat::Picture pic = plat::Picture::FromImage(QImage(2, 2, QImage::Format_RGB32));
    btn.SetBackColor(1);
    btn.SetBackOver(1);
    btn.SetForeColor(1);
    btn.SetForeOver(1);
    btn.SetMaskColor(1);
    btn.SetButtonType(4);
    btn.SetCaption("x");
    btn.SetEnabled(true);
    btn.SetFont(plat::Font{});
    btn.SetColorScheme(1);
    btn.SetShowFocusRect(true);
    btn.SetMousePointer(0);
    btn.SetMouseIcon(plat::Picture());
    btn.SetSoftBevel(false);
    btn.SetPictureNormal(pic);
    btn.SetPictureOver(pic);
    btn.SetPicturePosition(1);
    btn.SetUseMaskColor(true);
    btn.SetUseGreyscale(false);
    btn.SetSpecialEffect(0);
    btn.SetCheckBoxBehaviour(false);
    btn.SetValue(false);
    btn.SetImageIndex(0);
    // The font attribute setters give no mark.
    btn.SetFontBold(true);
    btn.SetFontItalic(true);
    btn.SetFontUnderline(true);
    btn.SetFontSize(9);
    btn.SetFontName("Arial");
    QStringList keys;
    for (const auto& args : marks) keys << args.at(0).toString();
    // PictureOver is stored under "PICH", so it is marked under the same key.
    EXPECT_EQ(keys.join(','), "BCOL,BCOLO,FCOL,FCOLO,MCOL,BTYPE,TX,ENAB,FONT,COLTYPE,FOCUSR,MPTR,MICON,SOFT,PICN,"
                              "PICH,PICPOS,UMCOL,NGREY,FX,CHECK,VALUE,ImageIndex");
}

TEST_F(XPButtonStore, DesignTimeColourCarriesOverToTheHoverColour) {
    XPButtonCtl btn(nullptr, "btnOK");
    btn.SetBackColor(RGB(1, 2, 3));
    btn.SetForeColor(RGB(4, 5, 6));
    EXPECT_EQ(btn.BackOver(), RGB(255, 255, 255));  // run time: untouched
    EXPECT_EQ(btn.ForeOver(), RGB(0, 0, 255));
    btn.SetUserMode(false);
    btn.SetBackColor(RGB(7, 8, 9));
    btn.SetForeColor(RGB(10, 11, 12));
    EXPECT_EQ(btn.BackOver(), RGB(7, 8, 9));
    EXPECT_EQ(btn.ForeOver(), RGB(10, 11, 12));
    // At design time look 5 makes the font bold.
    btn.SetButtonType(5);
    EXPECT_TRUE(btn.FontBold());
}

TEST_F(XPButtonStore, FontAttributesReadAndWriteTheFont) {
    XPButtonCtl btn(nullptr, "btnOK");
    btn.SetFont(plat::Font{"Arial", 9.75});
    EXPECT_EQ(btn.FontSize(), 10);
    btn.SetFontSize(12);
    btn.SetFontBold(true);
    btn.SetFontName("Tahoma");
    EXPECT_EQ(btn.Font(), (plat::Font{"Tahoma", 12, true}));
}
