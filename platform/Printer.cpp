// The printing layer on the toolkit's print support, with the printer state read from CUPS.
#include "platform/Printer.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <QLibrary>
#include <cups/cups.h>

#include <cmath>

namespace plat {

Error PrinterError(long number) {
    switch (number) {
    case errInvalidPropertyValue: return Error(number, QStringLiteral("Valor de propriedade inválido"));
    case errPrinterError: return Error(number, QStringLiteral("Erro de impressora"));
    case errPrinterInfo:
        return Error(number, QStringLiteral("Problema ao obter informações da impressora do sistema. "
                                            "Verifique se a impressora está configurada corretamente."));
    default: return Error(number, QStringLiteral("Erro de impressora"));
    }
}

std::vector<PaperForm> StandardForms() {
    std::vector<PaperForm> forms;
    for (int code = 1; code < vbPRPSUser; ++code) {
        const QPageSize::PageSizeId id = QPageSize::id(code);
        if (id == QPageSize::Custom) {
            forms.push_back({});
            continue;
        }
        const QPageSize size(id);
        const QSizeF mm = size.size(QPageSize::Millimeter);
        forms.push_back({size.name(), static_cast<int>(std::lround(mm.width() * 1000)),
                         static_cast<int>(std::lround(mm.height() * 1000))});
    }
    while (!forms.empty() && forms.back().name.isEmpty()) forms.pop_back();
    return forms;
}

bool CupsReasonsSayNotReady(const QString& reasons) {
    for (const QString& r : reasons.split(',', Qt::SkipEmptyParts)) {
        const QString reason = r.trimmed();
        if (reason.startsWith(QLatin1String("offline")) || reason.startsWith(QLatin1String("media-empty")) ||
            reason.startsWith(QLatin1String("media-needed"))) {
            return true;
        }
    }
    return false;
}

// ---- PrintDocument ----
PrintDocument::~PrintDocument() {
    if (painter_) painter_->end();
}

bool PrintDocument::Begin(QPagedPaintDevice& device, QSize dots, double dpi) {
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(&device)) return false;
    device_ = &device;
    painter_ = std::move(painter);
    canvas_ = std::make_unique<PainterCanvas>(*painter_, dots, QTransform(), dpi);
    const double scale = dpi / 1440.0;
    const QSize twips(static_cast<int>(std::lround(dots.width() / scale)), static_cast<int>(std::lround(dots.height() / scale)));
    twips_ = std::make_unique<PainterCanvas>(*painter_, twips, QTransform::fromScale(scale, scale), 1440.0);
    pages_ = 1;
    return true;
}

void PrintDocument::NewPage() {
    if (!device_) return;
    device_->newPage();
    ++pages_;
}

void PrintDocument::End() {
    canvas_.reset();
    twips_.reset();
    if (painter_) painter_->end();
    painter_.reset();
    device_ = nullptr;
}

namespace {

// The CUPS state of a queue, which Qt's print support does not report.
struct CupsState {
    int state = 0;  // 3 idle, 4 processing, 5 stopped; 0 unknown
    QString reasons;
};

// The print system's client library, loaded when a printer is first asked about: linked at start it maps its
// TLS and Kerberos libraries into every program, printing or not.
struct BibliotecaCups {
    decltype(&cupsGetNamedDest) getNamedDest = nullptr;
    decltype(&cupsGetOption) getOption = nullptr;
    decltype(&cupsFreeDests) freeDests = nullptr;

