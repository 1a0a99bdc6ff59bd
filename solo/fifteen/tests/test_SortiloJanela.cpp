// The fifteen-puzzle's window: start-up, tiles from one template, moves and the counter, the clock, the win, the
// arrange key, the style setting and the board's rule.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include "controls/XPButtonCtl.h"
#include "platform/PictureBox.h"
#include "solo/fifteen/ConfiguracaoSortilo.h"
#include "solo/fifteen/Regras.h"
#include "solo/fifteen/Sortilo.h"
#include "testing/Fakes.h"
#include "testing/FalhasDaLoja.h"
#include "testing/TeclasMenu.h"

using namespace sortilo;

namespace {

const QString Secao = QStringLiteral("Sortilo 1.0");
const QString App = QStringLiteral("Zambrix Zoz");

class Janela : public ::testing::Test {
protected:
    void Abrir() {
        janela = std::make_unique<frmSortilo>(modulo);
        janela->Form_Load();
    }
    void TearDown() override {
        if (janela) janela->close();
    }
    ctl::XPButtonCtl& Peca(int k) { return *janela->btnNum[static_cast<std::size_t>(k)]; }
    void Arrumar() { QTest::keyClick(janela.get(), Qt::Key_F, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier); }
    QString Movimentos() const { return janela->lblMovimentos->text(); }
    QString Tempo() const { return janela->lblTempo->text(); }
    // Every tile stands where the board says, at (48x + 8, 48y + 8).
    void ConferirPosicoes() {
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                if (const int k = modulo.Casa(x, y)) {
                    EXPECT_EQ(Peca(k).geometry(), QRect(48 * x + 8, 48 * y + 8, 48, 48)) << k;
                }
    }

