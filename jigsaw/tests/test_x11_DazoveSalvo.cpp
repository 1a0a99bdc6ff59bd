// Screenshots on an X server, for a person to look at: a half-built puzzle as saved, the same game opened in a new
// window, and the empty window a refused file leaves.
#include <QApplication>
#include <QCoreApplication>
#include <QScrollBar>

#include <gtest/gtest.h>

#include "jigsaw/Bandeja.h"
#include "jigsaw/Dazove.h"
#include "platform/PictureBox.h"
#include "testing/Fakes.h"
#include "testing/FileHelpers.h"
#include "testing/Telas.h"

using namespace dazove;

namespace {

void Foto(QWidget& w, const char* nome) {
    const QImage img = plat::testing::FotoJanela(w);
    ASSERT_FALSE(img.isNull());
    EXPECT_TRUE(img.save(plat::testing::ArtifactsDir() + "/" + nome));
}

// The starting pieces, then pieces that touch the board until `resta` are left in the tray.
void Montar(frmDazove& j, DazoveModulo& m, int resta) {
    while (m.PartesIniciais > 0) j.picParte_MouseDown(m.ListaRolagem[0], 1, 0, 5, 5);
    for (int volta = 0; volta < 40 && m.PartesNaRolagem > resta; ++volta)
        for (int s = m.PartesNaRolagem - 1; s >= 0 && m.PartesNaRolagem > resta; --s) {
            const int p = m.ListaRolagem[size_t(s)];
            if (p < 0 || !VerificarEncaixe(m, p, LugarDaParte(m, p))) continue;
            j.vsbPartes->setValue(s / m.Geo.PartesPorLinha);
            const QPoint l = LugarDaParte(m, p);
            j.picParte_MouseDown(p, 1, 0, 30, 30);
            j.Form_MouseMove(1, 0, l.x() + 30, l.y() + 30);
            j.Form_MouseUp(1, 0, l.x() + 30, l.y() + 30);
        }
}

}  // namespace

TEST(DazoveSalvoTelas, HalfBuiltPuzzleSavedThenOpenedAgainAndARefusedFile) {
    if (QApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server";
    plat::testing::FakeServices fakes;
    fakes.shell.programFolder = QCoreApplication::applicationDirPath() + "/../bin";
    fakes.random.Script({0.0f});
    const QString caminho = fakes.shell.Root() + "/Meio.qce";

    DazoveModulo antes;
    frmDazove salvo(antes);
    salvo.Form_Load();
    Montar(salvo, antes, antes.NumeroDePartes() / 2);
    salvo.vsbPartes->setValue(0);
    fakes.dialogs.ExpectSaveFile(caminho);
    ASSERT_EQ(salvo.mnuJogoSalvar_Click(0), Salvamento::Salvo);
    Foto(salvo, "dazove_salvo.png");
    const QRect tabuleiro = AreaDoJogo(antes);
    const QImage quadro = salvo.Fundo->Image().copy(tabuleiro);
    salvo.tmrHora.SetEnabled(false);
    salvo.close();

    DazoveModulo depois;
    fakes.shell.commandLine = {caminho};
    frmDazove aberto(depois);
    aberto.Form_Load();
    Foto(aberto, "dazove_reaberto.png");
    // The board shows the same placed pieces, painted again from the saved picture.
    EXPECT_EQ(aberto.Fundo->Image().copy(tabuleiro), quadro);
    EXPECT_EQ(depois.ListaRolagem, antes.ListaRolagem);

    QByteArray velho = plat::testing::ReadBytes(caminho);
    velho.replace(0, 8, "QCE 1.0 ");
    plat::testing::WriteBytes(fakes.shell.Root() + "/Velho.qce", velho);
    fakes.dialogs.ExpectMsgBox(plat::vbOK);
    aberto.AbrirJogo(fakes.shell.Root() + "/Velho.qce");
    Foto(aberto, "dazove_recusado.png");
    EXPECT_FALSE(aberto.Rodando());
    aberto.close();
}
