// Dazove, the jigsaw: starts the main window with the real services.
#include <QApplication>

#include "controls/Recurso.h"
#include "jigsaw/Dazove.h"
#include "platform/Application.h"
#include "platform/Services.h"

int main(int argc, char** argv) {
    ctl::AnteciparAbertura();
    QApplication app(argc, argv);
    plat::SetUpApplication(app);
    plat::InstallRealServices(argc, argv);

    dazove::DazoveModulo modulo;
    dazove::frmDazove janela(modulo);
    janela.Form_Load();
    return app.exec();
}
