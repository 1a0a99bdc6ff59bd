// The style menus, the custom-style and buttons-style dialogs and their previews' pixels.
#include <QAction>
#include <QCheckBox>

#include <gtest/gtest.h>

#include "controls/XPButtonCtl.h"
#include "platform/PictureBox.h"
#include "platform/RasterCanvas.h"
#include "testing/Fakes.h"
#include "wordsearch/CacaRuvuzeze.h"
#include "wordsearch/Configurar3D.h"
#include "wordsearch/ConfigurarTela.h"

using namespace ruvuzeze;

namespace {

class Estilos : public ::testing::Test {
protected:
    void SetUp() override {
        fakes.shell.programFolder = fakes.shell.Root() + "/programa";
        janela = std::make_unique<CacaRuvuzeze>(modulo);
        // Counts the redraws, and still draws the grid.
        janela->ganchos.ExibirCP = [this, desenhar = janela->ganchos.ExibirCP] {
            redesenhos.push_back(modulo.TelaCP.Tipo);
            if (desenhar) desenhar();
        };
        ASSERT_TRUE(janela->Form_Load());
    }
    // The style in effect, with the check marks the Edit menu shows for it.
    void Estilo(std::uint8_t tipo) {
        modulo.TelaCP.Tipo = tipo;
        janela->menuEditar_Click();
    }
    // The dialog the next style command opens, driven by acao while it is shown.
    template <class D>
    void AoAbrir(std::function<void(D&)> acao) {
        fakes.dialogs.ExpectModal([acao](QWidget* w) {
            auto* d = dynamic_cast<D*>(w);
            EXPECT_NE(d, nullptr);
            if (d) acao(*d);
            return 0;
        });
    }

