// Screenshots of the real window on an X server, for a person to look at: the empty window, the start menu and
// the records dialog.
#include <QApplication>

#include <gtest/gtest.h>

#include "controls/HotMenuCtl.h"
#include "controls/frmRanking.h"
#include "statusbar/StatusBarCtl.h"
#include "testing/Fakes.h"
#include "testing/Telas.h"
#include "wordsearch/CacaRuvuzeze.h"
#include "wordsearch/ConfiguracaoRuvuzeze.h"
#include "wordsearch/tests/JanelaVazia.h"

using namespace ruvuzeze;

TEST(RuvuzezeTelas, EmptyWindowStartMenuAndRecords) {
    if (QApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server";
    plat::testing::FakeServices fakes;
    CPmodulo modulo;
    CacaRuvuzeze janela(modulo);
    ASSERT_TRUE(teste::IniciarVazia(fakes, janela));
    const QImage vazia = plat::testing::FotoJanela(janela);
    ASSERT_FALSE(vazia.isNull());
    EXPECT_TRUE(vazia.save(plat::testing::ArtifactsDir() + "/ruvuzeze_vazia.png"));

    janela.ExibirMenu();
    fakes.timers.Advance(10000);
    const QImage menu = plat::testing::FotoJanela(janela);
    EXPECT_NE(menu, vazia);
    EXPECT_TRUE(menu.save(plat::testing::ArtifactsDir() + "/ruvuzeze_menu.png"));

    // Records of every difficulty, then the dialog on the medium tab.
    for (int d = 1; d <= 3; ++d) {
        QStringList nomes, tempos;
        for (int k = 0; k < 3 + d; ++k) nomes << QStringLiteral("Jogador %1").arg(k + 1), tempos << QString::number(300 * d + 97 * k);
        while (nomes.size() < 8) nomes << QString(), tempos << QString();
        fakes.settings.SaveSetting(NomeAplicativo, TituloPrograma, QStringLiteral("Recordista %1").arg(d), nomes.join(QChar(11)));
        fakes.settings.SaveSetting(NomeAplicativo, TituloPrograma, QStringLiteral("Recorde %1").arg(d), tempos.join(QChar(11)));
    }
    modulo.Dificuldade = 2;
    fakes.dialogs.ExpectModal([](QWidget* w) {
        EXPECT_NE(dynamic_cast<ctl::frmRanking*>(w), nullptr);
        // The fake modal loop does not show the window; the picture needs it on the screen.
        w->show();
        const QImage foto = plat::testing::FotoJanela(*w);
        EXPECT_FALSE(foto.isNull());
        EXPECT_TRUE(foto.save(plat::testing::ArtifactsDir() + "/ruvuzeze_recordes.png"));
        return 0;
    });
    janela.menuArquivoRanking_Click();
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);
    janela.close();
}

// The status bar's clock in the large window: the widest times end inside the window, with a gap before its edge.
TEST(RuvuzezeTelas, TheClockShowsWhole) {
    if (QApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server";
    plat::testing::FakeServices fakes;
    CPmodulo modulo;
    CacaRuvuzeze janela(modulo);
    ASSERT_TRUE(teste::IniciarVazia(fakes, janela));
    for (const QString& hora : {QStringLiteral("11:37:38"), QStringLiteral("08:22:18"), QStringLiteral("00:00:00")}) {
        janela.StatusBarCtl->SetPanelCaption(2, hora);
        const QImage foto = plat::testing::FotoJanela(janela);
        ASSERT_FALSE(foto.isNull());
        const QRect barra = janela.StatusBarCtl->geometry().translated(janela.StatusBarCtl->parentWidget()->mapTo(&janela, QPoint()));
        int ultima = -1;
        for (int x = barra.left() + barra.width() / 2; x < foto.width(); ++x)
            for (int y = barra.top() + 4; y < barra.bottom() - 3; ++y)
                if (qGray(foto.pixel(x, y)) < 100) ultima = x;
        ASSERT_GE(ultima, 0) << hora.toStdString();
        EXPECT_LT(ultima, foto.width() - 3) << hora.toStdString();
    }
    janela.close();
}
