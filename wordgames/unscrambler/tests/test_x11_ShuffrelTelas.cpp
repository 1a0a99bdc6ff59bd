// Screenshots of the real window on an X server, for a person to look at: the start with two players, five
// players at different heights, a flight half-way and the end dialog.
#include <QApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "controls/ConfiguracaoPrograma.h"
#include "controls/DigitarPalavra.h"
#include "controls/Final.h"
#include "platform/Records.h"
#include "testing/Fakes.h"
#include "testing/Telas.h"
#include "wordgames/unscrambler/Shuffrel.h"

using namespace shuffrel;

namespace {

void Salvar(const QImage& img, const char* nome) {
    ASSERT_FALSE(img.isNull());
    EXPECT_TRUE(img.save(plat::testing::ArtifactsDir() + "/" + nome));
}

void PrepararPalavras(plat::testing::FakeServices& fakes) {
    QDir().mkpath(fakes.shell.programFolder);
    QFile f(fakes.shell.programFolder + "/Shuffrel.Dat");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(plat::PalavraComDicas{QString::fromUtf8("CORAÇÃO"), "Bate no peito", "Bombeia o sangue",
                                  "Símbolo do amor"}
                .Encode());
}

}  // namespace

TEST(ShuffrelTelas, StartFivePlayersFlightAndEnd) {
    if (QApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server";
    {
        plat::testing::FakeServices fakes;
        PrepararPalavras(fakes);
        ModuleShuffrel modulo;
        frmShuffrel janela(modulo);
        ASSERT_TRUE(janela.Form_Load());
        Salvar(plat::testing::FotoJanela(janela), "shuffrel_inicio.png");
        janela.close();
    }
    plat::testing::FakeServices fakes;
    PrepararPalavras(fakes);
    const QStringList nomes = {"Ana", "Bia", "Caio", "Davi", "Eva"};
    for (int i = 0; i < 5; ++i)
        fakes.settings.SaveSetting(ctl::NomeAplicativo, "Word Shuffrel 4.0", QString("Nome %1").arg(i), nomes[i]);
    ModuleShuffrel modulo;
    frmShuffrel janela(modulo);
    ASSERT_TRUE(janela.Form_Load());
    janela.Acao("menuJogoExibirDica")->trigger();
    modulo.Vidas = {3, 2, 1, 0, 2};
    for (int p = 0; p < 5; ++p) janela.AniBalao(QString::number(p));
    Salvar(plat::testing::FotoJanela(janela), "shuffrel_cinco.png");

    // Eva is right: Davi, at his last bag, flies away; the picture is taken at the third frame.
    int pausas = 0;
    fakes.pause.onLoop = [&] {
        if (++pausas == 3) Salvar(plat::testing::FotoJanela(janela), "shuffrel_voo.png");
    };
    fakes.dialogs.ExpectModal([&](QWidget* w) {
        modulo.Retorno = QString::fromUtf8("CORAÇÃO");
        static_cast<ctl::DigitarPalavra*>(w)->done(QDialog::Accepted);
        return 1;
    });
    fakes.dialogs.ExpectMsgBox(plat::vbOK);
    janela.TeclaPress(4);
    fakes.pause.onLoop = nullptr;
    EXPECT_FALSE(janela.lblNome[3]->isEnabled());

    // The end dialog over the window.
    modulo.Vidas = {Fora, Fora, Fora, Fora, 0};
    for (int p = 0; p < 4; ++p) janela.lblNome[static_cast<size_t>(p)]->setEnabled(false);
    janela.lblNome[0]->setEnabled(true);
    modulo.Vidas[0] = 0;
    fakes.dialogs.ExpectModal([&](QWidget* w) {
        modulo.Retorno = QString::fromUtf8("CORAÇÃO");
        static_cast<ctl::DigitarPalavra*>(w)->done(QDialog::Accepted);
        return 1;
    });
    fakes.dialogs.ExpectMsgBox(plat::vbOK);
    fakes.dialogs.ExpectModal([&](QWidget* w) {
        auto* d = static_cast<ctl::Final*>(w);
        d->show();
        Salvar(plat::testing::FotoJanela(*d), "shuffrel_final.png");
        d->Command2_Click();
        return 0;
    });
    janela.TeclaPress(4);
    EXPECT_FALSE(modulo.JogoIniciado);
    janela.close();
}
