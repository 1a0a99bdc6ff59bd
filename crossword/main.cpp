// Zadorira, the crossword: starts the main window with the real services.
#include <QApplication>

#include "controls/Recurso.h"
#include "crossword/Zadorira.h"
#include "crossword/ZadoriraModulo.h"
#include "crossword/assets/Recursos.h"
#include "platform/Application.h"
#include "platform/Printer.h"
#include "platform/Services.h"

int main(int argc, char** argv) {
    ctl::AnteciparAbertura(zadorira::recursos::FigurasDaAbertura);
    QApplication app(argc, argv);
    plat::SetUpApplication(app);
    plat::InstallRealServices(argc, argv);
    plat::InstallSystemPrinter();

    zadorira::ZadoriraModulo modulo;
    zadorira::Zadorira janela(modulo);
    if (!janela.Form_Load()) return 0;
    return app.exec();
}
