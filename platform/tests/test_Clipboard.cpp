// The clipboard service on the desktop's clipboard (offscreen here) and its fake: every format alone and together.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/Clipboard.h"
#include "platform/MetafileCanvas.h"
#include "testing/FakeClipboard.h"
#include "testing/Fakes.h"

namespace {

using plat::ClipboardService;

plat::Metafile Recorded(plat::MetafileKind kind) {
    plat::MetafileCanvas rec(kind, {20, 10});
    rec.SelectBrush(plat::Brush::SolidColor(plat::RGB(0, 0, 255)));
    rec.Rectangle(1, 1, 19, 9);
    QByteArray bytes = rec.Finish();
    if (kind == plat::MetafileKind::Wmf) {
        QByteArray header(22, '\0');
        const unsigned char fixed[] = {0xD7, 0xCD, 0xC6, 0x9A, 0, 0, 0, 0, 0, 0, 20, 0, 10, 0, 96, 0};
        std::copy(std::begin(fixed), std::end(fixed), header.begin());
        bytes = header + bytes;
    }
    return plat::Metafile::FromData(bytes);
}

QImage Picture() {
    QImage img(7, 5, QImage::Format_RGB32);
    img.fill(qRgb(10, 200, 30));
    img.setPixel(3, 2, qRgb(255, 0, 0));
    return img;
}

// The same checks for the real service and the fake, so the fake behaves as the hosts will see the real one.
template <typename Service>
class ClipboardRoundTrip : public ::testing::Test {
protected:
    Service clipboard;
};

using Services = ::testing::Types<plat::QtClipboardService, plat::testing::FakeClipboard>;
TYPED_TEST_SUITE(ClipboardRoundTrip, Services);

TYPED_TEST(ClipboardRoundTrip, EachFormatComesBackAlone) {
    ClipboardService& c = this->clipboard;
    c.Clear();
    c.SetText("a. dica\r\nb. outra\r\n");
    EXPECT_EQ(c.GetText(), "a. dica\r\nb. outra\r\n");
    EXPECT_TRUE(c.GetFormat(plat::vbCFText));
    EXPECT_FALSE(c.GetFormat(plat::vbCFBitmap));

    c.Clear();
    c.SetImage(Picture());
    EXPECT_EQ(c.GetImage().convertToFormat(QImage::Format_RGB32), Picture());
    EXPECT_FALSE(c.GetFormat(plat::vbCFText));

    for (const auto kind : {plat::MetafileKind::Wmf, plat::MetafileKind::Emf}) {
        const plat::Metafile m = Recorded(kind);
        ASSERT_FALSE(m.IsNull());
        c.Clear();
        c.SetMetafile(m);
        const plat::Metafile back = c.GetMetafile(m.Type());
        EXPECT_EQ(back.Type(), m.Type());
        EXPECT_EQ(back.Data(), m.Data());
        EXPECT_EQ(c.GetFormat(plat::vbCFMetafile), kind == plat::MetafileKind::Wmf);
        EXPECT_EQ(c.GetFormat(plat::vbCFEMetafile), kind == plat::MetafileKind::Emf);
    }
}

TYPED_TEST(ClipboardRoundTrip, APictureAndItsMetafileTravelTogetherUntilCleared) {
    ClipboardService& c = this->clipboard;
    c.Clear();
    c.SetImage(Picture());
    c.SetMetafile(Recorded(plat::MetafileKind::Wmf));
    c.SetMetafile(Recorded(plat::MetafileKind::Emf));
    c.SetText("texto");
    EXPECT_TRUE(c.GetFormat(plat::vbCFBitmap));
    EXPECT_TRUE(c.GetFormat(plat::vbCFMetafile));
    EXPECT_TRUE(c.GetFormat(plat::vbCFEMetafile));
    EXPECT_EQ(c.GetText(), "texto");
    EXPECT_EQ(c.GetImage().convertToFormat(QImage::Format_RGB32), Picture());
    // The same format again replaces only itself.
    c.SetText("outro");
    EXPECT_EQ(c.GetText(), "outro");
    EXPECT_TRUE(c.GetFormat(plat::vbCFMetafile));

    c.Clear();
    for (int f : {plat::vbCFText, plat::vbCFBitmap, plat::vbCFMetafile, plat::vbCFEMetafile}) EXPECT_FALSE(c.GetFormat(f));
    EXPECT_TRUE(c.GetMetafile().IsNull());
    EXPECT_EQ(c.GetText(), "");
}

TEST(Clipboard, OtherProgramsSeeTheMetafileUnderItsMimeTypes) {
    plat::QtClipboardService c;
    c.Clear();
    const plat::Metafile m = Recorded(plat::MetafileKind::Wmf);
    c.SetImage(Picture());
    c.SetMetafile(m);
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(mime, nullptr);
    EXPECT_EQ(mime->data("image/x-wmf"), m.Data());
    EXPECT_TRUE(mime->hasImage());
    // Something another program put there is read back as it is.
    auto* foreign = new QMimeData;
    foreign->setData("image/x-emf", Recorded(plat::MetafileKind::Emf).Data());
    QGuiApplication::clipboard()->setMimeData(foreign);
    EXPECT_EQ(c.GetMetafile(plat::PictureType::EnhMetafile).Type(), plat::PictureType::EnhMetafile);
    EXPECT_FALSE(c.GetFormat(plat::vbCFBitmap));
    // A damaged metafile on the clipboard reads as none.
    auto* bad = new QMimeData;
    bad->setData("image/x-wmf", "not a metafile");
    QGuiApplication::clipboard()->setMimeData(bad);
    EXPECT_TRUE(c.GetMetafile().IsNull());
}

TEST(Clipboard, FakeReplacesTheInstalledServiceForATest) {
    plat::testing::FakeClipboard fake;
    {
        plat::testing::FakeServices fakes;
        plat::Current().clipboard = &fake;
        plat::Clipboard().Clear();
        plat::Clipboard().SetText("x");
        EXPECT_EQ(fake.clears, 1);
        ASSERT_EQ(fake.history.size(), 1u);
        EXPECT_EQ(fake.content.text, QString("x"));
    }
    EXPECT_NE(plat::Current().clipboard, &fake);
}

}  // namespace