    plat::testing::FakeServices fakes;
    CPmodulo modulo;
    std::unique_ptr<CacaRuvuzeze> janela;
    std::vector<int> redesenhos;  // the style of each redraw
};

TEST_F(Estilos, CancellingTheCustomStyleDuringTheReliefStyleKeepsTheRelief) {
    Estilo(2);
    modulo.JogoIniciado = true;
    bool aplicarHabilitado = false;
    AoAbrir<ConfigurarTela>([&](ConfigurarTela& d) {
        EXPECT_EQ(modulo.TelaCP.Tipo, 3) << "the style changes before the dialog opens";
        aplicarHabilitado = d.Command6->Enabled();
        d.Command5_Click();
    });
    janela->menuEditarConfigurarPersonalizado_Click();
    EXPECT_TRUE(aplicarHabilitado) << "a switch of style can be applied at once";
    EXPECT_EQ(modulo.TelaCP.Tipo, 2);
    EXPECT_EQ(modulo.TipoAnterior, 2);
    EXPECT_TRUE(redesenhos.empty()) << "the relief drawing stays on the screen";
}

TEST_F(Estilos, TheGridKeepsItsDrawingOnCancelAndTakesTheAppliedStyle) {
    for (int i = 1; i <= ColunasPequena; ++i)
        for (int j = 1; j <= LinhasPequena; ++j) modulo.GradeCP(i, j) = static_cast<std::uint8_t>('A' + (i + j) % 26);
    modulo.JogoIniciado = true;
    Estilo(2);
    janela->ExibirCP();
    const QImage relevo = janela->Picture1->Image().copy();
    AoAbrir<ConfigurarTela>([](ConfigurarTela& d) { d.Command5_Click(); });
    janela->menuEditarConfigurarPersonalizado_Click();
    EXPECT_EQ(janela->Picture1->Image(), relevo);

    AoAbrir<ConfigurarTela>([](ConfigurarTela& d) {
        d.Check2->setChecked(true);
        d.Command6_Click();
    });
    janela->menuEditarConfigurarPersonalizado_Click();
    const QImage comum = janela->Picture1->Image().copy();
    EXPECT_NE(comum, relevo);
    janela->ExibirCPComum();
    EXPECT_EQ(janela->Picture1->Image(), comum) << "the custom style with the applied grid lines";
    EXPECT_EQ(janela->Picture1->Image().pixel(0, 0), plat::ToQRgb(static_cast<plat::OleColor>(modulo.TelaCP.CorBorda)));
}

TEST_F(Estilos, ClosingTheStyleDialogsWithTheCloseBoxCancels) {
    Estilo(2);
    AoAbrir<ConfigurarTela>([](ConfigurarTela& d) {
        d.show();
        d.close();
    });
    janela->menuEditarConfigurarPersonalizado_Click();
    EXPECT_EQ(modulo.TelaCP.Tipo, 2);
    AoAbrir<Configurar3D>([](Configurar3D& d) {
        d.show();
        d.close();
    });
    janela->menuEditarConfigurarBotoes_Click();
    EXPECT_EQ(modulo.TelaCP.Tipo, 2);
}

TEST_F(Estilos, ReopeningTheStyleInEffectNeedsAChangeBeforeApplying) {
    Estilo(3);
    AoAbrir<ConfigurarTela>([](ConfigurarTela& d) {
        EXPECT_FALSE(d.Command6->Enabled());
        d.Check3->setChecked(true);
        EXPECT_TRUE(d.Command6->Enabled());
        EXPECT_TRUE(d.Campos().Negrito);
    });
    janela->menuEditarConfigurarPersonalizado_Click();

    Estilo(1);
    AoAbrir<Configurar3D>([&](Configurar3D& d) {
        EXPECT_FALSE(d.Command4->Enabled());
        fakes.dialogs.ExpectColor(std::nullopt);
        d.Command1_Click();
        EXPECT_TRUE(d.Command4->Enabled()) << "a cancelled colour dialog still counts as a change";
        EXPECT_EQ(d.Cor3D(), modulo.TelaCP.Cor3D);
    });
    janela->menuEditarConfigurarBotoes_Click();
}

TEST_F(Estilos, ApplyingStoresTheFieldsAndRedrawsOnlyWithAGame) {
    Estilo(1);
    AoAbrir<ConfigurarTela>([&](ConfigurarTela& d) {
        fakes.dialogs.ExpectColor(0xFFFFFF);
        d.Command3_Click();
        d.Check4->setChecked(true);
        d.Command6_Click();
    });
    janela->menuEditarConfigurarPersonalizado_Click();
    EXPECT_EQ(modulo.TelaCP.Tipo, 3);
    EXPECT_EQ(modulo.TelaCP.CorLetra, 0xFFFFFF);
    EXPECT_EQ(modulo.TelaCP.PersonalizadoCor3D, static_cast<std::int32_t>(plat::RGB(128, 128, 128)));
    EXPECT_TRUE(modulo.TelaCP.Personalizado3D);
    EXPECT_TRUE(redesenhos.empty()) << "no puzzle on the board";

    modulo.JogoIniciado = true;
    Estilo(3);
    AoAbrir<Configurar3D>([&](Configurar3D& d) {
        fakes.dialogs.ExpectColor(plat::RGB(1, 2, 3));
        d.Command5_Click();
        d.Command4_Click();
    });
    janela->menuEditarConfigurarBotoes_Click();
    EXPECT_EQ(modulo.TelaCP.Tipo, 1);
    EXPECT_EQ(modulo.TelaCP.CorSolucao3D, static_cast<std::int32_t>(plat::RGB(1, 2, 3)));
    EXPECT_EQ(redesenhos, std::vector<int>{1});

    AoAbrir<ConfigurarTela>([](ConfigurarTela& d) { d.Command6_Click(); });
    janela->menuEditarConfigurarPersonalizado_Click();
    EXPECT_EQ(redesenhos, (std::vector<int>{1, 3}));
}

TEST_F(Estilos, TheReliefCommandRedrawsAtOnceWithAGame) {
    Estilo(3);
    janela->menuEditarConfigurarRelevo_Click();
    EXPECT_EQ(modulo.TelaCP.Tipo, 2);
    EXPECT_TRUE(redesenhos.empty());
    modulo.JogoIniciado = true;
    Estilo(1);
    janela->menuEditarConfigurarRelevo_Click();
    EXPECT_EQ(modulo.TipoAnterior, 1);
    EXPECT_EQ(redesenhos, std::vector<int>{2});
}

TEST_F(Estilos, TheMenuItemsRunTheCommandsWithTheFormerStyleStillChecked) {
    Estilo(2);
    AoAbrir<Configurar3D>([&](Configurar3D& d) {
        EXPECT_TRUE(janela->Acao(QStringLiteral("menuEditarConfigurarRelevo"))->isChecked());
        EXPECT_FALSE(janela->Acao(QStringLiteral("menuEditarConfigurarBotoes"))->isChecked());
        d.Command3_Click();
    });
    janela->Acao(QStringLiteral("menuEditarConfigurarBotoes"))->trigger();
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);
}

