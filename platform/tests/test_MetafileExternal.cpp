// Recorded metafiles open in readers not written here: libwmf's converter for Windows metafiles,
// LibreOffice for enhanced ones. Each check is skipped with a message when its reader is not installed.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "platform/Binary.h"
#include "platform/MetafileCanvas.h"
#include "testing/FileHelpers.h"

namespace {

using plat::MetafileCanvas;
using plat::MetafileKind;

// A board such as the hosts copy: letters, markers, a region of cells and their insides.
void DrawBoard(plat::Canvas& dc) {
    dc.SelectFont({"Courier New", 9, true});
    dc.SetBkMode(plat::BkMode::Transparent);
    dc.TextOut(4, 1, "a");
    dc.SelectBrush(plat::Brush::SolidColor(0));
    dc.Rectangle(13, 5, 16, 13);
    plat::Region cells;
    for (int c = 1; c <= 4; ++c) cells = cells | plat::Region::FromRect(16 * c, 16, 16 * c + 17, 33);
    dc.FillRgn(cells, plat::Brush::SolidColor(0));
    dc.SelectBrush(plat::Brush::SolidColor(plat::RGB(255, 255, 192)));
    for (int c = 1; c <= 4; ++c) dc.FillRect({16 * c + 1, 17, 16 * c + 16, 32}, dc.CurrentBrush());
    dc.SelectPen({plat::PenStyle::Solid, 1, plat::RGB(255, 0, 0)});
    dc.MoveTo(0, 40);
    dc.LineTo(90, 40);
    dc.Ellipse(2, 42, 30, 60);
    dc.SelectClipRgn(plat::Region::FromRect(0, 0, 50, 50));
    dc.TextOut(30, 44, "fim");
    dc.SelectClipRgn(std::nullopt);
}

QByteArray PlaceableBoard() {
    MetafileCanvas rec(MetafileKind::Wmf, {96, 64});
    DrawBoard(rec);
    QByteArray header;
    plat::BinaryWriter b(header);
    b.U32(0x9AC6CDD7u);
    b.U16(0);
    b.I16(0);
    b.I16(0);
    b.I16(96);
    b.I16(64);
    b.U16(16);
    b.U32(0);
    std::uint16_t sum = 0;
    for (int i = 0; i < 20; i += 2)
        sum ^= static_cast<std::uint16_t>(static_cast<quint8>(header[i]) | (static_cast<quint8>(header[i + 1]) << 8));
    b.U16(sum);
    return header + rec.Finish();
}

TEST(MetafileExternal, WindowsMetafileOpensInLibwmf) {
    const QString tool = QStandardPaths::findExecutable("wmf2svg");
    if (tool.isEmpty()) GTEST_SKIP() << "wmf2svg (Debian package libwmf-bin) is not installed";
    QTemporaryDir dir;
    const QString wmf = dir.filePath("board.wmf");
    const QString svg = dir.filePath("board.svg");
    plat::testing::WriteBytes(wmf, PlaceableBoard());
    QProcess p;
    p.start(tool, {"-o", svg, wmf});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QByteArray out = plat::testing::ReadBytes(svg);
    EXPECT_TRUE(out.contains("<svg")) << out.left(400).toStdString();
    EXPECT_TRUE(out.contains(">fim<")) << "the text records were not read";
    // The marker, the region of cells and the four insides.
    EXPECT_GE(out.count("<rect"), 6) << out.toStdString();
    EXPECT_TRUE(out.contains("<ellipse"));
    EXPECT_FALSE(p.readAllStandardError().contains("ERROR"));
}

TEST(MetafileExternal, EnhancedMetafileOpensInLibreOffice) {
    QString tool = QStandardPaths::findExecutable("soffice");
    if (tool.isEmpty()) tool = QStandardPaths::findExecutable("libreoffice");
    if (tool.isEmpty()) GTEST_SKIP() << "LibreOffice (soffice) is not installed; no enhanced metafile reader to check with";
    QTemporaryDir dir;
    MetafileCanvas rec(MetafileKind::Emf, {96, 64});
    rec.SetDescription("Criado por Orlim Quarvenich");
    DrawBoard(rec);
    const QString emf = dir.filePath("board.emf");
    plat::testing::WriteBytes(emf, rec.Finish());
    QProcess p;
    p.setWorkingDirectory(dir.path());
    p.start(tool, {"-env:UserInstallation=file://" + dir.filePath("profile"), "--headless", "--convert-to", "png",
                   "--outdir", dir.path(), emf});
    ASSERT_TRUE(p.waitForFinished(120000));
    const QImage png(dir.filePath("board.png"));
    ASSERT_FALSE(png.isNull()) << p.readAllStandardError().toStdString();
}

}  // namespace
