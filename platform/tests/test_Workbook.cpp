// The workbook model: sheets, addresses, values and formats, and the round trip through an .xls file.
#include "platform/Workbook.h"

#include "platform/XlsWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace plat::xl;

namespace {

QString Accented(int row, int column) {
    static const QString words[] = {QStringLiteral("AÇÃO"), QStringLiteral("Coração"), QStringLiteral("Pêssego"), QStringLiteral("Último")};
    return QStringLiteral("%1 %2").arg(words[(row + column) % 4]).arg(row);
}

// The custom-game sheet: titles, 26 rows of a word and three hints, and the formatting its host applies.
void FillCustomGame(Worksheet& sheet) {
    Array2D table(1, 27, 1, 4);
    const QString titles[] = {QStringLiteral("Ruvuzeze"), QStringLiteral("Dica Fácil"), QStringLiteral("Dica Média"), QStringLiteral("Dica Difícil")};
    for (int c = 1; c <= 4; ++c) table(1, c) = titles[c - 1];
    for (int r = 2; r <= 27; ++r)
        for (int c = 1; c <= 4; ++c) table(r, c) = Accented(r, c);

    sheet.Cells().Interior().SetColor(0xDCDCDC);
    sheet.Cells().Interior().SetPattern(xlSolid);
    sheet.Columns("A:A").SetColumnWidth(22);
    for (const char* col : {"B:B", "C:C", "D:D"}) sheet.Columns(col).SetColumnWidth(24.71);
    const Range head = sheet.Range("A1:D1");
    head.Interior().SetColorIndex(11);
    head.Font().SetColorIndex(2);
    head.Font().SetBold(true);
    const Range body = sheet.Range("A2:D27");
    body.Interior().SetColorIndex(2);
    for (int inside : {xlInsideVertical, xlInsideHorizontal}) {
        body.Borders(inside).SetLineStyle(xlContinuous);
        body.Borders(inside).SetWeight(xlThin);
        body.Borders(inside).SetColorIndex(xlAutomatic);
    }
    const Range all = sheet.Range("A1:D27");
    for (int edge : {xlEdgeLeft, xlEdgeTop, xlEdgeBottom, xlEdgeRight}) {
        all.Borders(edge).SetLineStyle(xlContinuous);
        all.Borders(edge).SetWeight(xlMedium);
        all.Borders(edge).SetColorIndex(xlAutomatic);
    }
    const Font words = sheet.Range("A2:A27").Font();
    words.SetName("Fixedsys");
    words.SetSize(10);
    words.SetUnderline(xlUnderlineStyleNone);
    sheet.Range(QStringLiteral("A1:D27")).SetCells(table);
}

}  // namespace

TEST(WorkbookAddress, ParsesCellsBlocksColumnsAndRows) {
    struct Case { const char* text; int r1, c1, r2, c2; };
    const Case cases[] = {
        {"A1", 1, 1, 1, 1},       {"$B$3", 3, 2, 3, 2},        {"A1:D27", 1, 1, 27, 4}, {"D27:A1", 1, 1, 27, 4},
        {"C:E", 1, 3, kMaxRows, 5}, {"2:4", 2, 1, 4, kMaxColumns}, {"iv65536", 65536, 256, 65536, 256},
    };
    for (const Case& c : cases) {
        int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
        ASSERT_TRUE(ParseAddress(c.text, r1, c1, r2, c2)) << c.text;
        EXPECT_EQ(std::make_tuple(r1, c1, r2, c2), std::make_tuple(c.r1, c.c1, c.r2, c.c2)) << c.text;
    }
    for (const char* bad : {"", "A0", "IW1", "A65537", "A1:B", "1:C", "A1:B2:C3", "Planilha!A1", "A"}) {
        int r1, c1, r2, c2;
        EXPECT_FALSE(ParseAddress(bad, r1, c1, r2, c2)) << bad;
    }
    EXPECT_EQ(ColumnLetters(1), "A");
    EXPECT_EQ(ColumnLetters(27), "AA");
    EXPECT_EQ(ColumnLetters(256), "IV");
}

