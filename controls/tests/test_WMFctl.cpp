// The metafile recorder control: sizes, the placeable header, errors before Start, the two formats,
// the objects of each recording, the temporary file and a board that plays back where it was drawn.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "controls/WMFctl.h"
#include "platform/Binary.h"
#include "platform/MetafileRecords.h"
#include "testing/WmfRecords.h"
#include "platform/RasterCanvas.h"
#include "testing/Fakes.h"
#include "testing/FileHelpers.h"

namespace {

using ctl::WMFctl;
namespace mf = plat::mf;

using plat::testing::WmfRecord;

std::vector<WmfRecord> Records(const QByteArray& placeable) { return plat::testing::ReadWmfRecords(placeable); }
std::vector<WmfRecord> Only(const std::vector<WmfRecord>& all, std::uint16_t fn) {
    return plat::testing::OnlyWmfRecords(all, fn);
}

std::uint16_t U16(const QByteArray& d, int at) {
    return static_cast<std::uint16_t>(static_cast<quint8>(d[at]) | (static_cast<quint8>(d[at + 1]) << 8));
}
std::uint32_t U32(const QByteArray& d, int at) { return U16(d, at) | (static_cast<std::uint32_t>(U16(d, at + 2)) << 16); }

class WMFctlTest : public ::testing::Test {
protected:
    QStringList TempFiles() const { return QDir(fakes.shell.TempFolder()).entryList({"~TMP_*"}, QDir::Files); }

