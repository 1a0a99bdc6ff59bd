// Rodir, the hangman: starts the main window with the real services.
#include <QApplication>

#include "controls/Recurso.h"
#include "platform/Application.h"
#include "platform/Services.h"
#include "wordgames/hangman/Rodir.h"
#include "wordgames/hangman/assets/Recursos.h"

int main(int argc, char** argv) {
    ctl::AnteciparAbertura(rodir::recursos::FigurasDaAbertura);
    QApplication app(argc, argv);
    plat::SetUpApplication(app);
    plat::InstallRealServices(argc, argv);

    rodir::ModuloRodir modulo;
    rodir::Rodir janela(modulo);
    janela.Form_Load();
    return app.exec();
}
