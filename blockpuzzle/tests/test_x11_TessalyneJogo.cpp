// Screenshots on an X server of the new-game dialog idle and searching, the hall of fame and a given-up board.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "blockpuzzle/CriarNovo.h"
#include "blockpuzzle/HallFama.h"
#include "blockpuzzle/tests/TessalyneTeste.h"
#include "controls/ProgressBarCtl.h"
#include "testing/Telas.h"

using namespace tessalyne;
using namespace tessalyne::teste;

namespace {

class TelasJogo : public Janela {
protected:
    void SetUp() override {
        if (QApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server";
        Janela::SetUp();
    }
    static QImage Foto(QWidget& w, const char* nome) {
        const QImage tela = plat::testing::FotoJanela(w);
        tela.save(plat::testing::ArtifactsDir() + "/blockpuzzle_" + nome + ".png");
        return tela;
    }
};

TEST_F(TelasJogo, TheNewGameDialogIdleAndSearching) {
    IniciarComDialogo();
    CriarNovo& d = *janela->JanelaCriarNovo();
    ASSERT_TRUE(d.isVisible());
    const QImage ocioso = Foto(d, "criarnovo");
    EXPECT_EQ(ocioso.size(), d.size());
    // During the search: the options disabled and the bar part-way, shot from the first progress step.
    QImage buscando;
    int voltas = 0;
    fakes.pause.onLoop = [&] {
        if (++voltas == 1) fakes.clock.Advance(400);
        else if (voltas == 2) buscando = Foto(d, "criarnovo_buscando");
    };
    d.Option3->setChecked(true);
    d.Command1_Click();
    fakes.pause.onLoop = nullptr;
    ASSERT_FALSE(buscando.isNull());
    EXPECT_NE(buscando, ocioso);
    Foto(*janela, "novo_jogo");
}

TEST_F(TelasJogo, TheHallOfFame) {
    Guardar("Recordista 2, 5", QString::fromUtf8("Júlia Serafim"));
    Guardar("Recorde 2, 5", QStringLiteral("318"));
    Iniciar();
    janela->menuEditarHall_Click();
    HallFama& h = *janela->JanelaHallFama();
    ASSERT_TRUE(h.isVisible());
    EXPECT_EQ(h.Texto[1]->text(), QString::fromUtf8("Júlia Serafim"));
    Foto(h, "halldafama");
    h.close();
}

TEST_F(TelasJogo, AGivenUpBoard) {
    IniciarComDialogo();
    CriarNovo& d = *janela->JanelaCriarNovo();
    d.Option1->setChecked(true);
    d.Check1->setChecked(true);
    d.Command1_Click();
    fakes.dialogs.ExpectMsgBox(plat::vbYes);
    janela->menuEditarDesistir_Click();
    const QImage tela = Foto(*janela, "desistiu");
    EXPECT_FALSE(tela.isNull());
}

}  // namespace