    static const BibliotecaCups& Carregada() {
        static const BibliotecaCups b = [] {
            BibliotecaCups r;
            QLibrary cups(QStringLiteral("cups"), 2);
            if (!cups.load()) return r;  // stays loaded for the process
            r.getNamedDest = reinterpret_cast<decltype(&cupsGetNamedDest)>(cups.resolve("cupsGetNamedDest"));
            r.getOption = reinterpret_cast<decltype(&cupsGetOption)>(cups.resolve("cupsGetOption"));
            r.freeDests = reinterpret_cast<decltype(&cupsFreeDests)>(cups.resolve("cupsFreeDests"));
            return r;
        }();
        return b;
    }
    bool Pronta() const { return getNamedDest && getOption && freeDests; }
};

std::optional<CupsState> ReadCupsState(const QString& deviceName) {
    const BibliotecaCups& cups = BibliotecaCups::Carregada();
    if (!cups.Pronta()) return std::nullopt;
    // Queue instances are listed as "queue/instance".
    const QByteArray name = deviceName.section('/', 0, 0).toLocal8Bit();
    const QByteArray instance = deviceName.section('/', 1).toLocal8Bit();
    cups_dest_t* dest = cups.getNamedDest(CUPS_HTTP_DEFAULT, name.constData(),
                                          instance.isEmpty() ? nullptr : instance.constData());
    if (!dest) return std::nullopt;
    CupsState s;
    if (const char* v = cups.getOption("printer-state", dest->num_options, dest->options)) s.state = QByteArray(v).toInt();
    if (const char* v = cups.getOption("printer-state-reasons", dest->num_options, dest->options)) {
        s.reasons = QString::fromLocal8Bit(v);
    }
    cups.freeDests(1, dest);
    return s;
}

class SystemPrinter : public PrinterService {
public:
    QStringList Printers() override { return QPrinterInfo::availablePrinterNames(); }

    QString DeviceName() override { return Device().printerName(); }

    void SelectPrinter(const QString& deviceName) override {
        const QPrinterInfo info = QPrinterInfo::printerInfo(deviceName);
        if (info.isNull()) return;
        Make(info);
    }

    int PaperSize() override {
        QPrinter& p = Device();
        const QPageSize size = p.pageLayout().pageSize();
        const int code = size.windowsId();
        if (size.id() != QPageSize::Custom && code >= 1 && code < vbPRPSUser) return code;
        const auto own = DriverSizes();
        for (size_t i = 0; i < own.size(); ++i) {
            if (own[i].isEquivalentTo(size)) return vbPRPSUser + 1 + static_cast<int>(i);
        }
        return vbPRPSUser;
    }

    void SetPaperSize(int code) override {
        QPrinter& p = Device();
        std::optional<QPageSize> size;
        if (code >= 1 && code < vbPRPSUser) {
            const QPageSize::PageSizeId id = QPageSize::id(code);
            if (id != QPageSize::Custom && Supports(QPageSize(id))) size = QPageSize(id);
        } else if (code == vbPRPSUser) {
            if (info_.supportsCustomPageSizes()) {
                size = QPageSize(p.pageLayout().pageSize().size(QPageSize::Point), QPageSize::Point, QString(),
                                 QPageSize::ExactMatch);
            }
        } else if (code > vbPRPSUser) {
            const auto own = DriverSizes();
            const size_t i = static_cast<size_t>(code - vbPRPSUser - 1);
            if (i < own.size()) size = own[i];
        }
        if (!size || !p.setPageSize(*size)) throw PrinterError(errInvalidPropertyValue);
    }

    int Orientation() override {
        return Device().pageLayout().orientation() == QPageLayout::Landscape ? vbPRORLandscape : vbPRORPortrait;
    }

