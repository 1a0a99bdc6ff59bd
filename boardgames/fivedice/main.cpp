// General, the five-dice game: starts the main window with the real services.
#include <QApplication>

#include "boardgames/fivedice/General.h"
#include "boardgames/fivedice/GeneralModulo.h"
#include "boardgames/fivedice/assets/Recursos.h"
#include "controls/Recurso.h"
#include "platform/Application.h"
#include "platform/Services.h"

int main(int argc, char** argv) {
    ctl::AnteciparAbertura(general::recursos::FigurasDaAbertura);
    QApplication app(argc, argv);
    plat::SetUpApplication(app);
    plat::InstallRealServices(argc, argv);

    general::GeneralModulo modulo;
    general::frmGeneral janela(modulo);
    janela.Form_Load();
    return app.exec();
}
