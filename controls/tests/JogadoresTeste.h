// The players dialogs as the caption tests meet them: their captions checked, two names typed and OK pressed.
#pragma once

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "controls/DialogoJogadores.h"
#include "controls/tests/LegendasControles.h"

namespace ctl::teste {

// The fake modal loop's action for a players dialog; any other modal window is only checked.
inline int ConferirJogadores(QWidget* janela) {
    EXPECT_EQ(LegendasCortadas(*janela), std::vector<std::string>{});
    auto* dialogo = qobject_cast<DialogoJogadores*>(janela);
    if (!dialogo) return 0;
    const QList<QLineEdit*> nomes = dialogo->findChildren<QLineEdit*>();
    if (nomes.size() < 2) {
        ADD_FAILURE() << "a players dialog with fewer than two name boxes";
        return 0;
    }
    nomes[0]->setText(QStringLiteral("Maximiliano"));
    nomes[1]->setText(QStringLiteral("Bartolomeu"));
    dialogo->Command1->click();
    return 1;
}

}  // namespace ctl::teste
