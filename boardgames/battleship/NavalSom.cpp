// The battleship's sounds: resources of type "SOM" through the shared player, silent after the first failure.
#include "boardgames/battleship/Naval.h"
#include "controls/SomRecurso.h"

namespace naval {

void Naval::Som(const QString& nome) { som_->Tocar(nome, QStringLiteral("SOM")); }

void Naval::PararSom() {
    if (som_->Ligado()) som_->Parar();
}

bool Naval::ComSom() const { return som_->Ligado(); }

}  // namespace naval
