// Every caption of the program's windows shows whole with the suite's fonts: the game, its new-puzzle dialog and
// its preview.
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "controls/Autor.h"
#include "controls/CommonDialogCls.h"
#include "controls/tests/LegendasControles.h"
#include "jigsaw/Dazove.h"
#include "jigsaw/QuadrosDazove.h"
#include "jigsaw/frmGerar.h"
#include "jigsaw/frmPreview.h"
#include "testing/Fakes.h"

using namespace dazove;
using ctl::teste::LegendasCortadas;

namespace {

using Cortes = std::vector<std::string>;

TEST(Legendas, MainWindowAndDialogs) {
    plat::testing::FakeServices fakes;
    // A picture of the medium level, the one a first start opens.
    const QString pasta = fakes.shell.programFolder;
    QDir(pasta).mkpath(QStringLiteral("Medio"));
    QFile::copy(QCoreApplication::applicationDirPath() + "/../bin/Medio/Farol.jpg", pasta + "/Medio/Farol.jpg");
    fakes.random.Script({0.999f});
    DazoveModulo modulo;
    frmDazove janela(modulo);
    janela.Form_Load();
    janela.show();
    EXPECT_EQ(LegendasCortadas(janela), Cortes{});
    {
        CommonDialogCls dialogo;
        frmGerar d(modulo, dialogo, &janela);
        d.Form_Load();
        d.show();
        EXPECT_EQ(LegendasCortadas(d), Cortes{});
    }
    {
        frmPreview d(modulo, janela.Quadros().picPreview(), &janela);
        d.Form_Load();
        d.show();
        EXPECT_EQ(LegendasCortadas(d), Cortes{});
    }
    janela.tmrHora.SetEnabled(false);
    ctl::Autor::Descarregar();
}

}  // namespace
