// The help window with its definitions and maxima, the menus, the About box and the exit.
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "boardgames/fivedice/Ajuda.h"
#include "boardgames/fivedice/tests/GeneralTeste.h"
#include "controls/Autor.h"

using namespace general;
using namespace general::teste;

namespace {

TEST(TabelaAjuda, DefinitionsAndMaximaAsTheGameStatesThem) {
    const char* definicoes[16] = {
        "Soma todos os dados com o número 1", "Soma todos os dados com o número 2",
        "Soma todos os dados com o número 3", "Soma todos os dados com o número 4",
        "Soma todos os dados com o número 5", "Soma todos os dados com o número 6",
        "É a soma de todos os pontos acima",  "O Subtotal deverá ser no mínimo 63",
        "Três dados devem ser iguais",        "Quatro dados devem ser iguais",
        "Três x Dois dados iguais",           "Seqüência de quatro dados",
        "Seqüência de cinco dados",           "Soma todos os dados",
        "Cinco dados iguais",                 "Total dos pontos"};
    const char* maximos[16] = {"  5", " 10", " 15", " 20", " 25", " 30", "105", " 35",
                               " 30", " 30", " 30", " 30", " 60", " 30", " 75", "425"};
    for (size_t r = 0; r < 16; ++r) {
        EXPECT_STREQ(TabelaDaAjuda[r].definicao, definicoes[r]) << r;
        EXPECT_STREQ(TabelaDaAjuda[r].maximo, maximos[r]) << r;
    }
    // The maxima agree with the scoring: the best first roll of each lower category.
    const Faces seis{5, 5, 5, 5, 5};
    EXPECT_EQ(PontosDaCategoria(14, seis, true), 75);
    EXPECT_EQ(PontosDaCategoria(12, Faces{1, 2, 3, 4, 5}, true), 60);
}

TEST_F(JanelaGeneral, TheHelpWindowHidesTheMainWindowWhileItIsOpen) {
    Iniciar({});
    janela->show();
    EXPECT_EQ(janela->Acao("menuAjudaConteudo")->text(), QString::fromUtf8("&Conteúdo"));
    EXPECT_EQ(janela->Acao("menuAjudaConteudo")->shortcut(), QKeySequence(Qt::Key_F1));
    const int eventos = fakes.pause.doEventsCount;
    janela->menuAjudaConteudo_Click();
    Ajuda* ajuda = janela->ajuda();
    ASSERT_NE(ajuda, nullptr);
    EXPECT_EQ(ajuda->windowTitle(), "Ajuda do Vovodir 2.0");
    EXPECT_EQ(ajuda->size(), QSize(473, 361));
    EXPECT_EQ(ajuda->parentWidget(), nullptr);
    EXPECT_FALSE(ajuda->isModal());
    EXPECT_EQ(ajuda->Command1->geometry(), QRect(8, 320, 457, 33));
    EXPECT_EQ(ajuda->Command1->text(), "&OK");
    EXPECT_TRUE(ajuda->isEnabled());
    EXPECT_EQ(fakes.pause.doEventsCount, eventos + 1);
    EXPECT_TRUE(ajuda->isVisible());
    EXPECT_FALSE(janela->isVisible());
    // The sheet as background, texts over it: black at the definitions and the maxima, paper below the sheet.
    const QImage& s = ajuda->Superficie->Image();
    EXPECT_EQ(Pixel(s, 34, 200), Pixel(janela->FiguraFolha, 34, 200));
    EXPECT_EQ(Pixel(s, 200, 340), Cor(plat::vbButtonFace));
    EXPECT_TRUE(TemCor(s, QRect(150, 38, 150, 14), 0));
    EXPECT_TRUE(TemCor(s, QRect(150, 19, 60, 14), 0));
    EXPECT_TRUE(TemCor(s, QRect(400, 19, 60, 14), 0));
    EXPECT_TRUE(TemCor(s, QRect(420, 36 + 17 * 15, 40, 14), 0));

    ajuda->Command1_Click();
    EXPECT_FALSE(ajuda->isVisible());
    EXPECT_TRUE(janela->isVisible());
    // The close box does the same.
    janela->menuAjudaConteudo_Click();
    EXPECT_FALSE(janela->isVisible());
    janela->ajuda()->close();
    EXPECT_TRUE(janela->isVisible());
}

TEST_F(JanelaGeneral, MenusAboutBoxAndExit) {
    Iniciar({});
    EXPECT_EQ(janela->Acao("menuJogoNovo")->text(), "&Novo");
    EXPECT_EQ(janela->Acao("menuJogoNovo")->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_EQ(janela->Acao("menuJogoSair")->text(), "Sai&r");
    EXPECT_EQ(janela->Acao("menuAjudaAutor")->text(), "&Autor");
    const QList<QAction*> menus = janela->menuBar()->actions();
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus[0]->text(), "&Jogo");
    EXPECT_EQ(menus[1]->text(), "Aj&uda");
    janela->show();
    janela->menuAjudaAutor_Click();
    ASSERT_NE(ctl::Autor::Aberto(), nullptr);
    EXPECT_FALSE(ctl::Autor::Aberto()->isModal());
    janela->menuAjudaConteudo_Click();
    janela->ajuda()->show();
    janela->menuJogoSair_Click();
    EXPECT_FALSE(janela->isVisible());
    EXPECT_EQ(janela->ajuda(), nullptr);
    EXPECT_TRUE(ctl::Autor::Aberto() == nullptr || ctl::Autor::Aberto()->isHidden());
    EXPECT_FALSE(janela->Timer1->Enabled());
    EXPECT_TRUE(fakes.settings.writes == 0);
}

}  // namespace
