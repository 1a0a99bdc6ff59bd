// Arbitrary bytes as Windows and enhanced metafiles: the loader refuses or accepts them, and what it accepts plays.
#include <QGuiApplication>
#include <QImage>

#include <cstdint>
#include <cstdlib>

#include "platform/Metafile.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Text is measured with Qt's fonts, which need an application; no display is used.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const plat::Metafile m = plat::Metafile::FromData(bytes);
    if (m.IsNull()) return 0;
    // Accepted pictures have sizes within the limits and must play at a small and at their own size.
    if (m.Width() < 1 || m.Height() < 1 || m.Width() > plat::Metafile::kMaxSide || m.Height() > plat::Metafile::kMaxSide)
        std::abort();
    if (m.Render(QSize(64, 48)).isNull()) std::abort();
    if (m.Width() <= 256 && m.Height() <= 256 && m.Render().isNull()) std::abort();
    return 0;
}
