// The printer checks: any printer installed, and the current printer able to print now.
#include "controls/ModImpressora.h"

#include "platform/Printer.h"
#include "platform/Services.h"

namespace ctl {

bool ExisteImpressora(bool P_Avisar, const QString& titulo) {
    if (!plat::Printer().Printers().isEmpty()) return true;
    if (P_Avisar) plat::MsgBox(QStringLiteral("Não existe nenhuma impressora instalada!"), plat::vbInformation, titulo);
    return false;
}

bool ImpressoraPronta(bool P_Avisar, const QString& titulo) {
    plat::PrinterService& printer = plat::Printer();
    if (printer.Printers().isEmpty()) return false;
    try {
        printer.CheckReady();
        return false;
    } catch (const plat::Error&) {
    }
    if (P_Avisar) {
        QString nome;
        try {
            nome = printer.DeviceName();
        } catch (const plat::Error&) {
        }
        plat::MsgBox(QStringLiteral("A impressora '") + nome + QStringLiteral("' está off-line ou sem papel!"),
                     plat::vbInformation, titulo);
    }
    return true;
}

}  // namespace ctl