    void SetOrientation(int orientation) override {
        QPrinter& p = Device();
        if (orientation != vbPRORPortrait && orientation != vbPRORLandscape) throw PrinterError(errInvalidPropertyValue);
        p.setPageOrientation(orientation == vbPRORLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    }

    int ColorMode() override {
        QPrinter& p = Device();
        if (info_.supportedColorModes().isEmpty()) return 0;
        return p.colorMode() == QPrinter::Color ? vbPRCMColor : vbPRCMMonochrome;
    }

    void SetColorMode(int mode) override {
        QPrinter& p = Device();
        if (mode != vbPRCMMonochrome && mode != vbPRCMColor) throw PrinterError(errInvalidPropertyValue);
        const QPrinter::ColorMode wanted = mode == vbPRCMColor ? QPrinter::Color : QPrinter::GrayScale;
        const auto modes = info_.supportedColorModes();
        if (!modes.isEmpty() && !modes.contains(wanted)) throw PrinterError(errInvalidPropertyValue);
        p.setColorMode(wanted);
    }

    void CheckReady() override {
        const QString name = Device().printerName();
        const QPrinterInfo info = QPrinterInfo::printerInfo(name);
        if (info.isNull()) throw PrinterError(errPrinterInfo);
        if (const auto cups = ReadCupsState(name)) {
            if (cups->state == 5 || CupsReasonsSayNotReady(cups->reasons)) throw PrinterError(errPrinterError);
        } else if (info.state() == QPrinter::Error || info.state() == QPrinter::Aborted) {
            throw PrinterError(errPrinterError);
        }
    }

    std::optional<std::vector<PaperForm>> Forms(const QString& deviceName) override {
        if (QPrinterInfo::printerInfo(deviceName).isNull()) return std::nullopt;
        return StandardForms();
    }

    bool HasPrinterSettings() override { return LocalCups() || !SettingsTool().isEmpty(); }

    bool ShowPrinterSettings(QWidget*, const QString& deviceName, bool modal) override {
        // The system's printer pages are windows of their own: none can be modal to ours.
        if (modal) return false;
        if (LocalCups()) {
            QUrl url(QStringLiteral("http://localhost:631/printers/"));
            url.setPath(url.path() + deviceName);
            if (plat::Current().shell->OpenUrl(url.toString(QUrl::FullyEncoded))) return true;
        }
        const QString tool = SettingsTool();
        return !tool.isEmpty() && QProcess::startDetached(tool, {});
    }

    Canvas& Page() override {
        QPrinter& p = Device();
        if (!document_.Active()) {
            const QSize dots = p.pageRect(QPrinter::DevicePixel).size().toSize();
            if (!document_.Begin(p, dots, p.resolution())) throw PrinterError(errPrinterError);
        }
        return document_.Page();
    }

    Canvas& PageTwips() override {
        Page();
        return document_.PageTwips();
    }

    void NewPage() override {
        if (document_.Active()) document_.NewPage();
    }

    void EndDoc() override { document_.End(); }

    void KillDoc() override {
        if (!document_.Active()) return;
        Device().abort();
        document_.End();
    }

    int DpiX() override { return Device().resolution(); }
    int DpiY() override { return Device().resolution(); }
    QSize PrintableDots() override { return Device().pageRect(QPrinter::DevicePixel).size().toSize(); }

private:
    QPrinter& Device() {
        if (!printer_) {
            QPrinterInfo info = QPrinterInfo::defaultPrinter();
            if (info.isNull()) {
                const auto all = QPrinterInfo::availablePrinters();
                if (all.isEmpty()) throw PrinterError(errPrinterInfo);
                info = all.first();
            }
            Make(info);
        }
        return *printer_;
    }

    void Make(const QPrinterInfo& info) {
        if (document_.Active()) document_.End();
        info_ = info;
        printer_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    }

    bool Supports(const QPageSize& size) const {
        const auto sizes = info_.supportedPageSizes();
        if (sizes.isEmpty()) return true;
        for (const QPageSize& s : sizes) {
            if (s.id() == size.id() || s.isEquivalentTo(size)) return true;
        }
        return false;
    }

    // The printer's sizes that have no standard code, in the order the printer lists them.
    std::vector<QPageSize> DriverSizes() const {
        std::vector<QPageSize> own;
        for (const QPageSize& s : info_.supportedPageSizes()) {
            const int code = s.windowsId();
            if (s.id() == QPageSize::Custom || code < 1 || code >= vbPRPSUser) own.push_back(s);
        }
        return own;
    }

    static bool LocalCups() {
        const QByteArray server = qgetenv("CUPS_SERVER");
        if (!server.isEmpty()) return server.startsWith('/') || server.startsWith("localhost");
        return QFileInfo::exists(QStringLiteral("/run/cups/cups.sock"));
    }

    static QString SettingsTool() { return QStandardPaths::findExecutable(QStringLiteral("system-config-printer")); }

    QPrinterInfo info_;
    std::unique_ptr<QPrinter> printer_;
    PrintDocument document_;
};

}  // namespace

std::unique_ptr<PrinterService> MakeSystemPrinter() { return std::make_unique<SystemPrinter>(); }

void InstallSystemPrinter() {
    static const std::unique_ptr<PrinterService> printer = MakeSystemPrinter();
    Current().printer = printer.get();
}

}  // namespace plat
