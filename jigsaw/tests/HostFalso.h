// A main window stand-in for the cutting tests: a surface for the piece windows, and a log of what was asked of it.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include "jigsaw/HostDazove.h"

namespace dazove::testes {

class HostFalso : public HostDazove {
public:
    QWidget* Superficie() override { return &superficie; }
    int AlturaInterna() const override { return alturaInterna; }
    void DefinirRolagemGrande(int linhas) override { rolagemGrande = linhas; }
    void AreaDeJogo() override { chamadas << "AreaDeJogo"; }
    void IniciarJogo() override { chamadas << "IniciarJogo"; }
    void DefinirTitulo(const QString& t) override {
        titulo = t;
        chamadas << "Titulo";
    }
    void AtualizarJanela() override { chamadas << "Atualizar"; }

    QWidget superficie;
    int alturaInterna = 453;
    int rolagemGrande = 0;
    QString titulo;
    QStringList chamadas;
};

}  // namespace dazove::testes
