// Varaduz, the memory game: starts the main window with the real services.
#include <QApplication>

#include "controls/Recurso.h"
#include "platform/Application.h"
#include "platform/Services.h"
#include "solo/memory/Varaduz.h"

int main(int argc, char** argv) {
    ctl::AnteciparAbertura();
    QApplication app(argc, argv);
    plat::SetUpApplication(app);
    plat::InstallRealServices(argc, argv);

    varaduz::VaraduzModulo modulo;
    varaduz::frmVaraduz janela(modulo);
    janela.Form_Load();
    return app.exec();
}
