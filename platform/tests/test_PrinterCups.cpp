// The system printer service against a real CUPS scheduler with a PDF printer, when one can be had here.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

#include "platform/Printer.h"

namespace {

QString RunTool(const QString& program, const QStringList& arguments, int* exitCode = nullptr) {
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished();
    }
    if (exitCode) *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromLocal8Bit(p.readAllStandardOutput() + p.readAllStandardError()).trimmed();
}

class PrinterCups : public ::testing::Test {
protected:
    void SetUp() override {
        const QString data = qEnvironmentVariable("ZZ_TEST_DATA");
        const QString script = QDir(data + "/../../../scripts").absoluteFilePath("cups-test-setup");
        if (data.isEmpty() || !QFile::exists(script)) GTEST_SKIP() << "scripts/cups-test-setup not found";
        int code = 0;
        const QString out = RunTool(script, {}, &code);
        if (code != 0) GTEST_SKIP() << "no CUPS server with a PDF printer could be started: " << out.toStdString();
        queue = out.split('\n').last().trimmed();
        printer = plat::MakeSystemPrinter();
    }
    QString queue;
    std::unique_ptr<plat::PrinterService> printer;
};

TEST_F(PrinterCups, ListsThePrinterReadsItsPaperSizesAndPrintsAPage) {
    ASSERT_TRUE(printer->Printers().contains(queue)) << printer->Printers().join(", ").toStdString();
    printer->SelectPrinter(queue);
    ASSERT_EQ(printer->DeviceName(), queue);

    const int present = printer->PaperSize();
    EXPECT_TRUE(present == plat::vbPRPSA4 || present == plat::vbPRPSLetter) << present;
    EXPECT_EQ(printer->Orientation(), plat::vbPRORPortrait);
    const auto forms = printer->Forms(queue);
    ASSERT_TRUE(forms.has_value());
    EXPECT_EQ((*forms)[8].name, "A4");

    // The sizes it takes, tried one by one as the paper-size refresh does.
    std::vector<int> taken;
    for (int code = 1; code <= plat::vbPRPSUser; ++code) {
        try {
            printer->SetPaperSize(code);
            if (printer->PaperSize() == code) taken.push_back(code);
        } catch (const plat::Error& e) {
            EXPECT_EQ(e.Number(), plat::errInvalidPropertyValue);
        }
    }
    EXPECT_NE(std::find(taken.begin(), taken.end(), plat::vbPRPSA4), taken.end());
    EXPECT_NE(std::find(taken.begin(), taken.end(), plat::vbPRPSLetter), taken.end());
    EXPECT_LT(taken.size(), 255u);
    printer->SetPaperSize(plat::vbPRPSA4);
    EXPECT_THROW(printer->SetPaperSize(-1), plat::Error);
    EXPECT_EQ(printer->PaperSize(), plat::vbPRPSA4);
    printer->SetOrientation(plat::vbPRORLandscape);
    EXPECT_EQ(printer->Orientation(), plat::vbPRORLandscape);

    EXPECT_NO_THROW(printer->CheckReady());
    const QString before = RunTool("lpstat", {"-W", "all", "-o", queue});
    plat::Canvas& page = printer->Page();
    const QSize dots = printer->PrintableDots();
    EXPECT_GT(dots.width(), dots.height());  // landscape
    page.Rectangle(0, 0, dots.width() / 2, dots.height() / 2);
    page.TextOut(100, 100, "Zedizovo-Deruvuru");
    printer->EndDoc();
    const QString after = RunTool("lpstat", {"-W", "all", "-o", queue});
    EXPECT_GT(after.count(queue + "-"), before.count(queue + "-")) << after.toStdString();
}

TEST_F(PrinterCups, AStoppedPrinterIsNotReady) {
    printer->SelectPrinter(queue);
    int code = 0;
    RunTool("cupsdisable", {queue}, &code);
    if (code != 0) GTEST_SKIP() << "the printer cannot be stopped here";
    try {
        printer->CheckReady();
        ADD_FAILURE() << "a stopped printer passed the check";
    } catch (const plat::Error& e) {
        EXPECT_EQ(e.Number(), plat::errPrinterError);
    }
    RunTool("cupsenable", {queue});
    EXPECT_NO_THROW(printer->CheckReady());
}

}  // namespace