    plat::testing::FakeServices fakes;
    WMFctl wmf;
};

TEST_F(WMFctlTest, PictureIsAPlaceableMetafileAndTheTemporaryFileIsGone) {
    wmf.Start(300, 200);
    EXPECT_EQ(TempFiles().size(), 1);
    const plat::Metafile pic = wmf.Picture();
    ASSERT_FALSE(pic.IsNull());
    EXPECT_EQ(pic.Type(), plat::PictureType::Metafile);
    const QByteArray d = pic.Data();
    EXPECT_EQ(U32(d, 0), 0x9AC6CDD7u);
    EXPECT_EQ(U16(d, 4), 0);
    EXPECT_EQ(U16(d, 6), 0);
    EXPECT_EQ(U16(d, 8), 0);
    EXPECT_EQ(U16(d, 10), 300);
    EXPECT_EQ(U16(d, 12), 200);
    EXPECT_EQ(U16(d, 14), 16);
    EXPECT_EQ(U32(d, 16), 0u);
    std::uint16_t sum = 0;
    for (int i = 0; i < 20; i += 2) sum ^= U16(d, i);
    EXPECT_EQ(U16(d, 20), sum);
    // The platform's metafile header follows unchanged.
    EXPECT_EQ(U16(d, 22), 1);
    EXPECT_EQ(U16(d, 24), 9);
    EXPECT_TRUE(TempFiles().isEmpty());
    // 300 units at 16 to the inch.
    EXPECT_EQ(pic.Size(), QSize(1800, 1200));
    // Read again while idle: the same picture, nothing recorded.
    EXPECT_EQ(wmf.Picture().Data(), d);
}

TEST_F(WMFctlTest, StartWithZeroKeepsTheLastSize) {
    struct Case {
        long w, h;
        short wantW, wantH;
    };
    wmf.Start(300, 200);
    wmf.Picture();
    for (const Case& c : {Case{0, 50, 300, 50}, Case{40, 0, 40, 50}, Case{0, 0, 40, 50}, Case{0x10005, 7, 5, 7}}) {
        wmf.Start(c.w, c.h);
        const QByteArray d = wmf.Picture().Data();
        EXPECT_EQ(wmf.WmfWidth(), c.wantW);
        EXPECT_EQ(wmf.WmfHeight(), c.wantH);
        EXPECT_EQ(U16(d, 10), static_cast<std::uint16_t>(c.wantW));
        EXPECT_EQ(U16(d, 12), static_cast<std::uint16_t>(c.wantH));
    }
}

TEST_F(WMFctlTest, ColoursAndStyleBeforeStartRaiseTheErrorAndStoreNothing) {
    struct Case {
        const char* text;
        std::function<void()> write;
        std::function<long()> read;
    };
    const std::vector<Case> cases = {
        {"ForeColor não pode ser usado antes do Start!", [&] { wmf.SetForeColor(255); }, [&] { return static_cast<long>(wmf.ForeColor()); }},
        {"FillColor não pode ser usado antes do Start!", [&] { wmf.SetFillColor(255); }, [&] { return static_cast<long>(wmf.FillColor()); }},
        {"FillStyle não pode ser usado antes do Start!", [&] { wmf.SetFillStyle(0); }, [&] { return wmf.FillStyle(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const long before = c.read();
        try {
            c.write();
            ADD_FAILURE() << "no error raised";
        } catch (const plat::Error& e) {
            EXPECT_EQ(e.Number(), -2147220991L);
            EXPECT_EQ(e.Description(), QString::fromUtf8(c.text));
        }
        EXPECT_EQ(c.read(), before);
    }
    // After a recording is finished the control is idle again.
    wmf.Start(10, 10);
    wmf.SetFillColor(255);
    wmf.Picture();
    EXPECT_EQ(plat::testing::ErrorNumber([&] { wmf.SetForeColor(1); }), -2147220991L);
}

TEST_F(WMFctlTest, EmfChosenWhileIdleOnlyAndWithoutPlaceableHeader) {
    wmf.Start(100, 50);
    wmf.SetEMF(true);  // ignored: a recording is open
    EXPECT_FALSE(wmf.EMF());
    EXPECT_TRUE(wmf.Filename().endsWith(".wmf"));
    EXPECT_EQ(wmf.Picture().Type(), plat::PictureType::None);  // the file is the host's; nothing was loaded

    wmf.SetEMF(true);
    wmf.Start(100, 50);
    const QString name = wmf.Filename();
    EXPECT_TRUE(name.endsWith(".emf"));
    const QByteArray d = plat::testing::ReadBytes(name);
    EXPECT_EQ(U32(d, 0), mf::EMR_HEADER);
    EXPECT_EQ(U32(d, 40), mf::kEmfSignature);
    const std::uint32_t chars = U32(d, 60);
    const QString description = QString::fromUtf16(reinterpret_cast<const char16_t*>(d.constData() + U32(d, 64)), chars);
    EXPECT_EQ(description, QString("Criado por Orlim Quarvenich") + QChar(0) + QChar(0));
    // Frame in hundredths of a millimetre from the screen's 1024 pixels over 271 mm, the right edge included.
    EXPECT_EQ(static_cast<std::int32_t>(U32(d, 32)), static_cast<int>(std::nearbyint(271 * 100.0 / 1024 * 99)));
    const plat::Metafile m = plat::Metafile::Load(name);
    EXPECT_EQ(m.Type(), plat::PictureType::EnhMetafile);
    EXPECT_EQ(m.Size(), QSize(100, 50));
    QFile::remove(name);
}

TEST_F(WMFctlTest, DefaultPenAndBrushButAlwaysTheControlsFont) {
    wmf.Font()->SetValue({"Courier New", 9, true});
    plat::Canvas& dc = wmf.Start(40, 40);
    dc.Rectangle(1, 1, 20, 20);
    dc.TextOut(2, 22, "a");
    const auto records = Records(wmf.Picture().Data());
    EXPECT_TRUE(Only(records, mf::META_CREATEPENINDIRECT).empty());
    EXPECT_TRUE(Only(records, mf::META_CREATEBRUSHINDIRECT).empty());
    const auto fonts = Only(records, mf::META_CREATEFONTINDIRECT);
    ASSERT_EQ(fonts.size(), 1u);
    EXPECT_EQ(static_cast<std::int16_t>(U16(fonts[0].params, 0)), -12);  // 9 points at 96 pixels to the inch
    EXPECT_EQ(U16(fonts[0].params, 8), 700);
    EXPECT_EQ(fonts[0].params.mid(18, 12), QByteArray("Courier New\0", 12));
}

TEST_F(WMFctlTest, EachRecordingHasItsOwnObjects) {
    plat::Canvas& first = wmf.Start(40, 40);
    wmf.SetForeColor(plat::RGB(255, 0, 0));
    wmf.SetFillColor(plat::RGB(0, 0, 255));
    first.Rectangle(0, 0, 10, 10);
    const QByteArray one = wmf.Picture().Data();

    plat::Canvas& second = wmf.Start(40, 40);
    wmf.SetForeColor(plat::RGB(0, 255, 0));
    second.Rectangle(0, 0, 10, 10);
    second.TextOut(0, 12, "b");
    const QByteArray two = wmf.Picture().Data();

    const auto pens2 = Only(Records(two), mf::META_CREATEPENINDIRECT);
    ASSERT_EQ(pens2.size(), 1u);
    EXPECT_EQ(U32(pens2[0].params, 6), plat::RGB(0, 255, 0));
    EXPECT_TRUE(Only(Records(two), mf::META_CREATEBRUSHINDIRECT).empty());  // the default brush again
    EXPECT_EQ(Only(Records(two), mf::META_SELECTOBJECT).size(), 2u);        // its pen and its font
    // The first picture is untouched by the second recording.
    const auto pens1 = Only(Records(one), mf::META_CREATEPENINDIRECT);
    ASSERT_EQ(pens1.size(), 1u);
    EXPECT_EQ(U32(pens1[0].params, 6), plat::RGB(255, 0, 0));
    EXPECT_EQ(Only(Records(one), mf::META_CREATEBRUSHINDIRECT).size(), 1u);
}

TEST_F(WMFctlTest, FontChangedDuringARecordingIsMadeAgain) {
    plat::Canvas& dc = wmf.Start(40, 40);
    dc.TextOut(0, 0, "a");
    wmf.Font()->SetName("  Courier New  ");
    wmf.Font()->SetSize(8);
    dc.TextOut(0, 20, "b");
    const auto fonts = Only(Records(wmf.Picture().Data()), mf::META_CREATEFONTINDIRECT);
    ASSERT_EQ(fonts.size(), 2u);
    EXPECT_EQ(fonts[1].params.mid(18, 12), QByteArray("Courier New\0", 12));
    EXPECT_EQ(static_cast<std::int16_t>(U16(fonts[1].params, 0)), -11);  // 8 points: 10.6667 rounds to 11

    // A replaced font object is the host's own, and its changes act on the next recording.
    auto mine = std::make_shared<WMFctl::FontObject>(plat::Font{"Arial", 10});
    wmf.SetFont(mine);
    EXPECT_EQ(wmf.Font(), mine);
}

TEST_F(WMFctlTest, TemporaryNameIsDrawnAgainWhileTaken) {
    // Rnd 0.5 gives ~TMP_05000000; that file is someone else's, so the next draw is used.
    const QString taken = fakes.shell.TempFolder() + "/~TMP_05000000.wmf";
    plat::testing::WriteBytes(taken, "not ours");
    fakes.random.Script({0.5f, 0.25f});
    wmf.Start(10, 10);
    EXPECT_EQ(wmf.Filename(), fakes.shell.TempFolder() + "/~TMP_02500000.wmf");
    EXPECT_EQ(plat::testing::ReadBytes(taken), QByteArray("not ours"));
}

TEST_F(WMFctlTest, MissingTemporaryFolderGivesTheMessageAndAnEmptyPicture) {
    QDir(fakes.shell.TempFolder()).removeRecursively();
    wmf.Start(10, 10);
    fakes.dialogs.ExpectMsgBox(plat::vbOK);
    EXPECT_TRUE(wmf.Picture().IsNull());
    ASSERT_EQ(fakes.dialogs.Shown().size(), 1u);
    EXPECT_TRUE(fakes.dialogs.Last().text.endsWith("\r\rO arquivo acima não foi encontrado!"));
    EXPECT_TRUE(fakes.dialogs.Last().text.contains("~TMP_"));
    EXPECT_EQ(fakes.dialogs.Last().flags, plat::vbOKOnly | plat::vbCritical);
}

// The crossword's board as the hosts draw it into the recorder, cell by cell.
void Board(plat::Canvas& dc, WMFctl* wmf, plat::OleColor cor) {
    struct Word {
        int c, r;
        bool horizontal;
    };
    const std::vector<Word> words = {{2, 2, true}, {4, 1, false}};
    std::vector<QPoint> cells;
    for (int c = 2; c <= 6; ++c) cells.push_back({c, 2});
    for (int r = 2; r <= 4; ++r) cells.push_back({4, r});
    auto fillStyle = [&](long s) {
        if (wmf) wmf->SetFillStyle(s);
        else dc.SetBkMode(s == 0 ? plat::BkMode::Opaque : plat::BkMode::Transparent);
    };
    auto fillColor = [&](plat::OleColor c) {
        if (wmf) wmf->SetFillColor(c);
        else dc.SelectBrush(plat::Brush::SolidColor(c));
    };
    fillStyle(1);
    fillStyle(0);
    fillColor(0);
    for (const Word& w : words) {
        if (w.horizontal) dc.Rectangle(16 * w.c - 19, 16 * w.r - 11, 16 * w.c - 16, 16 * w.r - 3);
        else dc.Rectangle(16 * w.c - 11, 16 * w.r - 19, 16 * w.c - 3, 16 * w.r - 16);
    }
    plat::Region region;
    for (const QPoint& p : cells)
        region = region | plat::Region::FromRect(16 * (p.x() - 1), 16 * (p.y() - 1), 16 * p.x() + 1, 16 * p.y() + 1);
    dc.FillRgn(region, dc.CurrentBrush());
    fillColor(cor);
    for (const QPoint& p : cells) dc.FillRect({16 * p.x() - 15, 16 * p.y() - 15, 16 * p.x(), 16 * p.y()}, dc.CurrentBrush());
}

TEST_F(WMFctlTest, BoardPlaysBackWithTheCellsAndLinesWhereTheRasterCanvasPutsThem) {
    const plat::OleColor cor = plat::RGB(255, 255, 192);
    plat::Canvas& rec = wmf.Start(120, 80);
    Board(rec, &wmf, cor);
    const plat::Metafile pic = wmf.Picture();
    ASSERT_FALSE(pic.IsNull());

    QImage raster(120, 80, QImage::Format_RGB32);
    raster.fill(Qt::white);
    plat::RasterCanvas dc(raster);
    dc.SelectPen({plat::PenStyle::Solid, 1, 0});
    Board(dc, nullptr, cor);

    QImage played(120, 80, QImage::Format_RGB32);
    played.fill(Qt::white);
    plat::RasterCanvas target(played);
    pic.Play(target, {0, 0, 120, 80});
    EXPECT_EQ(played, raster);
    // A letter cell's inside, its one-pixel black line, a marker and the empty board around it.
    EXPECT_EQ(played.pixel(16 * 2 - 8, 16 * 2 - 8), qRgb(255, 255, 192));
    EXPECT_EQ(played.pixel(16 * 2, 16 * 2 - 8), qRgb(0, 0, 0));
    EXPECT_EQ(played.pixel(16 * 2 - 18, 16 * 2 - 6), qRgb(0, 0, 0));
    EXPECT_EQ(played.pixel(110, 70), qRgb(255, 255, 255));
}

TEST_F(WMFctlTest, KeepsItsSizeAndSavesOnlyEmf) {
    wmf.resize(100, 60);
    EXPECT_EQ(wmf.size(), QSize(32, 32));
    ctl::PropertyBag bag;
    wmf.WriteProperties(bag);
    EXPECT_FALSE(bag.Contains("EMF"));
    wmf.SetEMF(true);
    wmf.WriteProperties(bag);
    EXPECT_TRUE(bag.Read<bool>("EMF", false));
    WMFctl other;
    other.ReadProperties(bag);
    EXPECT_TRUE(other.EMF());
}

}  // namespace
