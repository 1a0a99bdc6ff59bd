// The board as the main window draws it in each layout: cells, marks in the identifier colours, solved words.
#include <QDir>
#include <QCheckBox>
#include <QLabel>

#include <gtest/gtest.h>

#include "crossword/ConfiguracaoZadorira.h"
#include "crossword/Configurar.h"
#include "crossword/Tabuleiro.h"
#include "crossword/Zadorira.h"
#include "platform/PictureBox.h"
#include "testing/Fakes.h"

using namespace zadorira;

namespace {

// "CAÇA" across from (4, 3) and "AÇO" down from (6, 2), crossing on the "Ç" of cell (6, 3).
void ColocarConhecida(ZadoriraModulo& m) {
    m.GradeSolucao = NovaGradeSolucao();
    m.GradeDigitada = NovaGradeJogo();
    m.GradeSocorro = NovaGradeJogo();
    m.RuvuzezeColocadas.Redimensionar(NumRuvuzeze);
    PalavraColocada& a = m.RuvuzezeColocadas(1);
    a.PalavraOriginal = "CAÇA";
    a.RuvuzezEemAcentos = "CACA";
    a.Coluna = 4, a.Linha = 3, a.Horizontal = true, a.Tamanho = 4;
    a.Dica1 = "fácil", a.Dica2 = "médio", a.Dica3 = "difícil";
    PalavraColocada& b = m.RuvuzezeColocadas(2);
    b.PalavraOriginal = "AÇO";
    b.RuvuzezEemAcentos = "ACO";
    b.Coluna = 6, b.Linha = 2, b.Horizontal = false, b.Tamanho = 3;
    m.GradeSolucao(3, 3) = m.GradeSolucao(8, 3) = 1;
    m.GradeSolucao(6, 1) = m.GradeSolucao(6, 5) = 2;
    const QByteArray caca("\x43\x41\xC7\x41", 4);
    for (int i = 0; i < 4; ++i) m.GradeSolucao(4 + i, 3) = static_cast<std::uint8_t>(caca[i]);
    m.GradeSolucao(6, 2) = 'A';
    m.GradeSolucao(6, 4) = 'O';
}

TEST(TabuleiroJanela, KnownPlacementInEachLayout) {
    struct Caso {
        int altura;
        bool telaGrande;
        int celula;
    };
    for (const Caso c : {Caso{768, false, 16}, Caso{600, true, 18}, Caso{768, true, 20}}) {
        SCOPED_TRACE(c.celula);
        plat::testing::FakeServices fakes;
        fakes.shell.programFolder = fakes.shell.Root();
        fakes.screen.height = c.altura;
        fakes.settings.SaveSetting(NomeAplicativo, TituloPrograma, "Tela Grande", c.telaGrande ? "True" : "False");
        fakes.settings.SaveSetting(NomeAplicativo, TituloPrograma, "Jogo Classico", "True");
        ZadoriraModulo modulo;
        Zadorira janela(modulo);
        ASSERT_TRUE(janela.Form_Load());
        ASSERT_EQ(modulo.TamanhoCelula, c.celula);
        janela.LimparTela();
        ColocarConhecida(modulo);
        janela.ConstruirCruzada();
        EXPECT_TRUE(modulo.JogoIniciado);
        const int t = c.celula, h = (t - 16) / 2;
        const QImage& img = janela.picJogo->Image();
        // Cell (5, 3): black border, then the tile inside.
        EXPECT_EQ(img.pixelColor(t * 4, t * 2), QColor(0, 0, 0));
        EXPECT_NE(img.pixelColor(t * 4 + 1, t * 2 + 1), QColor(0, 0, 0));
        // Word 1's bar in the identifier colours (9: light blue, its partner 1: dark blue).
        EXPECT_EQ(img.pixelColor(t * 3 - 2, t * 2 + h + 4), QColor(0, 0, 255));
        EXPECT_EQ(img.pixelColor(t * 3 - 1, t * 2 + h + 5), QColor(0, 0, 128));
        // Word 2's bar along the bottom of its identifier cell (6, 1).
        EXPECT_EQ(img.pixelColor(t * 5 + h + 4, t - 2), QColor(0, 0, 255));

        // Solving word 1 tints its cells and records its plain letters.
        const QColor antes = img.pixelColor(t * 3 + t / 2, t * 2 + t - 2);
        janela.ExibirPalavraAcentos(1);
        const QColor depois = janela.picJogo->Image().pixelColor(t * 3 + t / 2, t * 2 + t - 2);
        EXPECT_NE(antes, depois);
        EXPECT_LE(depois.red(), 150);
        EXPECT_EQ(modulo.GradeDigitada(6, 3), 'C');
        EXPECT_EQ(modulo.GradeDigitada(4, 3), 'C');
        EXPECT_EQ(modulo.GradeDigitada(6, 4), 0);
    }
}

TEST(TabuleiroJanela, HintGlyphsAndClearing) {
    struct Caso {
        int altura;
        bool telaGrande;
        int d;  // the glyphs' offset below each label's top
    };
    for (const Caso c : {Caso{768, false, 3}, Caso{600, true, 5}, Caso{768, true, 6}}) {
        SCOPED_TRACE(c.d);
        plat::testing::FakeServices fakes;
        fakes.shell.programFolder = fakes.shell.Root();
        fakes.screen.height = c.altura;
        fakes.settings.SaveSetting(NomeAplicativo, TituloPrograma, "Tela Grande", c.telaGrande ? "True" : "False");
        ZadoriraModulo modulo;
        Zadorira janela(modulo);
        ASSERT_TRUE(janela.Form_Load());
        ColocarConhecida(modulo);
        janela.ConstruirCruzada();
        janela.ExibirDicas();
        EXPECT_EQ(janela.lblDica[1]->text(), "médio");
        const int topo = janela.lblDica[1]->y();
        // The dot after the letter: a 2 x 2 black box at (26, top + d + 6).
        const QImage& dicas = janela.picDicas->Image();
        EXPECT_EQ(dicas.pixelColor(26, topo + c.d + 6), QColor(0, 0, 0));
        EXPECT_EQ(dicas.pixelColor(27, topo + c.d + 7), QColor(0, 0, 0));
        EXPECT_NE(dicas.pixelColor(27, topo + c.d + 8), QColor(0, 0, 0));
        janela.LimparTela();
        EXPECT_EQ(janela.picDicas->Image().pixelColor(26, topo + c.d + 6), QColor(255, 255, 255));
        EXPECT_TRUE(janela.lblDica[1]->text().isEmpty());
        EXPECT_EQ(modulo.RuvuzezeRestantes, NumRuvuzeze);
    }
}

// The settings dialog applied over a game: the new layout, then the board and its solved words drawn again.
TEST(TabuleiroJanela, SettingsAppliedOverAGameRedrawIt) {
    plat::testing::FakeServices fakes;
    fakes.shell.programFolder = fakes.shell.Root();
    ZadoriraModulo modulo;
    Zadorira janela(modulo);
    ASSERT_TRUE(janela.Form_Load());
    ASSERT_EQ(modulo.TamanhoCelula, 20);
    ColocarConhecida(modulo);
    janela.ConstruirCruzada();
    modulo.Resolvidas(1) = true;
    janela.ExibirPalavraAcentos(1);

    fakes.dialogs.ExpectModal([](QWidget* w) {
        auto* dialogo = dynamic_cast<Configurar*>(w);
        EXPECT_NE(dialogo, nullptr);
        if (!dialogo) return 0;
        dialogo->chkTelaGrande()->click();
        dialogo->chkClassico()->setChecked(true);
        dialogo->btnAplicar_Click();
        return 1;
    });
    janela.Acao("menuConfigurarAparencia")->trigger();
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);
    EXPECT_FALSE(modulo.TelaGrande);
    EXPECT_TRUE(modulo.JogoClassico);
    ASSERT_EQ(modulo.TamanhoCelula, 16);
    EXPECT_EQ(janela.picJogo->size(), QSize(360, 408));
    const QImage& img = janela.picJogo->Image();
    // Cell (5, 3) of the solved word, now in 16-pixel cells: black classic border, tinted inside.
    EXPECT_EQ(img.pixelColor(16 * 4, 16 * 2), QColor(0, 0, 0));
    const QColor tinta = img.pixelColor(16 * 4 + 2, 16 * 2 + 14);
    EXPECT_LE(tinta.red(), 150) << "the texture ANDed with the solved tint";
    EXPECT_GT(tinta.blue(), tinta.red());
    EXPECT_EQ(janela.lblDica[1]->text(), "médio");
    EXPECT_TRUE(janela.lblDica[1]->font().strikeOut());
}

}  // namespace
