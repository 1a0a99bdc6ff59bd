// Screenshots of the real window on an X server, for a person to look at: the start screen and a board in play
// at each of the three board layouts.
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "crossword/Zadorira.h"
#include "platform/PictureBox.h"
#include "testing/Fakes.h"
#include "testing/Telas.h"

using namespace zadorira;

namespace {

QImage Tela(QWidget& janela) { return plat::testing::FotoJanela(janela); }

}  // namespace

TEST(ZadoriraTelas, StartScreenAndABoardInPlayAtEachLayout) {
    if (QApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server";
    struct Caso {
        int altura;
        int celula;
        const char* nome;
    };
    for (const Caso c : {Caso{480, 16, "pequena"}, Caso{600, 18, "media"}, Caso{768, 20, "grande"}}) {
        SCOPED_TRACE(c.nome);
        plat::testing::FakeServices fakes;
        fakes.screen.height = c.altura;
        fakes.shell.programFolder = fakes.shell.Root() + "/programa";
        QDir().mkpath(fakes.shell.programFolder);
        ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + "/../bin/Zadorira.dat",
                                fakes.shell.programFolder + "/Zadorira.dat"));
        ZadoriraModulo modulo;
        Zadorira janela(modulo);
        ASSERT_TRUE(janela.Form_Load());
        EXPECT_EQ(modulo.TamanhoCelula, c.celula);
        fakes.timers.Advance(10000);  // the start menu's animation has run
        const QImage inicio = Tela(janela);
        EXPECT_FALSE(inicio.isNull());
        inicio.save(plat::testing::ArtifactsDir() + QStringLiteral("/crossword_inicio_%1.png").arg(c.nome));

        janela.menuArquivoNovo_Click();
        ASSERT_TRUE(modulo.JogoIniciado);
        const QImage jogo = Tela(janela);
        EXPECT_NE(jogo, inicio);
        jogo.save(plat::testing::ArtifactsDir() + QStringLiteral("/crossword_jogo_%1.png").arg(c.nome));
        janela.close();
    }
}