    plat::testing::FakeServices fakes;
    SortiloModulo modulo;
    std::unique_ptr<frmSortilo> janela;
};

TEST_F(Janela, StartsWithItsLayoutMenusAndADealtBoardOfFifteenTilesFromOneTemplate) {
    fakes.clock.SetTimeOfDay(4321.5);
    Abrir();
    EXPECT_EQ(janela->windowTitle(), "Sortilo 1.0");
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(janela->Fundo->size(), QSize(209, 253));
    EXPECT_FALSE(janela->windowFlags() & Qt::WindowMaximizeButtonHint);
    ASSERT_EQ(fakes.random.Seeds().size(), 1u);
    EXPECT_FLOAT_EQ(float(fakes.random.Seeds()[0]), 4321.5f);

    const auto menus = janela->menuBar()->actions();
    ASSERT_EQ(menus.size(), 3);
    EXPECT_EQ(menus[0]->text(), "&Jogo");
    EXPECT_EQ(menus[1]->text(), "&Configurar");
    EXPECT_EQ(menus[2]->text(), "Aj&uda");
    const auto jogo = menus[0]->menu()->actions();
    ASSERT_EQ(jogo.size(), 3);
    EXPECT_EQ(jogo[0]->text(), "&Novo");
    EXPECT_EQ(jogo[0]->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_TRUE(jogo[1]->isSeparator());
    EXPECT_EQ(jogo[2]->text(), "Sai&r");
    EXPECT_EQ(menus[1]->menu()->actions()[0]->text(), "&Estilo XP");
    EXPECT_EQ(menus[2]->menu()->actions()[0]->text(), "&Autor");

    EXPECT_EQ(Movimentos(), "Nenhum movimento");
    EXPECT_EQ(Tempo(), "00:00:00");
    EXPECT_EQ(janela->lblTempo->pos(), QPoint(80, 216));
    EXPECT_EQ(janela->lblTempo->toolTip(), "Tempo de jogo");
    EXPECT_EQ(janela->lblMovimentos->geometry(), QRect(44, 232, 121, 13));
    EXPECT_EQ(modulo.Casa(3, 3), 0);
    for (int k = 1; k <= 15; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(Peca(k).isVisible());
        EXPECT_TRUE(Peca(k).Enabled());
        EXPECT_EQ(Peca(k).Caption(), QString::number(k));
        // The template's design, taken over by every tile.
        EXPECT_EQ(Peca(k).ButtonType(), 3);
        EXPECT_EQ(Peca(k).FontName(), "Times New Roman");
        EXPECT_TRUE(Peca(k).FontBold());
        EXPECT_EQ(Peca(k).Font().size, 20.25);
        EXPECT_FALSE(Peca(k).ShowFocusRect());
        EXPECT_EQ(Peca(k).BackColor(), plat::RGB(255, 255, 255));
        EXPECT_EQ(Peca(k).ForeOver(), plat::RGB(0, 0, 255));
        EXPECT_EQ(Peca(k).ForeColor(), plat::RGB(0, 0, 0));
    }
    ConferirPosicoes();
}

TEST_F(Janela, TheRuleBelowTheBoardIsSunken) {
    Abrir();
    const QImage& img = janela->Fundo->Image();
    const QRgb sombra = plat::ToQRgb(plat::vbButtonShadow), luz = plat::ToQRgb(plat::vb3DHighlight),
               face = plat::ToQRgb(plat::vbButtonFace);
    for (int x = 8; x < 200; ++x) EXPECT_EQ(img.pixel(x, 208), sombra) << x;
    for (int x = 9; x < 201; ++x) EXPECT_EQ(img.pixel(x, 209), luz) << x;
    EXPECT_EQ(img.pixel(200, 208), face) << "a line leaves out its last point";
    EXPECT_EQ(img.pixel(8, 209), face);
    EXPECT_EQ(img.pixel(201, 209), face);
}

TEST_F(Janela, TilesBesideTheGapSlideAndCountOthersDoNothingAndOrderWins) {
    Abrir();
    Arrumar();
    ConferirPosicoes();
    EXPECT_EQ(Movimentos(), "Nenhum movimento") << "the arrange key leaves the counter alone";

    // A real click on tile 12, above the gap.
    QTest::mouseClick(&Peca(12), Qt::LeftButton, {}, QPoint(24, 24));
    EXPECT_EQ(modulo.Casa(3, 3), 12);
    EXPECT_EQ(Movimentos(), "1 movimento");
    janela->btnNum_Click(11);
    EXPECT_EQ(Movimentos(), "2 movimentos");
    ConferirPosicoes();
    // Tile 6 is now diagonal to the gap at (2, 2); 1 is far away.
    for (int k : {6, 1}) {
        const auto antes = modulo.Casas;
        janela->btnNum_Click(k);
        EXPECT_EQ(modulo.Casas, antes);
        EXPECT_EQ(Movimentos(), "2 movimentos");
    }
    janela->btnNum_Click(11);
    fakes.dialogs.ExpectMsgBox(plat::vbOK);
    janela->btnNum_Click(12);
    ASSERT_EQ(fakes.dialogs.Shown().size(), 1u);
    const auto& aviso = fakes.dialogs.Last();
    EXPECT_EQ(aviso.text, QStringLiteral("Parabéns...\r\rVocê venceu!"));
    EXPECT_EQ(aviso.title, "Sortilo 1.0");
    EXPECT_EQ(aviso.flags, plat::vbInformation | plat::vbOKOnly);
    EXPECT_EQ(Movimentos(), "4 movimentos");
    EXPECT_FALSE(janela->Timer1.Enabled());
    for (int k = 1; k <= 15; ++k) EXPECT_FALSE(Peca(k).Enabled()) << k;

    // The clock stood still; "&Novo" enables the tiles and restarts it from zero.
    fakes.clock.Advance(7000);
    fakes.timers.Advance(7000);
    const QString parado = Tempo();
    janela->Acao("mnuJogoNovo")->trigger();
    EXPECT_EQ(Tempo(), "00:00:00");
    EXPECT_NE(parado, "00:00:07");
    EXPECT_TRUE(janela->Timer1.Enabled());
    EXPECT_EQ(Movimentos(), "Nenhum movimento");
    for (int k = 1; k <= 15; ++k) EXPECT_TRUE(Peca(k).Enabled()) << k;
}

TEST_F(Janela, TheArrangeKeyWinsWithTheNextClickThatMovesNothing) {
    Abrir();
    janela->Timer1.SetEnabled(true);
    QTest::keyClick(janela.get(), Qt::Key_F, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(fakes.dialogs.Shown().size(), 0u);
    Arrumar();
    EXPECT_TRUE(Resolvido(modulo));
    EXPECT_TRUE(janela->Timer1.Enabled()) << "the arrange key does not stop the clock";
    fakes.dialogs.ExpectMsgBox(plat::vbOK, QStringLiteral("Parabéns...\r\rVocê venceu!"));
    janela->btnNum_Click(1);
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);
    EXPECT_EQ(Movimentos(), "Nenhum movimento");
    EXPECT_FALSE(janela->Timer1.Enabled());
}

// After Alt+J and Escape twice the menu bar keeps the focus; a plain letter opens no menu, the arrange key acts.
TEST_F(Janela, TheArrangeKeyActsAfterKeyboardUseOfTheMenus) {
    Abrir();
    ASSERT_TRUE(plat::testing::MostrarAtiva(*janela));
    ASSERT_EQ(plat::testing::FocoNaBarraPeloTeclado(*janela), QChar('j'));
    plat::testing::Teclar(*janela, Qt::Key_J);
    EXPECT_EQ(plat::testing::MenuAberto(), nullptr);
    ASSERT_EQ(plat::testing::FocoNaBarraPeloTeclado(*janela), QChar('j'));
    plat::testing::Teclar(*janela, Qt::Key_F, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(Resolvido(modulo));
}

TEST_F(Janela, TheClockCountsOnAcrossMidnight) {
    fakes.clock.SetTimeOfDay(86400 - 3);
    Abrir();
    fakes.clock.Advance(2000);
    fakes.timers.Advance(2000);
    EXPECT_EQ(Tempo(), "00:00:02");
    fakes.clock.Advance(3000);  // past midnight
    fakes.timers.Advance(3000);
    EXPECT_LT(fakes.clock.Timer(), 10.0f);
    EXPECT_EQ(Tempo(), "00:00:05");
    fakes.clock.Advance(3600 * 1000 + 61 * 1000);
    janela->Timer1_Timer();
    EXPECT_EQ(Tempo(), "01:01:06");
}

TEST_F(Janela, EstiloXpSwitchesEveryTileAtOnceAndIsStoredAtOnce) {
    ASSERT_TRUE(fakes.settings.SaveSetting(App, Secao, "Estilo", "2"));
    Abrir();
    QAction* xp = janela->Acao("mnuConfigurarXP");
    ASSERT_TRUE(xp);
    EXPECT_FALSE(xp->isChecked());
    for (int k = 1; k <= 15; ++k) EXPECT_EQ(Peca(k).ButtonType(), 2) << k;

    xp->trigger();
    EXPECT_TRUE(xp->isChecked());
    EXPECT_EQ(fakes.settings.Stored(App, Secao, "Estilo"), "3");
    for (int k = 1; k <= 15; ++k) EXPECT_EQ(Peca(k).ButtonType(), 3) << k;
    xp->trigger();
    EXPECT_FALSE(xp->isChecked());
    EXPECT_EQ(fakes.settings.Stored(App, Secao, "Estilo"), "2");
    for (int k = 1; k <= 15; ++k) EXPECT_EQ(Peca(k).ButtonType(), 2) << k;

    // A restart comes back with the stored style; closing writes nothing.
    const int escritas = fakes.settings.writes;
    janela->close();
    EXPECT_EQ(fakes.settings.writes, escritas);
    janela.reset();
    Abrir();
    EXPECT_EQ(Peca(15).ButtonType(), 2);
    EXPECT_FALSE(janela->Acao("mnuConfigurarXP")->isChecked());
}

TEST_F(Janela, AStoredStyleThatIsNotTwoGivesThreeAndARefusedWriteIsReported) {
    ASSERT_TRUE(fakes.settings.SaveSetting(App, Secao, "Estilo", "x"));
    Abrir();
    EXPECT_EQ(Peca(1).ButtonType(), 3);
    EXPECT_TRUE(janela->Acao("mnuConfigurarXP")->isChecked());

    fakes.settings.failWrites = true;
    fakes.dialogs.ExpectMsgBox(plat::vbOK, QStringLiteral("Ocorreu um erro inesperado!\r\rErro ao gravar as configurações"));
    janela->Acao("mnuConfigurarXP")->trigger();
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);
    EXPECT_EQ(fakes.dialogs.Last().title, "Sortilo 1.0");
    EXPECT_EQ(Peca(9).ButtonType(), 2) << "the tiles still change";
    EXPECT_EQ(fakes.settings.Stored(App, Secao, "Estilo"), "x");
}

// The store's failures as every program of the suite says them; the style is written when it is changed.
TEST(LojaDeConfiguracoes, AStoreThatCannotBeReadOrWrittenIsSaidOnceAndTheProgramGoesOn) {
    plat::testing::ConferirFalhasDaLoja({TituloPrograma, [](plat::testing::FakeServices&, const std::function<void()>& avisar) {
        avisar();
        SortiloModulo modulo;
        frmSortilo janela(modulo);
        janela.Form_Load();
        janela.Acao("mnuConfigurarXP")->trigger();
        janela.Acao("mnuConfigurarXP")->trigger();
        EXPECT_TRUE(janela.isVisible());
        janela.close();
    }, QStringLiteral("Ocorreu um erro inesperado!"), true});
}

}  // namespace
