// Sortilo, the fifteen-puzzle: starts the main window with the real services.
#include <QApplication>

#include "controls/Recurso.h"
#include "platform/Application.h"
#include "platform/Services.h"
#include "solo/fifteen/Sortilo.h"

int main(int argc, char** argv) {
    ctl::AnteciparAbertura();
    QApplication app(argc, argv);
    plat::SetUpApplication(app);
    plat::InstallRealServices(argc, argv);

    sortilo::SortiloModulo modulo;
    sortilo::frmSortilo janela(modulo);
    janela.Form_Load();
    return app.exec();
}
