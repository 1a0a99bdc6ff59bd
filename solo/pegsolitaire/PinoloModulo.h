// The peg-solitaire program's module data, shared by the main window, the editor and the rules.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

#include "controls/ConfiguracaoPrograma.h"
#include "platform/Colors.h"
#include "solo/pegsolitaire/Tabuleiro.h"

namespace pinolo {

using ctl::NomeAplicativo;
// The program's title: its settings section and its warnings' title.
inline const QString TituloPrograma = QStringLiteral("Pinolo 2.0");

inline constexpr int MaxPersonalizados = 32;

enum TipoLayout : int { LayoutPadrao = 1, LayoutDiamante = 2, LayoutPiramide = 3, LayoutAleatorio = 4, LayoutPersonalizado = 5 };

struct PinoloModulo {
    Jogo jogo;
    int QuadroAnimacao = 1;
    int PassoAnimacao = 1;
    // The settings, as stored.
    std::int32_t CorPedra = plat::RGB(0, 128, 0);
    std::int16_t TipoJogo = LayoutPadrao;
    std::int16_t PersTotal = -1;
    std::int16_t PersAtual = 0;
    // The custom boards: the file's bytes as last read or written, and where the file lives.
    QByteArray Personalizados;
    QString CaminhoPersonalizados;
    // False when the file could be neither read nor made: the defaults play from memory for the run.
    bool ArquivoDisponivel = false;
    // Why the file could not be read or made, for the failed-save message of the editor.
    QString ErroArquivo;
};

}  // namespace pinolo
