// Shuffrel, the word unscrambler: starts the main window with the real services.
#include <QApplication>

#include "controls/Recurso.h"
#include "platform/Application.h"
#include "platform/Services.h"
#include "wordgames/unscrambler/Shuffrel.h"
#include "wordgames/unscrambler/assets/Recursos.h"

int main(int argc, char** argv) {
    ctl::AnteciparAbertura(shuffrel::recursos::FigurasDaAbertura);
    QApplication app(argc, argv);
    plat::SetUpApplication(app);
    plat::InstallRealServices(argc, argv);

    shuffrel::ModuleShuffrel modulo;
    shuffrel::frmShuffrel janela(modulo);
    if (!janela.Form_Load()) return 0;
    return app.exec();
}
