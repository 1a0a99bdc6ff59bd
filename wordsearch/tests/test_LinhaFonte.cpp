// The selection-line dialog (modeless, its options and colour) and the grid font dialog (the list, the fitted
// size, the defaults and applying).
#include <QCoreApplication>
#include <QEvent>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "controls/XPButtonCtl.h"
#include "platform/PictureBox.h"
#include "platform/Shape.h"
#include "testing/Fakes.h"
#include "wordsearch/CacaRuvuzeze.h"
#include "wordsearch/ConfigurarLinha.h"
#include "wordsearch/Fonte.h"
#include "wordsearch/LinhaSelecao.h"

using namespace ruvuzeze;

namespace {

class Dialogos : public ::testing::Test {
protected:
    void SetUp() override {
        fakes.shell.programFolder = fakes.shell.Root() + "/programa";
        janela = std::make_unique<CacaRuvuzeze>(modulo);
        janela->ganchos.ExibirCP = [this] { redesenhos.push_back(modulo.TelaCP.Tipo); };
        ASSERT_TRUE(janela->Form_Load());
    }
    ConfigurarLinha* AbrirLinha() {
        janela->menuEditarConfigurarMouse_Click();
        return janela->findChild<ConfigurarLinha*>();
    }

    plat::testing::FakeServices fakes;
    CPmodulo modulo;
    std::unique_ptr<CacaRuvuzeze> janela;
    std::vector<int> redesenhos;
};

// ---- The selection line ----

TEST_F(Dialogos, LineDialogIsModelessAndOpensOnTheStoredOption) {
    ConfigurarLinha* d = AbrirLinha();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->isModal());
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(janela->isEnabled()) << "play goes on";
    // The defaults: the outline with width 2, which the option makes width 1.
    EXPECT_TRUE(d->Option3->isChecked());
    EXPECT_EQ(d->PontosMouse(), 1);
    EXPECT_TRUE(d->Contorno());
    EXPECT_FALSE(d->Command4->Enabled());
    EXPECT_EQ(d->Line1->BackColor(), 0xFF8080u);
    EXPECT_EQ(d->Shape1->FillColor(), 0xFF8080u);
    // A second command brings the same dialog forward.
    janela->menuEditarConfigurarMouse_Click();
    EXPECT_EQ(janela->findChildren<ConfigurarLinha*>().size(), 1);
}

TEST_F(Dialogos, LineOptionsFromTheStoredFields) {
    struct Caso {
        std::uint8_t pontos;
        bool contorno;
        int opcao;
        std::uint8_t pontosDepois;
    };
    for (const Caso c : {Caso{1, false, 1, 1}, Caso{2, false, 2, 2}, Caso{3, false, 2, 2}, Caso{2, true, 3, 1}}) {
        modulo.TelaCP.PontosMouse = c.pontos;
        modulo.TelaCP.Contorno = c.contorno;
        ConfigurarLinha d(*janela);
        const std::array<QRadioButton*, 3> opcoes = {d.Option1, d.Option2, d.Option3};
        EXPECT_TRUE(opcoes[static_cast<std::size_t>(c.opcao - 1)]->isChecked()) << int(c.pontos) << c.contorno;
        EXPECT_EQ(d.PontosMouse(), c.pontosDepois) << int(c.pontos);
        EXPECT_EQ(d.Contorno(), c.contorno);
        EXPECT_FALSE(d.Command4->Enabled());
    }
}

TEST_F(Dialogos, LineDefaultsThenApplyStoreTheOutline) {
    modulo.TelaCP.CorMouse = 0x123456;
    modulo.TelaCP.PontosMouse = 2;
    modulo.TelaCP.Contorno = false;
    ConfigurarLinha* d = AbrirLinha();
    d->Command2_Click();
    EXPECT_TRUE(d->Command4->Enabled());
    EXPECT_TRUE(d->Option3->isChecked());
    d->Command4_Click();
    EXPECT_EQ(modulo.TelaCP.CorMouse, 0xFF8080);
    EXPECT_EQ(modulo.TelaCP.PontosMouse, 1);
    EXPECT_TRUE(modulo.TelaCP.Contorno);
}

TEST_F(Dialogos, ThickLineAppliesToTheMainWindowsLineAtOnce) {
    ConfigurarLinha* d = AbrirLinha();
    fakes.dialogs.ExpectColor(0x0000C0);
    d->Command1_Click();
    d->Option2->setChecked(true);
    EXPECT_EQ(janela->Line1->BorderWidth(), 2) << "the stored width until applied";
    EXPECT_EQ(janela->Line1->BorderColor(), 0xFF8080u);
    d->Option1->setChecked(true);
    d->Option2->setChecked(true);
    d->Command4_Click();
    EXPECT_EQ(modulo.TelaCP.PontosMouse, 2);
    EXPECT_FALSE(modulo.TelaCP.Contorno);
    EXPECT_EQ(janela->Line1->BorderWidth(), 2);
    EXPECT_EQ(janela->Line1->BorderColor(), 0x0000C0u);
    ConfigurarLinha fina(*janela);
    fina.Option1->setChecked(true);
    fina.Command4_Click();
    EXPECT_EQ(janela->Line1->BorderWidth(), 1);
}

