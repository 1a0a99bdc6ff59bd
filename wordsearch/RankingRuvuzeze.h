// The word search's records dialog: its section, texts, colours and end sound handed to the shared dialog.
#pragma once

#include <QImage>

#include <functional>

#include "controls/frmRanking.h"
#include "wordsearch/CPmodulo.h"

class QWidget;

namespace ruvuzeze {

// picture2 is the word list's image: pixel (0, 0) gives the frame, tabs and lines, pixel (1, 1) the background.
// tocarFim plays "FIM" when the rating is made; it is called only while ComSom is on.
ctl::ConfiguracaoRanking ConfiguracaoRankingRuvuzeze(const CPmodulo& modulo, const QImage& picture2,
                                                     std::function<void()> tocarFim);
ctl::PartidaRanking PartidaRankingRuvuzeze(CPmodulo& modulo);

// Shows the records modally over the main window; with JogoFinalizado set it first rates the finished game.
int MostrarRankingRuvuzeze(CPmodulo& modulo, QWidget* janela, const QImage& picture2, std::function<void()> tocarFim);

}  // namespace ruvuzeze
