// Start-up of every program: fonts, language and the real services.
#include "platform/Application.h"

#include <malloc.h>

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

namespace plat {

void InstallFontSubstitutions() {
    // Metric twins keep text the same width as the layouts were designed for, on every machine.
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("Times New Roman", "Liberation Serif");
    QFont::insertSubstitution("Courier New", "Liberation Mono");
    QFont::insertSubstitution("Courier", "Liberation Mono");
    QFont::insertSubstitution("MS Sans Serif", "DejaVu Sans");
    QFont::insertSubstitution("Tahoma", "DejaVu Sans");
    QFont::insertSubstitution("Verdana", "DejaVu Sans");
    QFont::insertSubstitution("System", "DejaVu Sans");
    QFont::insertSubstitution("Fixedsys", "DejaVu Sans Mono");
}

void SetUpApplication(QApplication& app) {
    InstallFontSubstitutions();
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::Portuguese, QLocale::Brazil), "qtbase", "_",
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
    }
    QFont base("MS Sans Serif");
    base.setPointSizeF(8.25);
    QApplication::setFont(base);
    // Start-up frees much of what it builds (decoded pictures, parsed files): give those pages back once the
    // first events, the first paint among them, have run.
    QTimer::singleShot(500, &app, [] { malloc_trim(0); });
}

}  // namespace plat
