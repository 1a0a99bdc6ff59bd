// Every caption of the program's windows shows whole with the suite's fonts, at both screen sizes.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>

#include <gtest/gtest.h>

#include "controls/Autor.h"
#include "testing/Fakes.h"
#include "controls/tests/LegendasControles.h"
#include "wordsearch/ArquivoCP.h"
#include "wordsearch/CacaRuvuzeze.h"
#include "wordsearch/Configurar3D.h"
#include "wordsearch/ConfigurarLinha.h"
#include "wordsearch/ConfiguracaoRuvuzeze.h"
#include "wordsearch/ConfigurarTela.h"
#include "wordsearch/EditarRuvuzeze.h"
#include "wordsearch/Fonte.h"
#include "wordsearch/NovoRuvuzeze.h"

using namespace ruvuzeze;
using ctl::teste::LegendasCortadas;

namespace {

using Cortes = std::vector<std::string>;

class Legendas : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        fakes.shell.programFolder = fakes.shell.Root() + "/programa";
        fakes.shell.executableName = "Ruvuzeze";
        QDir().mkpath(fakes.shell.programFolder);
        // The shipped word lists, which the new-puzzle dialog lists.
        const QString enviada = QDir(QCoreApplication::applicationDirPath() + "/../bin").absolutePath();
        for (const ArquivoCP& a : ListarArquivosCP(enviada))
            QFile::copy(a.caminho, QDir(fakes.shell.programFolder).filePath(QFileInfo(a.caminho).fileName()));
        fakes.settings.SaveSetting(NomeAplicativo, TituloPrograma, QStringLiteral("Tela Grande"),
                                   GetParam() ? QStringLiteral("True") : QStringLiteral("False"));
        janela = std::make_unique<CacaRuvuzeze>(modulo);
        InstalarCriarNovo(*janela);
        ASSERT_TRUE(janela->Form_Load());
        janela->show();
    }
    void TearDown() override { ctl::Autor::Descarregar(); }

    plat::testing::FakeServices fakes;
    CPmodulo modulo;
    std::unique_ptr<CacaRuvuzeze> janela;
};

TEST_P(Legendas, MainWindowAndItsWordList) {
    // Words as long as a list may hold, in both columns, and the longest of the shipped lists.
    const QStringList longas = {QStringLiteral("LIQUIDIFICADORES"), QStringLiteral("INCONSTITUCIONAL"),
                                QStringLiteral("BIBLIOTECÁRIO"), QStringLiteral("MMMMMMMMMMMMMMMM")};
    for (int n = 1; n <= NumPalavras; ++n) modulo.RuvuzezeCP(n).Palavra = longas[(n - 1) % longas.size()];
    modulo.RuvuzezeCP(16).Achou = true;
    janela->ExibirRuvuzeze();
    EXPECT_EQ(LegendasCortadas(*janela), Cortes{});
    // Each word ends before the next column, or inside the paper's ruled border (x = 233).
    for (int n = 1; n <= NumPalavras; ++n) {
        const QLabel* rotulo = janela->findChild<QLabel*>(QStringLiteral("Label1%1").arg(n));
        ASSERT_NE(rotulo, nullptr);
        EXPECT_LE(rotulo->geometry().right(), n <= 15 ? 139 : 232) << n << " " << rotulo->text().toStdString();
    }
}

TEST_P(Legendas, Dialogs) {
    {
        ConfigurarLinha d(*janela);
        d.show();
        EXPECT_EQ(LegendasCortadas(d), Cortes{});
    }
    {
        Fonte d(*janela);
        d.show();
        EXPECT_EQ(LegendasCortadas(d), Cortes{});
    }
    {
        ConfigurarTela d(*janela);
        d.show();
        EXPECT_EQ(LegendasCortadas(d), Cortes{});
    }
    {
        Configurar3D d(*janela);
        d.show();
        EXPECT_EQ(LegendasCortadas(d), Cortes{});
    }
    {
        CriarNovo d(modulo, *janela);
        d.show();
        EXPECT_EQ(LegendasCortadas(d), Cortes{});
    }
    {
        EditarRuvuzeze d(modulo, janela.get());
        d.show();
        EXPECT_EQ(LegendasCortadas(d), Cortes{});
    }
}

INSTANTIATE_TEST_SUITE_P(Telas, Legendas, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "Grande" : "Pequena"; });

}  // namespace
