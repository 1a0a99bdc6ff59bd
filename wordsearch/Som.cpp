// The word search's sound player on the shared resource player.
#include "wordsearch/Som.h"

#include "wordsearch/CPmodulo.h"

namespace ruvuzeze {

Som::Som() : som_({.cortar = true, .falha = ctl::FalhaSom::AvisarSeFaltar}) {}

void Som::operator()(CPmodulo& modulo, const QString& nome, const QString& tipo, const std::function<void()>& aoFalhar) {
    som_.Ligar(modulo.ComSom);
    som_.AoFalhar([&](int resposta) {
        modulo.Retorno = resposta;
        modulo.ComSom = false;
        if (aoFalhar) aoFalhar();
    });
    som_.Tocar(nome, tipo);
}

}  // namespace ruvuzeze