TEST_F(Estilos, LetterShadeRule) {
    struct Caso {
        plat::OleColor cor, sombra;
    };
    for (const Caso c : {Caso{plat::RGB(255, 255, 255), plat::RGB(128, 128, 128)},
                         Caso{plat::RGB(64, 64, 64), plat::RGB(160, 160, 160)}, Caso{0, 0x606060},
                         Caso{plat::RGB(255, 0, 0), 0x000080}, Caso{plat::RGB(129, 3, 5), plat::RGB(64, 2, 2)},
                         Caso{plat::RGB(128, 128, 0), plat::RGB(224, 224, 96)}})
        EXPECT_EQ(static_cast<plat::OleColor>(SombraCor(static_cast<std::int32_t>(c.cor))), c.sombra) << std::hex << c.cor;
}

TEST_F(Estilos, DefaultsAndHidingTheFrame) {
    modulo.TelaCP.Borda = false;
    modulo.TelaCP.Grade = true;
    modulo.TelaCP.Negrito = true;
    Estilo(3);
    AoAbrir<ConfigurarTela>([](ConfigurarTela& d) {
        EXPECT_TRUE(d.Check1->isChecked());
        EXPECT_TRUE(d.Check2->isChecked());
        EXPECT_FALSE(d.Check2->isEnabled());
        EXPECT_FALSE(d.Command1->Enabled());
        EXPECT_FALSE(d.Command2->Enabled());
        EXPECT_FALSE(d.Command6->Enabled()) << "the style in effect: the boxes set at load are no change";

        d.Command7_Click();
        const TipoTelaCP& c = d.Campos();
        EXPECT_TRUE(c.Borda);
        EXPECT_FALSE(c.Grade);
        EXPECT_EQ(c.CorBorda, 0xDEA84E);
        EXPECT_EQ(c.CorFundo, 0xFCFCF8);
        EXPECT_EQ(c.CorLetra, 0);
        EXPECT_EQ(c.CorSolucao, 0xFF);
        EXPECT_FALSE(c.Negrito);
        EXPECT_FALSE(c.Personalizado3D);
        EXPECT_EQ(c.PersonalizadoCor3D, 0x606060);
        EXPECT_EQ(c.SolucaoCor3D, 0x80);
        for (QCheckBox* b : {d.Check1, d.Check2, d.Check3, d.Check4}) EXPECT_FALSE(b->isChecked());
        EXPECT_TRUE(d.Check2->isEnabled());
        EXPECT_TRUE(d.Command1->Enabled());
        d.Command5_Click();
    });
    janela->menuEditarConfigurarPersonalizado_Click();
    EXPECT_FALSE(modulo.TelaCP.Borda) << "cancelled: nothing written back";

    modulo.TelaCP.Cor3D = 1;
    AoAbrir<Configurar3D>([](Configurar3D& d) {
        d.Picture1_DblClick();
        EXPECT_EQ(d.Cor3D(), static_cast<std::int32_t>(plat::RGB(0, 64, 128)));
        EXPECT_EQ(d.CorLetra3D(), 0xC0C0C0);
        EXPECT_EQ(d.CorSolucao3D(), 0);
        d.Command4_Click();
    });
    janela->menuEditarConfigurarBotoes_Click();
    EXPECT_EQ(modulo.TelaCP.Cor3D, 0x804000);
}

TEST_F(Estilos, PreviewsTakeTheirLettersFromTheProgramsGenerator) {
    fakes.random.Script({0.0f, 0.999f});
    Estilo(1);
    AoAbrir<Configurar3D>([](Configurar3D& d) {
        EXPECT_EQ(d.Amostra()[1][1], 'A');
        EXPECT_EQ(d.Amostra()[1][2], 'Y') << "Z is never drawn";
        EXPECT_EQ(QString::fromLatin1(&d.Amostra()[2][2], 1), "E");
        EXPECT_EQ(d.Picture1->Image().size(), QSize(145, 49));
        d.Command3_Click();
    });
    janela->menuEditarConfigurarBotoes_Click();
    AoAbrir<ConfigurarTela>([](ConfigurarTela& d) {
        EXPECT_EQ(d.Picture1->Image().size(), QSize(161, 115));
        d.Command5_Click();
    });
    janela->menuEditarConfigurarPersonalizado_Click();
}

