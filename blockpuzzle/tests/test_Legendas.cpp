// Every caption of the program's windows shows whole with the suite's fonts: check boxes, option buttons, push
// buttons, frame titles and one-line labels are at least as wide as their text.
#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>

#include <gtest/gtest.h>

#include "blockpuzzle/HallFama.h"
#include "blockpuzzle/Personalizar.h"
#include "blockpuzzle/tests/TessalyneTeste.h"

using namespace tessalyne;
using namespace tessalyne::teste;

namespace {

QString SemAcelerador(QString texto) { return texto.remove(QLatin1Char('&')); }

// The captions of a window that the substituted face cuts, one line each.
std::vector<std::string> Cortadas(const QWidget& janela) {
    std::vector<std::string> cortadas;
    // A button's text is drawn into the style's contents rectangle, beside the indicator or inside the bevel.
    for (const QAbstractButton* b : janela.findChildren<QAbstractButton*>()) {
        if (b->text().isEmpty()) continue;
        QStyle::SubElement parte = QStyle::SE_PushButtonContents;
        QStyleOptionButton opcao;
        opcao.initFrom(b);
        opcao.text = b->text();
        if (qobject_cast<const QCheckBox*>(b)) parte = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<const QRadioButton*>(b)) parte = QStyle::SE_RadioButtonContents;
        const int espaco = b->style()->subElementRect(parte, &opcao, b).width();
        if (espaco < b->fontMetrics().horizontalAdvance(SemAcelerador(b->text())))
            cortadas.push_back(SemAcelerador(b->text()).toStdString());
    }
    for (const QLabel* l : janela.findChildren<QLabel*>()) {
        if (l->text().isEmpty() || l->wordWrap()) continue;
        if (l->width() < l->fontMetrics().horizontalAdvance(l->text())) cortadas.push_back(l->text().toStdString());
    }
    for (const QGroupBox* g : janela.findChildren<QGroupBox*>()) {
        // The title sits after the frame's left inset and must end before its right edge.
        if (g->width() < g->fontMetrics().horizontalAdvance(g->title()) + 8) cortadas.push_back(g->title().toStdString());
    }
    return cortadas;
}

class Legendas : public Janela {};

TEST_F(Legendas, EveryWindowShowsItsCaptionsWhole) {
    IniciarComDialogo();
    ASSERT_NE(janela->JanelaCriarNovo(), nullptr);
    // The locking box names the hard level's nine pieces, its longest caption.
    janela->JanelaCriarNovo()->Option_Click(3);
    EXPECT_EQ(Cortadas(*janela->JanelaCriarNovo()), std::vector<std::string>{});
    janela->JanelaCriarNovo()->Command2_Click();
    EXPECT_EQ(Cortadas(*janela), std::vector<std::string>{});

    janela->menuEditarHall_Click();
    ASSERT_NE(janela->JanelaHallFama(), nullptr);
    EXPECT_EQ(Cortadas(*janela->JanelaHallFama()), std::vector<std::string>{});
    janela->JanelaHallFama()->close();

    janela->menuEditarSimbolos_Click();
    ASSERT_NE(janela->JanelaPersonalizar(), nullptr);
    EXPECT_EQ(Cortadas(*janela->JanelaPersonalizar()), std::vector<std::string>{});
    janela->JanelaPersonalizar()->close();
}

}  // namespace
