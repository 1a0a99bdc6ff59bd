// Pinolo, peg solitaire: starts the main window with the real services.
#include <QApplication>

#include "controls/Recurso.h"
#include "platform/Application.h"
#include "platform/Services.h"
#include "solo/pegsolitaire/Pinolo.h"
#include "solo/pegsolitaire/PinoloModulo.h"
#include "solo/pegsolitaire/assets/Recursos.h"

int main(int argc, char** argv) {
    ctl::AnteciparAbertura(pinolo::recursos::FigurasDaAbertura);
    QApplication app(argc, argv);
    plat::SetUpApplication(app);
    plat::InstallRealServices(argc, argv);

    pinolo::PinoloModulo modulo;
    pinolo::Pinolo janela(modulo);
    if (!janela.Form_Load()) return 0;
    return app.exec();
}
