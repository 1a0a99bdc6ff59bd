// The five-dice program's module data: the dice, the forced roll, the tray colour, the players and the game.
#pragma once

#include <QString>

#include "boardgames/fivedice/Regras.h"
#include "platform/Colors.h"

namespace general {

// The program's title: the caption of its messages.
inline constexpr char TituloPrograma[] = "Vovodir 2.0";

struct GeneralModulo {
    Faces Dado{};
    // The five digits the next roll takes instead of random faces; empty but between the hidden entry and its roll.
    QString ResultadoCriado;
    // The top-left pixel of the large faces, sampled at start.
    plat::OleColor CorBandeja = 0;
    // Trimmed; an empty name leaves the seat unused.
    Nomes NomeJogador;
    Partida partida;
};

}  // namespace general
