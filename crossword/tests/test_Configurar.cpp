// The appearance dialog: opening from the module data, the colour scheme, the option rules, the preview and Apply.
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include "controls/CommonDialogCls.h"
#include "controls/MensagemCtl.h"
#include "controls/XPButtonCtl.h"
#include "crossword/Configurar.h"
#include "platform/PictureBox.h"
#include "testing/Fakes.h"

using namespace zadorira;
using plat::RGB;

namespace {

constexpr plat::OleColor kTextura = RGB(255, 255, 0);
constexpr plat::OleColor kGlifoId = RGB(0, 128, 255);
// Pixel (0, 0) of hint background i: the preview's outline colour.
plat::OleColor Contorno(int i) { return RGB(10 * i, 100, 200 - 10 * i); }

class JanelaFalsa : public JanelaConfigurar {
public:
    QWidget* Janela() override { return &janela; }
    bool Maximizada() const override { return maximizada; }
    QImage ImgBack(int i) const override {
        QImage img(17, 17, QImage::Format_RGB32);
        img.fill(plat::ToQColor(RGB(240, 240, 240)));
        img.setPixelColor(0, 0, plat::ToQColor(Contorno(i)));
        return img;
    }
    QImage PicFundo() const override {
        QImage img(19, 19, QImage::Format_RGB32);
        img.fill(plat::ToQColor(kTextura));
        return img;
    }
    QImage PicFonte() const override {
        QImage img(400, 56, QImage::Format_RGB32);
        img.fill(Qt::white);
        for (int y = 26; y < 37; ++y)
            for (int x = 0; x < 10; ++x) img.setPixelColor(x, y, plat::ToQColor(kGlifoId));
        return img;
    }
    CommonDialogCls& Dialogo() override { return dialogo; }
    void LimparPicJogo() override { log << "LimparPicJogo"; }
    void DefinirFundoCompletou(plat::OleColor cor) override { log << QString("picCompletou %1").arg(cor); }
    void AjustarTela() override { log << "AjustarTela"; }
    void ExibirDicas() override { log << "ExibirDicas"; }
    void Refresh() override { log << "Refresh"; }
    void ConstruirCruzada() override { log << "ConstruirCruzada"; }
    void ExibirPalavraAcentos(std::int16_t p) override { log << QString("ExibirPalavraAcentos %1").arg(p); }
    void BuscarSocorro() override { log << "BuscarSocorro"; }
    void ExibirMenu() override { log << "ExibirMenu"; }

    QWidget janela;
    bool maximizada = false;
    CommonDialogCls dialogo;
    QStringList log;
};

class ConfigurarTest : public ::testing::Test {
protected:
    void SetUp() override {
        m.CorFundo = RGB(150, 200, 250);
        m.CorIdentificador = 9;
        m.TelaGrande = true;
        m.DestacarPalavra = true;
        m.TentarNovamente = true;
        m.PreenchimentoInteligente = true;
        m.MarcadorSimples = true;
    }
    static plat::OleColor Px(const Configurar& c, int x, int y) {
        return plat::FromQColor(c.picJogo()->Image().pixelColor(x, y));
    }
    static plat::OleColor CorDe(plat::PictureBox* p) { return plat::ResolveColor(p->BackColor()); }
    void Clicar(QWidget* w) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
        QApplication::sendEvent(w, &release);
    }

    plat::testing::FakeServices fakes;
    ZadoriraModulo m;
    JanelaFalsa janela;
};

}  // namespace

// Destroyed with the focus on one of its boxes and the balloon up: the focus moves while the children go,
// and the dialog's focus slot must not run on the half-destroyed dialog (the sanitizer run checks the call).
TEST_F(ConfigurarTest, DestroyedWithTheFocusInsideRunsNoSlotAfterwards) {
    auto c = std::make_unique<Configurar>(m, janela);
    c->show();
    c->activateWindow();
    QApplication::setActiveWindow(c.get());
    c->Balao()->show();
    c->Balao()->setFocus();
    QCoreApplication::processEvents();
    c.reset();
    QCoreApplication::processEvents();
}

