// The tic-tac-toe program's module data, shared by the window and the rules.
#pragma once

#include <QString>

#include <cstdint>

#include "controls/ConfiguracaoPrograma.h"
#include "platform/Colors.h"
#include "solo/tictactoe/TabelaIA.h"
#include "solo/tictactoe/Tabuleiro.h"

namespace dadid {

using ctl::NomeAplicativo;
// The program's title: its settings section and its messages' title.
inline const QString TituloPrograma = QStringLiteral("Jogo da Dadid 2.0");

// The pointer shown over the board.
enum EstadoPonteiro : int { PonteiroNenhum = 0, PonteiroX = 1, PonteiroO = 2, PonteiroProibido = 3, PonteiroSeta = 4 };

struct DadidModulo {
    Jogo jogo;
    int EstadoCursor = PonteiroNenhum;
    bool Depuracao = false;
    // Colours as the stored 32-bit numbers: background, symbols and grid, strike line.
    std::int32_t CorFundo = plat::RGB(60, 88, 132);
    std::int32_t CorJogo = plat::RGB(239, 235, 148);
    std::int32_t CorLinha = plat::RGB(255, 0, 0);
    bool ComputadorInicia = true;
    bool Dupla = false;
    std::int16_t Dificuldade = 2;
    TabelaIA Tabela;
};

}  // namespace dadid
