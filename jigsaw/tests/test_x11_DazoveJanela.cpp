// Screenshots of the main window on an X server, for a person to look at: the first puzzle in both piece sizes, a
// half-built and a finished board, the options dialog and the preview.
#include <QApplication>
#include <QCoreApplication>
#include <QScrollBar>

#include <gtest/gtest.h>

#include "jigsaw/Bandeja.h"
#include "jigsaw/Dazove.h"
#include "jigsaw/frmGerar.h"
#include "jigsaw/frmPreview.h"
#include "jigsaw/QuadrosDazove.h"
#include "testing/Fakes.h"
#include "testing/Telas.h"

using namespace dazove;

namespace {

void Foto(QWidget& w, const char* nome) {
    const QImage img = plat::testing::FotoJanela(w);
    ASSERT_FALSE(img.isNull());
    EXPECT_TRUE(img.save(plat::testing::ArtifactsDir() + "/" + nome));
}

// Places the pieces that touch the board until `resta` are left in the tray.
void Montar(frmDazove& j, DazoveModulo& m, int resta) {
    while (m.PartesIniciais > 0) j.picParte_MouseDown(m.ListaRolagem[0], 1, 0, 5, 5);
    for (int volta = 0; volta < 40 && m.PartesNaRolagem > resta; ++volta)
        for (int s = m.PartesNaRolagem - 1; s >= 0 && m.PartesNaRolagem > resta; --s) {
            const int p = m.ListaRolagem[size_t(s)];
            if (p < 0 || !VerificarEncaixe(m, p, LugarDaParte(m, p))) continue;
            j.vsbPartes->setValue(s / m.Geo.PartesPorLinha);
            j.picParte_MouseDown(p, 1, 0, 30, 30);
            const QPoint l = LugarDaParte(m, p);
            j.Form_MouseMove(1, 0, l.x() + 30, l.y() + 30);
            j.Form_MouseUp(1, 0, l.x() + 30, l.y() + 30);
        }
}

class DazoveJanelaTelas : public ::testing::Test {
protected:
    void SetUp() override {
        if (QApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server";
        fakes.shell.programFolder = QCoreApplication::applicationDirPath() + "/../bin";
        fakes.random.Script({0.0f});
    }
    plat::testing::FakeServices fakes;
};

TEST_F(DazoveJanelaTelas, FirstPuzzleInBothSizesHalfBuiltAndFinished) {
    for (bool pequenas : {false, true}) {
        fakes.settings.SaveSetting("Zambrix Zoz", "Redeze-Deriru 3.0", "Pequenas", pequenas ? "True" : "False");
        DazoveModulo m;
        frmDazove j(m);
        j.Form_Load();
        Foto(j, pequenas ? "dazove_inicio_pequenas.png" : "dazove_inicio_grandes.png");
        if (!pequenas) {
            Montar(j, m, m.NumeroDePartes() / 2);
            Foto(j, "dazove_meio.png");
            Montar(j, m, 0);
            EXPECT_EQ(m.PartesNaRolagem, 0);
            Foto(j, "dazove_completo.png");
            j.mnuJogoVisualizar_Click();
            auto* p = j.findChild<frmPreview*>();
            ASSERT_NE(p, nullptr);
            Foto(*p, "dazove_visualizar.png");
            p->close();
        }
        j.tmrHora.SetEnabled(false);
        j.close();
    }
}

TEST_F(DazoveJanelaTelas, Options) {
    DazoveModulo m;
    CommonDialogCls dialogo;
    frmGerar g(m, dialogo, nullptr);
    g.Form_Load();
    g.show();
    Foto(g, "dazove_opcoes.png");
}

}  // namespace