TEST_F(ConfigurarTest, OpensFromTheModuleDataWithApplyDisabled) {
    Configurar c(m, janela);
    EXPECT_EQ(c.windowTitle(), QString::fromUtf8("Configurar a aparência do jogo"));
    EXPECT_EQ(c.CorIdentificadorEscolhido(), 9);
    EXPECT_EQ(c.CorFundoEscolhida(), static_cast<std::int32_t>(RGB(150, 200, 250)));
    EXPECT_EQ(CorDe(c.picCorJogo()), plat::QBColor(9));
    EXPECT_EQ(CorDe(c.picCorFundo()), RGB(150, 200, 250));
    for (int i = 0; i < 8; ++i) EXPECT_EQ(CorDe(c.picCor(i)), plat::QBColor(8 + i));
    EXPECT_FALSE(c.btnAplicar()->Enabled());
    EXPECT_FALSE(c.Balao()->isVisible());

    const std::pair<QCheckBox*, bool> esperado[] = {
        {c.chkTelaGrande(), true}, {c.chkDestacar(), true},  {c.chkTentarNovamente(), true},
        {c.chkPreencher(), true},  {c.chkExigirAcentos(), false}, {c.chkIniciar(), false},
        {c.chkClassico(), false},  {c.chkFlat(), false},     {c.chkMarcadorSimples(), true},
    };
    for (const auto& [chk, marcado] : esperado) {
        EXPECT_EQ(chk->isChecked(), marcado) << chk->text().toStdString();
        EXPECT_TRUE(chk->isEnabled()) << chk->text().toStdString();
    }
    EXPECT_EQ(c.chkClassico()->text(), QString::fromUtf8("E&stilo clássico de jogo"));
    EXPECT_EQ(c.chkFlat()->toolTip(), "Aumenta o contraste das letras digitadas");
}

TEST_F(ConfigurarTest, CancelAfterChangesLeavesEverythingAsItWas) {
    const ZadoriraModulo antes = m;
    Configurar c(m, janela);
    c.Command1_Click(1);
    c.chkClassico()->setChecked(true);
    c.chkExigirAcentos()->setChecked(true);
    fakes.dialogs.ExpectColor(RGB(1, 2, 3));
    c.btnCorFundo_Click();
    c.show();
    emit c.btnCancelar()->Click();

    EXPECT_EQ(c.result(), QDialog::Rejected);
    EXPECT_FALSE(c.isVisible());
    EXPECT_EQ(m.CorFundo, antes.CorFundo);
    EXPECT_EQ(m.CorIdentificador, antes.CorIdentificador);
    EXPECT_EQ(m.JogoClassico, antes.JogoClassico);
    EXPECT_EQ(m.ExigirAcentos, antes.ExigirAcentos);
    EXPECT_TRUE(janela.log.isEmpty());
}

TEST_F(ConfigurarTest, DeactivationClosesWithoutChanges) {
    Configurar c(m, janela);
    c.chkExigirAcentos()->setChecked(true);
    c.show();
    QEvent desativar(QEvent::WindowDeactivate);
    QApplication::sendEvent(&c, &desativar);
    EXPECT_FALSE(c.isVisible());
    EXPECT_EQ(c.result(), QDialog::Rejected);
    EXPECT_FALSE(m.ExigirAcentos);
    EXPECT_TRUE(janela.log.isEmpty());
}

TEST_F(ConfigurarTest, ArrowsCycleTheIdentifierColourAndTakeItsPresetBackground) {
    m.CorIdentificador = 8;
    Configurar c(m, janela);
    // A custom background is replaced by the preset of the next colour.
    fakes.dialogs.ExpectColor(RGB(1, 2, 3));
    c.btnCorFundo_Click();
    EXPECT_EQ(c.CorFundoEscolhida(), static_cast<std::int32_t>(RGB(1, 2, 3)));

    c.Command1_Click(0);
    EXPECT_EQ(c.CorIdentificadorEscolhido(), 15);
    EXPECT_EQ(c.CorFundoEscolhida(), static_cast<std::int32_t>(RGB(224, 224, 224)));
    EXPECT_EQ(CorDe(c.picCorJogo()), plat::QBColor(15));
    EXPECT_EQ(CorDe(c.picCorFundo()), RGB(224, 224, 224));
    c.Command1_Click(1);
    EXPECT_EQ(c.CorIdentificadorEscolhido(), 8);
    EXPECT_EQ(c.CorFundoEscolhida(), static_cast<std::int32_t>(RGB(162, 162, 162)));
    c.Command1_Click(1);
    EXPECT_EQ(c.CorIdentificadorEscolhido(), 9);
    EXPECT_EQ(c.CorFundoEscolhida(), static_cast<std::int32_t>(RGB(150, 200, 250)));
}

