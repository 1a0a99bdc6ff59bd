// The custom-game editor on a real X server with the crossword's own pictures, kept as screenshots.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "controls/CommonDialogCls.h"
#include "controls/MensagemCtl.h"
#include "controls/PlanilhaExcelCtl.h"
#include "crossword/Personalizado.h"
#include "crossword/assets/Recursos.h"
#include "testing/Fakes.h"

using namespace zadorira;

namespace {

// The main window with the hint panel's background of the default identifier colour.
class JanelaDeRecursos : public JanelaPersonalizado {
public:
    QWidget* Janela() override { return nullptr; }
    CommonDialogCls& Dialogo() override { return dialogo; }
    plat::OleColor PontoDicas(int x, int y) const override {
        const QRgb c = fundo.pixel(x, y);
        return plat::RGB(qRed(c), qGreen(c), qBlue(c));
    }
    void menuArquivoSalvar_Click() override {}
    void GerarCruzada() override {}
    void ExibirMenu() override {}

    CommonDialogCls dialogo;
    QImage fundo{QString::fromLatin1(recursos::FundoDicas(9).data(), qsizetype(recursos::FundoDicas(9).size()))};
};

}  // namespace

TEST(PersonalizadoScreen, EmptyEditorWithItsBalloonAndAFilledTableWhileSaving) {
    if (QApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server";
    plat::testing::FakeServices fakes;
    JanelaDeRecursos principal;
    ASSERT_FALSE(principal.fundo.isNull());
    const QDir dir(plat::testing::ArtifactsDir());
    ZadoriraModulo modulo;

    Personalizado vazio(modulo, principal);
    vazio.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&vazio));
    EXPECT_TRUE(vazio.msgInicial->isVisible());
    const QImage imagem = vazio.grab().toImage();
    EXPECT_EQ(imagem.size(), QSize(Personalizado::Largura, Personalizado::Altura));
    ASSERT_TRUE(imagem.save(dir.filePath("Personalizado.png")));
    vazio.hide();

    const QStringList palavras = {"CASA", "MESA", "BOLA", "GATO", "PATO", "RATO", "SAPO", "LATA", "MALA",
                                  "CAMA", "DADO", "FOCA", "VACA", "FADA", "NAVE", "LAGO", "MAPA", "ROSA",
                                  "TELA", "PENA", "SALA", "MATO", "BOCA", "LOBO", "SELO", "AÇÚCAR"};
    for (int r = 1; r <= NumRuvuzeze; ++r) {
        modulo.TabelaPersonalizada(r + 1)(1) = palavras[r - 1];
        modulo.TabelaPersonalizada(r + 1)(2) = QStringLiteral("Dica fácil de %1").arg(palavras[r - 1].toLower());
        modulo.TabelaPersonalizada(r + 1)(3) = QStringLiteral("Dica média %1").arg(r);
        modulo.TabelaPersonalizada(r + 1)(4) = QStringLiteral("Dica difícil %1").arg(r);
    }
    Personalizado cheio(modulo, principal);
    cheio.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cheio));
    EXPECT_FALSE(cheio.msgInicial->isVisible());
    bool capturado = false;
    QObject::connect(cheio.PlanilhaExcel, &PlanilhaExcelCtl::Progress, [&](short percentual, const QString&) {
        if (percentual != 40) return;
        EXPECT_TRUE(cheio.MensagemCtl->isVisible());
        capturado = cheio.grab().save(dir.filePath("Personalizado-salvando.png"));
    });
    QTemporaryDir pasta;
    fakes.dialogs.ExpectSaveFile(pasta.filePath("jogo.xls"));
    EXPECT_TRUE(cheio.btnSalvar_Click());
    EXPECT_TRUE(capturado);
    cheio.hide();
}
