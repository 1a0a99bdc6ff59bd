// Tessalyne, the block puzzle: starts the main window with the real services.
#include <QApplication>

#include "blockpuzzle/Tessalyne.h"
#include "blockpuzzle/TessalyneModulo.h"
#include "blockpuzzle/assets/Recursos.h"
#include "controls/Recurso.h"
#include "platform/Application.h"
#include "platform/Services.h"

int main(int argc, char** argv) {
    ctl::AnteciparAbertura(tessalyne::recursos::FigurasDaAbertura);
    QApplication app(argc, argv);
    plat::SetUpApplication(app);
    plat::InstallRealServices(argc, argv);

    tessalyne::ModTessalyne modulo;
    tessalyne::Tessalyne janela(modulo);
    if (!janela.Form_Load()) return 0;
    return app.exec();
}