TEST_F(Dialogos, CancelledColourStillEnablesApplyAndCancelChangesNothing) {
    const TipoTelaCP antes = modulo.TelaCP;
    ConfigurarLinha* d = AbrirLinha();
    fakes.dialogs.ExpectColor(std::nullopt);
    d->Command1_Click();
    EXPECT_TRUE(d->Command4->Enabled());
    EXPECT_EQ(d->CorMouse(), antes.CorMouse);
    fakes.dialogs.ExpectColor(0x00FF00);
    d->Command1_Click();
    EXPECT_EQ(d->Line2->BackColor(), 0x00FF00u);
    d->Option2->setChecked(true);
    d->Command3_Click();
    EXPECT_EQ(modulo.TelaCP, antes);
}

TEST_F(Dialogos, ClosingTheMainWindowClosesTheLineDialog) {
    QPointer<ConfigurarLinha> d = AbrirLinha();
    ASSERT_TRUE(d);
    janela->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(d.isNull() || !d->isVisible());
}

// ---- The grid font ----

// A face whose "W" is w x h pixels at size 10, growing with the size.
Fonte::Medida Proporcional(double w, double h) {
    return [w, h](const plat::Font& f) { return QSizeF(w * f.size / 10, h * f.size / 10); };
}

TEST(TamanhoFonte, FittedFromTwentyDownToFour) {
    struct Caso {
        double w, h;
        int tamanho;
    };
    for (const Caso c : {Caso{8, 8, 20}, Caso{8, 16, 10}, Caso{12, 14, 11}, Caso{100, 8, 4}, Caso{8, 100, 4}}) {
        const auto medir = Proporcional(c.w, c.h);
        EXPECT_EQ(TamanhoAjustado([&](int t) { return medir(plat::Font{QStringLiteral("X"), double(t)}); }), c.tamanho)
            << c.w << "x" << c.h;
    }
}

TEST_F(Dialogos, FontListFindsTheDefaultAndFitsItsSize) {
    const QStringList nomes = NomesFontes();
    EXPECT_TRUE(nomes.contains("Courier New"));
    EXPECT_TRUE(nomes.contains("Arial"));
    EXPECT_TRUE(std::is_sorted(nomes.begin(), nomes.end()));

    Fonte d(*janela, Proporcional(8, 8));
    ASSERT_EQ(d.List1->selectedItems().size(), 1);
    EXPECT_EQ(d.List1->selectedItems().front()->text(), "Courier New");
    EXPECT_EQ(d.FonteTrabalho().size, 20) << "a narrow face stays at 20";
    EXPECT_FALSE(d.Command2->Enabled()) << "no game on the board";
    // The real measure: Courier New's "W" fits a cell below 20 points.
    Fonte real(*janela);
    EXPECT_LT(real.FonteTrabalho().size, 20);
    EXPECT_GE(real.FonteTrabalho().size, 4);
    EXPECT_LE(MedidaW(real.FonteTrabalho()).width(), 16);
    EXPECT_LE(MedidaW(real.FonteTrabalho()).height(), 16);
}

TEST_F(Dialogos, OkAppliesWithoutApplyAndTheGridRedrawsInItsStyle) {
    modulo.TelaCP.FonteNome = QStringLiteral("Arial");
    Fonte d(*janela, Proporcional(100, 100));
    EXPECT_EQ(d.FonteTrabalho().size, 4) << "a wide face stops at 4";
    d.Command3_Click();
    EXPECT_EQ(modulo.TelaCP.FonteNome, "Arial");
    EXPECT_EQ(modulo.TelaCP.FonteTamanho, 4);
    EXPECT_EQ(janela->Picture1->Font().name, "Arial");
    EXPECT_EQ(janela->Picture1->Font().size, 4);
    EXPECT_TRUE(redesenhos.empty());

    modulo.JogoIniciado = true;
    modulo.TelaCP.Tipo = 2;
    Fonte jogo(*janela, Proporcional(8, 16));
    EXPECT_TRUE(jogo.Command2->Enabled()) << "selecting a name with a game on the board";
    jogo.Command2_Click();
    EXPECT_EQ(modulo.TelaCP.FonteTamanho, 10);
    EXPECT_EQ(redesenhos, std::vector<int>{2});
    EXPECT_FALSE(jogo.Command2->Enabled());
}

TEST_F(Dialogos, DefaultsStoreCourierNewTenWithoutFitting) {
    modulo.TelaCP.FonteNome = QStringLiteral("Arial");
    modulo.TelaCP.FonteTamanho = 14;
    janela->Picture1->SetFont(plat::Font{QStringLiteral("Arial"), 14, true});
    Fonte d(*janela, Proporcional(1, 1));
    d.Command4_Click();
    EXPECT_EQ(modulo.TelaCP.FonteNome, "Courier New");
    EXPECT_EQ(modulo.TelaCP.FonteTamanho, 10);
    EXPECT_FALSE(janela->Picture1->Font().bold);
}

TEST_F(Dialogos, AFontNotInstalledLeavesTheListWithoutSelection) {
    modulo.TelaCP.FonteNome = QStringLiteral("courier new");
    Fonte d(*janela, Proporcional(8, 8));
    EXPECT_TRUE(d.List1->selectedItems().isEmpty()) << "the comparison counts case";
    d.Command1_Click();
    EXPECT_EQ(modulo.TelaCP.FonteNome, "courier new");
    // Ok without a selection keeps the grid's own font.
    Fonte ok(*janela, Proporcional(8, 8));
    ok.Command3_Click();
    EXPECT_EQ(modulo.TelaCP.FonteNome, "courier new");
    EXPECT_EQ(modulo.TelaCP.FonteTamanho, 10);
}

}  // namespace
