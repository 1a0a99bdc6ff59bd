// Screenshots of the real window on an X server, for a person to look at: a puzzle in play in each built-in
// symbol set and in changed colours, and the help window.
#include <QApplication>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include "blockpuzzle/Ajuda.h"
#include "blockpuzzle/Pecas.h"
#include "blockpuzzle/assets/Recursos.h"
#include "blockpuzzle/tests/TessalyneTeste.h"
#include "testing/Telas.h"

using namespace tessalyne;
using namespace tessalyne::teste;

namespace {

struct Peca {
    int tipo, c, r;
};

// A tiling of the whole board; about half of it is placed, three pieces locked.
const std::vector<Peca> Ladrilhos = {
    {3, 1, 1}, {2, 3, 1}, {0, 5, 1}, {4, 6, 1}, {6, 2, 2}, {2, 3, 2}, {2, 5, 2}, {1, 1, 3}, {4, 4, 3},
    {2, 6, 3}, {3, 2, 4}, {1, 4, 4}, {4, 6, 4}, {1, 1, 5}, {0, 3, 5}, {3, 5, 5}, {2, 2, 6}, {1, 4, 6},
    {2, 6, 6}, {3, 1, 7}, {1, 3, 7}, {4, 5, 7}, {1, 7, 7}, {0, 2, 8}, {2, 4, 8},
};

class Telas : public Janela {
protected:
    void SetUp() override {
        if (QApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server";
        Janela::SetUp();
    }
    void Partida() {
        Iniciar();
        modulo->RotacaoLivre = false;
        janela->LimparTela();
        for (const Peca& p : Ladrilhos)
            for (const CelulaPeca& s : CelulasDosSimbolos(*modulo, p.tipo, p.c, p.r))
                modulo->GradeSimbolos[static_cast<size_t>(s.c)][static_cast<size_t>(s.r)] = static_cast<std::uint8_t>(s.parte);
        const size_t travadas[] = {0, 11, 21};
        for (size_t t = 0; t < 3; ++t) {
            modulo->ColunasTravadas[t + 1] = static_cast<std::int16_t>(Ladrilhos[travadas[t]].c);
            modulo->LinhasTravadas[t + 1] = static_cast<std::int16_t>(Ladrilhos[travadas[t]].r);
        }
        const std::vector<size_t> colocadas = {0, 1, 2, 3, 4, 7, 11, 13, 14, 16, 21, 22};
        for (size_t i = 0; i < Ladrilhos.size(); ++i) {
            const Peca& p = Ladrilhos[i];
            if (std::find(colocadas.begin(), colocadas.end(), i) != colocadas.end()) {
                janela->ExibirBloco(p.tipo, p.c, p.r);
            } else {
                ++modulo->PecasRestantes[static_cast<size_t>(p.tipo)];
                ++modulo->ClassesRestantes[static_cast<size_t>(ClasseDoTipo(p.tipo))];
            }
        }
        janela->ExibirTela();
        janela->ExibirQuantidade();
        janela->Selecao2();
        janela->Selecao3();
        janela->Picture2_Click(2);
    }
    QImage Foto(const char* nome) {
        const QImage tela = plat::testing::FotoJanela(*janela);
        tela.save(plat::testing::ArtifactsDir() + "/blockpuzzle_" + nome + ".png");
        return tela;
    }
    QColor NaTela(const QImage& tela, int x, int y) const {
        return tela.pixelColor(janela->Picture1->mapTo(janela.get(), QPoint(x + 2, y + 2)));
    }
};

TEST_F(Telas, APuzzleInEachBuiltInSet) {
    Partida();
    const char* nomes[] = {"padrao", "animais", "frutas"};
    for (int figura = 0; figura < 3; ++figura) {
        QTest::mouseClick(janela->Option1[static_cast<size_t>(figura)], Qt::LeftButton);
        ASSERT_EQ(modulo->Figura, figura + 1);
        const QImage tela = Foto(nomes[figura]);
        // A placed monomino's frame, and the padlock's black top on the locked L.
        EXPECT_EQ(NaTela(tela, 4 * 48 + 47, 47), QColor(0, 0, 0));
        EXPECT_EQ(NaTela(tela, 16 + 4, 16), QColor(0, 0, 0));
        EXPECT_EQ(NaTela(tela, 337, 200), QColor(0, 0, 0));
    }
}

TEST_F(Telas, APuzzleInChangedColours) {
    Partida();
    janela->Picture2_Click(0);
    fakes.dialogs.ExpectColor(plat::RGB(200, 60, 60));
    janela->Command2_Click();
    janela->Picture2_Click(2);
    fakes.dialogs.ExpectColor(plat::RGB(150, 100, 220));
    janela->Command2_Click();
    const QImage tela = Foto("cores");
    EXPECT_EQ(NaTela(tela, 4 * 48 + 46, 46), QColor(plat::ToQColor(CorEscura(plat::RGB(200, 60, 60)))));
}

TEST_F(Telas, TheHelpWindow) {
    Iniciar();
    // As a player would, the menu is opened on a window already on the screen in its frame.
    plat::testing::EsperarMoldura(*janela);
    janela->menuAjudaInformacoes_Click();
    Ajuda* ajuda = janela->JanelaAjuda();
    ASSERT_NE(ajuda, nullptr);
    const QImage tela = plat::testing::FotoJanela(*ajuda);
    tela.save(plat::testing::ArtifactsDir() + "/blockpuzzle_ajuda.png");
    // It covers the main window's frame, whatever frame the window manager gives it.
    EXPECT_EQ(ajuda->geometry(), janela->frameGeometry());
    EXPECT_EQ(tela.pixelColor(20, 30), QImage(recursos::Nome(recursos::FiguraAjuda)).pixelColor(20, 30));
}

}  // namespace