TEST(WorkbookModel, NewWorkbookSheetsAddDeleteMoveAndRename) {
    Application app;
    Workbook& book = app.Workbooks().Add();
    EXPECT_EQ(book.Name(), "Pasta1");
    ASSERT_EQ(book.Worksheets().Count(), 3);
    EXPECT_EQ(book.Worksheets().Item(1).Name(), "Plan1");
    EXPECT_EQ(book.Worksheets().Item(3).Name(), "Plan3");

    Worksheet& added = book.Worksheets().Add();
    EXPECT_EQ(added.Name(), "Plan4");
    EXPECT_EQ(&book.Worksheets().Item(1), &added) << "a new sheet goes before the active one";
    added.SetName("Ruvuzeze");
    EXPECT_EQ(&book.Worksheets().Item("RUVUZEZE"), &added);

    for (const QString& bad : {QString(), QStringLiteral("plan2"), QStringLiteral("a/b"), QString(32, 'x'), QStringLiteral("'x")})
        EXPECT_THROW(added.SetName(bad), plat::Error) << bad.toStdString();
    EXPECT_THROW(book.Worksheets().Item(9), plat::Error);
    EXPECT_THROW(book.Worksheets().Item("Nada"), plat::Error);

    added.Move(book.Worksheets().Item(4));
    EXPECT_EQ(book.Worksheets().Item(3).Name(), "Ruvuzeze");
    book.Worksheets().Item("Plan2").Delete();
    EXPECT_EQ(book.Worksheets().Count(), 3);
    EXPECT_EQ(book.Worksheets().Item(2).Name(), "Ruvuzeze");

    // The last visible sheet can be neither deleted nor hidden.
    book.Worksheets().Item(1).SetVisible(xlSheetHidden);
    book.Worksheets().Item(3).Delete();
    EXPECT_THROW(book.Worksheets().Item(2).Delete(), plat::Error);
    EXPECT_THROW(book.Worksheets().Item(2).SetVisible(xlSheetVeryHidden), plat::Error);
}

TEST(WorkbookModel, ValuesUsedRangeAndFormatsOfWholeColumnsAndSheet) {
    Application app;
    Worksheet& sheet = app.Workbooks().Add().Worksheets().Item(1);
    EXPECT_EQ(sheet.UsedRange().Row(), 1);
    EXPECT_EQ(sheet.UsedRange().RowsCount(), 1);

    sheet.Cells(3, 3).SetValue(42);
    sheet.Cells(5, 4).SetValue(QStringLiteral("fim"));
    sheet.Cells(4, 4).SetValue(QString());  // an empty text makes no cell
    const Range used = sheet.UsedRange();
    EXPECT_EQ(std::make_tuple(used.Row(), used.Column(), used.RowsCount(), used.ColumnsCount()), std::make_tuple(3, 3, 3, 2));
    EXPECT_EQ(sheet.Cells(3, 3).Value(), QVariant(42.0));

    const auto table = sheet.Range("A1:D5").Values();
    ASSERT_EQ(table.size(), 5u);
    EXPECT_EQ(table[2][2], QVariant(42.0));
    EXPECT_EQ(table[4][3], QVariant(QStringLiteral("fim")));
    EXPECT_FALSE(table[0][0].isValid());
    EXPECT_THROW(sheet.Cells().Values(), plat::Error) << "a whole sheet is refused, not allocated";

    // Whole-sheet and whole-column formats reach cells made later; existing cells change with them.
    sheet.Cells().Interior().SetColor(0xDCDCDC);
    sheet.Columns("B:B").Font().SetBold(true);
    EXPECT_EQ(sheet.Range("Z100").Interior().Color(), 0xDCDCDCu);
    EXPECT_EQ(sheet.Cells(3, 3).Interior().Color(), 0xDCDCDCu);
    EXPECT_TRUE(sheet.Range("B7").Font().Get().bold);
    EXPECT_FALSE(sheet.Range("C7").Font().Get().bold);
    EXPECT_EQ(sheet.UsedRange().RowsCount(), 3) << "formatting columns creates no cells";

    sheet.Cells().Interior().SetColorIndex(xlNone);
    EXPECT_EQ(sheet.Range("B2").Interior().ColorIndex(), xlNone);
    EXPECT_THROW(sheet.Range("A1").Interior().SetColorIndex(57), plat::Error);
    EXPECT_THROW(sheet.Range("A1").Borders(5), plat::Error);
    EXPECT_THROW(sheet.Range("A1").Font().SetSize(0), plat::Error);
}

