// Ruvuzeze, the word search: starts the main window with the real services.
#include <QApplication>

#include "controls/Recurso.h"
#include "platform/Application.h"
#include "platform/Printer.h"
#include "platform/Services.h"
#include "wordsearch/CPmodulo.h"
#include "wordsearch/CacaRuvuzeze.h"
#include "wordsearch/Dicas.h"
#include "wordsearch/EditarRuvuzeze.h"
#include "wordsearch/NovoRuvuzeze.h"
#include "wordsearch/SalvosRuvuzeze.h"
#include "wordsearch/assets/Recursos.h"

int main(int argc, char** argv) {
    ctl::AnteciparAbertura(ruvuzeze::recursos::FigurasDaAbertura);
    QApplication app(argc, argv);
    plat::SetUpApplication(app);
    plat::InstallRealServices(argc, argv);
    plat::InstallSystemPrinter();

    ruvuzeze::CPmodulo modulo;
    ruvuzeze::CacaRuvuzeze janela(modulo);
    ruvuzeze::InstalarCriarNovo(janela);
    ruvuzeze::InstalarEditarRuvuzeze(janela);
    // Children of the window: the saved games and recent files, the hints.
    auto* salvos = new ruvuzeze::SalvosRuvuzeze(janela);
    new ruvuzeze::Dicas(janela, *salvos);
    if (!janela.Form_Load()) return 0;
    return app.exec();
}
