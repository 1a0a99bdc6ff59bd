// Naval, the battleship: starts the main window with the real services.
#include <QApplication>

#include "boardgames/battleship/Naval.h"
#include "boardgames/battleship/assets/Recursos.h"
#include "controls/Recurso.h"
#include "platform/Application.h"
#include "platform/Services.h"

int main(int argc, char** argv) {
    ctl::AnteciparAbertura(naval::recursos::FigurasDaAbertura);
    QApplication app(argc, argv);
    plat::SetUpApplication(app);
    plat::InstallRealServices(argc, argv);

    naval::NavalModulo modulo;
    naval::Naval janela(modulo);
    janela.Form_Load();
    return app.exec();
}
