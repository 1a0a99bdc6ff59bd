// The printing layer's paper table and the page drawn through the painter canvas into a PDF file.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "platform/Printer.h"
#include "testing/FakePrinter.h"
#include "testing/Fakes.h"

using plat::testing::FakePrinter;
using plat::testing::FakeServices;

namespace {

TEST(Printer, StandardFormsAreIndexedByPaperCode) {
    const auto forms = plat::StandardForms();
    ASSERT_GE(forms.size(), 41u);
    struct Caso {
        int code;
        int width;
        int height;
    };
    for (const Caso& c : {Caso{1, 215900, 279400}, Caso{5, 215900, 355600}, Caso{8, 297000, 420000},
                          Caso{9, 210000, 297000}, Caso{11, 148000, 210000}, Caso{27, 110000, 220000}}) {
        const plat::PaperForm& f = forms[static_cast<size_t>(c.code - 1)];
        EXPECT_FALSE(f.name.isEmpty()) << c.code;
        EXPECT_NEAR(f.width, c.width, 200) << c.code;
        EXPECT_NEAR(f.height, c.height, 200) << c.code;
    }
    EXPECT_EQ(forms[8].name, "A4");
    EXPECT_LT(forms.size(), 256u);
}

TEST(Printer, CupsStateReasonsForOffLineAndOutOfPaper) {
    const std::pair<QString, bool> casos[] = {
        {"none", false},
        {"", false},
        {"offline-report", true},
        {"media-empty-error", true},
        {"toner-low-warning,media-needed", true},
        {"cups-missing-filter-warning, offline", true},
        {"paused", false},
    };
    for (const auto& [reasons, notReady] : casos) {
        EXPECT_EQ(plat::CupsReasonsSayNotReady(reasons), notReady) << reasons.toStdString();
    }
}

TEST(Printer, ErrorsCarryTheRuntimesNumbers) {
    for (long n : {380L, 482L, 484L}) {
        const plat::Error e = plat::PrinterError(n);
        EXPECT_EQ(e.Number(), n);
        EXPECT_FALSE(e.Description().isEmpty());
    }
}

// The page in printer dots and in twips: a filled box in each corner shows where each was drawn.
TEST(Printer, APageDrawnOnTheCanvasReachesThePdf) {
    FakeServices fakes;
    FakePrinter printer;
    plat::Current().printer = &printer;
    printer.printers = {FakePrinter::Device("PDF")};
    printer.dpi = 72;
    QTemporaryDir dir;
    printer.outputFile = dir.filePath("pagina.pdf");

    plat::Canvas& page = plat::Printer().Page();
    const QSize dots = plat::Printer().PrintableDots();
    EXPECT_EQ(page.Size(), dots);
    EXPECT_NEAR(dots.width(), 595, 1);  // A4 at 72 dots per inch
    page.FillRect({0, 0, dots.width() / 4, dots.height() / 4}, plat::Brush::SolidColor(plat::RGB(0, 0, 0)));
    page.TextOut(dots.width() / 2, dots.height() / 2, "Zedizovo-Deruvuru");
    plat::Canvas& twips = plat::Printer().PageTwips();
    EXPECT_NEAR(twips.Size().width(), dots.width() * 20, 20);
    const QSize t = twips.Size();
    twips.FillRect({t.width() * 3 / 4, t.height() * 3 / 4, t.width(), t.height()},
                   plat::Brush::SolidColor(plat::RGB(0, 0, 0)));
    plat::Printer().NewPage();
    plat::Printer().EndDoc();
    EXPECT_EQ(printer.documentsEnded, 1);
    EXPECT_EQ(printer.pagesPrinted, 2);

    QFile pdf(printer.outputFile);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");

    const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
    if (pdftoppm.isEmpty()) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed: the page's pixels are not checked";
    QProcess render;
    render.start(pdftoppm, {"-r", "24", "-f", "1", "-l", "1", "-png", printer.outputFile, dir.filePath("p")});
    ASSERT_TRUE(render.waitForFinished(30000));
    QImage image(dir.filePath("p-1.png"));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.pixelColor(image.width() / 8, image.height() / 8), QColor(0, 0, 0));
    EXPECT_EQ(image.pixelColor(image.width() * 3 / 8, image.height() * 3 / 8), QColor(255, 255, 255));
    EXPECT_EQ(image.pixelColor(image.width() * 7 / 8, image.height() * 7 / 8), QColor(0, 0, 0));
    EXPECT_EQ(image.pixelColor(image.width() * 5 / 8, image.height() * 5 / 8), QColor(255, 255, 255));
}

TEST(Printer, AnOffLinePrinterRefusesTheDocumentAndAKilledOneIsNotCounted) {
    FakeServices fakes;
    FakePrinter printer;
    plat::Current().printer = &printer;
    auto laser = FakePrinter::Device("LASER");
    laser.ready = false;
    printer.printers = {laser, FakePrinter::Device("PDF")};
    try {
        plat::Printer().Page();
        ADD_FAILURE() << "an off-line printer gave a page";
    } catch (const plat::Error& e) {
        EXPECT_EQ(e.Number(), plat::errPrinterError);
    }
    plat::Printer().SelectPrinter("PDF");
    plat::Printer().Page();
    plat::Printer().KillDoc();
    EXPECT_EQ(printer.documentsKilled, 1);
    EXPECT_EQ(printer.documentsEnded, 0);
}

}  // namespace