// ---- Preview pixels ----

AmostraTela LetrasTela() {
    AmostraTela a{};
    for (auto& coluna : a) coluna.fill('W');
    return a;
}

plat::OleColor Pixel(const QImage& img, int x, int y) { return plat::FromQColor(QColor(img.pixel(x, y))); }

bool Contem(const QImage& img, QRect area, plat::OleColor cor) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (Pixel(img, x, y) == cor) return true;
    return false;
}

TipoTelaCP CamposTela() {
    TipoTelaCP c;
    c.Borda = true;
    c.Grade = true;
    c.CorBorda = static_cast<std::int32_t>(plat::RGB(10, 20, 200));
    c.CorFundo = static_cast<std::int32_t>(plat::RGB(250, 250, 200));
    c.CorLetra = static_cast<std::int32_t>(plat::RGB(0, 100, 0));
    c.CorSolucao = static_cast<std::int32_t>(plat::RGB(220, 0, 0));
    c.PersonalizadoCor3D = static_cast<std::int32_t>(plat::RGB(60, 60, 60));
    c.SolucaoCor3D = static_cast<std::int32_t>(plat::RGB(90, 0, 90));
    return c;
}

TEST(PreviaTela, ShadowBackgroundFrameOutlinesAndTheSampleWord) {
    QImage img(161, 115, QImage::Format_RGB32);
    plat::RasterCanvas dc(img);
    const TipoTelaCP c = CamposTela();
    DesenharExemploTela(dc, c, QStringLiteral("Courier New"), 10, LetrasTela());
    const auto face = plat::ResolveColor(plat::vbButtonFace);
    const auto sombra = plat::ResolveColor(plat::vbButtonShadow);
    const auto borda = static_cast<plat::OleColor>(c.CorBorda);
    const auto fundo = static_cast<plat::OleColor>(c.CorFundo);
    EXPECT_EQ(Pixel(img, 3, 3), face);
    EXPECT_EQ(Pixel(img, 150, 102), sombra);
    EXPECT_EQ(Pixel(img, 149, 101), sombra);
    EXPECT_EQ(Pixel(img, 151, 103), face);
    EXPECT_EQ(Pixel(img, 4, 4), borda);
    EXPECT_EQ(Pixel(img, 148, 100), borda);
    EXPECT_EQ(Pixel(img, 146, 99), fundo);
    // Cell outlines every 16 pixels from (4, 4): a column line at x 20.
    EXPECT_EQ(Pixel(img, 20, 10), borda);
    EXPECT_EQ(Pixel(img, 36, 90), borda);
    // Row 3, columns 2 to 8 spell the word in the solution colour over the background, no letter colour left.
    for (int i = 2; i <= 8; ++i) {
        const QRect celula(16 * i - 11, 37, 15, 15);
        EXPECT_TRUE(Contem(img, celula, static_cast<plat::OleColor>(c.CorSolucao))) << i;
        EXPECT_FALSE(Contem(img, celula, static_cast<plat::OleColor>(c.CorLetra))) << i;
    }
    EXPECT_TRUE(Contem(img, QRect(5, 5, 15, 15), static_cast<plat::OleColor>(c.CorLetra)));
    EXPECT_FALSE(Contem(img, QRect(0, 0, 161, 115), static_cast<plat::OleColor>(c.PersonalizadoCor3D)));
}

