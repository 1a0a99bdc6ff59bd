// Every caption of the program's window shows whole with the suite's fonts: five long names and a word as long as it takes.
#include <QDir>
#include <QFile>
#include <QLabel>

#include <gtest/gtest.h>

#include "controls/ConfiguracaoPrograma.h"
#include "controls/tests/LegendasControles.h"
#include "platform/Records.h"
#include "testing/Fakes.h"
#include "wordgames/unscrambler/Shuffrel.h"

using namespace shuffrel;

namespace {

TEST(Legendas, MainWindowWithEverySeatTaken) {
    plat::testing::FakeServices fakes;
    QDir().mkpath(fakes.shell.programFolder);
    {
        QFile f(fakes.shell.programFolder + "/Shuffrel.Dat");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(plat::PalavraComDicas{QStringLiteral("LIQUIDIFICADOR"), "Dica um", "Dica dois", "Dica tres"}.Encode());
    }
    // Names as long as the dialog takes them.
    for (int i = 0; i < 5; ++i)
        fakes.settings.SaveSetting(ctl::NomeAplicativo, "Word Shuffrel 4.0", QString("Nome %1").arg(i),
                                   QStringLiteral("Maximilian%1").arg(i).left(10));
    ModuleShuffrel modulo;
    frmShuffrel janela(modulo);
    ASSERT_TRUE(janela.Form_Load());
    janela.show();
    EXPECT_EQ(ctl::teste::LegendasCortadas(janela), std::vector<std::string>{});
    janela.menuJogoExibirDica_Click();
    EXPECT_EQ(ctl::teste::LegendasCortadas(janela), std::vector<std::string>{});
    janela.close();
}

}  // namespace