TEST_F(ConfigurarTest, EveryChangeEnablesApply) {
    const std::vector<std::pair<const char*, std::function<void(Configurar&)>>> acoes = {
        {"<", [](Configurar& c) { c.Command1_Click(0); }},
        {">", [](Configurar& c) { emit c.BotaoProximo()->Click(); }},
        {"box", [](Configurar& c) { c.chkIniciar()->click(); }},
        {"palette", [](Configurar& c) { c.picCor_Click(2); }},
        {"colour dialog cancelled", [this](Configurar& c) {
             fakes.dialogs.ExpectColor(std::nullopt);
             c.btnCorFundo_Click();
         }},
    };
    for (const auto& [nome, acao] : acoes) {
        Configurar c(m, janela);
        acao(c);
        EXPECT_TRUE(c.btnAplicar()->Enabled()) << nome;
    }
    Configurar c(m, janela);
    c.picCorJogo_Click();
    EXPECT_FALSE(c.btnAplicar()->Enabled()) << "opening the balloon";
}

TEST_F(ConfigurarTest, BackgroundColourDialogStartsFromTheWorkingColour) {
    Configurar c(m, janela);
    fakes.dialogs.ExpectColor(std::nullopt);
    c.btnCorFundo_Click();
    ASSERT_EQ(fakes.dialogs.colorRequests.size(), 1u);
    EXPECT_EQ(fakes.dialogs.colorRequests[0].initial, RGB(150, 200, 250));
    EXPECT_EQ(c.CorFundoEscolhida(), static_cast<std::int32_t>(RGB(150, 200, 250)));

    fakes.dialogs.ExpectColor(RGB(0, 0, 0));
    c.btnCorFundo_Click();
    EXPECT_EQ(c.CorFundoEscolhida(), 0);
    EXPECT_EQ(c.CorIdentificadorEscolhido(), 9);
    EXPECT_EQ(CorDe(c.picCorFundo()), RGB(0, 0, 0));
}

TEST_F(ConfigurarTest, PaletteBalloonPicksAColourAndHides) {
    Configurar c(m, janela);
    c.show();
    QApplication::setActiveWindow(&c);
    Clicar(c.picCorJogo());
    EXPECT_TRUE(c.Balao()->isVisible());
    EXPECT_EQ(c.Balao()->PosSeta(), 1);

    Clicar(c.picCor(3));
    EXPECT_FALSE(c.Balao()->isVisible());
    EXPECT_EQ(c.CorIdentificadorEscolhido(), 11);
    EXPECT_EQ(c.CorFundoEscolhida(), static_cast<std::int32_t>(RGB(176, 216, 255)));
    EXPECT_EQ(CorDe(c.picCorJogo()), plat::QBColor(11));

    // A click on the window or the focus moving elsewhere hides it without a choice.
    c.picCorJogo_Click();
    c.Form_Click();
    EXPECT_FALSE(c.Balao()->isVisible());
    c.picCorJogo_Click();
    ASSERT_EQ(QApplication::focusWidget(), c.Balao());
    c.chkIniciar()->setFocus();
    EXPECT_FALSE(c.Balao()->isVisible());
    EXPECT_EQ(c.CorIdentificadorEscolhido(), 11);
}

