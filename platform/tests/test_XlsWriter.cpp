// Files from the writer open in an outside spreadsheet program (LibreOffice, when installed).
#include "platform/Workbook.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

using namespace plat::xl;

TEST(XlsWriter, LibreOfficeReadsTheCells) {
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) GTEST_SKIP() << "LibreOffice (soffice) is not installed; the outside check is skipped";

    QTemporaryDir dir;
    const QString xls = dir.filePath("jogo.xls");
    {
        Application app;
        Workbook& book = app.Workbooks().Add();
        Worksheet& sheet = book.Worksheets().Add();
        sheet.SetName("Ruvuzeze");
        sheet.Cells().Interior().SetColor(0xDCDCDC);
        sheet.Columns("A:A").SetColumnWidth(22);
        sheet.Range("A1:D1").Font().SetBold(true);
        sheet.Range("A1:D1").Interior().SetColorIndex(11);
        sheet.Range("A1:D27").Borders(xlEdgeTop).SetWeight(xlMedium);
        Array2D table(1, 27, 1, 4);
        table(1, 1) = QStringLiteral("Ruvuzeze");
        table(1, 2) = QStringLiteral("Dica Fácil");
        for (int r = 2; r <= 27; ++r) table(r, 1) = QStringLiteral("PALAVRA%1").arg(r), table(r, 4) = QStringLiteral("é %1").arg(r);
        sheet.Range("A1:D27").SetCells(table);
        book.SaveAs(xls);
    }

    // A profile of its own in the temporary folder keeps the user's LibreOffice settings untouched.
    QProcess convert;
    convert.setWorkingDirectory(dir.path());
    convert.start(soffice, {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(dir.filePath("perfil")).toString(),
                            "--headless", "--convert-to", "csv:Text - txt - csv (StarCalc):44,34,76", "--outdir", dir.path(), xls});
    ASSERT_TRUE(convert.waitForFinished(240000)) << "LibreOffice did not finish";
    QFile csv(dir.filePath("jogo.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly)) << convert.readAllStandardError().toStdString();
    const QStringList lines = QString::fromUtf8(csv.readAll()).split('\n', Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 27);
    EXPECT_EQ(lines[0].trimmed(), QStringLiteral("Ruvuzeze,Dica Fácil,,"));
    EXPECT_EQ(lines[1].trimmed(), QStringLiteral("PALAVRA2,,,é 2"));
    EXPECT_EQ(lines[26].trimmed(), QStringLiteral("PALAVRA27,,,é 27"));
}