TEST(PreviaTela, GridNeedsTheFrameAndTheShadeIsDrawnWithThreeD) {
    QImage img(161, 115, QImage::Format_RGB32);
    plat::RasterCanvas dc(img);
    TipoTelaCP c = CamposTela();
    c.Grade = false;
    DesenharExemploTela(dc, c, QStringLiteral("Courier New"), 10, LetrasTela());
    EXPECT_EQ(Pixel(img, 20, 10), static_cast<plat::OleColor>(c.CorFundo));

    c.Grade = true;
    c.Borda = false;
    c.Personalizado3D = true;
    DesenharExemploTela(dc, c, QStringLiteral("Courier New"), 10, LetrasTela());
    const auto face = plat::ResolveColor(plat::vbButtonFace);
    EXPECT_EQ(Pixel(img, 150, 102), face);
    EXPECT_EQ(Pixel(img, 4, 4), face);
    EXPECT_FALSE(Contem(img, QRect(0, 0, 161, 115), static_cast<plat::OleColor>(c.CorBorda)));
    EXPECT_FALSE(Contem(img, QRect(0, 0, 161, 115), static_cast<plat::OleColor>(c.CorFundo)));
    EXPECT_TRUE(Contem(img, QRect(5, 5, 15, 15), static_cast<plat::OleColor>(c.PersonalizadoCor3D)));
    EXPECT_TRUE(Contem(img, QRect(21, 37, 15, 15), static_cast<plat::OleColor>(c.SolucaoCor3D)));
}

Amostra3D Letras3D() {
    Amostra3D a{};
    for (auto& coluna : a) coluna.fill('I');
    return a;
}

TEST(Previa3D, RaisedCellsWithRowTwoPressed) {
    QImage img(145, 49, QImage::Format_RGB32);
    plat::RasterCanvas dc(img);
    const std::int32_t face = 0x804000;
    DesenharExemplo3D(dc, face, 0xC0C0C0, 0, QStringLiteral("Courier New"), 10, Letras3D());
    const plat::OleColor claro = plat::RGB(64, 128, 192), escuro = plat::RGB(32, 32, 64);
    const plat::OleColor cinza = plat::RGB(32, 32, 32);
    // Cell (1, 1), raised: dark-grey frame, light top and left, dark bottom, right and corner.
    EXPECT_EQ(Pixel(img, 0, 0), cinza);
    EXPECT_EQ(Pixel(img, 16, 16), cinza);
    EXPECT_EQ(Pixel(img, 1, 1), claro);
    EXPECT_EQ(Pixel(img, 8, 1), claro);
    EXPECT_EQ(Pixel(img, 1, 8), claro);
    EXPECT_EQ(Pixel(img, 1, 15), escuro);
    EXPECT_EQ(Pixel(img, 15, 1), escuro);
    EXPECT_EQ(Pixel(img, 15, 15), escuro);
    EXPECT_EQ(Pixel(img, 14, 13), static_cast<plat::OleColor>(face));
    // Cell (2, 2), pressed: dark top and left, light bottom, right and corner.
    EXPECT_EQ(Pixel(img, 17, 17), escuro);
    EXPECT_EQ(Pixel(img, 24, 17), escuro);
    EXPECT_EQ(Pixel(img, 17, 24), escuro);
    EXPECT_EQ(Pixel(img, 17, 31), claro);
    EXPECT_EQ(Pixel(img, 31, 17), claro);
    EXPECT_EQ(Pixel(img, 31, 31), claro);
    // Row 2's ends stay raised.
    EXPECT_EQ(Pixel(img, 1, 17), claro);
    EXPECT_EQ(Pixel(img, 129, 17), claro);
    EXPECT_EQ(Pixel(img, 143, 31), escuro);
    // Letters: light grey on raised cells, the solution colour on pressed ones.
    EXPECT_TRUE(Contem(img, QRect(1, 1, 15, 15), 0xC0C0C0));
    EXPECT_TRUE(Contem(img, QRect(17, 17, 14, 14), 0));
    EXPECT_FALSE(Contem(img, QRect(17, 17, 14, 14), 0xC0C0C0));
}

TEST(Previa3D, ShadesOfWhiteAndBlackButtons) {
    struct Caso {
        plat::OleColor face, claro, escuro;
    };
    for (const Caso c : {Caso{0xFFFFFF, 0xFFFFFF, plat::RGB(191, 191, 191)}, Caso{0, plat::RGB(64, 64, 64), plat::RGB(32, 32, 32)}}) {
        QImage img(145, 49, QImage::Format_RGB32);
        plat::RasterCanvas dc(img);
        DesenharExemplo3D(dc, static_cast<std::int32_t>(c.face), 0xC0C0C0, 0, QStringLiteral("Courier New"), 10, Letras3D());
        EXPECT_EQ(Pixel(img, 1, 1), c.claro) << std::hex << c.face;
        EXPECT_EQ(Pixel(img, 15, 15), c.escuro) << std::hex << c.face;
    }
}

}  // namespace
