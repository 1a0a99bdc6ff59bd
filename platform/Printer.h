// The printing layer: the installed printers, the application's current printer with its settings, and its pages.
#pragma once

#include <QPagedPaintDevice>
#include <QPainter>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

#include "platform/PainterCanvas.h"
#include "platform/Services.h"

class QWidget;

namespace plat {

// Error numbers the runtime's printer object raised.
enum PrinterErrorNumber : long {
    errInvalidPropertyValue = 380,
    errPrinterError = 482,
    errPrinterInfo = 484,
};
// The error with the runtime's description of its number.
Error PrinterError(long number);

// Settings coded as the platform's device mode: paper codes 1 to 255 are the standard sizes (9 = A4),
// 256 a user-defined size, above 256 the driver's own sizes.
constexpr int vbPRPSLetter = 1;
constexpr int vbPRPSA4 = 9;
constexpr int vbPRPSUser = 256;
constexpr int vbPRORPortrait = 1;
constexpr int vbPRORLandscape = 2;
constexpr int vbPRCMMonochrome = 1;
constexpr int vbPRCMColor = 2;

// One entry of a printer's form list: a name and a size in thousandths of a millimetre.
struct PaperForm {
    QString name;
    int width = 0;
    int height = 0;
    friend bool operator==(const PaperForm&, const PaperForm&) = default;
};

// Whether CUPS printer-state-reasons (comma-separated) say the printer is off-line or out of paper.
bool CupsReasonsSayNotReady(const QString& reasons);

// The standard forms, entry i - 1 for paper code i; a code the toolkit does not know has an empty name.
std::vector<PaperForm> StandardForms();

class PrinterService {
public:
    virtual ~PrinterService() = default;

    // Device names of the installed printers, in the order the system lists them.
    virtual QStringList Printers() = 0;

    // ---- The current printer (the runtime's Printer object) ----
    // Everything below raises error 484 when no printer is installed.
    virtual QString DeviceName() = 0;
    // Makes the installed printer of that name current afresh, with that printer's own present settings;
    // a name that matches no printer leaves the current one as it is.
    virtual void SelectPrinter(const QString& deviceName) = 0;
    virtual int PaperSize() = 0;
    // A code the printer does not take (and -1) raises error 380 and leaves the settings as they were.
    virtual void SetPaperSize(int code) = 0;
    // 1 portrait, 2 landscape; 0 when the printer reports none.
    virtual int Orientation() = 0;
    virtual void SetOrientation(int orientation) = 0;
    // 1 monochrome, 2 colour; 0 when the printer reports none.
    virtual int ColorMode() = 0;
    virtual void SetColorMode(int mode) = 0;
    // Requests the current printer's drawing context: raises error 482 when the printer is off-line or out of paper.
    virtual void CheckReady() = 0;

    // ---- The printer's forms and settings windows ----
    // The form list of a printer, entry i - 1 naming paper code i; nullopt when the printer cannot be opened.
    virtual std::optional<std::vector<PaperForm>> Forms(const QString& deviceName) = 0;
    // Whether the system has a settings window for printers at all.
    virtual bool HasPrinterSettings() = 0;
    // Opens the printer's settings window, modal to owner or not; false when it cannot be shown that way.
    virtual bool ShowPrinterSettings(QWidget* owner, const QString& deviceName, bool modal) = 0;

    // ---- Printing on the current printer ----
    // The page being printed, in printer dots as the drawing context counts them; the first use starts the
    // document (raising error 482 when the printer refuses it).
    virtual Canvas& Page() = 0;
    // The same page in twips, as the printer object's own drawing methods count (1440 to the inch).
    virtual Canvas& PageTwips() = 0;
    virtual void NewPage() = 0;
    // Sends the document to the printer; KillDoc abandons it.
    virtual void EndDoc() = 0;
    virtual void KillDoc() = 0;
    // Dots per inch of the current printer, and its printable area in dots.
    virtual int DpiX() = 0;
    virtual int DpiY() = 0;
    virtual QSize PrintableDots() = 0;
    double TwipsPerPixelX() { return 1440.0 / DpiX(); }
    double TwipsPerPixelY() { return 1440.0 / DpiY(); }
};

// The installed printer service.
inline PrinterService& Printer() { return *Current().printer; }

// A document drawn on a paged device through the painter canvas: begun on the first page, ended or abandoned.
class PrintDocument {
public:
    PrintDocument() = default;
    ~PrintDocument();
    PrintDocument(const PrintDocument&) = delete;
    PrintDocument& operator=(const PrintDocument&) = delete;

    bool Active() const { return painter_ != nullptr; }
    // Begins the document on device; false when the device refuses.
    bool Begin(QPagedPaintDevice& device, QSize dots, double dpi);
    Canvas& Page() { return *canvas_; }
    Canvas& PageTwips() { return *twips_; }
    void NewPage();
    void End();
    int Pages() const { return pages_; }

private:
    QPagedPaintDevice* device_ = nullptr;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<PainterCanvas> canvas_;
    std::unique_ptr<PainterCanvas> twips_;
    int pages_ = 0;
};

// The system's printers through the toolkit's print support and CUPS.
std::unique_ptr<PrinterService> MakeSystemPrinter();
// Makes them the printer service, after the real services: called by the programs that print, so that the others
// neither link nor map the print support.
void InstallSystemPrinter();

}  // namespace plat
