// The wait window's frames and progress box, its throttle, and the time-out question of a long generation.
#include <QApplication>

#include "maze/Aguarde.h"
#include "maze/tests/RavazuzivTeste.h"

namespace ravazuziv::teste {
namespace {

const QRgb AzulEscuro = CorRgb(0, 0, 128);

class AguardeTest : public ::testing::Test {
protected:
    QImage Quadro(int i) const { return aguarde.Picture1.copy(32 * i, 0, 32, 32); }
    QImage Animacao() const { return aguarde.Picture2->Image().copy(0, 0, 32, 32); }
    QRgb Caixa(int x, int y) const { return Pixel(aguarde.Picture3->Image(), x, y); }
    // The columns of the box's inside that are filled.
    std::vector<int> Cheias() const {
        std::vector<int> cheias;
        for (int x = 1; x <= 100; ++x)
            if (Caixa(x, 8) == AzulEscuro) cheias.push_back(x);
        return cheias;
    }

    plat::testing::FakeServices fakes;
    ModRavazuziv modulo;
    Aguarde aguarde{modulo, nullptr};
};

TEST_F(AguardeTest, TheBoxHasASunkenFrameAndTheWindowItsCaption) {
    EXPECT_EQ(aguarde.windowTitle(), QStringLiteral("Criando ravazuziv..."));
    EXPECT_EQ(aguarde.size(), QSize(159, 47));
    const QRgb realce = plat::ToQRgb(plat::ResolveColor(plat::vb3DHighlight)) & 0xFFFFFF;
    const QRgb sombra = plat::ToQRgb(plat::ResolveColor(plat::vbButtonShadow)) & 0xFFFFFF;
    EXPECT_EQ(Caixa(0, 0), sombra);
    EXPECT_EQ(Caixa(50, 0), sombra);
    EXPECT_EQ(Caixa(0, 8), sombra);
    EXPECT_EQ(Caixa(101, 0), realce);
    EXPECT_EQ(Caixa(101, 16), realce);
    EXPECT_EQ(Caixa(50, 16), realce);
    EXPECT_EQ(Caixa(0, 16), realce);
    EXPECT_EQ(Animacao(), Quadro(0));
}

TEST_F(AguardeTest, FramesCycleTwoZeroOneAtMostEveryFifteenHundredthsAndTheBoxFillsEveryOtherFrame) {
    EXPECT_EQ(aguarde.Aguardar(2), 0);
    EXPECT_EQ(modulo.QuadroAguarde, 2);
    EXPECT_EQ(Animacao(), Quadro(2));
    EXPECT_EQ(Cheias(), std::vector<int>{1});
    EXPECT_EQ(Caixa(1, 1), AzulEscuro);
    EXPECT_EQ(Caixa(1, 14), AzulEscuro);
    EXPECT_NE(Caixa(1, 15), AzulEscuro) << "a line leaves out its last point";
    // Too early: nothing moves.
    fakes.clock.Advance(149);
    EXPECT_EQ(aguarde.Aguardar(0), 0);
    EXPECT_EQ(modulo.QuadroAguarde, 2);
    fakes.clock.Advance(1);
    EXPECT_EQ(aguarde.Aguardar(0), 0);
    EXPECT_EQ(modulo.QuadroAguarde, 3);
    EXPECT_EQ(Animacao(), Quadro(0));
    EXPECT_EQ(Cheias(), std::vector<int>{1});
    fakes.clock.Advance(150);
    aguarde.Aguardar(0);
    EXPECT_EQ(Animacao(), Quadro(1));
    EXPECT_EQ(Cheias(), (std::vector<int>{1, 2}));
    fakes.clock.Advance(150);
    aguarde.Aguardar(0);
    EXPECT_EQ(Animacao(), Quadro(2));
    // The finish fills the whole box and pauses 300 ms.
    EXPECT_EQ(aguarde.Aguardar(1), 1);
    EXPECT_EQ(Cheias().size(), 100u);
    EXPECT_EQ(Caixa(50, 15), AzulEscuro);
    EXPECT_EQ(fakes.pause.sleeps.back(), 300);
}

TEST_F(AguardeTest, TheTimeOutComesAtTheLastFrameAndTheStartEmptiesTheBox) {
    aguarde.Aguardar(2);
    int passos = 0;
    while (aguarde.Aguardar(0) == 0) {
        fakes.clock.Advance(150);
        ++passos;
        ASSERT_LT(passos, 1000);
    }
    EXPECT_EQ(modulo.QuadroAguarde, 200);
    EXPECT_EQ(passos, 198);
    EXPECT_EQ(Cheias().size(), 100u);
    aguarde.Aguardar(2);
    EXPECT_EQ(Cheias(), std::vector<int>{1});
}

class TempoEsgotado : public JanelaRavazuziv {
protected:
    // Walks that knock north against the edge until they are given up, and a clock that moves with every pause
    // until the question has been asked: the wait display runs out.
    void Acelerar() {
        fakes.random.Script(std::vector<float>(4000, 0.0f));
        fakes.pause.onLoop = [this] {
            if (fakes.dialogs.Shown().empty()) fakes.clock.Advance(150);
        };
    }
    static const QString& Texto() {
        static const QString texto = QStringLiteral(
            "Ainda não foi possível gerar o ravazuziv!\r\rProvavelmente o seu computador é muito lento.\r\r"
            "Você deseja continuar?");
        return texto;
    }
};

TEST_F(TempoEsgotado, YesGoesOnWithTheSameWalkAndAnEmptyBox) {
    Acelerar();
    fakes.dialogs.ExpectMsgBox(plat::vbYes, Texto());
    bool vazia = false;
    auto anterior = fakes.pause.onLoop;
    fakes.pause.onLoop = [&] {
        anterior();
        if (fakes.dialogs.Shown().empty()) return;
        auto* janelaAguarde = janela ? janela->findChild<Aguarde*>() : nullptr;
        if (janelaAguarde && modulo.QuadroAguarde == 2)
            vazia = vazia || Pixel(janelaAguarde->Picture3->Image(), 50, 8) != AzulEscuro;
    };
    Iniciar();
    const plat::testing::Prompt& p = fakes.dialogs.Shown().at(0);
    EXPECT_EQ(p.title, QStringLiteral("Novo"));
    EXPECT_EQ(plat::MsgBoxIcon(p.flags), plat::vbQuestion);
    EXPECT_EQ(plat::MsgBoxButtons(p.flags), plat::vbYesNo);
    EXPECT_TRUE(vazia);
    EXPECT_EQ(fakes.random.Seeds().size(), 1u) << "going on does not seed again";
    EXPECT_TRUE(modulo.Jogando);
    EXPECT_FALSE(fakes.exit.ended);
}

TEST_F(TempoEsgotado, NoEndsAtOnceAndWritesNothing) {
    Acelerar();
    fakes.dialogs.ExpectMsgBox(plat::vbNo, Texto());
    janela = std::make_unique<Ravazuziv>(modulo);
    const int escritas = fakes.settings.writes;
    janela->Form_Load();
    EXPECT_TRUE(fakes.exit.ended);
    EXPECT_FALSE(modulo.RavazuzivPronto);
    janela->close();
    EXPECT_EQ(fakes.settings.writes, escritas);
}

}  // namespace
}  // namespace ravazuziv::teste
