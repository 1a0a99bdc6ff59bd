// The fake printer: settings checked against the test's printer list, pages written to a PDF file.
#include "testing/FakePrinter.h"

#include <QPageLayout>
#include <QPageSize>
#include <QTemporaryDir>

namespace plat::testing {

QStringList FakePrinter::Printers() {
    QStringList names;
    for (const auto& p : printers) names << p.name;
    return names;
}

FakePrinter::State& FakePrinter::Now() {
    if (printers.empty()) throw PrinterError(errPrinterInfo);
    if (state_.index < 0 || state_.index >= static_cast<int>(printers.size())) Make(0);
    return state_;
}

const FakePrinterDevice& FakePrinter::CurrentDevice() { return printers[static_cast<size_t>(Now().index)]; }

void FakePrinter::Make(int index) {
    const auto& d = printers[static_cast<size_t>(index)];
    state_ = {index, d.paper, d.orientation, d.colorMode};
    ++selections;
}

QString FakePrinter::DeviceName() { return CurrentDevice().name; }

void FakePrinter::SelectPrinter(const QString& deviceName) {
    for (size_t i = 0; i < printers.size(); ++i) {
        if (printers[i].name == deviceName) {
            Make(static_cast<int>(i));
            return;
        }
    }
}

int FakePrinter::PaperSize() { return Now().paper; }

void FakePrinter::SetPaperSize(int code) {
    const auto& d = CurrentDevice();
    paperAssignments.push_back(code);
    if (d.paperError) throw PrinterError(d.paperError);
    if (!d.papers.contains(code)) throw PrinterError(errInvalidPropertyValue);
    Now().paper = code;
}

int FakePrinter::Orientation() { return Now().orientation; }

void FakePrinter::SetOrientation(int orientation) {
    if (orientation != vbPRORPortrait && orientation != vbPRORLandscape) throw PrinterError(errInvalidPropertyValue);
    if (CurrentDevice().orientation == 0) throw PrinterError(errInvalidPropertyValue);
    Now().orientation = orientation;
}

int FakePrinter::ColorMode() { return Now().colorMode; }

void FakePrinter::SetColorMode(int mode) {
    if (mode != vbPRCMMonochrome && mode != vbPRCMColor) throw PrinterError(errInvalidPropertyValue);
    if (CurrentDevice().colorMode == 0) throw PrinterError(errInvalidPropertyValue);
    Now().colorMode = mode;
}

void FakePrinter::CheckReady() {
    if (!CurrentDevice().ready) throw PrinterError(errPrinterError);
}

std::optional<std::vector<PaperForm>> FakePrinter::Forms(const QString& deviceName) {
    for (const auto& p : printers) {
        if (p.name == deviceName) return p.forms;
    }
    return std::nullopt;
}

bool FakePrinter::ShowPrinterSettings(QWidget*, const QString& deviceName, bool modal) {
    settingsShown.push_back((modal ? "modal:" : "window:") + deviceName);
    if (!settingsWindow) return false;
    if (modal) {
        if (modalSettingsSucceed && onModalSettings) onModalSettings(*this);
        return modalSettingsSucceed;
    }
    return settingsSucceed;
}

QString FakePrinter::OutputFile() {
    if (outputFile.isEmpty()) {
        if (!temp_) temp_ = std::make_unique<QTemporaryDir>();
        outputFile = temp_->filePath("impressao.pdf");
    }
    return outputFile;
}

Canvas& FakePrinter::Page() {
    if (!document_.Active()) {
        const auto& d = CurrentDevice();
        if (!d.ready) throw PrinterError(errPrinterError);
        writer_ = std::make_unique<QPdfWriter>(OutputFile());
        writer_->setResolution(dpi);
        const QPageSize::PageSizeId id = QPageSize::id(Now().paper);
        const QPageLayout layout(QPageSize(id == QPageSize::Custom ? QPageSize::A4 : id),
                                 Now().orientation == vbPRORLandscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                 QMarginsF());
        writer_->setPageLayout(layout);
        if (!document_.Begin(*writer_, PrintableDots(), dpi)) throw PrinterError(errPrinterError);
    }
    return document_.Page();
}

QSize FakePrinter::PrintableDots() {
    const QPageSize::PageSizeId id = QPageSize::id(Now().paper);
    QSize dots = QPageSize(id == QPageSize::Custom ? QPageSize::A4 : id).sizePixels(dpi);
    if (Now().orientation == vbPRORLandscape) dots.transpose();
    return dots;
}

void FakePrinter::NewPage() {
    if (document_.Active()) document_.NewPage();
}

void FakePrinter::EndDoc() {
    if (!document_.Active()) return;
    pagesPrinted += document_.Pages();
    document_.End();
    writer_.reset();
    ++documentsEnded;
}

void FakePrinter::KillDoc() {
    if (!document_.Active()) return;
    document_.End();
    writer_.reset();
    ++documentsKilled;
}

}  // namespace plat::testing
