// The crossword's records dialog: its section, texts and colours handed to the shared dialog.
#pragma once

#include <QImage>

#include <functional>

#include "controls/frmRanking.h"
#include "crossword/ZadoriraModulo.h"

class QWidget;

namespace zadorira {

inline const QString AplicacaoZadorira = QStringLiteral("Zambrix Zoz");
inline const QString SecaoZadorira = QStringLiteral("Zedizovo-Deruvuru 8.0");

// The dialog's settings for the crossword: picDicas is the hint list's image, whose pixel (0, 0) gives the lines
// and pixel (3, 3) the background; fecharRespostas closes the solution window when it is open.
ctl::ConfiguracaoRanking ConfiguracaoRankingZadorira(const QImage& picDicas, std::function<void()> fecharRespostas);
ctl::PartidaRanking PartidaRankingZadorira(ZadoriraModulo& modulo);

// Shows the records modally over the main window; with JogoFinalizado set it first rates the finished game.
int MostrarRankingZadorira(ZadoriraModulo& modulo, QWidget* janela, const QImage& picDicas,
                           std::function<void()> fecharRespostas);

}  // namespace zadorira
