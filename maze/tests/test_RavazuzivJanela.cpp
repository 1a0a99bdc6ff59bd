// The main window: start-up, the settings, the menus, the colour commands, minimising and the help windows.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>

#include "controls/Autor.h"
#include "maze/Cores.h"
#include "maze/Teclas.h"
#include "maze/tests/RavazuzivTeste.h"
#include "testing/Registro.h"
#include "testing/FalhasDaLoja.h"

namespace ravazuziv::teste {
namespace {

TEST_F(JanelaRavazuziv, AFirstStartMakesAMediumOnePlayerMazeWithTheDefaults) {
    Iniciar();
    EXPECT_EQ(janela->windowTitle(), QStringLiteral("Orlim Quarvenich - Ravazuziv 2.0"));
    EXPECT_EQ(janela->centralWidget()->size(), QSize(634, 436));
    EXPECT_EQ(modulo.Dificuldade, 2);
    EXPECT_FALSE(modulo.Dupla);
    EXPECT_FALSE(modulo.SepararTela);
    EXPECT_TRUE(modulo.ComTempo);
    EXPECT_FALSE(modulo.M_UsarSombra);
    EXPECT_EQ(modulo.CorLinha, 12615680);
    EXPECT_EQ(modulo.CorFundo, 8388608);
    EXPECT_EQ(modulo.CorLinhaH, 14716928);
    EXPECT_EQ(modulo.CorLinhaL, 8409088);
    EXPECT_EQ(modulo.M_CorSombra, 0);
    EXPECT_EQ(modulo.MaximoX, 23);
    EXPECT_EQ(modulo.MaximoY, 15);
    EXPECT_TRUE(modulo.RavazuzivPronto);
    EXPECT_TRUE(modulo.Jogando);
    EXPECT_EQ(Novos(), 1);
    EXPECT_EQ(fakes.random.Seeds()[0], 12 * 3600.0);
    // The water race runs at difficulty 2's pace; one player needs no key repetition.
    EXPECT_TRUE(janela->Timer2->Enabled());
    EXPECT_EQ(janela->Timer2->Interval(), 1125);
    EXPECT_FALSE(janela->Timer1->Enabled());
    // The maze type is registered with the desktop once the window has painted.
    janela->grab();
    QCoreApplication::processEvents();
    EXPECT_FALSE(QDir(fakes.shell.DataHome()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_EQ(modulo.CaminhoJogador[0], Entrada(modulo.ColunaTorneira[0], 0));
    EXPECT_EQ(modulo.MovimentosJogador[0], QStringLiteral("3"));
}

TEST_F(JanelaRavazuziv, ClosingWritesTheTenSettingsAsText) {
    Iniciar();
    modulo.Dificuldade = 3;
    modulo.Dupla = true;
    modulo.CorFundo = 16777215;
    janela->close();
    const std::pair<const char*, const char*> esperados[] = {
        {"Dificuldade", "3"},       {"CorLinha", "12615680"}, {"CorFundo", "16777215"}, {"CorLinhaH", "14716928"},
        {"CorLinhaL", "8409088"},   {"M_CorSombra", "0"},     {"Dupla", "True"},        {"SepararTela", "False"},
        {"ComTempo", "True"},       {"M_UsarSombra", "False"},
    };
    for (const auto& [chave, valor] : esperados) EXPECT_EQ(Gravado(chave), QString::fromLatin1(valor)) << chave;
    EXPECT_EQ(fakes.settings.GetAllSettings(NomeAplicativo, TituloPrograma).size(), 10u);
}

TEST_F(JanelaRavazuziv, StoredSettingsAreReadAndALevelOutsideTheRangeReadsAsMedium) {
    Gravar("Dificuldade", "7");
    Gravar("Dupla", "True");
    Gravar("M_UsarSombra", "True");
    Gravar("CorLinha", "255");
    Iniciar();
    EXPECT_EQ(modulo.Dificuldade, 2);
    EXPECT_TRUE(modulo.Dupla);
    EXPECT_TRUE(modulo.M_UsarSombra);
    EXPECT_EQ(modulo.CorLinha, 255);
    EXPECT_TRUE(janela->Acao(QStringLiteral("menuConfigurarJogadores"))->isChecked());
    EXPECT_TRUE(janela->Acao(QStringLiteral("menuConfigurarSombra"))->isChecked());
    EXPECT_TRUE(janela->Timer1->Enabled());
}

TEST_F(JanelaRavazuziv, ALevelThatIsNotANumberEndsTheProgramAndDeletesTheSection) {
    Gravar("Dificuldade", "médio");
    Gravar("Dupla", "True");
    fakes.dialogs.ExpectMsgBox(plat::vbOK, QStringLiteral("Ocorreu um erro ao ler as configurações!\r\rAs configuração serão excluídas."));
    janela = std::make_unique<Ravazuziv>(modulo);
    EXPECT_FALSE(janela->Form_Load());
    EXPECT_EQ(fakes.dialogs.Last().title, QStringLiteral("Erro"));
    EXPECT_EQ(plat::MsgBoxIcon(fakes.dialogs.Last().flags), plat::vbCritical);
    EXPECT_TRUE(fakes.exit.ended);
    EXPECT_FALSE(Gravado("Dupla").has_value());
    EXPECT_EQ(Novos(), 0);
}

TEST_F(JanelaRavazuziv, TheConfigureMenuMarksTheLevelAndGreysTheDependentItems) {
    Iniciar();
    janela->menuConfigurar_Click();
    EXPECT_FALSE(janela->Acao(QStringLiteral("menuConfigurarDificuldadeFacil"))->isChecked());
    EXPECT_TRUE(janela->Acao(QStringLiteral("menuConfigurarDificuldadeMedio"))->isChecked());
    EXPECT_FALSE(janela->Acao(QStringLiteral("menuConfigurarSepararTela"))->isEnabled());
    EXPECT_FALSE(janela->Acao(QStringLiteral("menuConfigurarCorSombra"))->isEnabled());
    EXPECT_TRUE(janela->Acao(QStringLiteral("menuConfigurarComTempo"))->isChecked());
    janela->menuConfigurarJogadores_Click();
    janela->menuConfigurarSombra_Click();
    janela->menuConfigurarDificuldadeDificil_Click();
    janela->menuConfigurar_Click();
    EXPECT_TRUE(janela->Acao(QStringLiteral("menuConfigurarDificuldadeDificil"))->isChecked());
    EXPECT_FALSE(janela->Acao(QStringLiteral("menuConfigurarDificuldadeMedio"))->isChecked());
    EXPECT_TRUE(janela->Acao(QStringLiteral("menuConfigurarSepararTela"))->isEnabled());
    EXPECT_TRUE(janela->Acao(QStringLiteral("menuConfigurarCorSombra"))->isEnabled());
    // The captions and shortcuts of the menu.
    EXPECT_EQ(janela->Acao(QStringLiteral("menuConfigurarComTempo"))->text(), QStringLiteral("Ligar a águ&a"));
    EXPECT_EQ(janela->Acao(QStringLiteral("menuArquivoNovo"))->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_EQ(janela->Acao(QStringLiteral("menuConfigurarDificuldadeFacil"))->shortcut(),
              QKeySequence(Qt::CTRL | Qt::Key_F));
    EXPECT_EQ(janela->Acao(QStringLiteral("menuAjudaSolucao"))->shortcut(), QKeySequence(Qt::Key_F9));
}

TEST_F(JanelaRavazuziv, EveryOptionLevelAndColourItemMakesANewMaze) {
    Iniciar();
    struct Caso {
        const char* nome;
        std::function<void()> acao;
        std::function<bool()> efeito;
    };
    const std::vector<Caso> casos = {
        {"Facil", [&] { janela->menuConfigurarDificuldadeFacil_Click(); }, [&] { return modulo.MaximoX == 17; }},
        {"Dificil", [&] { janela->menuConfigurarDificuldadeDificil_Click(); }, [&] { return modulo.MaximoX == 35; }},
        {"Medio", [&] { janela->menuConfigurarDificuldadeMedio_Click(); }, [&] { return modulo.MaximoX == 23; }},
        {"Jogadores", [&] { janela->menuConfigurarJogadores_Click(); }, [&] { return modulo.Dupla; }},
        {"Separar", [&] { janela->menuConfigurarSepararTela_Click(); }, [&] { return modulo.SepararTela; }},
        {"Agua", [&] { janela->menuConfigurarComTempo_Click(); }, [&] { return !modulo.ComTempo; }},
        {"Sombra", [&] { janela->menuConfigurarSombra_Click(); }, [&] { return modulo.M_UsarSombra; }},
        {"CorFundo",
         [&] {
             fakes.dialogs.ExpectColor(plat::RGB(255, 255, 255));
             janela->menuConfigurarCorFundo_Click();
         },
         [&] { return modulo.CorFundo == 0xFFFFFF && Pixel(janela->Picture3, 20, 1) == CorRgb(191, 191, 191); }},
        {"CorLinha",
         [&] {
             fakes.dialogs.ExpectColor(plat::RGB(100, 50, 0));
             janela->menuConfigurarCorLinha_Click();
         },
         [&] {
             return modulo.CorLinha == int(plat::RGB(100, 50, 0)) && modulo.CorLinhaH == int(plat::RGB(117, 58, 0)) &&
                    modulo.CorLinhaL == int(plat::RGB(67, 33, 0));
         }},
        {"CorSombra",
         [&] {
             fakes.dialogs.ExpectColor(plat::RGB(40, 40, 40));
             janela->menuConfigurarCorSombra_Click();
         },
         [&] { return modulo.M_CorSombra == int(plat::RGB(40, 40, 40)); }},
        {"CorPadrao", [&] { janela->menuConfigurarCorPadrao_Click(); },
         [&] { return modulo.CorFundo == CorFundoPadrao && modulo.CorLinhaH == CorLinhaHPadrao; }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const int antes = Novos();
        caso.acao();
        EXPECT_EQ(Novos(), antes + 1);
        EXPECT_TRUE(caso.efeito());
        EXPECT_TRUE(modulo.Jogando);
    }
    EXPECT_TRUE(janela->Acao(QStringLiteral("menuConfigurarSepararTela"))->isChecked());
    EXPECT_EQ(fakes.dialogs.colorRequests.back().initial, 0u) << "the shadow dialog opens on the shadow colour";
}

TEST_F(JanelaRavazuziv, ACancelledColourDialogChangesNothingAndKeepsTheTimers) {
    Gravar("Dupla", "True");
    Iniciar();
    const auto grade = modulo.GradeRavazuziv;
    const QImage quadro = Tabuleiro().copy();
    for (auto item : {&Ravazuziv::menuConfigurarCorFundo_Click, &Ravazuziv::menuConfigurarCorLinha_Click,
                      &Ravazuziv::menuConfigurarCorSombra_Click}) {
        fakes.dialogs.ExpectColor(std::nullopt);
        ((*janela).*item)();
    }
    EXPECT_EQ(Novos(), 1);
    EXPECT_EQ(modulo.CorFundo, CorFundoPadrao);
    EXPECT_EQ(modulo.CorLinha, CorLinhaPadrao);
    EXPECT_EQ(modulo.GradeRavazuziv, grade);
    EXPECT_EQ(Tabuleiro(), quadro);
    EXPECT_TRUE(janela->Timer1->Enabled());
    EXPECT_TRUE(janela->Timer2->Enabled());
    EXPECT_EQ(fakes.dialogs.colorRequests[0].initial, std::uint32_t(CorFundoPadrao));
    EXPECT_TRUE(fakes.dialogs.colorRequests[0].fullOpen);
}

TEST_F(JanelaRavazuziv, MinimisingPausesAndClosesTheHelpWindowsAndRestoringResumes) {
    Gravar("Dupla", "True");
    Iniciar();
    janela->menuAjudaAutor_Click();
    ASSERT_NE(ctl::Autor::Aberto(), nullptr);
    // The key-help window is modal: minimising happens while it is shown.
    fakes.dialogs.ExpectModal([&](QWidget* w) {
        EXPECT_NE(qobject_cast<Teclas*>(w), nullptr);
        EXPECT_EQ(janela->JanelaTeclas(), w);
        janela->setWindowState(Qt::WindowMinimized);
        QApplication::processEvents();
        EXPECT_FALSE(janela->Timer1->Enabled());
        EXPECT_FALSE(janela->Timer2->Enabled());
        EXPECT_EQ(ctl::Autor::Aberto(), nullptr);
        EXPECT_EQ(janela->JanelaTeclas(), nullptr);
        return 0;
    });
    janela->menuAjudaTeclas_Click();
    QApplication::processEvents();
    janela->setWindowState(Qt::WindowNoState);
    EXPECT_TRUE(janela->Timer1->Enabled());
    EXPECT_TRUE(janela->Timer2->Enabled());
    // Without a game on the board restoring starts nothing.
    modulo.Jogando = false;
    janela->setWindowState(Qt::WindowMinimized);
    janela->setWindowState(Qt::WindowNoState);
    EXPECT_FALSE(janela->Timer1->Enabled());
    EXPECT_FALSE(janela->Timer2->Enabled());
}

TEST_F(JanelaRavazuziv, ADoubleClickOnTheBoardShowsTheAboutBoxAndANewMazeClosesIt) {
    Iniciar();
    emit janela->Picture1->DblClick();
    ASSERT_NE(ctl::Autor::Aberto(), nullptr);
    janela->menuArquivoNovo_Click();
    EXPECT_EQ(ctl::Autor::Aberto(), nullptr);
}

TEST_F(JanelaRavazuziv, TheKeyHelpWindowClosesOnAKeyOrAClick) {
    Iniciar();
    for (int modo = 0; modo < 2; ++modo) {
        fakes.dialogs.ExpectModal([&](QWidget* w) {
            auto* teclas = qobject_cast<Teclas*>(w);
            EXPECT_NE(teclas, nullptr);
            if (!teclas) return 0;
            EXPECT_EQ(teclas->windowTitle(), QStringLiteral("Teclas de movimentação"));
            EXPECT_EQ(teclas->size(), QSize(237, 94));
            teclas->show();
            if (modo == 0) teclas->Form_KeyDown(37, 0);
            else teclas->Form_Click();
            EXPECT_FALSE(teclas->isVisible());
            return 0;
        });
        janela->menuAjudaTeclas_Click();
        QApplication::processEvents();
        EXPECT_EQ(janela->JanelaTeclas(), nullptr);
    }
}

TEST_F(JanelaRavazuziv, OnAScreen480PixelsHighTheWindowStartsMaximised) {
    fakes.screen.height = 480;
    Iniciar();
    EXPECT_TRUE(janela->isMaximized());
}

TEST(CoresTest, TheLightAndDarkWallColours) {
    EXPECT_EQ(DerivarCorLinha(int(plat::RGB(255, 255, 255))).claro, int(plat::RGB(255, 255, 255)));
    EXPECT_EQ(DerivarCorLinha(int(plat::RGB(255, 255, 255))).escuro, int(plat::RGB(170, 170, 170)));
    EXPECT_EQ(DerivarCorLinha(int(plat::RGB(100, 50, 0))).claro, int(plat::RGB(117, 58, 0)));
    EXPECT_EQ(DerivarCorLinha(int(plat::RGB(100, 50, 0))).escuro, int(plat::RGB(67, 33, 0)));
}

TEST(CoresTest, ThePipeShadesCountZeroChannelsAs32) {
    const auto preto = CoresTubo(0, 1, 2);
    EXPECT_EQ(preto[0], int(plat::RGB(51, 51, 51)));
    EXPECT_EQ(preto[6], int(plat::RGB(9, 9, 9)));
    EXPECT_EQ((std::array{preto[1], preto[2], preto[3], preto[4], preto[5]}), (std::array{1, 0, 0, 0, 2}));
    const auto branco = CoresTubo(0xFFFFFF, 0, 0);
    EXPECT_EQ(branco[0], 0xFFFFFF);
    EXPECT_EQ(branco[6], int(plat::RGB(76, 76, 76)));
}

TEST(CoresTest, ThePlayersColoursFromTheBackground) {
    struct Caso {
        Rgb fundo, c1, claro1, escuro1, c2;
        std::uint8_t contraste1, contraste2;
    };
    const Caso casos[] = {
        {{255, 255, 255}, {191, 191, 191}, {223, 223, 223}, {127, 127, 127}, {191, 191, 255}, 0, 0},
        {{0, 0, 0}, {64, 64, 64}, {75, 75, 75}, {43, 43, 43}, {64, 64, 9}, 0, 2},
        {{255, 128, 0}, {191, 64, 0}, {223, 75, 0}, {127, 43, 0}, {191, 64, 255}, 2, 1},
    };
    for (const Caso& c : casos) {
        const auto cores = CoresDosJogadores(Cor(c.fundo));
        EXPECT_EQ(Componentes(cores[0].cor), c.c1);
        EXPECT_EQ(Componentes(cores[0].claro), c.claro1);
        EXPECT_EQ(Componentes(cores[0].escuro), c.escuro1);
        EXPECT_EQ(Componentes(cores[1].cor), c.c2);
        EXPECT_EQ(cores[0].contraste, c.contraste1);
        EXPECT_EQ(cores[1].contraste, c.contraste2);
    }
    const auto branco = CoresDosJogadores(0xFFFFFF);
    EXPECT_EQ(Componentes(branco[1].claro), (Rgb{223, 223, 255}));
    EXPECT_EQ(Componentes(branco[1].escuro), (Rgb{127, 127, 170}));
}

// The window paints before the file type is registered; then the type has its icon, as the crossword's have.
TEST_F(JanelaRavazuziv, AFirstStartRegistersTheTypeWithItsIconAfterTheFirstPaint) {
    fakes.pause.holdAfterFirstPaint = true;
    janela = std::make_unique<Ravazuziv>(modulo);
    ASSERT_TRUE(janela->Form_Load());
    EXPECT_TRUE(fakes.shell.ran.empty());
    EXPECT_FALSE(modulo.RavazuzivPronto) << "no maze is generated before the first paint";
    EXPECT_EQ(fakes.pause.afterFirstPaint, std::vector<QWidget*>(2, janela.get()));
    fakes.pause.PaintWindows();
    EXPECT_EQ(plat::testing::FaltaNoRegistro(fakes.shell, "kwl"), QString());
    EXPECT_TRUE(modulo.RavazuzivPronto);
}

}  // namespace
}  // namespace ravazuziv::teste

namespace ravazuziv::teste {
namespace {

TEST_F(JanelaRavazuziv, AStoreThatRefusesTheSettingsIsReportedAndTheWindowStillCloses) {
    Iniciar();
    fakes.settings.failWrites = true;
    fakes.dialogs.ExpectMsgBox(plat::vbOK, QStringLiteral("Ocorreu um erro inesperado!\r\rErro ao gravar as configurações"));
    janela->close();
    EXPECT_EQ(fakes.dialogs.Last().title, TituloPrograma);
    EXPECT_FALSE(janela->isVisible());
}

}  // namespace
}  // namespace ravazuziv::teste

namespace ravazuziv::teste {
namespace {

// Answers the colour dialog like the fake, after looking at the window while the dialog is "open".
class DialogosComOlhar : public plat::testing::FakeDialogs {
public:
    std::optional<std::uint32_t> PickColor(const plat::ColorRequest& pedido) override {
        if (aoAbrir) aoAbrir();
        return FakeDialogs::PickColor(pedido);
    }
    std::function<void()> aoAbrir;
};

TEST_F(JanelaRavazuziv, BothTimersStandStillWhileAColourDialogIsOpen) {
    Gravar("Dupla", "True");
    Iniciar();
    DialogosComOlhar dialogos;
    plat::Services servicos = plat::Current();
    servicos.dialogs = &dialogos;
    const plat::Services anteriores = plat::Install(servicos);
    int abertos = 0;
    dialogos.aoAbrir = [&] {
        ++abertos;
        EXPECT_FALSE(janela->Timer1->Enabled());
        EXPECT_FALSE(janela->Timer2->Enabled());
    };
    dialogos.ExpectColor(std::nullopt);
    janela->menuConfigurarCorFundo_Click();
    dialogos.ExpectColor(plat::RGB(10, 20, 30));
    janela->menuConfigurarCorLinha_Click();
    plat::Install(anteriores);
    EXPECT_EQ(abertos, 2);
    EXPECT_TRUE(janela->Timer1->Enabled());
    EXPECT_TRUE(janela->Timer2->Enabled());
}

}  // namespace
// The store's failures as every program of the suite says them.
TEST(LojaDeConfiguracoes, AStoreThatCannotBeReadOrWrittenIsSaidOnceAndTheProgramGoesOn) {
    plat::testing::ConferirFalhasDaLoja({TituloPrograma, [](plat::testing::FakeServices&, const std::function<void()>& avisar) {
        avisar();
        ModRavazuziv modulo;
        Ravazuziv janela(modulo);
        ASSERT_TRUE(janela.Form_Load());
        EXPECT_TRUE(janela.isVisible());
        janela.close();
        EXPECT_FALSE(janela.isVisible());
    }, QStringLiteral("Ocorreu um erro inesperado!"), true});
}

}  // namespace ravazuziv::teste

