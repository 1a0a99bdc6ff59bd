// Reversi: starts the main window with the real services.
#include <QApplication>

#include "controls/Recurso.h"
#include "platform/Application.h"
#include "platform/Services.h"
#include "solo/reversi/ReversiModulo.h"
#include "solo/reversi/assets/Recursos.h"
#include "solo/reversi/frmMain.h"

int main(int argc, char** argv) {
    ctl::AnteciparAbertura(reversi::recursos::FigurasDaAbertura);
    QApplication app(argc, argv);
    plat::SetUpApplication(app);
    plat::InstallRealServices(argc, argv);

    reversi::ReversiModulo modulo;
    reversi::frmMain janela(modulo);
    janela.Form_Load();
    return app.exec();
}
