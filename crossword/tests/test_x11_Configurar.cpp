// The appearance dialog on a real X server with the crossword's own pictures, kept as screenshots.
#include <QApplication>
#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

#include "controls/CommonDialogCls.h"
#include "controls/MensagemCtl.h"
#include "crossword/Configurar.h"
#include "crossword/assets/Recursos.h"
#include "testing/Fakes.h"

using namespace zadorira;

namespace {

QImage Recurso(std::string_view nome) {
    return QImage(QString::fromLatin1(nome.data(), static_cast<qsizetype>(nome.size())))
        .convertToFormat(QImage::Format_RGB32);
}

// The main window's pictures as the program ships them; the drawing procedures do nothing here.
class JanelaDeRecursos : public JanelaConfigurar {
public:
    QWidget* Janela() override { return nullptr; }
    bool Maximizada() const override { return false; }
    QImage ImgBack(int i) const override { return Recurso(recursos::FundosDicas.at(static_cast<std::size_t>(i))); }
    QImage PicFundo() const override { return Recurso(":/img/picFundo.png"); }
    QImage PicFonte() const override { return Recurso(":/img/picFonte.png"); }
    CommonDialogCls& Dialogo() override { return dialogo; }
    void LimparPicJogo() override {}
    void DefinirFundoCompletou(plat::OleColor) override {}
    void AjustarTela() override {}
    void ExibirDicas() override {}
    void Refresh() override {}
    void ConstruirCruzada() override {}
    void ExibirPalavraAcentos(std::int16_t) override {}
    void BuscarSocorro() override {}
    void ExibirMenu() override {}
    CommonDialogCls dialogo;
};

}  // namespace

TEST(ConfigurarScreen, DialogAndPaletteBalloon) {
    if (QApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server";
    plat::testing::FakeServices fakes;
    JanelaDeRecursos janela;
    ASSERT_FALSE(janela.PicFonte().isNull());
    const QDir dir(plat::testing::ArtifactsDir());

    for (const bool classico : {false, true}) {
        ZadoriraModulo m;
        m.CorFundo = plat::RGB(150, 200, 250);
        m.CorIdentificador = 9;
        m.TelaGrande = m.DestacarPalavra = m.TentarNovamente = m.PreenchimentoInteligente = true;
        m.MarcadorSimples = true;
        m.JogoClassico = classico;
        Configurar c(m, janela);
        c.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&c));
        const QString nome = classico ? "Configurar-classico.png" : "Configurar.png";
        ASSERT_TRUE(c.grab().save(dir.filePath(nome)));
        EXPECT_EQ(c.grab().size(), QSize(Configurar::LarguraCliente, Configurar::AlturaCliente));
        if (!classico) {
            c.picCorJogo_Click();
            ASSERT_TRUE(c.grab().save(dir.filePath("Configurar-balao.png")));
            EXPECT_TRUE(c.Balao()->isVisible());
        }
    }
}