TEST_F(ConfigurarTest, ClassicStyleGovernsTheTwoDependentBoxes) {
    Configurar c(m, janela);
    c.chkClassico()->setChecked(true);
    EXPECT_FALSE(c.chkFlat()->isChecked());
    EXPECT_TRUE(c.chkFlat()->isEnabled());
    EXPECT_TRUE(c.chkMarcadorSimples()->isChecked());
    EXPECT_TRUE(c.chkMarcadorSimples()->isEnabled());

    c.chkClassico()->setChecked(false);
    EXPECT_TRUE(c.chkFlat()->isChecked());
    EXPECT_FALSE(c.chkFlat()->isEnabled());
    EXPECT_FALSE(c.chkMarcadorSimples()->isChecked());
    EXPECT_FALSE(c.chkMarcadorSimples()->isEnabled());
}

TEST_F(ConfigurarTest, OpeningWithClassicStyleRunsItsRuleSoApplySetsTheSimpleMarker) {
    m.JogoClassico = true;
    m.MarcadorSimples = false;
    m.JogoFlat = true;
    Configurar c(m, janela);
    EXPECT_TRUE(c.chkMarcadorSimples()->isChecked());
    EXPECT_TRUE(c.chkFlat()->isChecked());  // applied after the rule
    EXPECT_FALSE(c.btnAplicar()->Enabled());
    c.chkDestacar()->click();
    c.btnAplicar_Click();
    EXPECT_TRUE(m.MarcadorSimples);
    EXPECT_TRUE(m.JogoFlat);
}

TEST_F(ConfigurarTest, WithoutClassicStyleTheDependentBoxesShowTheirOwnFlags) {
    m.JogoFlat = true;
    m.MarcadorSimples = false;
    Configurar c(m, janela);
    EXPECT_TRUE(c.chkFlat()->isChecked());
    EXPECT_TRUE(c.chkFlat()->isEnabled());
    EXPECT_FALSE(c.chkMarcadorSimples()->isChecked());
    EXPECT_TRUE(c.chkMarcadorSimples()->isEnabled());
}

TEST_F(ConfigurarTest, MaximisedWindowDisablesTheBigScreenAndApplyClearsIt) {
    janela.maximizada = true;
    Configurar c(m, janela);
    EXPECT_FALSE(c.chkTelaGrande()->isEnabled());
    EXPECT_FALSE(c.chkTelaGrande()->isChecked());
    c.chkIniciar()->click();
    c.btnAplicar_Click();
    EXPECT_FALSE(m.TelaGrande);
}

TEST_F(ConfigurarTest, ApplyWithoutAGameWritesTheModuleAndShowsTheStartMenu) {
    Configurar c(m, janela);
    c.show();
    c.Command1_Click(1);  // 10, green
    c.chkClassico()->setChecked(true);
    c.chkExigirAcentos()->click();
    emit c.btnAplicar()->Click();

    EXPECT_EQ(c.result(), QDialog::Accepted);
    EXPECT_FALSE(c.isVisible());
    EXPECT_EQ(m.CorIdentificador, 10);
    EXPECT_EQ(m.CorFundo, static_cast<double>(RGB(145, 255, 172)));
    EXPECT_TRUE(m.JogoClassico);
    EXPECT_TRUE(m.ExigirAcentos);
    EXPECT_FALSE(m.JogoFlat);
    EXPECT_TRUE(m.MarcadorSimples);
    EXPECT_TRUE(m.TelaGrande);
    EXPECT_EQ(janela.log, (QStringList{"LimparPicJogo", QString("picCompletou %1").arg(RGB(145, 255, 172)),
                                       "AjustarTela", "ExibirMenu"}));
    EXPECT_EQ(fakes.settings.writes, 0);  // the store is written at exit only
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ConfigurarTest, ApplyDuringAGameRedrawsTheBoardAndTheSolvedWords) {
    m.JogoIniciado = true;
    m.Resolvidas(3) = true;
    m.Resolvidas(26) = true;
    Configurar c(m, janela);
    c.chkIniciar()->click();
    c.btnAplicar_Click();
    EXPECT_EQ(janela.log,
              (QStringList{"LimparPicJogo", QString("picCompletou %1").arg(RGB(150, 200, 250)), "AjustarTela",
                           "LimparPicJogo", "ExibirDicas", "Refresh", "ConstruirCruzada", "ExibirPalavraAcentos 3",
                           "ExibirPalavraAcentos 26", "BuscarSocorro"}));
    EXPECT_TRUE(m.IniciarJogo);
}

