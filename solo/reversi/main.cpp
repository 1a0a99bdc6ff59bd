// Reversi: starts the main window with the real services.
#include <QApplication>

#include "platform/Application.h"
#include "platform/Services.h"
#include "solo/reversi/ReversiModulo.h"
#include "solo/reversi/frmMain.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    plat::SetUpApplication(app);
    plat::InstallRealServices(argc, argv);

    reversi::ReversiModulo modulo;
    reversi::frmMain janela(modulo);
    janela.Form_Load();
    return app.exec();
}
