// Arbitrary bytes as an .xls file: the reader refuses them or gives a workbook whose every sheet can be read.
#include <QCoreApplication>

#include <cstdint>

#include "platform/Services.h"
#include "platform/Workbook.h"
#include "platform/XlsReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    plat::xl::Application app;
    plat::xl::Workbook book(&app, QStringLiteral("fuzz.xls"));
    try {
        plat::xl::ReadXlsData(bytes, book);
        // A sheet whose used range is too large to hold refuses with an error of its own.
        for (const auto& sheet : book.SheetList()) sheet->UsedRange().Values();
    } catch (const plat::Error&) {
    }
    return 0;
}
