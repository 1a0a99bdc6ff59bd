// A printer service with a list of printers the test describes; pages go to a PDF file.
#pragma once

#include <QPdfWriter>
#include <QTemporaryDir>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "platform/Printer.h"

namespace plat::testing {

// One installed printer and the settings a fresh printer object of it starts with.
struct FakePrinterDevice {
    QString name;
    std::set<int> papers{1, 5, 9, 11};  // codes the printer takes
    int paper = 9;
    int orientation = 1;  // 0: reports none
    int colorMode = 2;    // 0: reports none
    bool ready = true;
    // The form list; nullopt: the printer cannot be opened for it.
    std::optional<std::vector<PaperForm>> forms = StandardForms();
    // When set, every paper assignment raises this error number instead of being tried.
    long paperError = 0;
};

class FakePrinter : public PrinterService {
public:
    // A printer of that name taking the default papers.
    static FakePrinterDevice Device(const QString& name) {
        FakePrinterDevice d;
        d.name = name;
        return d;
    }

    // The installed printers; the first one is the current printer until another is selected.
    std::vector<FakePrinterDevice> printers;
    // Whether the system has a settings window, and whether showing it modally or not succeeds.
    bool settingsWindow = true;
    bool modalSettingsSucceed = false;
    bool settingsSucceed = true;
    // Runs when a modal settings window is shown, as the user's changes in it.
    std::function<void(FakePrinter&)> onModalSettings;
    // Where printed pages go; empty: a file in a temporary folder of this fake.
    QString outputFile;
    int dpi = 300;

    // What happened.
    int selections = 0;                     // times the current printer was made afresh
    std::vector<int> paperAssignments;      // every code assigned, accepted or not
    std::vector<QString> settingsShown;     // "modal:NAME" or "window:NAME"
    int documentsEnded = 0;
    int documentsKilled = 0;
    int pagesPrinted = 0;

    QStringList Printers() override;
    QString DeviceName() override;
    void SelectPrinter(const QString& deviceName) override;
    int PaperSize() override;
    void SetPaperSize(int code) override;
    int Orientation() override;
    void SetOrientation(int orientation) override;
    int ColorMode() override;
    void SetColorMode(int mode) override;
    void CheckReady() override;
    std::optional<std::vector<PaperForm>> Forms(const QString& deviceName) override;
    bool HasPrinterSettings() override { return settingsWindow; }
    bool ShowPrinterSettings(QWidget* owner, const QString& deviceName, bool modal) override;
    Canvas& Page() override;
    Canvas& PageTwips() override {
        Page();
        return document_.PageTwips();
    }
    void NewPage() override;
    void EndDoc() override;
    void KillDoc() override;
    int DpiX() override { return dpi; }
    int DpiY() override { return dpi; }
    QSize PrintableDots() override;

    // The current printer's settings, as a test sets them behind the dialog's back.
    struct State {
        int index = -1;
        int paper = 0;
        int orientation = 0;
        int colorMode = 0;
    };
    State& Now();
    const FakePrinterDevice& CurrentDevice();
    QString OutputFile();

private:
    void Make(int index);
    State state_;
    std::unique_ptr<QTemporaryDir> temp_;
    std::unique_ptr<QPdfWriter> writer_;
    PrintDocument document_;
};

}  // namespace plat::testing
