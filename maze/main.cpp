// Ravazuziv, the maze: starts the main window with the real services.
#include <QApplication>

#include "controls/Recurso.h"
#include "maze/ModRavazuziv.h"
#include "maze/Ravazuziv.h"
#include "maze/assets/Recursos.h"
#include "platform/Application.h"
#include "platform/Printer.h"
#include "platform/Services.h"

int main(int argc, char** argv) {
    ctl::AnteciparAbertura(ravazuziv::recursos::FigurasDaAbertura);
    QApplication app(argc, argv);
    plat::SetUpApplication(app);
    plat::InstallRealServices(argc, argv);
    plat::InstallSystemPrinter();

    ravazuziv::ModRavazuziv modulo;
    ravazuziv::Ravazuziv janela(modulo);
    if (!janela.Form_Load()) return 0;
    return app.exec();
}
