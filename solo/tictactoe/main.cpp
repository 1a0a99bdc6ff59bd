// Dadid, tic-tac-toe: starts the main window with the real services.
#include <QApplication>

#include <memory>

#include "controls/Recurso.h"
#include "platform/Application.h"
#include "platform/Services.h"
#include "solo/tictactoe/Dadid.h"
#include "solo/tictactoe/DadidModulo.h"
#include "solo/tictactoe/assets/Recursos.h"

int main(int argc, char** argv) {
    ctl::AnteciparAbertura(dadid::recursos::FigurasDaAbertura);
    QApplication app(argc, argv);
    plat::SetUpApplication(app);
    plat::InstallRealServices(argc, argv);

    // The learning tables are large; they live on the heap.
    auto modulo = std::make_unique<dadid::DadidModulo>();
    dadid::Dadid janela(*modulo);
    if (!janela.Form_Load()) return 0;
    return app.exec();
}