TEST(WorkbookModel, BordersOfABlockGoToTheRightSides) {
    Application app;
    Worksheet& sheet = app.Workbooks().Add().Worksheets().Item(1);
    const Range block = sheet.Range("B2:C3");
    block.Borders(xlInsideVertical).SetLineStyle(xlContinuous);
    block.Borders(xlEdgeBottom).SetWeight(xlMedium);
    EXPECT_EQ(sheet.Range("B2").Borders(xlEdgeRight).Get().lineStyle, xlContinuous);
    EXPECT_EQ(sheet.Range("C2").Borders(xlEdgeLeft).Get().lineStyle, xlContinuous);
    EXPECT_EQ(sheet.Range("C2").Borders(xlEdgeRight).Get().lineStyle, xlLineStyleNone);
    EXPECT_EQ(sheet.Range("C3").Borders(xlEdgeBottom).Get().weight, xlMedium);
    EXPECT_EQ(sheet.Range("C2").Borders(xlEdgeBottom).Get().lineStyle, xlLineStyleNone);
}

class WorkbookFile : public ::testing::Test {
protected:
    QString PathOf(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

TEST_F(WorkbookFile, CustomGameRoundTripKeepsNamesTextsAndFormats) {
    const QString path = PathOf("jogo.xls");
    {
        Application app;
        Workbook& book = app.Workbooks().Add();
        Worksheet& sheet = book.Worksheets().Add();
        sheet.SetName("Ruvuzeze");
        FillCustomGame(sheet);
        book.Worksheets().Item("Plan3").SetVisible(xlSheetHidden);
        sheet.Columns("D:D").SetColumnsHidden(true);
        book.SaveAs(path);
        EXPECT_EQ(book.Name(), "jogo.xls");
    }
    Application app;
    Workbook& book = app.Workbooks().Open(path);
    EXPECT_TRUE(book.UncarriedContent().isEmpty()) << book.UncarriedContent().toStdString();
    ASSERT_EQ(book.Worksheets().Count(), 4);
    EXPECT_EQ(book.Worksheets().Item(1).Name(), "Ruvuzeze");
    EXPECT_EQ(book.Worksheets().Item("Plan3").Visible(), xlSheetHidden);
    Worksheet& sheet = book.Worksheets().Item("Ruvuzeze");

    const Range used = sheet.UsedRange();
    EXPECT_EQ(std::make_tuple(used.Row(), used.Column(), used.RowsCount(), used.ColumnsCount()), std::make_tuple(1, 1, 27, 4));
    const auto table = sheet.Range("A1:D27").Values();
    EXPECT_EQ(table[0][1].toString(), QStringLiteral("Dica Fácil"));
    EXPECT_EQ(table[0][3].toString(), QStringLiteral("Dica Difícil"));
    for (int r = 2; r <= 27; ++r)
        for (int c = 1; c <= 4; ++c) ASSERT_EQ(table[size_t(r - 1)][size_t(c - 1)].toString(), Accented(r, c)) << r << "," << c;

    EXPECT_EQ(sheet.Range("H40").Interior().Color(), 0xDCDCDCu) << "the whole-sheet colour, kept through a custom palette entry";
    EXPECT_NEAR(sheet.Columns("A:A").ColumnWidth(), 22, 0.005);
    EXPECT_NEAR(sheet.Columns("C:C").ColumnWidth(), 24.71, 0.005);
    EXPECT_TRUE(sheet.Columns("D:D").ColumnsHidden());
    EXPECT_FALSE(sheet.Columns("C:C").ColumnsHidden());

    const CellFormat head = sheet.FormatAt(1, 2);
    EXPECT_EQ(head.fill.color.index, 11);
    EXPECT_EQ(head.font.color.index, 2);
    EXPECT_TRUE(head.font.bold);
    EXPECT_EQ(head.top.weight, xlMedium);
    const CellFormat word = sheet.FormatAt(5, 1);
    EXPECT_EQ(word.font.name, "Fixedsys");
    EXPECT_EQ(word.font.size, 10);
    EXPECT_FALSE(word.font.bold);
    EXPECT_EQ(word.fill.color.index, 2);
    EXPECT_EQ(word.left.weight, xlMedium);
    EXPECT_EQ(word.right.lineStyle, xlContinuous);
    EXPECT_EQ(word.right.weight, xlThin);
    EXPECT_EQ(word.bottom.weight, xlThin);
    EXPECT_EQ(sheet.FormatAt(27, 4).bottom.weight, xlMedium);
    EXPECT_EQ(sheet.FormatAt(27, 4).right.weight, xlMedium);
}

TEST_F(WorkbookFile, ValueKindsAndManyStringsSurvive) {
    const QString path = PathOf("valores.xls");
    {
        Application app;
        Workbook& book = app.Workbooks().Add();
        Worksheet& sheet = book.Worksheets().Item(1);
        sheet.Cells(1, 1).SetValue(3.25);
        sheet.Cells(1, 2).SetValue(true);
        sheet.Cells(1, 3).SetValue(QStringLiteral("ωμέγα €"));
        // Enough distinct texts to spill the shared strings over continuation records.
        for (int r = 2; r <= 1500; ++r) sheet.Cells(r, 1).SetValue(QStringLiteral("texto número %1 com acentuação").arg(r));
        sheet.Cells(2, 2).SetValue(QString(9000, QChar(0x00E9)));
        // Alignment has no setter the hosts use, but a workbook read from a user keeps it.
        sheet.CellAt(1, 3).format.alignment = AlignmentFormat{2, 1, true};
        book.SaveAs(path);
    }
    Application app;
    Worksheet& sheet = app.Workbooks().Open(path).Worksheets().Item(1);
    EXPECT_EQ(sheet.Cells(1, 1).Value(), QVariant(3.25));
    EXPECT_EQ(sheet.Cells(1, 2).Value(), QVariant(true));
    EXPECT_EQ(sheet.Cells(1, 3).Value().toString(), QStringLiteral("ωμέγα €"));
    EXPECT_EQ(sheet.FormatAt(1, 3).alignment, (AlignmentFormat{2, 1, true}));
    EXPECT_EQ(sheet.Cells(1500, 1).Value().toString(), QStringLiteral("texto número 1500 com acentuação"));
    EXPECT_EQ(sheet.Cells(2, 2).Value().toString(), QString(9000, QChar(0x00E9)));
}

TEST_F(WorkbookFile, OpeningTwoWorkbooksOfTheSameNameIs1004) {
    QDir(dir.path()).mkdir("outra");
    for (const QString& p : {PathOf("a.xls"), PathOf("outra/a.xls")}) {
        Application app;
        app.Workbooks().Add().SaveAs(p);
    }
    Application app;
    Workbook& first = app.Workbooks().Open(PathOf("a.xls"));
    EXPECT_EQ(&app.Workbooks().Open(PathOf("a.xls")), &first) << "the same file is the same workbook";
    try {
        app.Workbooks().Open(PathOf("outra/a.xls"));
        FAIL() << "opened a second workbook of the same name";
    } catch (const plat::Error& e) {
        EXPECT_EQ(e.Number(), kErrApplication);
    }
}

TEST_F(WorkbookFile, AFailedSaveLeavesTheOldFileAndRaises1004) {
    const QString path = PathOf("velho.xls");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("conteúdo antigo");
    old.close();
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    Application app;
    Workbook& book = app.Workbooks().Add();
    try {
        book.SaveAs(path);
        if (QFileInfo(dir.path()).isWritable()) GTEST_SKIP() << "running with rights that ignore folder permissions";
        FAIL() << "saved into a read-only folder";
    } catch (const plat::Error& e) {
        EXPECT_EQ(e.Number(), kErrApplication);
    }
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile again(path);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), QByteArray("conteúdo antigo"));
    EXPECT_TRUE(book.FullName().isEmpty());
}
