// Every caption of the program's windows shows whole with the suite's fonts, at each of its screen sizes.
#include <QDir>

#include <gtest/gtest.h>

#include "controls/Autor.h"
#include "controls/CommonDialogCls.h"
#include "controls/DodorivuzCtl.h"
#include "controls/tests/LegendasControles.h"
#include "crossword/Configurar.h"
#include "crossword/Criando.h"
#include "crossword/EditarRuvuzeze.h"
#include "crossword/ImportarRuvuzeze.h"
#include "crossword/Personalizado.h"
#include "crossword/Respostas.h"
#include "crossword/Zadorira.h"
#include "testing/Fakes.h"

using namespace zadorira;
using ctl::teste::LegendasCortadas;

namespace {

using Cortes = std::vector<std::string>;

// The small screen, the large one, and the larger cells of a tall screen.
class Legendas : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        fakes.shell.programFolder = fakes.shell.Root() + "/programa";
        fakes.shell.executableName = "Zadorira";
        QDir().mkpath(fakes.shell.programFolder);
        fakes.screen.height = GetParam();
        janela = std::make_unique<Zadorira>(modulo);
        ASSERT_TRUE(janela->Form_Load());
        janela->show();
    }
    void TearDown() override { ctl::Autor::Descarregar(); }

    plat::testing::FakeServices fakes;
    ZadoriraModulo modulo;
    std::unique_ptr<Zadorira> janela;
};

TEST_P(Legendas, MainWindow) { EXPECT_EQ(LegendasCortadas(*janela), Cortes{}); }

TEST_P(Legendas, Dialogs) {
    {
        Configurar d(modulo, *janela);
        d.show();
        EXPECT_EQ(LegendasCortadas(d), Cortes{});
    }
    {
        Personalizado d(modulo, *janela);
        d.show();
        EXPECT_EQ(LegendasCortadas(d), Cortes{});
    }
    {
        Criando d(modulo, janela.get());
        d.show();
        EXPECT_EQ(LegendasCortadas(d), Cortes{});
    }
    {
        EditarRuvuzeze d(modulo, janela.get());
        d.show();
        EXPECT_EQ(LegendasCortadas(d), Cortes{});
    }
    {
        Respostas d(modulo);
        d.show();
        EXPECT_EQ(LegendasCortadas(d), Cortes{});
    }
    {
        CommonDialogCls dialogo;
        ctl::DodorivuzCtl arquivador;
        frmAdicionar d(modulo, dialogo, arquivador, janela.get());
        d.show();
        EXPECT_EQ(LegendasCortadas(d), Cortes{});
    }
}

INSTANTIATE_TEST_SUITE_P(Telas, Legendas, ::testing::Values(480, 600, 768),
                         [](const ::testing::TestParamInfo<int>& p) { return "Altura" + std::to_string(p.param); });

}  // namespace
