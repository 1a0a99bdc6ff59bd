// Start-up of every program: fonts, language and the real services.
#include "platform/Application.h"

#include <fontconfig/fontconfig.h>
#include <malloc.h>

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

#include "platform/EstiloClassico.h"

#include <cstdlib>
#include <thread>
#include <utility>

namespace plat {

namespace {

// The faces the windows were laid out with, and their metric twins.
const std::pair<const char*, const char*> kSubstituicoes[] = {
    {"Arial", "Liberation Sans"},          {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},    {"Courier", "Liberation Mono"},
    {"MS Sans Serif", "DejaVu Sans"},      {"Tahoma", "DejaVu Sans"},
    {"Verdana", "DejaVu Sans"},            {"System", "DejaVu Sans"},
    {"Fixedsys", "DejaVu Sans Mono"},
};

std::thread leituraDasFontes;
std::thread fonteAntes;

// Two first reads of the font configuration at once each parse it into the library's shared state, which it does
// not survive; Qt's font list reads it too, so the read ahead ends before Qt's first font.
void EsperarLeituraDasFontes() {
    if (leituraDasFontes.joinable()) leituraDasFontes.join();
}

void EsperarFonte() {
    if (fonteAntes.joinable()) fonteAntes.join();
}

// Qt's own list of the machine's fonts and the window font's face, loaded on a thread of their own while the
// window is built (Qt's font list is shared and locked: the window's first text waits for it if it comes first);
// joined before the application takes its fonts down, or at exit for a run that never does.
void CarregarFonteAntes(const QFont& fonte) {
    if (fonteAntes.joinable()) return;
    fonteAntes = std::thread([fonte] { QFontMetrics(fonte).height(); });
    qAddPostRoutine(EsperarFonte);
    std::atexit(EsperarFonte);
}

}  // namespace

void ReadFontConfigurationAhead() {
    if (leituraDasFontes.joinable()) return;
    leituraDasFontes = std::thread([] { FcInit(); });
    std::atexit(EsperarLeituraDasFontes);
}

void InstallFontSubstitutions() {
    // Metric twins keep text the same width as the layouts were designed for, on every machine.
    for (const auto& [nome, gemea] : kSubstituicoes) QFont::insertSubstitution(nome, gemea);
}

QStringList SubstitutedFontNames() {
    QStringList nomes;
    for (const auto& par : kSubstituicoes) nomes << QString::fromLatin1(par.first);
    return nomes;
}

void SetUpApplication(QApplication& app) {
    EsperarLeituraDasFontes();
    InstallFontSubstitutions();
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::Portuguese, QLocale::Brazil), "qtbase", "_",
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
    }
    QApplication::setStyle(new EstiloClassico);
    QFont base("MS Sans Serif");
    base.setPointSizeF(8.25);
    QApplication::setFont(base);
    CarregarFonteAntes(base);
    // Start-up frees much of what it builds (decoded pictures, parsed files): give those pages back once the
    // first events, the first paint among them, have run.
    QTimer::singleShot(500, &app, [] { malloc_trim(0); });
}

}  // namespace plat
