// Zudaro, nine men's morris: starts the main window with the real services.
#include <QApplication>

#include "boardgames/morris/Zudaro.h"
#include "boardgames/morris/ZudaroModulo.h"
#include "boardgames/morris/assets/Recursos.h"
#include "controls/Recurso.h"
#include "platform/Application.h"
#include "platform/Services.h"

int main(int argc, char** argv) {
    ctl::AnteciparAbertura(zudaro::recursos::FigurasDaAbertura);
    QApplication app(argc, argv);
    plat::SetUpApplication(app);
    plat::InstallRealServices(argc, argv);

    zudaro::ZudaroModulo modulo;
    zudaro::frmZudaro janela(modulo);
    janela.Form_Load();
    return app.exec();
}