TEST_F(ConfigurarTest, ApplyIsRefusedWhileNothingChanged) {
    Configurar c(m, janela);
    c.btnAplicar_Click();
    EXPECT_TRUE(janela.log.isEmpty());
}

TEST_F(ConfigurarTest, PreviewFollowsStyleColoursAndOptions) {
    const plat::OleColor fundo = RGB(150, 200, 250);
    const plat::OleColor tinta = kTextura & fundo;
    struct Caso {
        bool classico, flat, marcador;
    };
    for (const Caso caso : {Caso{false, false, true}, Caso{false, true, false}, Caso{true, false, true},
                            Caso{true, true, false}}) {
        m.JogoClassico = caso.classico;
        m.JogoFlat = caso.flat;
        m.MarcadorSimples = caso.marcador;
        Configurar c(m, janela);
        // Opening with the classic style checks the simple marker; the box is set as the case wants it.
        c.chkMarcadorSimples()->setChecked(caso.marcador);
        const std::string nome = std::to_string(caso.classico) + std::to_string(caso.flat) + std::to_string(caso.marcador);
        ASSERT_EQ(c.chkClassico()->isChecked(), caso.classico) << nome;
        ASSERT_EQ(c.chkFlat()->isChecked(), caso.flat) << nome;
        ASSERT_EQ(c.chkMarcadorSimples()->isChecked(), caso.marcador) << nome;

        // Outline of the cell of "E" (column 2, row 3) and the shadow of the last cell.
        EXPECT_EQ(Px(c, 16, 32), caso.classico ? RGB(0, 0, 0) : Contorno(1)) << nome;
        EXPECT_EQ(Px(c, 129, 49), caso.classico ? plat::QBColor(8) : RGB(170, 170, 170)) << nome;
        EXPECT_EQ(Px(c, 130, 49), caso.classico ? plat::QBColor(8) : plat::ResolveColor(plat::vbButtonFace)) << nome;
        // Inside the vertical word's cell above the crossing: texture unless flat, never tinted.
        EXPECT_EQ(Px(c, 70, 20), caso.flat ? RGB(255, 255, 255) : kTextura) << nome;
        // Inside the example word's cells beside the letters: tinted by the background colour.
        EXPECT_EQ(Px(c, 18, 40), caso.flat ? fundo : tinta) << nome;
        // The vertical word's identifier: a glyph copied from the glyph strip, or text.
        EXPECT_EQ(Px(c, 70, 5) == kGlifoId, !caso.marcador) << nome;
        // Direction markers.
        EXPECT_EQ(Px(c, 68, 14), caso.classico ? plat::QBColor(9) : fundo) << nome;
        EXPECT_EQ(Px(c, 70, 13), caso.classico ? plat::QBColor(1) : fundo) << nome;
        EXPECT_EQ(Px(c, 14, 40), caso.classico ? plat::QBColor(9) : fundo) << nome;
        EXPECT_EQ(Px(c, 15, 40), caso.classico ? plat::QBColor(1) : fundo) << nome;
        EXPECT_NE(Px(c, 68, 13), caso.classico ? plat::QBColor(1) : fundo) << nome;  // lines leave out their ends
    }
}

TEST_F(ConfigurarTest, MostrarConfigurarShowsItModallyOverTheMainWindow) {
    fakes.dialogs.ExpectModal([&](QWidget* w) {
        auto* c = qobject_cast<Configurar*>(w);
        EXPECT_NE(c, nullptr);
        EXPECT_EQ(c->parentWidget(), &janela.janela);
        return 0;
    });
    EXPECT_EQ(MostrarConfigurar(m, janela), 0);
}

TEST_F(ConfigurarTest, EnterMovesTheFocusOnAsTabDoes) {
    Configurar c(m, janela);
    c.show();
    QApplication::setActiveWindow(&c);
    c.chkIniciar()->setFocus();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(c.chkIniciar(), &enter);
    EXPECT_EQ(QApplication::focusWidget(), c.chkClassico());
    EXPECT_TRUE(c.isVisible());
}
